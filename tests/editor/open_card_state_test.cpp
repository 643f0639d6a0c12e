// What the window tells about the open card: its name and unsaved changes in
// the title, and a close that does not lose changes a Save could not write.
#include "card_builder.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "scripted_prompts.h"
#include "temp_program_folder.h"
#include "widgets/rich_text_box.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class OpenCardState : public ::testing::Test {
protected:
    // A card with one text box, opened.
    QString openCard(const QString& name)
    {
        TestCard card(400, 300);
        card.textSlot(0, CardRect{10, 10, 200, 60}).rtf(0, rtfLine("Hello"));
        const QString folder = card.writeTo(program.myCard() + name);
        prompts.answerOpenFile(folder + QStringLiteral("Card.crd"));
        window.actions().open->trigger();
        return folder;
    }

    void type(const QString& text)
    {
        RichTextBox* box = textBoxes(window).value(0);
        ASSERT_TRUE(box);
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    TempProgramFolder program;
    ScriptedPrompts prompts;
    MainWindow window;
};

}

TEST_F(OpenCardState, TitleNamesTheCardAndMarksUnsavedChanges)
{
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillo Card(Ver2.55)"));
    EXPECT_FALSE(window.isWindowModified());

    openCard(QStringLiteral("Grandma"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Grandma[*] - Quillo Card(Ver2.55)"));
    EXPECT_FALSE(window.isWindowModified());

    type(QStringLiteral("x"));
    EXPECT_TRUE(window.isWindowModified());
    window.actions().save->trigger();
    EXPECT_FALSE(window.isWindowModified());

    // Another card: its own name; "No" at "Save the Card?" gives the changes up.
    type(QStringLiteral("y"));
    prompts.answerQuestion(false);
    openCard(QStringLiteral("Birthday"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Birthday[*] - Quillo Card(Ver2.55)"));
    EXPECT_FALSE(window.isWindowModified());
}

TEST_F(OpenCardState, AFailedSaveAtCloseKeepsTheWindowAndTheChanges)
{
    window.show();
    const QString folder = openCard(QStringLiteral("Grandma"));
    type(QStringLiteral("Dear "));
    // The card's folder has gone: Save cannot write it.
    ASSERT_TRUE(QDir(folder).removeRecursively());

    prompts.answerQuestion(true);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.document().isModified());
    EXPECT_TRUE(window.isWindowModified());
    ASSERT_EQ(prompts.texts().size(), 3) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(prompts.texts().at(1), QStringLiteral("Save the Card?"));
    EXPECT_EQ(prompts.shown().at(2).kind, QStringLiteral("error"));
    EXPECT_TRUE(textBoxes(window).value(0)->toPlainText().contains(QStringLiteral("Dear ")));

    // The same for opening another card: the changes stay open.
    const QString other = TestCard(400, 300).writeTo(program.myCard() + QStringLiteral("Other"));
    prompts.answerOpenFile(other + QStringLiteral("Card.crd"));
    prompts.answerQuestion(true);
    window.actions().open->trigger();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Grandma[*] - Quillo Card(Ver2.55)"));
    EXPECT_TRUE(window.document().isModified());

    // Once saved where it can be, the window closes as before.
    ASSERT_TRUE(QDir().mkpath(folder));
    prompts.answerQuestion(true);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}
