/*
 * Carries the uninstallation from the recorded install path to the closing message. When the
 * program was started from the recorded folder itself, run has copyAndRestart start a copy from
 * the temporary folder and ends; the copy goes through run again, finds itself elsewhere and does
 * the removal. The desktop shortcut goes first, then the menu folder, then the program folder,
 * from which the cards are moved out before anything in it is removed. The folders outside the
 * program folder are asked for through m_seams, which a caller can supply.
 */
#include "uninstall/uninstaller.h"

#include "common/folder_tree.h"
#include "uninstall/card_mover.h"
#include "uninstall/installed_program_folder.h"
#include "system/file_error.h"
#include "system/install_registry.h"
#include "system/program_folder.h"
#include "system/prompts.h"
#include "system/shell_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The macro only marks these texts for the translation tools. The translation happens in shown at
// the time of use, because constants are set up before a translator can be installed.
const char* const kNotInstalled = QT_TRANSLATE_NOOP("Uninstaller",
                                                    "Uninstall Failure,Please check if you have installed!");
const char* const kAreYouSure = QT_TRANSLATE_NOOP("Uninstaller", "Are you sure to uninstall [QuilloCard ]?");
const char* const kAreYouSureCaption = QT_TRANSLATE_NOOP("Uninstaller", "Are you sure?");
const char* const kFinished = QT_TRANSLATE_NOOP("Uninstaller", "Uninstall Finished,Thank you!");
const char* const kFinishedCaption = QT_TRANSLATE_NOOP("Uninstaller", "QuilloCard uninstall");

// A text of the uninstaller in the user's language.
QString shown(const char* text)
{
    return QCoreApplication::translate("Uninstaller", text);
}

