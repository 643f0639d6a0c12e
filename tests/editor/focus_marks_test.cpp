// Someone working with the keyboard sees where the focus is: every control
// that Tab reaches in every window and dialog looks different with the focus.

#include "card_builder.h"
#include "dialogs/frame_picture_dialog.h"
#include "dialogs/new_card_dialog.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "printing/paper_dialog.h"
#include "printing/print_preview_window.h"
#include "scripted_prompts.h"
#include "temp_program_folder.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// "class objectName" of each visible, enabled control of window that Tab
// reaches and that looks the same with and without the focus.
QStringList unmarkedControls(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    // A Tab press puts the window in keyboard use, where the focus is shown.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Tab);
    QStringList unmarked;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus)
            || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        window.setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage without = control->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(control->hasFocus()) << control->objectName().toStdString();
        if (control->grab().toImage() == without)
            unmarked << QLatin1String(control->metaObject()->className()) + QLatin1Char(' ') + control->objectName();
    }
    return unmarked;
}

class FocusMarks : public ::testing::Test {
protected:
    TempProgramFolder program;
    ScriptedPrompts prompts;
};

} // namespace

TEST_F(FocusMarks, OnTheCommandBarAndTheCard)
{
    MainWindow window(nullptr, false);
    prompts.answerOpenFile(writeEditingCard(program.myCard() + QStringLiteral("Card")) + QStringLiteral("Card.crd"));
    window.actions().open->trigger();
    ASSERT_FALSE(window.document().folder().isEmpty());
    EXPECT_EQ(unmarkedControls(window).join(QStringLiteral(", ")).toStdString(), "");

    // A command-bar button reached with Tab from the one before it.
    commandButton(window, "newCardButton")->setFocus(Qt::TabFocusReason);
    const QImage unfocused = commandButton(window, "openButton")->grab().toImage();
    QTest::keyClick(commandButton(window, "newCardButton"), Qt::Key_Tab);
    ASSERT_TRUE(commandButton(window, "openButton")->hasFocus());
    EXPECT_NE(commandButton(window, "openButton")->grab().toImage(), unfocused);
}

TEST_F(FocusMarks, InEveryDialog)
{
    const QString templateFolder = program.templates() + QStringLiteral("Birthday/");
    QDir().mkpath(templateFolder);
    QImage preview(100, 70, QImage::Format_RGB32);
    preview.fill(Qt::red);
    ASSERT_TRUE(preview.save(templateFolder + QStringLiteral("preview.jpg")));
    writeBmp(templateFolder + QStringLiteral("template.bmp"), solidImage(100, 70, Qt::yellow));

    NewCardDialog newCard;
    EXPECT_EQ(unmarkedControls(newCard).join(QStringLiteral(", ")).toStdString(), "");
    FramePictureDialog picture;
    EXPECT_EQ(unmarkedControls(picture).join(QStringLiteral(", ")).toStdString(), "");
    PaperDialog paper;
    EXPECT_EQ(unmarkedControls(paper).join(QStringLiteral(", ")).toStdString(), "");
    PrintPreviewWindow printPreview;
    EXPECT_EQ(unmarkedControls(printPreview).join(QStringLiteral(", ")).toStdString(), "");
}
