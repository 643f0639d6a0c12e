// Keeping a card as the user's template through the prompts, renaming and
// deleting it: names asked until usable, cancelling does nothing.

#include "card/user_templates.h"
#include "dialogs/own_template_actions.h"
#include "support/card_builder.h"
#include "support/scripted_prompts.h"
#include "support/temp_program_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

QStringList ownTemplates()
{
    return QDir(UserTemplates::folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

TEST(OwnTemplateActions, SaveRenameAndDeleteAskingTheUser)
{
    TempProgramFolder program;
    ScriptedPrompts prompts;
    const QString card = TestCard().textSlot(0, CardRect{20, 20, 400, 100}).rtf(0, rtfLine("Hello")).writeTo(program.myCard() + QStringLiteral("Summer/"));

    // Cancelled: nothing kept.
    prompts.answerInput(std::nullopt);
    EXPECT_FALSE(OwnTemplateActions::saveCard(card));
    EXPECT_TRUE(ownTemplates().isEmpty());

    // The card's name is proposed; a bad name is asked again with the reason.
    prompts.answerInput(QStringLiteral("a/b"));
    prompts.answerInput(QStringLiteral("Summer"));
    EXPECT_TRUE(OwnTemplateActions::saveCard(card));
    EXPECT_EQ(ownTemplates(), QStringList{QStringLiteral("Summer")});
    ASSERT_GE(prompts.shown().size(), 4u);
    EXPECT_EQ(prompts.shown()[0].caption, QStringLiteral("Save as Template"));
    EXPECT_EQ(prompts.shown()[1].text, QStringLiteral("Template name: [Summer]"));
    EXPECT_TRUE(prompts.messages().contains(QStringLiteral("A template name cannot hold \\ or / or :, nor begin with a dot")));
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("The card is kept as the template \"Summer\" under My templates."));

    // A name in use is asked again.
    prompts.clear();
    prompts.answerInput(QStringLiteral("Summer"));
    prompts.answerInput(QStringLiteral("Summer 2"));
    EXPECT_TRUE(OwnTemplateActions::saveCard(card));
    EXPECT_TRUE(prompts.messages().contains(QStringLiteral("There is already a template \"Summer\"; please choose another name")));
    EXPECT_EQ(ownTemplates(), (QStringList{QStringLiteral("Summer"), QStringLiteral("Summer 2")}));

    // Rename to a taken name is asked again; the new name comes back.
    prompts.answerInput(QStringLiteral("Summer"));
    prompts.answerInput(QStringLiteral("Beach"));
    QString renamed;
    EXPECT_TRUE(OwnTemplateActions::rename(QStringLiteral("Summer 2"), &renamed));
    EXPECT_EQ(renamed, QStringLiteral("Beach"));
    EXPECT_EQ(ownTemplates(), (QStringList{QStringLiteral("Beach"), QStringLiteral("Summer")}));

    // Delete asks first; No keeps it.
    prompts.answerQuestion(false);
    EXPECT_FALSE(OwnTemplateActions::remove(QStringLiteral("Beach")));
    prompts.answerQuestion(true);
    EXPECT_TRUE(OwnTemplateActions::remove(QStringLiteral("Beach")));
    EXPECT_EQ(ownTemplates(), QStringList{QStringLiteral("Summer")});
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Delete the template \"Beach\"?"));
}
