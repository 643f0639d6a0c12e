/*
 * Runs the new-card dialog against a temporary program folder, with the answers to its prompts
 * scripted, and judges it by the files it leaves, the prompts it showed and its public results. A
 * test first lays out templates and cards on disk, because the dialog reads the template list
 * while it is constructed. It then queues the answers before the call or click that asks for them.
 * The fixture shares the program folder and the prompts among these steps, and whole folder trees
 * are compared as maps of path to contents.
 */
#include "dialogs/new_card_dialog_controls.h"
#include "card/user_templates.h"
#include "dialogs/template_gallery.h"
#include "support/card_builder.h"
#include "support/scripted_prompts.h"
#include "support/temp_program_folder.h"
#include "system/program_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString NameInUse = QStringLiteral("Sorry, the Card Name is already exists, please use another name");
const QString AskName = QStringLiteral("Name your Calendar: [%1]");

// A preview picture: left half one colour, right half another.
void writePreview(const QString& fileName, const QColor& left, const QColor& right)
{
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(right);
    // The temporary painter is destroyed at the end of this statement, so painting has finished
    // before the image is saved.
    QPainter(&image).fillRect(0, 0, 50, 50, left);
    // JPEG is lossy, so the pixels read back are compared with a tolerance. An ASSERT can only be
    // used in a function returning void; it leaves this helper, not the test that called it.
    ASSERT_TRUE(image.save(fileName, "JPEG", 95));
}

// Relative path -> contents ("<dir>" for a folder) of everything below root.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> tree;
    // Hidden and system entries are asked for explicitly, since AllEntries alone skips them and a
    // stray hidden file would go unnoticed.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Keys are relative to root, so a card and the template it was copied from compare equal
        // although they lie in different places.
        const QString name = QDir(root).relativeFilePath(it.filePath());
        // Folders get an entry as well, so a missing or extra empty folder also makes two
        // snapshots differ.
        tree.insert(name, it.fileInfo().isDir() ? QByteArray("<dir>") : readAll(it.filePath()));
    }
    return tree;
}

// Allows each channel to be off by up to 39, for JPEG and scaling losses: for pure red, a pixel of
// 216, 39, 39 still passes and 215, 0, 0 does not.
bool near(QRgb pixel, const QColor& colour)
{
    return qAbs(qRed(pixel) - colour.red()) < 40 && qAbs(qGreen(pixel) - colour.green()) < 40
        && qAbs(qBlue(pixel) - colour.blue()) < 40;
}

QStringList listed(const NewCardDialog& dialog)
{
    return templateGallery(dialog)->shownNames();
}

// Clicks the gallery's thumbnail of a template, or double-clicks it.
void clickTemplate(NewCardDialog& dialog, const QString& name, bool twice = false)
{
    // Occasion headings are items of the same grid, so a template named like a heading would match
    // twice and fail the next check.
    const auto items = templateGrid(*templateGallery(dialog))->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    // The rectangle is in viewport coordinates, which is why the mouse events go to the viewport
    // and not to the list itself.
    const QRect rect = templateGrid(*templateGallery(dialog))->visualItemRect(items.first());
    QTest::mouseClick(templateGrid(*templateGallery(dialog))->viewport(), Qt::LeftButton, {}, rect.center());
    // The double-click follows a single click at the same spot, the order in which a real mouse
    // delivers them.
    if (twice)
        QTest::mouseDClick(templateGrid(*templateGallery(dialog))->viewport(), Qt::LeftButton, {}, rect.center());
    // Compares item pointers, so the grid must not have been refilled by the click.
    ASSERT_EQ(templateGrid(*templateGallery(dialog))->currentItem(), items.first());
}

// Gives each test its own program folder and prompts. Constructing the dialog moves the current
// directory into Template/, so the directory is saved before the test and put back after it;
// otherwise it would carry over into later tests.
class FrmNew : public ::testing::Test {
protected:
    void SetUp() override { m_cwd = QDir::currentPath(); }
    void TearDown() override { QDir::setCurrent(m_cwd); }

