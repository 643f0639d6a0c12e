// Save writes a card's files as one set; the recovery copy keeps what is
// unsaved and brings it back after a crash.
#include "card_builder.h"
#include "card/card_recovery.h"
#include "editor/card_canvas.h"
#include "editor/frame_outline.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "editor/recovery_keeper.h"
#include "scripted_prompts.h"
#include "system/file_set_writer.h"
#include "system/program_folder.h"
#include "temp_program_folder.h"
#include "widgets/rich_text_box.h"
#include "widgets/scroll_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString makeGreeting(const TempProgramFolder& program, const QString& name)
{
    return writeEditingCard(program.myCard() + name);
}

void openCard(MainWindow& window, ScriptedPrompts& prompts, const QString& folder)
{
    prompts.answerOpenFile(folder + QStringLiteral("Card.crd"));
    window.actions().open->trigger();
}

// Some edits of every kind Save writes: a text, a box's place, frame 1's place.
void edit(MainWindow& window, const QString& text)
{
    RichTextBox* box = textBoxes(window).first();
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(text);
    window.selectTextBox(textBoxes(window).last());
    window.nudgeSelection({0, -7});
    window.selectFrame();
    window.nudgeSelection({5, 0});
}

// The files of the card folder that Save writes.
QMap<QString, QByteArray> savedFiles(const QString& folder)
{
    // Keyed by name so that sets from disk and from the window compare whatever their order.
    // Pictures are not included; a test that changes one adds it itself.
    QMap<QString, QByteArray> files;
    for (const QString& name : {QStringLiteral("Card.crd"), QStringLiteral("0.rtf"), QStringLiteral("1.rtf")})
        files.insert(name, readAll(folder + name));
    return files;
}

// Brings a window's or a copy's file list into the form savedFiles returns. If a name came twice,
// the later bytes would win.
QMap<QString, QByteArray> asMap(const QList<NamedFile>& files)
{
    QMap<QString, QByteArray> map;
    for (const NamedFile& file : files)
        map.insert(file.name, file.bytes);
    return map;
}

// Thrown from the step hook to break off Save. Being a type of its own, it cannot be mistaken for
// another exception in the catch below.
struct Crash {};

} // namespace

// A crash at any step of Save leaves a card that opens as the old one or the
// new one, never a mix.
TEST(SaveAsASet, ACrashAtAnyStepLeavesTheOldOrTheNewCard)
{
    TempProgramFolder program;
    ScriptedPrompts prompts;
    // Three new files (two texts, the record): three writes, the list, three
    // renames, the list's removal.
    const int steps = 3 + 1 + 3 + 1;
    for (int crashAt = 0; crashAt <= steps; ++crashAt) {
        SCOPED_TRACE(crashAt);
        const QString folder = makeGreeting(program, QStringLiteral("Crash%1").arg(crashAt));
        const QMap<QString, QByteArray> oldFiles = savedFiles(folder);
        QMap<QString, QByteArray> newFiles;
        {
            MainWindow window;
            openCard(window, prompts, folder);
            edit(window, QStringLiteral(" and many more"));
            CardRecord record = window.document().record();
            newFiles = asMap(window.document().cardFiles());
            setFileSetStepHook([crashAt](int step) {
                if (step == crashAt)
                    throw Crash{};
            });
            // The document's save, which Save runs: the crash must not unwind
            // through Qt's signal code (an action's trigger), which leaks then.
            bool crashed = false;
            try {
                window.document().save();
            } catch (const Crash&) {
                crashed = true;
            }
            setFileSetStepHook({});
            EXPECT_EQ(crashed, crashAt < steps);
            prompts.clear();
        }
        ASSERT_NE(oldFiles, newFiles);

        MainWindow reopened;
        openCard(reopened, prompts, folder);
        ASSERT_EQ(reopened.document().folder(), folder);
        const QMap<QString, QByteArray> found = savedFiles(folder);
        // Once the list of new files is written (step 3) the new card stands.
        EXPECT_EQ(found, crashAt > 3 ? newFiles : oldFiles);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".saving")), QStringList());
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".lst")), QStringList());
    }
}

