#pragma once
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A machine of its own for the uninstaller: home with desktop and
// applications folders, a temporary folder, the system settings folder, and
// an installed program folder holding a copy of the scripted uninstaller (the
// uninstaller's steps answering from the answers file). It runs in the
// sandbox through environment variables only.
class UninstallSandbox {
public:
    UninstallSandbox();

    QString root;          // canonical, no separator at the end
    QString home;
    QString tmp;
    QString systemConfig;  // XDG_CONFIG_DIRS
    QString desktop;
    QString applications;  // XDG_DATA_HOME/applications
    QString menuFolder;    // applications/QuilloCard
    QString shortcut;      // desktop/QuilloCard.desktop
    QString programFolder; // ends in '/'
    QString answers;       // QC_TEST_PROMPTS
    QString runtime;       // XDG_RUNTIME_DIR, which Qt would otherwise make in the temporary folder
    QString language = QStringLiteral("C.UTF-8"); // the desktop's LANG; English unless a test says otherwise

    // A program folder as installation leaves it: the designer's file, the
    // uninstaller, templates, a card and the help file.
    void makeProgramFolder(const QString& folder) const;
    // The settings file the designer writes Install_Path into.
    QString settingsFile() const;
    void setInstallPath(const QString& value) const;
    void writeSettings(const QByteArray& iniText) const;
    QString storedInstallPath() const;

    void setAnswers(const QByteArray& lines) const;
    QProcessEnvironment environment() const;
    // Runs program (no arguments) from home with the sandbox's environment and
    // the temporary folder tmpdir; returns its exit code, -1 when it did not
    // end normally.
    int run(const QString& program, const QString& tmpdir = QString()) const;
    // The prompt log, one entry a line.
    QStringList log() const;
    // Waits until the log has at least count lines (a detached copy writes
    // after its starter has ended). False after a minute.
    bool waitForLog(int count) const;

    // The uninstaller built for the tests: the real steps, answered from
    // the file that QC_TEST_PROMPTS names.
    static QString scriptedUninstaller();
    static QString startLine(const QString& program, const QString& folder);
    // The question, naming the folder it will remove when there is one.
    static QString askLine(bool yes, const QString& folder = QString());
    // The final message, saying where the cards went when they were moved.
    static QString finishedLine(const QString& cards = QString());
    // Where the cards of a program folder go the first time.
    QString movedCards() const;

private:
    QTemporaryDir m_dir;
};

// Whether path still exists (file, folder or dangling link).
bool onDisk(const QString& path);
