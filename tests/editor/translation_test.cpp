// The designer started in another language: its own captions and messages,
// and the buttons Qt draws, come from the built translations.

#include "card/template_catalogue.h"
#include "card/template_translations.h"
#include "common/folder_tree.h"
#include "dialogs/new_card_dialog_controls.h"
#include "dialogs/template_gallery.h"
#include "editor/main_window.h"
#include "formats/rtf_reader.h"
#include "main_window_controls.h"
#include "scripted_prompts.h"
#include "temp_program_folder.h"
#include "widgets/qt_prompts.h"
#include "widgets/translation_loader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace {
// Checks what a user of another language meets: captions, message boxes, help, and the card made
// from a template. The first two tests give a locale straight to a TranslationLoader, whose texts
// are expected to hold while that object lives. The help and new-card tests load no program texts;
// they set the default QLocale and look at which files get chosen. The last test only looks for
// files in the shipped templates. Default locale and current folder belong to the whole process,
// so a test that may change them puts them back at its end.
const QString kTranslations = QStringLiteral(QC_PROGRAM_DIR "/translations");

// Copies of the box's words, so that they can be checked after the box has closed.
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
    // The lambda captures look by reference, so that it can queue itself again; that is why look
    // is declared first and assigned afterwards.
    look = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, look);
            return;
        }
        // Everything is read before the click, because the click closes the box and lets action go
        // on.
        shown.text = box->text();
        shown.title = box->windowTitle();
        for (QAbstractButton* button : box->buttons())
            shown.buttons << button->text();
        // button() gives null when the box has no No button, as with a plain message; its first
        // button is pressed then.
        QAbstractButton* no = box->button(QMessageBox::No);
        (no ? no : box->buttons().constFirst())->click();
    };
    // Queued before action runs, since action does not return while the modal box is open. The
    // timer fires inside the box's own event loop.
    QTimer::singleShot(0, look);
    action();
    return shown;
}
}

TEST(Translation, GermanStartShowsGermanCaptionsMessagesAndQtButtons)
{
    TempProgramFolder program;
    // Made before the window, so the German texts are in place while its captions are built, and
    // destroyed after it.
    const TranslationLoader german(QLocale(QStringLiteral("de_DE")), kTranslations);
    ASSERT_TRUE(german.programTextsLoaded());
    ASSERT_TRUE(german.qtTextsLoaded());
    MainWindow window(nullptr, false);

    EXPECT_EQ(commandButton(window, "newCardButton")->text(), QStringLiteral("Neu"));
    EXPECT_EQ(commandButton(window, "openButton")->text(), QStringLiteral("Öffnen"));
    EXPECT_EQ(commandButton(window, "printButton")->text(), QStringLiteral("Drucken"));
    EXPECT_EQ(commandButton(window, "newCardButton")->toolTip(), QStringLiteral("Neue Karte erstellen (Strg+N)"));

    // Real message boxes instead of scripted answers, because the captions of Qt's own buttons are
    // part of what is checked.
    QtPrompts dialogs;
    const PromptsScope scope(&dialogs);
    const ShownBox exitQuestion = answerBox([&] { window.actions().exit->trigger(); });
    EXPECT_EQ(exitQuestion.text, QStringLiteral("Möchten Sie das Programm wirklich beenden?"));
    EXPECT_EQ(exitQuestion.title, QStringLiteral("Sind Sie sicher?"));
    // The & marks the shortcut letter. The list is searched rather than compared whole, as the
    // order of a message box's buttons depends on the platform.
    EXPECT_TRUE(exitQuestion.buttons.contains(QStringLiteral("&Ja"))) << exitQuestion.buttons.join(u'|').toStdString();
    EXPECT_TRUE(exitQuestion.buttons.contains(QStringLiteral("&Nein"))) << exitQuestion.buttons.join(u'|').toStdString();

    // The exit question was answered with No, so the window is still usable, and no card has been
    // opened in it.
    const ShownBox noCard = answerBox([&] { window.actions().save->trigger(); });
    EXPECT_EQ(noCard.text, QStringLiteral("Bitte erstellen Sie zuerst eine neue Karte oder öffnen Sie eine Karte!"));
}