class RecoveryTest : public ::testing::Test {
protected:
    TempProgramFolder program;
    ScriptedPrompts prompts;
};

// While the card has unsaved changes a copy is kept; Save and No at "Save the
// Card?" drop it.
TEST_F(RecoveryTest, ACopyIsKeptWhileUnsavedAndDroppedBySaveAndByNo)
{
    const QString folder = makeGreeting(program, QStringLiteral("Kept"));
    const QString copyFile = CardRecovery::copyFileOf(folder);
    auto window = std::make_unique<MainWindow>();
    window->recoveryKeeper()->setInterval(50);
    openCard(*window, prompts, folder);
    EXPECT_FALSE(QFile::exists(copyFile)) << "nothing unsaved, nothing kept";

    edit(*window, QStringLiteral(" to you"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(copyFile); }, 5000));
    const RecoveryCopy copy = CardRecovery::read(copyFile);
    CardRecord record = window->document().record();
    QMap<QString, QByteArray> onScreen = asMap(window->document().cardFiles());
    EXPECT_EQ(asMap(copy.files), onScreen);
    EXPECT_EQ(QDir(copy.cardFolder).absolutePath(), QDir(folder).absolutePath());

    window->actions().save->trigger();
    EXPECT_FALSE(QFile::exists(copyFile));

    edit(*window, QStringLiteral("!"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(copyFile); }, 5000));
    prompts.answerQuestion(false);
    window->close();
    EXPECT_FALSE(QFile::exists(copyFile));
}

// A designer that ends without closing leaves the copy; the next start offers
// it, and restoring brings back the texts, the layout and a replaced picture.
TEST_F(RecoveryTest, RestoringBringsTheCardBackAsItWasAtTheCopy)
{
    const QString folder = makeGreeting(program, QStringLiteral("Restored"));
    const QMap<QString, QByteArray> saved = savedFiles(folder);
    QMap<QString, QByteArray> onScreen;
    {
        MainWindow crashed;
        openCard(crashed, prompts, folder);
        edit(crashed, QStringLiteral(" from all of us"));
        const QString photo = program.path() + QStringLiteral("photo.bmp");
        writeBmp(photo, solidImage(30, 20, Qt::red));
        ASSERT_TRUE(crashed.replaceFramePicture(photo));
        crashed.recoveryKeeper()->writeNow();
        CardRecord record = crashed.document().record();
        onScreen = asMap(crashed.document().cardFiles());
        onScreen.insert(QStringLiteral("pic1.bmp"), readAll(folder + QStringLiteral("pic1.bmp")));
        // Gone without closeEvent, as in a crash; the frame picture is put
        // back to show that restoring writes it.
        writeBmp(folder + QStringLiteral("pic1.bmp"), solidImage(20, 20, Qt::blue));
    }
    EXPECT_EQ(savedFiles(folder), saved) << "nothing was saved";

    MainWindow restarted;
    prompts.clear();
    prompts.answerQuestion(true);
    restarted.offerRecovery();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].byDefault, Prompts::Answer::Yes);
    EXPECT_TRUE(prompts.shown()[0].text.contains(QDir::toNativeSeparators(QDir(folder).absolutePath())));
    ASSERT_EQ(restarted.document().folder(), folder);
    CardRecord record = restarted.document().record();
    QMap<QString, QByteArray> restored = asMap(restarted.document().cardFiles());
    restored.insert(QStringLiteral("pic1.bmp"), readAll(folder + QStringLiteral("pic1.bmp")));
    EXPECT_EQ(restored, onScreen);
    EXPECT_EQ(cardCanvas(restarted)->picture().pixel(100, 100), qRgb(255, 0, 0));
    EXPECT_TRUE(restarted.document().isModified());
    EXPECT_TRUE(QFile::exists(CardRecovery::copyFileOf(folder))) << "kept until saved";
}