    // A template folder as shipped: a card folder with a preview and a sub-folder.
    QString makeTemplate(const QString& name, const QColor& left = Qt::red, const QColor& right = Qt::blue)
    {
        // The slash at the end is needed, as file names are appended to the folder directly here
        // and in the tests.
        const QString folder = m_program.templates() + name + "/";
        // The template's name goes into its background file, so a snapshot also shows which
        // template a card was copied from.
        writeFile(folder + "template.bmp", "BM background " + name.toUtf8());
        writeFile(folder + "Card.crd", QByteArray(1496, 'c'));
        writeFile(folder + "0.rtf", "{\\rtf1 Hello}");
        writeFile(folder + "pictures/frame1.bmp", "BM frame");
        writePreview(folder + "preview.jpg", left, right);
        return folder;
    }

    QString m_cwd;
    TempProgramFolder m_program;
    ScriptedPrompts m_prompts;
};

} // namespace

TEST_F(FrmNew, ListsTemplateFoldersByNameAndLeavesTemplateCurrent)
{
    // Created out of order and in mixed case: a case-sensitive sort would give Mango, Xmas, Zebra,
    // apple, birthday card.
    for (const char* name : { "Zebra", "apple", "Mango", "birthday card", "Xmas" })
        makeTemplate(name);
    writeFile(m_program.templates() + "loose.jpg", "a file, not a template");
    writeFile(m_program.templates() + ".hidden/preview.jpg", "hidden folder");

    NewCardDialog dialog;

    // Without occasions they all fall in one group, sorted by name whatever the case.
    EXPECT_EQ(listed(dialog), (QStringList { "apple", "birthday card", "Mango", "Xmas", "Zebra" }));
    EXPECT_EQ(templateGallery(dialog)->shownGroups(), QStringList { "More templates" });
    ASSERT_NE(templateGallery(dialog)->current(), nullptr);
    // The first name in sorted order becomes the current template without a click.
    EXPECT_EQ(templateGallery(dialog)->current()->name, "apple");
    EXPECT_FALSE(dialog.created);
    EXPECT_EQ(dialog.templateFolder, programFolder() + "Template/");
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link, which would make equal folders differ as text.
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(m_program.templates()).canonicalFilePath());
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(FrmNew, ThePreviewIsStretchedOverTheWholePictureAndFollowsTheSelection)
{
    makeTemplate("First", Qt::red, Qt::blue);
    makeTemplate("Second", Qt::green, Qt::yellow);
    const QString broken = makeTemplate("Torn");
    writeFile(broken + "preview.jpg", "this is not a JPEG");

    NewCardDialog dialog;
    dialog.show();
    // The picture is 2:1 and the label 10:7. Scaled with its proportions kept, it would be 400 x
    // 200 with bands of 40 pixels above and below, and the samples at y = 5 and y = 274 would miss
    // it.
    ASSERT_EQ(cardPreview(dialog)->size(), QSize(400, 280));

    auto showRow = [&](const QString& name) { clickTemplate(dialog, name); };
    // The 100 x 50 picture covers all 400 x 280: left half and right half.
    auto expectPreview = [&](const QColor& left, const QColor& right) {
        const QImage shown = cardPreview(dialog)->grab().toImage();
        // An image's size counts device pixels, so this also requires a device pixel ratio of 1,
        // on which the sample positions below depend.
        ASSERT_EQ(shown.size(), QSize(400, 280));
        for (int y : { 5, 140, 274 }) {
            EXPECT_TRUE(near(shown.pixel(5, y), left)) << y;
            // The colours meet at x = 50 * 400 / 100 = 200. Sampling at 190 and 210 keeps clear of
            // the blurred edge while still fixing where it lies.
            EXPECT_TRUE(near(shown.pixel(190, y), left)) << y;
            EXPECT_TRUE(near(shown.pixel(210, y), right)) << y;
            EXPECT_TRUE(near(shown.pixel(394, y), right)) << y;
        }
    };

    showRow("First");
    expectPreview(Qt::red, Qt::blue);
    showRow("Second");
    expectPreview(Qt::green, Qt::yellow);
    // Torn has been in the list since the dialog opened, yet nothing is reported until it is
    // selected.
    EXPECT_TRUE(m_prompts.shown().empty());

    // An unreadable preview is reported and the previous picture stays.
    showRow("Torn");
    ASSERT_EQ(m_prompts.shown().size(), 1u);
    EXPECT_EQ(m_prompts.shown()[0].kind, "error");
    EXPECT_TRUE(m_prompts.shown()[0].text.contains("preview.jpg"));
    expectPreview(Qt::green, Qt::yellow);
}