TEST(Translation, EachLanguageLoadsItsOwnAndQtsTexts)
{
    // The locale may name a country the translation does not: de_AT has to find the German texts.
    const struct {
        const char* locale;
        const char* newCaption;
    } languages[] = {{"de_AT", "Neu"},   {"fr_FR", "Nouveau"}, {"es_ES", "Nuevo"}, {"it_IT", "Nuovo"},
                     {"pt_BR", "Novo"},  {"nl_NL", "Nieuw"},   {"pl_PL", "Nowa"}};
    for (const auto& language : languages) {
        // Lives for one round only, so that the texts of one language cannot answer for the next.
        const TranslationLoader loader(QLocale(QLatin1String(language.locale)), kTranslations);
        EXPECT_TRUE(loader.programTextsLoaded()) << language.locale;
        EXPECT_TRUE(loader.qtTextsLoaded()) << language.locale;
        // Looks the caption up by its context and English source text, which needs no window.
        EXPECT_EQ(QCoreApplication::translate("MainWindow", "New"), QLatin1String(language.newCaption)) << language.locale;
    }
    // A language without a translation keeps the English texts.
    const TranslationLoader japanese(QLocale(QStringLiteral("ja_JP")), kTranslations);
    EXPECT_FALSE(japanese.programTextsLoaded());
    // translate() returns the source text when no translator knows it. Had the Polish loader of
    // the last round left its texts behind, this would be "Nowa".
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "New"), QStringLiteral("New"));
}

// The help opens in the desktop's language when the program folder has it,
// in English otherwise.
TEST(Translation, HelpOpensInTheDesktopsLanguage)
{
    TempProgramFolder program;
    // QFile::copy does not create the target's folder.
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
    // A default-constructed QLocale is a copy of the current default, kept for setting it back.
    const QLocale before;
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(QLatin1String(c.locale)));
        MainWindow window(nullptr, false);
        // New in each round, so the list compared below holds this round's targets alone: exactly
        // one page opened.
        ScriptedPrompts prompts;
        const PromptsScope scope(&prompts);
        window.actions().showHelp->trigger();
        EXPECT_EQ(prompts.shellTargets(), QStringList{c.opened}) << c.locale;
    }
    QLocale::setDefault(before);
}