TEST_F(RecoveryTest, DamagedCopiesAndCopiesOfMissingFoldersAreNeverLoaded)
{
    const QString folder = makeGreeting(program, QStringLiteral("Damaged"));
    const QString gone = makeGreeting(program, QStringLiteral("Gone"));
    RecoveryCopy copy{folder, QDateTime::currentDateTime(), {{QStringLiteral("Card.crd"), QByteArray(1496, 0)}}};
    CardRecovery::write(copy);
    copy.cardFolder = gone;
    CardRecovery::write(copy);
    QDir(gone).removeRecursively();
    QByteArray bytes = readAll(CardRecovery::copyFileOf(folder));
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x20);
    writeFile(CardRecovery::copyFileOf(folder), bytes);

    MainWindow window;
    prompts.answerQuestion(true); // delete the copy of the missing folder
    window.offerRecovery();
    ASSERT_EQ(prompts.shown().size(), 2u);
    bool reported = false, offeredForDeletion = false;
    for (const auto& shown : prompts.shown()) {
        reported |= shown.kind == QLatin1String("error") && shown.text.contains(QStringLiteral("damaged"));
        offeredForDeletion |= shown.kind == QLatin1String("question") && shown.text.contains(QStringLiteral("no longer exists"));
    }
    EXPECT_TRUE(reported);
    EXPECT_TRUE(offeredForDeletion);
    EXPECT_TRUE(window.document().folder().isEmpty());
    EXPECT_TRUE(CardRecovery::copyFiles().isEmpty());
    EXPECT_TRUE(QFile::exists(CardRecovery::copyFileOf(folder) + QStringLiteral(".damaged")));
}

// The child of the crash test: a designer that opens the card given in
// QC_CRASH_CARD, edits it, waits for its recovery copy, writes what is on
// screen beside the card and says READY; then it waits to be killed.
TEST(RecoveryChild, DISABLED_EditAndWaitToBeKilled)
{
    const QString folder = qEnvironmentVariable("QC_CRASH_CARD");
    ASSERT_FALSE(folder.isEmpty());
    setProgramFolder(qEnvironmentVariable("QC_CRASH_PROGRAM"));
    ScriptedPrompts prompts;
    MainWindow window;
    window.recoveryKeeper()->setInterval(100);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    openCard(window, prompts, folder);
    RichTextBox* box = textBoxes(window).first();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClicks(box, "Typed before the crash ");
    window.selectFrame();
    cardScroll(window)->setFocus();
    QTest::keyClick(cardScroll(window), Qt::Key_Right, Qt::ShiftModifier);
    QSignalSpy written(window.recoveryKeeper(), &RecoveryKeeper::written);
    ASSERT_TRUE(written.wait(10000));
    CardRecord record = window.document().record();
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream << asMap(window.document().cardFiles());
    writeFile(folder + QStringLiteral("on-screen.bin"), state);
    std::fputs("READY\n", stdout);
    std::fflush(stdout);
    QTest::qWait(60000);
}

TEST_F(RecoveryTest, ADesignerKilledAfterEditsOffersItsChangesAtTheNextStart)
{
    const QString folder = makeGreeting(program, QStringLiteral("Killed"));
    const QMap<QString, QByteArray> saved = savedFiles(folder);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QC_CRASH_CARD"), folder);
    env.insert(QStringLiteral("QC_CRASH_PROGRAM"), program.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(program.path());
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=RecoveryChild.DISABLED_EditAndWaitToBeKilled"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    while (!output.contains("READY") && child.state() == QProcess::Running && child.waitForReadyRead(30000))
        output += child.readAllStandardOutput();
    ASSERT_TRUE(output.contains("READY")) << output.constData() << child.readAllStandardError().constData();
    child.kill(); // SIGKILL
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(savedFiles(folder), saved) << "the killed designer saved nothing";

    QMap<QString, QByteArray> onScreen;
    QDataStream stream(readAll(folder + QStringLiteral("on-screen.bin")));
    stream >> onScreen;
    ASSERT_TRUE(onScreen.value(QStringLiteral("0.rtf")).contains("Typed before the crash"));

    MainWindow restarted;
    prompts.answerQuestion(true);
    restarted.offerRecovery();
    ASSERT_EQ(restarted.document().folder(), folder);
    CardRecord record = restarted.document().record();
    EXPECT_EQ(asMap(restarted.document().cardFiles()), onScreen);
    EXPECT_EQ(restarted.document().record().PicRect(1), (CardRect{50, 30, 250, 180}));
}