// The proposal is the lowest free number, not one past the highest: with Default1 and Default3
// taken it is Default2. Once that exists and a file occupies Default4, the next proposal is
// Default5.
TEST_F(FrmNew, CreateCopiesTheTemplateUnderTheFirstFreeDefaultName)
{
    const QString source = makeTemplate("Birthday");
    m_program.makeCard("Default1");
    m_program.makeCard("Default3");
    m_prompts.answerInput(std::nullopt); // cancelling accepts the proposal

    NewCardDialog dialog;
    dialog.createCard();

    EXPECT_EQ(m_prompts.texts(), QStringList { AskName.arg("Default2") });
    EXPECT_EQ(m_prompts.shown()[0].caption, "Please Enter a Card Name");
    EXPECT_TRUE(dialog.created);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.cardName, "Default2");
    EXPECT_EQ(dialog.newCardFolder, programFolder() + "MyCard/Default2/");
    // Equal snapshots mean the copy is recursive and exact: nothing is missing, added or altered,
    // sub-folder included.
    EXPECT_EQ(snapshot(dialog.newCardFolder), snapshot(source));
    EXPECT_TRUE(QFileInfo::exists(dialog.newCardFolder + "preview.jpg"));
    EXPECT_TRUE(QFileInfo::exists(dialog.newCardFolder + "pictures/frame1.bmp"));

    // The next card gets the next free number; a file of that name takes it too.
    writeFile(m_program.myCard() + "Default4", "not a card");
    NewCardDialog again;
    // Cleared before the next answer is queued, so texts() below holds this round's prompt alone.
    m_prompts.clear();
    m_prompts.answerInput(QString("My Card"));
    again.createCard();
    // The proposal is shown even though the user types something else; the typed name then decides
    // the folder.
    EXPECT_EQ(m_prompts.texts(), QStringList { AskName.arg("Default5") });
    EXPECT_EQ(again.newCardFolder, programFolder() + "MyCard/My Card/");
    EXPECT_EQ(snapshot(again.newCardFolder), snapshot(source));
}

TEST_F(FrmNew, ANameInUseIsRefusedAndTheProposalOfferedAgain)
{
    makeTemplate("Birthday");
    m_program.makeCard("Mine");
    // Taken before the dialog runs, to show at the end that a refused name leaves the existing
    // card's files as they were.
    const auto mine = snapshot(m_program.myCard() + "Mine");
    m_prompts.answerInput(QString("Mine"));
    m_prompts.answerInput(QString("")); // empty names MyCard itself
    m_prompts.answerInput(std::nullopt);

    NewCardDialog dialog;
    dialog.createCard();

    // Input prompts and messages appear in one list in the order shown: two refused names give
    // question, refusal, question, refusal, and the third question is the one accepted.
    EXPECT_EQ(m_prompts.texts(), (QStringList { AskName.arg("Default1"), NameInUse, AskName.arg("Default1"), NameInUse,
                                                AskName.arg("Default1") }));
    EXPECT_TRUE(dialog.created);
    EXPECT_EQ(dialog.cardName, "Default1");
    EXPECT_TRUE(QFileInfo::exists(m_program.myCard() + "Default1/template.bmp"));
    EXPECT_EQ(snapshot(m_program.myCard() + "Mine"), mine);
}

