// Runs the built uninstaller as a process in a sandbox of its own.
#include "uninstall_sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

std::string show(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

// The shortcut and the menu folder are gone; the user's other files there stay.
void expectShortcutsRemoved(const UninstallSandbox& box)
{
    EXPECT_FALSE(onDisk(box.shortcut));
    EXPECT_FALSE(onDisk(box.menuFolder));
    EXPECT_TRUE(onDisk(box.desktop + q("/notes.txt")));
    EXPECT_TRUE(onDisk(box.applications + q("/other.desktop")));
}

void expectNothingRemoved(const UninstallSandbox& box)
{
    EXPECT_TRUE(onDisk(box.shortcut));
    EXPECT_TRUE(onDisk(box.menuFolder + q("/quillocard.desktop")));
    EXPECT_TRUE(onDisk(box.programFolder + q("quillocard")));
    EXPECT_TRUE(onDisk(box.programFolder + q("MyCard/Default1/Card.crd")));
}

}

// Started from the program folder: the first process only copies itself to the
// temporary folder and starts the copy there; the copy asks, removes the
// shortcut, the menu folder and the program folder, and says so. Blanks
// around the stored value do not change the match.
TEST(UninstallProgram, FromProgramFolderRestartsFromTemporaryCopyWhichUninstalls)
{
    for (const QString& pad : {QString(), q("  ")}) {
        SCOPED_TRACE(("padding '" + pad + "'").toStdString());
        UninstallSandbox box;
        box.setInstallPath(pad + box.programFolder + pad);
        box.setAnswers("yes\n");

        const QString program = box.programFolder + q("uninstall");
        const QString copy = box.tmp + q("/uninstall");
        ASSERT_EQ(box.run(program), 0);
        ASSERT_TRUE(box.waitForLog(4)) << show(box.log());

        EXPECT_EQ(box.log(),
            QStringList({UninstallSandbox::startLine(program, box.home), UninstallSandbox::startLine(copy, box.tmp),
                UninstallSandbox::askLine(true, box.programFolder), UninstallSandbox::finishedLine(box.movedCards())}));
        expectShortcutsRemoved(box);
        EXPECT_FALSE(onDisk(box.programFolder));
        EXPECT_EQ(QFile(box.movedCards() + q("/Default1/Card.crd")).size(), 1496);
        EXPECT_TRUE(onDisk(box.root + q("/opt")));
        EXPECT_TRUE(QFileInfo(copy).isExecutable());
        EXPECT_EQ(box.storedInstallPath(), pad + box.programFolder + pad);
    }
}

// Started elsewhere it asks at once; No ends it with nothing removed, Yes
// removes everything; a second run afterwards finds nothing and still finishes.
TEST(UninstallProgram, FromElsewhereAsksThenUninstallsAndSecondRunFindsNothing)
{
    UninstallSandbox box;
    box.setInstallPath(box.programFolder);
    const QString program = box.root + q("/elsewhere/uninstall");
    QDir().mkpath(box.root + q("/elsewhere"));
    ASSERT_TRUE(QFile::copy(UninstallSandbox::scriptedUninstaller(), program));

    box.setAnswers("no\n");
    ASSERT_EQ(box.run(program), 0);
    EXPECT_EQ(box.log(),
        QStringList({UninstallSandbox::startLine(program, box.home), UninstallSandbox::askLine(false, box.programFolder)}));
    expectNothingRemoved(box);

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first yes" : "second run");
        QFile::remove(box.answers + q(".log"));
        box.setAnswers("yes\n");
        ASSERT_EQ(box.run(program), 0);
        // The second run finds no program folder to name or cards to move.
        const QString folder = run == 0 ? box.programFolder : QString();
        const QString cards = run == 0 ? box.movedCards() : QString();
        EXPECT_EQ(box.log(),
            QStringList({UninstallSandbox::startLine(program, box.home), UninstallSandbox::askLine(true, folder),
                UninstallSandbox::finishedLine(cards)}));
        expectShortcutsRemoved(box);
        EXPECT_FALSE(onDisk(box.programFolder));
        EXPECT_TRUE(QDir(box.tmp).isEmpty());
    }
    EXPECT_EQ(box.storedInstallPath(), box.programFolder);
}

