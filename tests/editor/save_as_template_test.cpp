// Save as Template from the Save As button's menu: the open card, saved first
// when it has changes, kept as the user's template.

#include "card/user_templates.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "formats/rtf_reader.h"
#include "support/card_builder.h"
#include "support/scripted_prompts.h"
#include "support/temp_program_folder.h"
#include "widgets/rich_text_box.h"

#include <QMenu>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Finds the command by its exact text. Null means that the button has no menu or that the menu
// lacks the item, so the test checks the result before triggering it.
QAction* saveAsTemplateAction(const MainWindow& window)
{
    const QMenu* menu = commandButton(window, "saveAsButton")->menu();
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("Save as Template..."))
            return action;
    }
    return nullptr;
}

} // namespace

TEST(SaveAsTemplate, KeepsTheOpenCardSavingItsChangesFirst)
{
    TempProgramFolder program;
    ScriptedPrompts prompts;
    const GreetingCard card = GreetingCard::make(program, QStringLiteral("Greeting"));
    MainWindow window;
    window.show();

    // Without a card: the command's usual message.
    QAction* action = saveAsTemplateAction(window);
    ASSERT_NE(action, nullptr);
    action->trigger();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Please Create a new card or open a card first!")});

        ASSERT_TRUE(window.openCardAt(card.folder));
    RichTextBox* box = textBoxes(window).first();
    window.selectTextBox(box);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Hi "));
    // The test rests on this: without unsaved changes, the save ahead of the template would not be
    // put to the proof.
    ASSERT_TRUE(window.document().isModified());

    prompts.clear();
    // Queued before the trigger, since the name is asked for while the command runs.
    prompts.answerInput(QStringLiteral("Greeting for Ann"));
    action->trigger();
    // The order of the messages matters: the save is reported before the template is.
    EXPECT_EQ(prompts.messages(), (QStringList{QStringLiteral("Saved OK!"),
                                               QStringLiteral("The card is kept as the template \"Greeting for Ann\" under My templates.")}));
    EXPECT_FALSE(window.document().isModified());
    const QString saved = UserTemplates::folder() + QStringLiteral("Greeting for Ann/");
    // The card's files are read after the command, so the template is compared byte for byte with
    // the card as just saved.
    for (const QString& file : {QStringLiteral("Card.crd"), QStringLiteral("template.bmp"), QStringLiteral("0.rtf")})
        EXPECT_EQ(readAll(saved + file), readAll(card.folder + file)) << file.toStdString();
    QTextDocument text;
    // Equal files alone could both hold the old text. Finding the typed words in the template's
    // own copy shows that the change was saved before the files were taken.
    RtfReader::readFile(saved + QStringLiteral("0.rtf"), &text);
    EXPECT_TRUE(text.toPlainText().contains(QStringLiteral("Hi "))) << text.toPlainText().toStdString();
}
