// The designer started in another language: its own captions and messages,
// and the buttons Qt draws, come from the built translations.

#include "editor/main_window.h"
#include "scripted_prompts.h"
#include "temp_program_folder.h"
#include "widgets/qt_prompts.h"
#include "widgets/translation_loader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace {
const QString kTranslations = QStringLiteral(QC_PROGRAM_DIR "/translations");

struct ShownBox {
    QString text;
    QString title;
    QStringList buttons;
};

// Runs action, answering the first message box it shows with No (or its only
// button) and keeping what the box said.
ShownBox answerBox(const std::function<void()>& action)
{
    ShownBox shown;
    std::function<void()> look;
    look = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, look);
            return;
        }
        shown.text = box->text();
        shown.title = box->windowTitle();
        for (QAbstractButton* button : box->buttons())
            shown.buttons << button->text();
        QAbstractButton* no = box->button(QMessageBox::No);
        (no ? no : box->buttons().constFirst())->click();
    };
    QTimer::singleShot(0, look);
    action();
    return shown;
}
}

TEST(Translation, GermanStartShowsGermanCaptionsMessagesAndQtButtons)
{
    TempProgramFolder program;
    const TranslationLoader german(QLocale(QStringLiteral("de_DE")), kTranslations);
    ASSERT_TRUE(german.programTextsLoaded());
    ASSERT_TRUE(german.qtTextsLoaded());
    MainWindow window(nullptr, false);

    EXPECT_EQ(window.newCardButton->text(), QStringLiteral("Neu"));
    EXPECT_EQ(window.openButton->text(), QStringLiteral("Öffnen"));
    EXPECT_EQ(window.printButton->text(), QStringLiteral("Drucken"));
    EXPECT_EQ(window.newCardButton->toolTip(), QStringLiteral("Neue Karte erstellen (Strg+N)"));

    QtPrompts dialogs;
    const PromptsScope scope(&dialogs);
    const ShownBox exitQuestion = answerBox([&] { window.exit(); });
    EXPECT_EQ(exitQuestion.text, QStringLiteral("Möchten Sie das Programm wirklich beenden?"));
    EXPECT_EQ(exitQuestion.title, QStringLiteral("Sind Sie sicher?"));
    EXPECT_TRUE(exitQuestion.buttons.contains(QStringLiteral("&Ja"))) << exitQuestion.buttons.join(u'|').toStdString();
    EXPECT_TRUE(exitQuestion.buttons.contains(QStringLiteral("&Nein"))) << exitQuestion.buttons.join(u'|').toStdString();

    const ShownBox noCard = answerBox([&] { window.save(); });
    EXPECT_EQ(noCard.text, QStringLiteral("Bitte erstellen Sie zuerst eine neue Karte oder öffnen Sie eine Karte!"));
}

TEST(Translation, EachLanguageLoadsItsOwnAndQtsTexts)
{
    const struct {
        const char* locale;
        const char* newCaption;
    } languages[] = {{"de_AT", "Neu"},   {"fr_FR", "Nouveau"}, {"es_ES", "Nuevo"}, {"it_IT", "Nuovo"},
                     {"pt_BR", "Novo"},  {"nl_NL", "Nieuw"},   {"pl_PL", "Nowa"}};
    for (const auto& language : languages) {
        const TranslationLoader loader(QLocale(QLatin1String(language.locale)), kTranslations);
        EXPECT_TRUE(loader.programTextsLoaded()) << language.locale;
        EXPECT_TRUE(loader.qtTextsLoaded()) << language.locale;
        EXPECT_EQ(QCoreApplication::translate("MainWindow", "New"), QLatin1String(language.newCaption)) << language.locale;
    }
    // A language without a translation keeps the English texts.
    const TranslationLoader japanese(QLocale(QStringLiteral("ja_JP")), kTranslations);
    EXPECT_FALSE(japanese.programTextsLoaded());
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "New"), QStringLiteral("New"));
}

// The help opens in the desktop's language when the program folder has it,
// in English otherwise.
TEST(Translation, HelpOpensInTheDesktopsLanguage)
{
    TempProgramFolder program;
    QDir().mkpath(program.path() + QStringLiteral("translations"));
    ASSERT_TRUE(QFile::copy(kTranslations + QStringLiteral("/quillo_card_de.html"),
                            program.path() + QStringLiteral("translations/quillo_card_de.html")));
    const struct {
        const char* locale;
        QString opened;
    } cases[] = {
        {"de_DE", program.path() + QStringLiteral("translations/quillo_card_de.html")},
        {"de_AT", program.path() + QStringLiteral("translations/quillo_card_de.html")},
        {"fr_FR", program.path() + QStringLiteral("quillo_card.html")}, // not in this program folder
        {"ja_JP", program.path() + QStringLiteral("quillo_card.html")},
        {"en_US", program.path() + QStringLiteral("quillo_card.html")},
    };
    const QLocale before;
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(QLatin1String(c.locale)));
        MainWindow window(nullptr, false);
        ScriptedPrompts prompts;
        const PromptsScope scope(&prompts);
        window.showHelp();
        EXPECT_EQ(prompts.shellTargets(), QStringList{c.opened}) << c.locale;
    }
    QLocale::setDefault(before);
}
