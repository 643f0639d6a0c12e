// A card made without the mouse: Tab from the command bar to the card and
// over its frame and text boxes, the arrows and Shift+Alt+arrows to move and
// resize, Enter to type, Escape to leave the typing, Ctrl+S to save.

#include "card_builder.h"
#include "card/card_document.h"
#include "dialogs/frame_picture_dialog.h"
#include "editor/frame_outline.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "scripted_prompts.h"
#include "temp_program_folder.h"
#include "widgets/rich_text_box.h"
#include "widgets/selection_handles.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const CardRect kFrame{40, 30, 240, 180};
const CardRect kFirstBox{10, 200, 150, 260};
const CardRect kSecondBox{200, 200, 390, 260};

class KeyboardWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestCard card(400, 300);
        card.frame(1, kFrame, QStringLiteral("pic1.bmp"));
        card.textSlot(0, kFirstBox);
        card.textSlot(2, kSecondBox);
        card.picture(QStringLiteral("pic1.bmp"), solidImage(20, 20, Qt::blue));
        card.rtf(0, rtfLine("Dear"));
        card.rtf(2, rtfLine("Love"));
        folder = card.writeTo(program.myCard() + QStringLiteral("Walk"));
        prompts.answerOpenFile(folder + QStringLiteral("Card.crd"));
        window.actions().open->trigger();
        ASSERT_EQ(textBoxes(window).size(), 2);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The key pressed where the focus is, as the keyboard sends it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key, modifiers);
    }

    QWidget* selected() const { return selectedControl(window); }
    QWidget* cardView() const { return cardScroll(window); }

    TempProgramFolder program;
    ScriptedPrompts prompts;
    MainWindow window{nullptr, false};
    QString folder;
};

} // namespace

TEST_F(KeyboardWalk, SelectMoveResizeTypeLeaveAndSave)
{
    RichTextBox* first = textBoxes(window).at(0);
    RichTextBox* second = textBoxes(window).at(1);

    // From the command bar's first button, Tab reaches the card after the last.
    commandButton(window, "newCardButton")->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 8; ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), cardView());
    EXPECT_EQ(selected(), nullptr);

    // Tab and Shift+Tab select; the card view keeps the focus, nothing is typed.
    press(Qt::Key_Tab);
    EXPECT_EQ(selected(), frameOutline(window, 1));
    press(Qt::Key_Tab);
    EXPECT_EQ(selected(), first);
    press(Qt::Key_Tab);
    EXPECT_EQ(selected(), second);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(selected(), first);
    EXPECT_EQ(QApplication::focusWidget(), cardView());

    // The arrows move, Shift+Alt+arrows resize by a pixel, with Ctrl by ten.
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(window.document().record().TextSlotRect(0), (CardRect{12, 190, 152, 250}));
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Right, Qt::ShiftModifier | Qt::AltModifier);
    press(Qt::Key_Left, Qt::ShiftModifier | Qt::AltModifier);
    press(Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(window.document().record().TextSlotRect(0), (CardRect{12, 190, 154, 260}));
    EXPECT_EQ(window.placement().rectOf(first), (CardRect{12, 190, 154, 260}));

    // Each resize is a step of its own, undone as a drag is.
    window.actions().undo->trigger();
    EXPECT_EQ(window.document().record().TextSlotRect(0), (CardRect{12, 190, 154, 250}));
    window.actions().undo->trigger();
    EXPECT_EQ(window.document().record().TextSlotRect(0), (CardRect{12, 190, 155, 250}));
    window.actions().redo->trigger();
    window.actions().redo->trigger();
    EXPECT_EQ(window.document().record().TextSlotRect(0), (CardRect{12, 190, 154, 260}));

    // Enter types in the selected box; Tab there leaves the typing for the
    // next box without typing a tab; Ctrl+Tab types one.
    ASSERT_EQ(selected(), first);
    press(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), first);
    QTextCursor cursor = first->textCursor();
    cursor.movePosition(QTextCursor::End);
    first->setTextCursor(cursor);
    QTest::keyClicks(first, QStringLiteral(" Anna"));
    press(Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClicks(first, QStringLiteral("x"));
    press(Qt::Key_Tab);
    EXPECT_EQ(first->toPlainText(), QStringLiteral("Dear Anna\tx"));
    EXPECT_EQ(selected(), second);
    EXPECT_EQ(QApplication::focusWidget(), cardView());

    // Escape leaves the typing and keeps the box selected; the arrows move it again.
    press(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), second);
    press(Qt::Key_Escape);
    EXPECT_EQ(selected(), second);
    EXPECT_EQ(QApplication::focusWidget(), cardView());
    press(Qt::Key_Down);
    EXPECT_EQ(window.document().record().TextSlotRect(2), (CardRect{200, 201, 390, 261}));

    // Past the last element the selection ends and the command bar is next;
    // Shift+Tab from there comes back to the last element.
    press(Qt::Key_Tab);
    EXPECT_EQ(selected(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), commandButton(window, "newCardButton"));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), cardView());
    EXPECT_EQ(selected(), second);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(selected(), frameOutline(window, 1));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(selected(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), cardView());
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), commandButton(window, "helpButton"));

    // What was done without the mouse is what Save writes.
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(prompts.messages().value(0), QStringLiteral("Saved OK!"));
    const CardRecord saved = CardRecord::fromBytes(readAll(folder + QStringLiteral("Card.crd")));
    EXPECT_EQ(saved.TextSlotRect(0), (CardRect{12, 190, 154, 260}));
    EXPECT_EQ(saved.TextSlotRect(2), (CardRect{200, 201, 390, 261}));
    EXPECT_EQ(saved.PicRect(1), kFrame);
    const QByteArray rtf = readAll(folder + saved.TextSlotRtfFile(0));
    EXPECT_TRUE(rtf.contains("Dear Anna\\tab x")) << rtf.toStdString();
}

// Resizing stops at the card's edge and at a pixel; Enter on the frame opens
// its picture dialog.
TEST_F(KeyboardWalk, ResizeKeepsTheBoxOnTheCardAndEnterChangesTheFramePicture)
{
    cardView()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    ASSERT_EQ(selected(), frameOutline(window, 1));
    for (int i = 0; i < 20; ++i)
        press(Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(window.document().record().PicRect(1), (CardRect{40, 30, 400, 180})) << "the card is 400 wide";
    for (int i = 0; i < 20; ++i)
        press(Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(window.document().record().PicRect(1), (CardRect{40, 30, 400, 31}));

    bool dialogShown = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<FramePictureDialog*>(QApplication::activeModalWidget())) {
            dialogShown = true;
            dialog->reject();
        }
    });
    press(Qt::Key_Return);
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(selected(), frameOutline(window, 1));
}
