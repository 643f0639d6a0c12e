// What a screen reader hears: every control a user can reach in every window
// and dialog has a name, and the card's boxes and frames say which they are.

#include "card_builder.h"
#include "dialogs/frame_picture_dialog.h"
#include "editor/card_canvas.h"
#include "editor/frame_outline.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "printing/paper_dialog.h"
#include "printing/print_preview_window.h"
#include "scripted_prompts.h"
#include "temp_program_folder.h"
#include "widgets/rich_text_box.h"

#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// Asks Qt's accessibility layer, as a screen reader would. A widget without an interface gives an
// empty name and so counts as nameless. Qt keeps the interface in its own cache, so it is not
// deleted here.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The controls of window that take the focus and have no name: "class objectName".
QStringList namelessControls(QWidget* window)
{
    // The search goes through all levels below the window but leaves out the window itself, which
    // is therefore added by hand.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    QStringList nameless;
    for (QWidget* widget : widgets) {
        // Qt's own parts of a control (the edit field of a spin box) are named by the control.
        if (widget->objectName().startsWith(QLatin1String("qt_")) || widget->focusPolicy() == Qt::NoFocus)
            continue;
        // A name of blanks alone counts as none.
        if (accessibleName(widget).trimmed().isEmpty())
            nameless << QLatin1String(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
    }
    return nameless;
}

// Opens a card with one frame and two text boxes through the window's own Open action and returns
// the card's folder.
QString openCardWithTexts(TempProgramFolder& program, ScriptedPrompts& prompts, MainWindow& window)
{
    TestCard card(400, 300);
    card.frame(1, CardRect{40, 30, 240, 180}, QStringLiteral("pic1.bmp"));
    card.textSlot(0, CardRect{10, 200, 150, 260});
    card.textSlot(1, CardRect{160, 200, 390, 260});
    card.picture(QStringLiteral("pic1.bmp"), solidImage(20, 20, Qt::blue));
    card.rtf(1, rtfLine("Happy Birthday!"));
    card.rtf(0, rtfLine("With love from all of us at number twelve"));
    const QString folder = card.writeTo(program.myCard() + QStringLiteral("Named"));
    // Queued before the action is triggered, because the action asks for the file while it runs.
    prompts.answerOpenFile(folder + QStringLiteral("Card.crd"));
    window.actions().open->trigger();
    return folder;
}
}

TEST(AccessibleNames, EveryControlOfEveryWindowAndDialogHasOne)
{
    TempProgramFolder program;
    ScriptedPrompts prompts;
    MainWindow window(nullptr, false);
    openCardWithTexts(program, prompts, window);
    // Makes sure the card was really opened; without its boxes the check below would pass over
    // fewer controls.
    ASSERT_EQ(textBoxes(window).size(), 2);
    // Comparing the joined list with an empty text makes a failure print the controls that lack a
    // name.
    EXPECT_EQ(namelessControls(&window).join(QStringLiteral(", ")).toStdString(), "");

    FramePictureDialog picture;
    EXPECT_EQ(namelessControls(&picture).join(QStringLiteral(", ")).toStdString(), "");
    PaperDialog paper;
    EXPECT_EQ(namelessControls(&paper).join(QStringLiteral(", ")).toStdString(), "");
    PrintPreviewWindow preview;
    EXPECT_EQ(namelessControls(&preview).join(QStringLiteral(", ")).toStdString(), "");
}

TEST(AccessibleNames, BoxesAndFramesSayWhichTheyAreAndFollowTheText)
{
    TempProgramFolder program;
    ScriptedPrompts prompts;
    MainWindow window(nullptr, false);
    openCardWithTexts(program, prompts, window);
    const QList<RichTextBox*> boxes = textBoxes(window);
    ASSERT_EQ(boxes.size(), 2);
    // Slot 0 is announced as box 1. The text of 41 characters is cut after 24, at the end of a
    // word, and marked with an ellipsis; the 15 characters of the other box are kept whole.
    EXPECT_EQ(accessibleName(boxes[0]), QStringLiteral("Text box 1: With love from all of us…"));
    EXPECT_EQ(accessibleName(boxes[1]), QStringLiteral("Text box 2: Happy Birthday!"));
    // Frames keep the number they have in the card, unlike the boxes, which are counted from slot
    // 0.
    EXPECT_EQ(accessibleName(frameOutline(window, 1)), QStringLiteral("Picture frame 1"));
    EXPECT_EQ(accessibleName(cardCanvas(window)), QStringLiteral("Card"));

    boxes[1]->setPlainText(QStringLiteral("Many happy returns"));
    // The name follows the current text, not the text the card was loaded with.
    EXPECT_EQ(accessibleName(boxes[1]), QStringLiteral("Text box 2: Many happy returns"));
    boxes[1]->clear();
    // An empty box is left with its number alone, without the colon.
    EXPECT_EQ(accessibleName(boxes[1]), QStringLiteral("Text box 2"));
}