TEST_F(FrmNew, NamesThatLeadOutOfMyCardAreRefused)
{
    makeTemplate("Birthday");
    // The folders around MyCard, where an unsafe name would land.
    const QString outside = m_program.path() + "outside";
    QDir().mkpath(outside);
    // Taken once the template and the outside folder exist, so anything that differs later was
    // made by the dialog.
    const auto before = snapshot(m_program.path());

    // With the names a user cannot see as they are: control characters, only
    // blanks, a right-to-left override.
    const QStringList unsafe { "../Escaped", "..", ".", " .. ", "...", "a/b", "a\\b", "/tmp/escaped", "C:escaped",
                               "c:\\escaped", "../outside", "tab\there", "line\nbreak", "   ",
                               QString("gift") + QChar(0x202E) + "gpj.exe" };
    for (const QString& name : unsafe) {
        SCOPED_TRACE(name.toStdString());
        m_prompts.clear();
        m_prompts.answerInput(name);
        // The second answer lets createCard finish; each unsafe name thus costs three prompts:
        // question, refusal, question again.
        m_prompts.answerInput(QString("Safe"));

        NewCardDialog dialog;
        dialog.createCard();

        ASSERT_EQ(m_prompts.texts().size(), 3);
        EXPECT_TRUE(m_prompts.texts()[1].startsWith("Sorry, a Card Name cannot hold")) << m_prompts.texts()[1].toStdString();
        EXPECT_EQ(m_prompts.texts()[2], AskName.arg("Default1"));
        EXPECT_TRUE(dialog.created);
        EXPECT_EQ(dialog.newCardFolder, programFolder() + "MyCard/Safe/");

        // Only MyCard/Safe is new; nothing appeared anywhere else.
        auto after = snapshot(m_program.path());
        // Takes the expected new card out of the map before comparing. erase returns the following
        // iterator, so the loop advances by itself only when nothing was removed.
        for (auto it = after.begin(); it != after.end();) {
            if (it.key().startsWith("MyCard/Safe"))
                it = after.erase(it);
            else
                ++it;
        }
        EXPECT_EQ(after, before);
        // This path lies outside the snapshot's root, so it needs a check of its own.
        EXPECT_FALSE(QFileInfo::exists("/tmp/escaped"));
        // Safe must go before the next round, where the name would otherwise be refused as in use.
        ASSERT_TRUE(QDir(m_program.myCard() + "Safe").removeRecursively());
    }
}

TEST_F(FrmNew, AFolderThatCannotBeCreatedIsReportedAndTheDialogStaysOpen)
{
    makeTemplate("Birthday");
    // The characters are harmless, so the name passes the name check, but 300 of them exceed the
    // 255 that common file systems allow for one name, and creating the folder fails.
    const QString tooLong(300, QLatin1Char('x'));
    m_prompts.answerInput(tooLong);

    NewCardDialog dialog;
    dialog.createCard();

    // messages() leaves out the question for the name, so the error is the only entry.
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.shown().back().kind, "error");
    EXPECT_TRUE(m_prompts.messages()[0].contains(tooLong));
    EXPECT_FALSE(dialog.created);
    // 0 is the result a QDialog starts with, so the dialog has not been accepted.
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(QDir(m_program.myCard()).isEmpty());
}

