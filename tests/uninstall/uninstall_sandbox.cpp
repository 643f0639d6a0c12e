/*
 * Builds a small home, program folder and settings area under one temporary root and runs the
 * uninstaller there as a child process. A test first stores an install path and answers, then
 * calls run(), and compares log() with lines made by startLine(), askLine() and finishedLine().
 * Those builders must match the tab-separated, escaped format that ScriptFilePrompts writes. The
 * paths set in the constructor are shared by the file helpers, the child's environment and the
 * tests' checks.
 */
#include "uninstall_sandbox.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// Creates missing parent folders and replaces old content. A failed ASSERT_TRUE leaves only this
// function, so the caller carries on with the failure recorded.
void writeFile(const QString& fileName, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
    file.write(bytes);
}
}

UninstallSandbox::UninstallSandbox()
{
    // Symbolic links are resolved here so that expected paths equal those a process reports for
    // its program file and current folder.
    root = QFileInfo(m_dir.path()).canonicalFilePath();
    home = root + QStringLiteral("/home");
    tmp = root + QStringLiteral("/tmp");
    systemConfig = root + QStringLiteral("/etc-xdg");
    desktop = home + QStringLiteral("/Desktop");
    applications = home + QStringLiteral("/.local/share/applications");
    menuFolder = applications + QStringLiteral("/QuilloCard");
    shortcut = desktop + QStringLiteral("/QuilloCard.desktop");
    // The trailing slash matters: tests append names directly, as in programFolder + "uninstall".
    programFolder = root + QStringLiteral("/opt/QuilloCard/");
    answers = root + QStringLiteral("/answers.txt");
    runtime = root + QStringLiteral("/runtime");

    for (const QString& folder : {home + QStringLiteral("/.config"), tmp, systemConfig, runtime})
        QDir().mkpath(folder);
    // The XDG rules ask for a runtime folder that only its owner can access.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeFile(shortcut, "[Desktop Entry]\n");
    writeFile(desktop + QStringLiteral("/notes.txt"), "mine");
    writeFile(menuFolder + QStringLiteral("/quillocard.desktop"), "[Desktop Entry]\n");
    writeFile(menuFolder + QStringLiteral("/quillocard-uninstall.desktop"), "[Desktop Entry]\n");
    writeFile(applications + QStringLiteral("/other.desktop"), "[Desktop Entry]\n");
    makeProgramFolder(programFolder);
    // With an empty answers file, questions get No until a test sets something else.
    setAnswers("");
}

void UninstallSandbox::makeProgramFolder(const QString& folder) const
{
    QDir().mkpath(folder);
    const QString uninstaller = QDir(folder).filePath(QStringLiteral("uninstall"));
    // QFile::copy does not overwrite, so this fails if the folder already holds an uninstaller,
    // and the files below are then not written.
    ASSERT_TRUE(QFile::copy(scriptedUninstaller(), uninstaller)) << scriptedUninstaller().toStdString();
    writeFile(QDir(folder).filePath(QStringLiteral("quillocard")), "designer");
    writeFile(QDir(folder).filePath(QStringLiteral("quillo_card.html")), "<html></html>");
    writeFile(QDir(folder).filePath(QStringLiteral("Template/Birthday/template.bmp")), "BM");
    // The size is what a test checks after the cards are moved, so change both together.
    writeFile(QDir(folder).filePath(QStringLiteral("MyCard/Default1/Card.crd")), QByteArray(1496, '\0'));
}

QString UninstallSandbox::settingsFile() const
{
    return systemConfig + QStringLiteral("/QuilloCard.ini");
}

void UninstallSandbox::setInstallPath(const QString& value) const
{
    // The value reaches the disk when the settings object is destroyed at the end of this
    // function, before a test starts the child process.
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("QuilloCard/Install_Path"), value);
}

void UninstallSandbox::writeSettings(const QByteArray& iniText) const
{
    writeFile(settingsFile(), iniText);
}

QString UninstallSandbox::storedInstallPath() const
{
    return QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("QuilloCard/Install_Path")).toString();
}

void UninstallSandbox::setAnswers(const QByteArray& lines) const
{
    writeFile(answers, lines);
}

QProcessEnvironment UninstallSandbox::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("TMPDIR"), tmp);
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), systemConfig);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QC_TEST_PROMPTS"), answers);
    // These variables take priority over LANG and would otherwise let the machine's own language
    // decide the texts.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), language);
    return env;
}

int UninstallSandbox::run(const QString& program, const QString& tmpdir) const
{
    QProcessEnvironment env = environment();
    // Only a null string keeps the sandbox's folder; a path that does not exist is passed on as it
    // is.
    if (!tmpdir.isNull())
        env.insert(QStringLiteral("TMPDIR"), tmpdir);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, QStringList());
    // This is also false when the program could not start. A timeout, a failed start and a crash
    // all give -1, apart from the program's own exit codes.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QStringList UninstallSandbox::log() const
{
    QFile file(answers + QStringLiteral(".log"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The last record ends in a line break, which would otherwise add an empty entry to the list.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Needed when the uninstaller restarts from a copy: run() returns once the first process ends,
// while the copy may still be adding records. More than count lines also satisfies it.
bool UninstallSandbox::waitForLog(int count) const
{
    QDeadlineTimer deadline(60000);
    while (log().size() < count) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

QString UninstallSandbox::scriptedUninstaller()
{
    return QStringLiteral(QC_SCRIPTED_UNINSTALL);
}

QString UninstallSandbox::startLine(const QString& program, const QString& folder)
{
    // Both values go in with one arg() call, so a "%2" inside the program path is not taken for a
    // placeholder.
    return QStringLiteral("start\t%1\t%2").arg(program, folder);
}

QString UninstallSandbox::askLine(bool yes, const QString& folder)
{
    // The double backslash gives the two characters \n, as log() escapes a line break. With folder
    // "/a/" and yes, the line ends in "?\n/a/", a tab and "yes".
    return QStringLiteral("question\tAre you sure?\tAre you sure to uninstall [QuilloCard ]?")
        + (folder.isEmpty() ? QString() : QStringLiteral("\\n") + folder) + QLatin1Char('\t')
        + (yes ? QStringLiteral("yes") : QStringLiteral("no"));
}

QString UninstallSandbox::finishedLine(const QString& cards)
{
    return QStringLiteral("message\tQuilloCard uninstall\tUninstall Finished,Thank you!")
        + (cards.isEmpty() ? QString() : QStringLiteral("\\nYour cards are in ") + cards) + QStringLiteral("\t0");
}

QString UninstallSandbox::movedCards() const
{
    return home + QStringLiteral("/Documents/Quillo Card Cards");
}

bool onDisk(const QString& path)
{
    // exists() follows links and is false for one whose target is gone, so the second test makes a
    // leftover broken link count as present.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}
