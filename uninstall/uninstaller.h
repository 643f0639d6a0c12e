#pragma once
#include <QString>

// The system lookups and the process start of the uninstaller, apart so that
// tests can stand in for them. The defaults are the real ones.
class UninstallSeams {
public:
    virtual ~UninstallSeams() = default;
    // The current user's desktop and Programs-menu folders; empty when unknown.
    virtual QString desktopFolder();
    virtual QString programsMenuFolder();
    // The current user's documents folder, where the cards are kept.
    virtual QString documentsFolder();
    // The system's temporary folder; empty when there is none.
    virtual QString temporaryFolder();
    // Starts program with no arguments in workingFolder and does not wait.
    virtual bool startDetached(const QString& program, const QString& workingFolder);
};

// Removes the card designer: its desktop shortcut, its Programs-menu folder
// and its program folder, found through the Install_Path value the designer
// records. The user's cards in the program folder's MyCard/ move to the
// documents folder first (CardMover). Run from the program folder itself, it only copies itself to the
// temporary folder and starts the copy there, so that the folder can go.
class Uninstaller {
public:
    // ownProgramPath: the running uninstaller's file. seams: not owned;
    // nullptr uses the real system.
    explicit Uninstaller(const QString& ownProgramPath, UninstallSeams* seams = nullptr);

    // One pass through the steps; returns the program's exit code.
    int run();

    static QString title();

    // Whether folder may be deleted as the designer's program folder
    // (InstalledProgramFolder::isProgramFolder).
    static bool isProgramFolder(const QString& folder);

private:
    int copyAndRestart();
    void removeDesktopShortcut();
    void removeMenuFolder();
    // Returns the folder the cards were moved to, if any.
    QString removeProgramFolder(const QString& folder);
    void deleteFolderReporting(const QString& folder);

    QString m_ownProgramPath;
    UninstallSeams m_defaultSeams;
    UninstallSeams* m_seams;
};
