/*
 * Drives the New command through a real main window and checks the outcome in the document, on the
 * canvas, on disk and in the recorded messages. A test first fills a temporary program folder with
 * a template, then sets up the scripted prompts and the window, and then calls createDefault1.
 * That helper queues its answers before triggering New, because the modal dialog holds up the
 * caller until it closes. Two tests share a complete green template; the third writes an
 * incomplete one to reach the refusal.
 */
#include "card_builder.h"
#include "dialogs/new_card_dialog_controls.h"
#include "dialogs/template_gallery.h"
#include "editor/card_canvas.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "scripted_prompts.h"
#include "system/install_registry.h"
#include "temp_program_folder.h"
#include "widgets/rich_text_box.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Picks the first template in the modal new-card dialog once it is shown and presses Create.
void createFromFirstTemplateWhenShown()
{
    // The zero delay does not run the lambda here: it waits for the next event loop, which is the
    // one the modal dialog starts. Queued after the trigger, it would come too late to press
    // anything.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<NewCardDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_FALSE(templateGallery(*dialog)->shownNames().isEmpty());
        templateGallery(*dialog)->select(templateGallery(*dialog)->shownNames().first(), false);
        dialog->showSelectedTemplate();
        dialog->createCard();
        // A refused card can leave the dialog open; rejecting it ends the modal loop so that the
        // trigger returns to the test.
        if (dialog->isVisible())
            dialog->reject();
    });
}

}

// Writes greeting as the template "Greeting", green, with its preview.
void writeGreenTemplate(const TempProgramFolder& program, TestCard& greeting)
{
    const QString folder = greeting.background(solidImage(793, 559, Qt::green))
                               .writeTo(program.templates() + QStringLiteral("Greeting"));
    // A failed assertion returns only from this helper, so the calling test is marked failed but
    // runs on.
    ASSERT_TRUE(solidImage(400, 280, Qt::green).save(folder + QStringLiteral("preview.jpg"), "JPEG"));
}

// New, from the first template, named Default1.
void createDefault1(MainWindow& window, ScriptedPrompts& prompts)
{
    prompts.answerInput(QStringLiteral("Default1"));
    createFromFirstTemplateWhenShown();
    window.actions().newCard->trigger();
}

TEST(NewCommand, CreatesDefault1FromTheTemplateAndOpensIt)
{
    // Declared first and so destroyed last, after the window and the prompts that work with it.
    TempProgramFolder program;
    // Slot 0 is used and names no file of its own; its text is in 0.rtf.
    TestCard greeting;
    greeting.record().setTextSlotUsed(0, true);
    greeting.record().setTextSlotRect(0, CardRect{20, 20, 300, 80});
    greeting.rtf(0, "{\\rtf1\\ansi Happy Birthday!\\par}");
    writeGreenTemplate(program, greeting);

    ScriptedPrompts prompts;
    MainWindow window;
    createDefault1(window, prompts);

    const QString card = program.myCard() + QStringLiteral("Default1/");
    // cleanPath drops the trailing slash, so the two spellings of the folder compare equal.
    EXPECT_EQ(QDir::cleanPath(window.document().folder()), QDir::cleanPath(card));
    // Pixel 10,10 lies clear of the text slot, which starts at 20,20, so plain background green is
    // expected.
    EXPECT_EQ(cardCanvas(window)->picture().pixel(10, 10), qRgb(0, 255, 0));
    ASSERT_EQ(textBoxes(window).size(), 1);
    EXPECT_EQ(textBoxes(window).at(0)->toPlainText(), QStringLiteral("Happy Birthday!"));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(QLatin1Char('|')).toStdString();
}

// A program folder of a system-wide install: no MyCard/ and, for any user but
// root, no write permission. The templates are still read from it; the card, the
// Open dialog's folder and Temp.bmp move to the user's own folders, and the
// folder is not recorded for the uninstaller.
TEST(NewCommand, AReadOnlyProgramFolderKeepsTheCardsInTheUsersDataFolder)
{
    TempProgramFolder program;
    TestCard greeting;
    writeGreenTemplate(program, greeting);
    // Removing an entry needs write permission on its parent folder, so this comes before the
    // permissions change.
    ASSERT_TRUE(QDir(program.myCard()).removeRecursively());
    const QFile::Permissions writable = QFileInfo(program.path()).permissions();
    ASSERT_TRUE(QFile::setPermissions(program.path(), writable & ~(QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)));
    // The destructor puts the permissions back even when an assertion leaves the test early, and
    // it runs before program is destroyed.
    struct RestorePermissions {
        QString path;
        QFile::Permissions permissions;
        ~RestorePermissions() { QFile::setPermissions(path, permissions); }
    } restore{program.path(), writable};

    ScriptedPrompts prompts;
    MainWindow window;
    createDefault1(window, prompts);

    const QString myCard = program.userData() + QStringLiteral("/Quillo Card/MyCard/");
    const QString card = myCard + QStringLiteral("Default1/");
    EXPECT_EQ(QDir::cleanPath(window.document().folder()), QDir::cleanPath(card));
    EXPECT_EQ(cardCanvas(window)->picture().pixel(10, 10), qRgb(0, 255, 0));
    window.actions().save->trigger();
    EXPECT_TRUE(QFileInfo::exists(card + QStringLiteral("Card.crd")));

    prompts.answerSaveFile(Prompts::SaveChoice{program.userData() + QStringLiteral("/card.jpg"), 2});
    window.actions().saveAs->trigger();
    // A missing or unreadable file gives a null image of size 0x0, so comparing sizes also proves
    // that the file exists. 793x559 is the size of the template's background.
    EXPECT_EQ(QImage(program.userCache() + QStringLiteral("/Quillo Card/Temp.bmp")).size(), QSize(793, 559));
    EXPECT_EQ(QImage(program.userData() + QStringLiteral("/card.jpg")).size(), QSize(793, 559));

    prompts.answerOpenFile(QString());
    window.actions().open->trigger();
    EXPECT_EQ(QDir::cleanPath(prompts.lastDialogFolder()), QDir::cleanPath(myCard));

    // Comparing the whole list allows exactly one message across creating, saving, exporting and
    // opening.
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Saved OK!")});
    EXPECT_FALSE(InstallRegistry::keyExists());
    // MyCard was removed above, so finding it here would mean the program had made it again.
    for (const char* name : {"MyCard", "Temp.bmp"})
        EXPECT_FALSE(QFileInfo::exists(program.path() + QLatin1String(name))) << name;
}

TEST(NewCommand, ATemplateWithoutBackgroundIsRefused)
{
    TempProgramFolder program;
    // Neither saving an image nor opening a file creates missing folders, so the template's folder
    // has to exist first.
    QDir().mkpath(program.templates() + QStringLiteral("Broken"));
    ASSERT_TRUE(solidImage(400, 280, Qt::red).save(program.templates() + QStringLiteral("Broken/preview.jpg"), "JPEG"));
    QFile note(program.templates() + QStringLiteral("Broken/readme.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();

    ScriptedPrompts prompts;
    MainWindow window;
    createDefault1(window, prompts);
    EXPECT_TRUE(window.document().folder().isEmpty());
    // Looks for this message among those recorded, so others beside it do not fail the test.
    EXPECT_TRUE(prompts.messages().contains(QStringLiteral("Sorry, the Card File is error!")))
        << prompts.messages().join(QLatin1Char('|')).toStdString();
}