// The folder match counts letter case: a stored path that differs only in
// case names another folder, which goes, while the running one stays.
TEST(UninstallProgram, FolderMatchCountsLetterCase)
{
    UninstallSandbox box;
    const QString other = box.root + q("/opt/quillocard/");
    box.makeProgramFolder(other);
    box.setInstallPath(other);
    box.setAnswers("yes\n");

    const QString program = box.programFolder + q("uninstall");
    ASSERT_EQ(box.run(program), 0);
    EXPECT_EQ(box.log(),
        QStringList({UninstallSandbox::startLine(program, box.home), UninstallSandbox::askLine(true, other),
            UninstallSandbox::finishedLine(box.movedCards())}));
    EXPECT_TRUE(QDir(box.tmp).isEmpty());
    EXPECT_FALSE(onDisk(other));
    EXPECT_TRUE(onDisk(program));
    EXPECT_TRUE(onDisk(box.programFolder + q("MyCard/Default1/Card.crd")));
    expectShortcutsRemoved(box);
}

// Without the key, or with a value that is not a string, nothing is asked and
// nothing removed.
TEST(UninstallProgram, StopsBeforeAskingWithoutUsableKey)
{
    struct Case {
        const char* name;
        QByteArray ini; // empty: no settings file
        QString expected;
        int exitCode;
    };
    const Case cases[] = {
        {"no settings file", QByteArray(),
            q("message\tQuillo-Card Uninstall\tUninstall Failure,Please check if you have installed!\t0"), 0},
        {"other key only", "[Other]\nInstall_Path=/opt/QuilloCard/\n",
            q("message\tQuillo-Card Uninstall\tUninstall Failure,Please check if you have installed!\t0"), 0},
        {"list value", "[QuilloCard]\nInstall_Path=/opt/a, /opt/b\n", q("error\t\t"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UninstallSandbox box;
        if (!c.ini.isEmpty())
            box.writeSettings(c.ini);
        box.setAnswers("yes\n");
        const QString program = box.programFolder + q("uninstall");
        EXPECT_EQ(box.run(program), c.exitCode);
        const QStringList log = box.log();
        ASSERT_EQ(log.size(), 2) << show(log);
        EXPECT_EQ(log.at(0), UninstallSandbox::startLine(program, box.home));
        EXPECT_TRUE(log.at(1).startsWith(c.expected)) << show(log);
        expectNothingRemoved(box);
        EXPECT_TRUE(QDir(box.tmp).isEmpty());
    }
}

// A stored folder that is missing, empty, the user's home or a folder without
// the designer's program is never deleted: the shortcuts still go, the user
// is told, and the final message comes.
TEST(UninstallProgram, RefusesFoldersThatAreNotTheProgramFolder)
{
    struct Case {
        const char* name;
        QByteArray ini;       // used when not empty
        QString installPath;  // relative to the sandbox root unless absolute
        const char* messageStart;
    };
    const Case cases[] = {
        {"value missing", "[QuilloCard]\nVersion=2.55\n", QString(), "No program folder is recorded"},
        {"value empty", "[QuilloCard]\nInstall_Path=\n", QString(), "No program folder is recorded"},
        {"home", QByteArray(), q("home/"), "The folder "},
        {"no designer file", QByteArray(), q("data/"), "The folder "},
        {"relative", QByteArray(), q("opt/QuilloCard/"), "The folder "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UninstallSandbox box;
        // The home holds a designer file too, so only the home rule spares it.
        QFile designer(box.home + q("/quillocard"));
        ASSERT_TRUE(designer.open(QIODevice::WriteOnly));
        designer.close();
        QDir().mkpath(box.root + q("/data/keep"));
        if (!c.ini.isEmpty())
            box.writeSettings(c.ini);
        else if (c.name == std::string("relative"))
            box.setInstallPath(c.installPath);
        else
            box.setInstallPath(box.root + q("/") + c.installPath);
        box.setAnswers("yes\n");

        // Run from the root, where a relative path would resolve to the
        // program folder.
        const QString program = box.root + q("/uninstall");
        ASSERT_TRUE(QFile::copy(UninstallSandbox::scriptedUninstaller(), program));
        QProcess process;
        process.setProcessEnvironment(box.environment());
        process.setWorkingDirectory(box.root);
        process.start(program, QStringList());
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0);

        const QStringList log = box.log();
        ASSERT_EQ(log.size(), 4) << show(log);
        EXPECT_EQ(log.at(1), UninstallSandbox::askLine(true));
        EXPECT_TRUE(log.at(2).startsWith(q("message\tQuillo-Card Uninstall\t") + q(c.messageStart))) << show(log);
        EXPECT_EQ(log.at(3), UninstallSandbox::finishedLine());
        expectShortcutsRemoved(box);
        EXPECT_TRUE(onDisk(box.programFolder + q("MyCard/Default1/Card.crd")));
        EXPECT_TRUE(onDisk(box.home + q("/quillocard")));
        EXPECT_TRUE(onDisk(box.home + q("/.config")));
        EXPECT_TRUE(onDisk(box.root + q("/data/keep")));
    }
}

// With no temporary folder (TMPDIR names a folder that does not exist) the
// copy goes to /tmp and starts there.
TEST(UninstallProgram, WithoutTemporaryFolderRestartsFromSlashTmp)
{
    UninstallSandbox box;
    box.setInstallPath(box.programFolder);
    box.setAnswers("no\n");
    const QString program = box.programFolder + q("uninstall");
    const QString copy = q("/tmp/uninstall");
    if (onDisk(copy))
        GTEST_SKIP() << "/tmp/uninstall exists already; not replacing it";
    if (!QFileInfo(q("/tmp")).isWritable())
        GTEST_SKIP() << "/tmp cannot be written";

    ASSERT_EQ(box.run(program, box.root + q("/missing")), 0);
    ASSERT_TRUE(box.waitForLog(3)) << show(box.log());
    EXPECT_EQ(box.log(),
        QStringList({UninstallSandbox::startLine(program, box.home), UninstallSandbox::startLine(copy, q("/tmp")),
            UninstallSandbox::askLine(false, box.programFolder)}));
    QFile::remove(copy);
    expectNothingRemoved(box);
}

// A folder that cannot be entered (here: its full path is longer than the
// system takes) is reported in a message box, and kept; the final message
// still comes.
TEST(UninstallProgram, FolderThatCannotBeEnteredIsReported)
{
    UninstallSandbox box;
    box.setInstallPath(box.programFolder);
    box.setAnswers("yes\n");

    // Built level by level with relative names, which the system accepts.
    const QString remembered = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(box.programFolder + q("Template")));
    const QString level(200, QLatin1Char('d'));
    for (int depth = 0; depth < 25; ++depth) {
        ASSERT_TRUE(QDir().mkdir(level));
        ASSERT_TRUE(QDir::setCurrent(level));
    }
    QDir::setCurrent(remembered);

    const QString program = box.root + q("/uninstall");
    ASSERT_TRUE(QFile::copy(UninstallSandbox::scriptedUninstaller(), program));
    const int exitCode = box.run(program);
    const QStringList log = box.log();
    QProcess::execute(q("rm"), {q("-rf"), box.programFolder});

    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(log.size(), 5) << show(log);
    EXPECT_EQ(log.at(1), UninstallSandbox::askLine(true, box.programFolder));
    EXPECT_TRUE(log.at(2).startsWith(q("error\t\t"))) << show(log);
    EXPECT_TRUE(log.at(3).endsWith(q("it was kept: Template.\t2"))) << show(log);
    EXPECT_EQ(log.at(4), UninstallSandbox::finishedLine(box.movedCards()));
    expectShortcutsRemoved(box);
}

// On a German desktop the question and the final message are German, also in
// the copy that runs from the temporary folder and finds the translations in
// the program folder it removes.
TEST(UninstallProgram, GermanDesktopAsksAndFinishesInGerman)
{
    UninstallSandbox box;
    box.language = q("de_DE.UTF-8");
    QDir().mkpath(box.programFolder + q("translations"));
    ASSERT_TRUE(QFile::copy(q(QC_PROGRAM_DIR "/translations/quillocard_de.qm"),
                            box.programFolder + q("translations/quillocard_de.qm")));
    box.setInstallPath(box.programFolder);
    box.setAnswers("yes\n");

    const QString program = box.programFolder + q("uninstall");
    ASSERT_EQ(box.run(program), 0);
    ASSERT_TRUE(box.waitForLog(4)) << show(box.log());
    const QStringList log = box.log();
    EXPECT_EQ(log.at(2),
              q("question\tSind Sie sicher?\tMöchten Sie [QuilloCard ] wirklich deinstallieren?\\n") + box.programFolder
                  + q("\tyes"));
    EXPECT_EQ(log.at(3),
              q("message\tQuilloCard deinstallieren\tDie Deinstallation ist abgeschlossen. Vielen Dank!\\n"
                "Ihre Karten befinden sich in ")
                  + box.movedCards() + q("\t0"));
    EXPECT_FALSE(onDisk(box.programFolder));
}