// A German user's gallery shows a shipped template's German name, group and
// picture, and a new card made from it holds the German texts as its N.rtf;
// the other languages' files stay out of the card. An English user's card is
// the template's English files, as before.
TEST(Translation, GermanUsersNewCardFromATemplateHoldsTheGermanTexts)
{
    TempProgramFolder program;
    const QString shipped = QStringLiteral(QC_PROGRAM_DIR "/Template/Birthday Balloons/");
    // The only template copied here, so the gallery must show exactly one name and one group.
    ASSERT_TRUE(copyFolder(shipped, program.templates() + QStringLiteral("Birthday Balloons/")));
    QStringList cardFiles;
    for (const QString& name : QDir(shipped).entryList(QDir::Files, QDir::Name)) {
        // What remains is the list of files a finished card should hold, in name order like the
        // listings it is compared with.
        if (!TemplateTranslations::isTranslationFile(name))
            cardFiles << name;
    }
    const QString workingFolder = QDir::currentPath();
    const QLocale before;
    ScriptedPrompts prompts;
    const PromptsScope scope(&prompts);

    // Set before the dialog is built, as the gallery's names and groups depend on it.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    prompts.answerInput(std::nullopt); // the proposed name
    NewCardDialog german;
    EXPECT_EQ(templateGallery(german)->shownNames(), QStringList{QStringLiteral("Geburtstagsballons")});
    EXPECT_EQ(templateGallery(german)->shownGroups(), QStringList{QStringLiteral("Geburtstage")});
    german.createCard();
    ASSERT_TRUE(german.created);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(readAll(german.newCardFolder + QStringLiteral("%1.rtf").arg(slot)),
                  readAll(shipped + TemplateTranslations::rtfFile(slot, QStringLiteral("de"))))
            << slot;
    // Equal bytes only show that the right file was copied; reading it shows that its words are
    // German.
    QTextDocument greeting;
    RtfReader::readFile(german.newCardFolder + QStringLiteral("0.rtf"), &greeting);
    EXPECT_EQ(greeting.toPlainText(), QStringLiteral("Alles\nGute!"));
    EXPECT_EQ(QDir(german.newCardFolder).entryList(QDir::Files, QDir::Name), cardFiles);
    // The pictures of the card show the German texts, in the gallery and in the card.
    EXPECT_NE(readAll(shipped + QStringLiteral("preview.de.jpg")), readAll(shipped + QStringLiteral("preview.jpg")));
    // The two previews were just found to differ, so equal bytes here mean the German one was
    // taken, under the plain name preview.jpg.
    EXPECT_EQ(readAll(german.newCardFolder + QStringLiteral("preview.jpg")),
              readAll(shipped + QStringLiteral("preview.de.jpg")));
    ASSERT_NE(templateGallery(german)->current(), nullptr);
    // Both sides are brought to one pixel format, because QImage's comparison treats images of
    // different formats as unequal.
    EXPECT_EQ(TemplateCatalogue::thumbnail(*templateGallery(german)->current()).convertToFormat(QImage::Format_RGB32),
              QImage(shipped + QStringLiteral("thumbnail.de.jpg")).convertToFormat(QImage::Format_RGB32));

    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // The second dialog asks for a name too and needs its own answer.
    prompts.answerInput(std::nullopt);
    NewCardDialog english;
    EXPECT_EQ(templateGallery(english)->shownNames(), QStringList{QStringLiteral("Birthday Balloons")});
    english.createCard();
    ASSERT_TRUE(english.created);
    for (const QString& name : cardFiles)
        EXPECT_EQ(readAll(english.newCardFolder + name), readAll(shipped + name)) << name.toStdString();
    // The list is compared as well as the bytes, so that an extra file in the card would be
    // noticed.
    EXPECT_EQ(QDir(english.newCardFolder).entryList(QDir::Files, QDir::Name), cardFiles);

    QLocale::setDefault(before);
    QDir::setCurrent(workingFolder);
}

// Every shipped template has its name, its occasion and each of its texts in
// every language.
TEST(Translation, EveryShippedTemplateIsTranslatedIntoEveryLanguage)
{
    const QDir templates(QStringLiteral(QC_PROGRAM_DIR "/Template"));
    const QStringList folders = templates.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Keeps the test from passing by looping over an empty or wrong folder.
    ASSERT_GT(folders.size(), 10);
    for (const QString& folder : folders) {
        const QDir dir(templates.filePath(folder));
        // The pattern takes one digit and the ending, so "2.rtf" matches and a name with a
        // language in it does not. The digit is the text slot, which the loop below reads back
        // from the name.
        const QStringList texts = dir.entryList({QStringLiteral("[0-9].rtf")}, QDir::Files);
        for (const char* language : {"de", "fr", "es", "it", "pt_BR", "nl", "pl"}) {
            const QString l = QLatin1String(language);
            EXPECT_TRUE(dir.exists(TemplateTranslations::nameFile(l))) << folder.toStdString() << " " << language;
            EXPECT_TRUE(dir.exists(TemplateTranslations::occasionFile(l))) << folder.toStdString() << " " << language;
            for (const QString& text : texts)
                EXPECT_TRUE(dir.exists(TemplateTranslations::rtfFile(text.left(1).toInt(), l)))
                    << folder.toStdString() << " " << text.toStdString() << " " << language;
        }
    }
}
