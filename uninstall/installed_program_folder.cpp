/*
 * Decides whether a folder is the installed program's and takes the installed entries out of it.
 * isProgramFolder looks for a fixed set of files and folders at the canonical path;
 * removeInstalledEntries then goes through the folder by name and returns what stayed. The second
 * does not call the first, so callers must check the folder before they remove anything.
 */
#include "uninstall/installed_program_folder.h"

#include "common/folder_tree.h"
#include "system/file_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Each program's file as built on each system.
const QStringList kDesigner = {QStringLiteral("quillocard"), QStringLiteral("quillocard.exe")};
const QStringList kUninstaller = {QStringLiteral("uninstall"), QStringLiteral("uninstall.exe")};
const QString kTemplates = QStringLiteral("Template");
const QString kHelpFile = QStringLiteral("quillo_card.html");
const QString kMyCard = QStringLiteral("MyCard");
// The rest of what the installation and the designer put in the folder.
const QStringList kOthers = {QStringLiteral("quillocard-render"), QStringLiteral("quillocard-render.exe"),
                             QStringLiteral("quillocard.svg"), QStringLiteral("Temp.bmp"),
                             QStringLiteral("translations")};

bool isPlainFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

bool isPlainFolder(const QString& path)
{
    const QFileInfo info(path);
    // isDir() follows links, so links and Windows junctions are ruled out apart; removeEntry
    // relies on this to delete recursively in real folders alone.
    return info.isDir() && !info.isSymLink() && !info.isJunction();
}

bool anyPlainFile(const QDir& folder, const QStringList& names)
{
    // One match is enough: quillocard or quillocard.exe will do, whichever the system uses.
    return std::any_of(names.begin(), names.end(), [&](const QString& name) { return isPlainFile(folder.filePath(name)); });
}

// Removes one entry: a link or a file by its name, a folder with what is in it.
bool removeEntry(const QString& path, QStringList* errors)
{
    if (isPlainFolder(path)) {
        try {
            return deleteFolder(path);
        } catch (const FileError& error) {
            if (errors)
                *errors << error.message();
            return false;
        }
    }
    return QFile::remove(path);
}

} // namespace

namespace InstalledProgramFolder {

bool isProgramFolder(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isAbsolute() || !isPlainFolder(QDir::cleanPath(folder)))
        return false;
    // The canonical path resolves links and ".." in the parents, so that another spelling of the
    // root or the home folder is still recognised. It is empty when the path does not exist.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || QDir(canonical).isRoot()
        || canonical == QFileInfo(QDir::homePath()).canonicalFilePath())
        return false;
    const QDir dir(canonical);
    return anyPlainFile(dir, kDesigner) && anyPlainFile(dir, kUninstaller) && isPlainFolder(dir.filePath(kTemplates))
        && isPlainFile(dir.filePath(kHelpFile));
}

QStringList removeInstalledEntries(const QString& folder, QStringList* errors)
{
    const QDir dir(folder);
    QStringList installed = kDesigner + kUninstaller + kOthers;
    installed << kTemplates << kHelpFile;
    QStringList kept;
    // Hidden and system entries are listed too, so that they appear in kept instead of being
    // passed over.
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(name);
        bool removed = false;
        // Names must match exactly, letter case included. A real MyCard folder goes by rmdir,
        // which fails while anything is in it, so a folder that still holds cards ends up in kept.
        if (installed.contains(name))
            removed = removeEntry(path, errors);
        else if (name == kMyCard)
            // Only once its cards have moved out; a link goes as a link.
            removed = QFileInfo(path).isSymLink() ? QFile::remove(path) : dir.rmdir(name);
        if (!removed)
            kept << name;
    }
    if (kept.isEmpty())
        QDir().rmdir(QDir::cleanPath(dir.absolutePath()));
    return kept;
}

} // namespace InstalledProgramFolder