TEST_F(FrmNew, WithoutMyCardBesideTheProgramTheCardGoesToTheUsersDataFolder)
{
    makeTemplate("Birthday");
    ASSERT_TRUE(QDir(m_program.myCard()).removeRecursively());
    m_prompts.answerInput(std::nullopt);

    NewCardDialog dialog;
    dialog.createCard();
    EXPECT_EQ(m_prompts.messages(), QStringList());
    EXPECT_TRUE(dialog.created);
    // cleanPath drops the slash at the end of newCardFolder, which the expected path does not
    // have.
    EXPECT_EQ(QDir::cleanPath(dialog.newCardFolder), m_program.userData() + "/Quillo Card/MyCard/Default1");
    EXPECT_TRUE(QFileInfo::exists(dialog.newCardFolder + "template.bmp"));
    // The missing folder beside the program is not created again as a side effect.
    EXPECT_FALSE(QFileInfo::exists(m_program.myCard()));
}

TEST_F(FrmNew, ATemplateThatVanishedIsReportedAndTheNextTryProposesTheNextNumber)
{
    makeTemplate("Birthday");
    NewCardDialog dialog;
    // Removed only after the dialog has read its list, so the template is still on offer and
    // selected when its files are gone.
    ASSERT_TRUE(QDir(m_program.templates() + "Birthday").removeRecursively());
    m_prompts.answerInput(std::nullopt);

    dialog.createCard();

    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.shown().back().kind, "error");
    EXPECT_TRUE(m_prompts.messages()[0].contains("Birthday"));
    EXPECT_FALSE(dialog.created);
    // The empty card folder stays, so the next try proposes Default2.
    EXPECT_TRUE(QDir(m_program.myCard() + "Default1").isEmpty());
    m_prompts.clear();
    m_prompts.answerInput(std::nullopt);
    // The same dialog is used again: a failed copy must leave it able to start over.
    dialog.createCard();
    EXPECT_EQ(m_prompts.texts().first(), AskName.arg("Default2"));
}

TEST_F(FrmNew, WithoutTemplatesCreateAsksForOne)
{
    // A file lying in Template/ is no template.
    writeFile(m_program.templates() + "preview.jpg", "loose");
    {
        // This dialog lives in a block of its own, so it is gone before the Template folder is
        // removed and a second dialog is built.
        NewCardDialog dialog;
        EXPECT_TRUE(listed(dialog).isEmpty());
        EXPECT_TRUE(cardPreview(dialog)->pixmap().isNull());
        dialog.createCard();
        // The request for a template is the only prompt, so no card name is asked for when none is
        // selected.
        EXPECT_EQ(m_prompts.texts(), QStringList { "Please select a template!" });
        EXPECT_FALSE(dialog.created);
    }

    // Without a Template folder: the system's error, then an empty list.
    ASSERT_TRUE(QDir(m_program.templates()).removeRecursively());
    m_prompts.clear();
    NewCardDialog dialog;
    // The error comes from the constructor; nothing has been clicked or called yet.
    ASSERT_EQ(m_prompts.shown().size(), 1u);
    EXPECT_EQ(m_prompts.shown()[0].kind, "error");
    EXPECT_TRUE(m_prompts.shown()[0].text.contains("Template"));
    EXPECT_TRUE(listed(dialog).isEmpty());
    EXPECT_TRUE(QDir(m_program.myCard()).isEmpty());
}

TEST_F(FrmNew, ButtonsWorkWithTheMouseAndADoubleClickCreates)
{
    makeTemplate("Birthday");
    makeTemplate("Wedding", Qt::green, Qt::yellow);
    // Cancelling asks nothing, so this answer is still waiting when the create button needs it.
    m_prompts.answerInput(std::nullopt);
    NewCardDialog dialog;
    dialog.show();

    QTest::mouseClick(newCardButton(dialog, "cancelButton"), Qt::LeftButton);
    EXPECT_FALSE(dialog.created);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(QDir(m_program.myCard()).isEmpty());

    // The dialog is shown again after being cancelled; accepting it must replace the earlier
    // Rejected result.
    dialog.show();
    QTest::mouseClick(newCardButton(dialog, "createButton"), Qt::LeftButton);
    EXPECT_TRUE(dialog.created);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(QFileInfo::exists(m_program.myCard() + "Default1/template.bmp"));

    // A double-click on a thumbnail creates a card from that template.
    m_prompts.answerInput(std::nullopt);
    NewCardDialog again;
    again.show();
    // Birthday sorts first and is current when the dialog opens, so a card made from Wedding
    // proves that the double-click chose the template.
    clickTemplate(again, "Wedding", true);
    EXPECT_TRUE(again.created);
    EXPECT_EQ(again.newCardFolder, programFolder() + "MyCard/Default2/");
    EXPECT_EQ(snapshot(again.newCardFolder), snapshot(m_program.templates() + "Wedding/"));
}