// A user who may only read the key gets an empty Install_Path, so that such a
// user removes only their own shortcuts. QSettings opens the registry key
// read-write when it may (Windows) and looks at the INI file's rights elsewhere.
bool installKeyWritable()
{
    return QSettings(InstallRegistry::location(), QSettings::NativeFormat).isWritable();
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QString UninstallSeams::desktopFolder()
{
    return ShellFolders::desktopFolder();
}

QString UninstallSeams::programsMenuFolder()
{
    return ShellFolders::programsMenuFolder();
}

QString UninstallSeams::documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString UninstallSeams::temporaryFolder()
{
    return ShellFolders::temporaryFolder();
}

// The started program gets no arguments and does not end with this one, which copyAndRestart
// depends on.
bool UninstallSeams::startDetached(const QString& program, const QString& workingFolder)
{
    return QProcess::startDetached(program, QStringList(), workingFolder);
}

// Without seams the object uses its own default ones. Seams handed in are kept as a pointer and
// must live as long as the uninstaller is used.
Uninstaller::Uninstaller(const QString& ownProgramPath, UninstallSeams* seams)
    : m_ownProgramPath(ownProgramPath)
    , m_seams(seams ? seams : &m_defaultSeams)
{
}

QString Uninstaller::title()
{
    return QCoreApplication::translate("Uninstaller", "Quillo-Card Uninstall");
}

bool Uninstaller::isProgramFolder(const QString& folder)
{
    return InstalledProgramFolder::isProgramFolder(folder);
}

// Gives 0 when the work is done, when the user declines and when nothing is installed, and 1 when
// an error stops it before anything is removed. A program folder that has to stay behind does not
// change the 0.
int Uninstaller::run()
{
    if (!InstallRegistry::keyExists()) {
        prompts().message(shown(kNotInstalled), title(), Prompts::Icon::None);
        return 0;
    }

    bool isString = true;
    QString installPath = InstallRegistry::readInstallPath(&isString);
    // A value of the wrong type is not treated as a missing one: it stops the run while everything
    // is still in place.
    if (!isString) {
        prompts().error(
            QCoreApplication::translate("Uninstaller",
                                        "The value Install_Path in %1 is not a string; nothing was uninstalled.")
                .arg(InstallRegistry::location()));
        return 1;
    }
    // The emptied path rules out the restart below, and removeProgramFolder then only shows its
    // message that no folder is recorded.
    if (!installKeyWritable())
        installPath.clear();

    // The designer records its folder with the separator at the end, as
    // withTrailingSeparator gives it; blanks around either side do not count,
    // letter case does.
    const QString installFolder = installPath.trimmed();
    // Started as /opt/quillo/uninstall, the program has the folder "/opt/quillo/". That equals a
    // recorded "/opt/quillo/ " with a blank at the end, but not "/opt/quillo".
    const QString ownFolder = withTrailingSeparator(QFileInfo(m_ownProgramPath).absolutePath()).trimmed();
    // Comes before the question, so that only the copy asks it and the user answers once.
    if (!installFolder.isEmpty() && ownFolder == installFolder)
        return copyAndRestart();

    // The question names the folder that will go.
    QString question = shown(kAreYouSure);
    // A folder that is not recognised is not named here, since removeProgramFolder will leave it
    // alone.
    if (isProgramFolder(installFolder))
        question += QLatin1Char('\n') + native(installFolder);
    if (!prompts().question(question, shown(kAreYouSureCaption)))
        return 0;

    removeDesktopShortcut();
    removeMenuFolder();
    // The result is the folder the cards went to, even when the program folder itself was kept; it
    // is empty when no cards were moved.
    const QString cards = removeProgramFolder(installFolder);

    QString finished = shown(kFinished);
    if (!cards.isEmpty())
        finished += QLatin1Char('\n')
            + QCoreApplication::translate("Uninstaller", "Your cards are in %1").arg(native(cards));
    prompts().message(finished, shown(kFinishedCaption), Prompts::Icon::None);
    return 0;
}

int Uninstaller::copyAndRestart()
{
    QString temporary = m_seams->temporaryFolder().trimmed();
    if (temporary.isEmpty())
        temporary = ShellFolders::fallbackTemporaryFolder();
    const QFileInfo own(m_ownProgramPath);
    const QString copy = withTrailingSeparator(temporary) + own.fileName();

    // Running from the temporary folder itself: a copy onto itself would
    // destroy the running file, and a restart would only come back here.
    if (QFileInfo(copy).exists() && QFileInfo(copy).canonicalFilePath() == own.canonicalFilePath()) {
        prompts().error(
            QCoreApplication::translate("Uninstaller",
                                        "The uninstaller runs from the temporary folder %1, which is the program "
                                        "folder it should remove; nothing was uninstalled.")
                .arg(QDir::toNativeSeparators(temporary)));
        return 1;
    }

    // QFile::copy does not overwrite, so a copy left by an earlier run has to go first. If it
    // cannot be removed, the copying below fails and reports it.
    QFile::remove(copy);
    if (!QFile::copy(own.absoluteFilePath(), copy)) {
        prompts().error(
            QCoreApplication::translate("Uninstaller", "Cannot copy the uninstaller to %1; nothing was uninstalled.")
                .arg(copy));
        return 1;
    }
    // The copy works in the temporary folder because Windows does not remove a folder that is the
    // working folder of a running process.
    if (!m_seams->startDetached(copy, temporary)) {
        prompts().error(
            QCoreApplication::translate("Uninstaller", "Cannot start %1; nothing was uninstalled.").arg(copy));
        return 1;
    }
    // At this point the copy has taken over; nothing has been removed by this process.
    return 0;
}

void Uninstaller::removeDesktopShortcut()
{
    const QString desktop = m_seams->desktopFolder();
    if (desktop.isEmpty())
        return;
    const QString shortcut = withTrailingSeparator(desktop) + ShellFolders::desktopShortcutFileName();
    // A shortcut that is a link with a missing target does not exist by the first test, so the
    // second one finds it. The result of the removal is not looked at, and a shortcut that stays
    // does not stop the rest.
    const QFileInfo info(shortcut);
    if (info.exists() || info.isSymLink())
        QFile::remove(shortcut);
}

void Uninstaller::removeMenuFolder()
{
    const QString programs = m_seams->programsMenuFolder();
    if (programs.isEmpty())
        return;
    const QString folder = withTrailingSeparator(programs) + ShellFolders::menuFolderName();
    // A link goes as a link: what it leads to is not the menu's.
    if (QFileInfo(folder).isSymLink())
        QFile::remove(folder);
    else if (QFileInfo(folder).isDir())
        deleteFolderReporting(folder);
}

// Returns where the cards went, or an empty string. Each check ends the work before the first
// deletion, and the cards have to be out before the installation's entries go.
QString Uninstaller::removeProgramFolder(const QString& folder)
{
    if (folder.isEmpty()) {
        prompts().message(QCoreApplication::translate(
                              "Uninstaller", "No program folder is recorded in %1, so no program folder was removed.")
                              .arg(InstallRegistry::location()),
                          title(), Prompts::Icon::Warning);
        return {};
    }
    // A recorded folder that is already gone needs no message, as there is nothing left to remove.
    if (!QFileInfo::exists(folder))
        return {};
    // The recorded path is only a text and could name any folder, so the folder has to show the
    // contents of an installation before anything in it is touched.
    if (!isProgramFolder(folder)) {
        prompts().message(
            QCoreApplication::translate("Uninstaller",
                                        "The folder %1 does not hold the Quillo Card program, so it was not removed.")
                .arg(folder),
            title(), Prompts::Icon::Warning);
        return {};
    }

    CardMover cards;
    cards.moveOut(QDir(folder).filePath(QStringLiteral("MyCard")), m_seams->documentsFolder());
    // A single card left behind is enough to keep the whole program folder. Cards that did go are
    // not brought back; the message tells where they are.
    if (!cards.notMoved().isEmpty()) {
        QString message =
            QCoreApplication::translate("Uninstaller",
                                        "These cards could not be moved out of %1, so the program folder was not "
                                        "removed: %2. %3")
                .arg(native(folder), cards.notMoved().join(QStringLiteral(", ")), cards.reason());
        if (!cards.destination().isEmpty())
            message += QCoreApplication::translate("Uninstaller", " The other cards are in %1.")
                           .arg(native(cards.destination()));
        prompts().error(message);
        return cards.destination();
    }

    QStringList errors;
    // Two separate accounts come back: errors holds messages about folders that could not be
    // entered, kept the names of entries still there. Either can be empty without the other.
    const QStringList kept = InstalledProgramFolder::removeInstalledEntries(folder, &errors);
    for (const QString& error : std::as_const(errors))
        prompts().error(error);
    if (!kept.isEmpty())
        prompts().message(
            QCoreApplication::translate("Uninstaller",
                                        "The folder %1 also holds what Quillo Card did not install there; it was "
                                        "kept: %2.")
                .arg(native(folder), kept.join(QStringLiteral(", "))),
            title(), Prompts::Icon::Warning);
    return cards.destination();
}

// Turns the exception into a message, so that a menu folder that cannot be deleted does not keep
// run from going on to the program folder.
void Uninstaller::deleteFolderReporting(const QString& folder)
{
    try {
        deleteFolder(folder);
    } catch (const FileError& e) {
        prompts().error(e.message());
    }
}