// The user's own templates: shown under My templates after the shipped ones,
// making a card like any template, renamed and deleted from the dialog; the
// shipped templates are never touched.
TEST_F(FrmNew, OwnTemplatesAreOfferedRenamedAndDeleted)
{
    makeTemplate("Birthday");
    const QString card = TestCard().textSlot(0, CardRect { 20, 20, 400, 100 }).rtf(0, rtfLine("Our day")).writeTo(m_program.myCard() + "Ours/");
    const QString saved = UserTemplates::save(card, "Our Party");
    // Compared again at the very end, after renaming, creating and deleting have all run.
    const auto shipped = snapshot(m_program.templates());

    NewCardDialog dialog;
    dialog.show();
    EXPECT_EQ(templateGallery(dialog)->shownGroups(), (QStringList { "More templates", "My templates" }));
    EXPECT_EQ(listed(dialog), (QStringList { "Birthday", "Our Party" }));
    // Rename and Delete are for the user's own only.
    EXPECT_FALSE(newCardButton(dialog, "renameButton")->isEnabled());
    // Both buttons start disabled because the shipped Birthday is current when the dialog opens.
    EXPECT_FALSE(newCardButton(dialog, "deleteButton")->isEnabled());
    clickTemplate(dialog, "Our Party");
    EXPECT_TRUE(newCardButton(dialog, "renameButton")->isEnabled());
    EXPECT_TRUE(newCardButton(dialog, "deleteButton")->isEnabled());

    m_prompts.answerInput(QString("Party Time"));
    QTest::mouseClick(newCardButton(dialog, "renameButton"), Qt::LeftButton);
    EXPECT_EQ(listed(dialog), (QStringList { "Birthday", "Party Time" }));
    ASSERT_NE(templateGallery(dialog)->current(), nullptr);
    // Renaming keeps the template selected under its new name, so the create button below uses it
    // without another click.
    EXPECT_EQ(templateGallery(dialog)->current()->name, "Party Time");

    // A card from it is the saved card.
    m_prompts.answerInput(QString("From mine"));
    QTest::mouseClick(newCardButton(dialog, "createButton"), Qt::LeftButton);
    ASSERT_TRUE(dialog.created);
    EXPECT_EQ(snapshot(dialog.newCardFolder), snapshot(UserTemplates::folder() + "Party Time/"));
    // Compared with the original card too, since matching the template alone would not show that
    // saving it had kept the contents.
    EXPECT_EQ(readAll(dialog.newCardFolder + "Card.crd"), readAll(card + "Card.crd"));
    EXPECT_EQ(readAll(dialog.newCardFolder + "0.rtf"), readAll(card + "0.rtf"));

    // A new dialog reads the templates from disk, so it finds the new name only if the rename was
    // really stored there.
    NewCardDialog later;
    later.show();
    clickTemplate(later, "Party Time");
    // Deleting asks for confirmation first; true answers yes.
    m_prompts.answerQuestion(true);
    QTest::mouseClick(newCardButton(later, "deleteButton"), Qt::LeftButton);
    EXPECT_EQ(listed(later), QStringList { "Birthday" });
    EXPECT_FALSE(QFileInfo::exists(saved));
    EXPECT_FALSE(QFileInfo::exists(UserTemplates::folder() + "Party Time"));
    EXPECT_EQ(snapshot(m_program.templates()), shipped);
}
