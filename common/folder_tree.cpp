#include "common/folder_tree.h"

#include "system/file_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

bool endsWithSeparator(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QDir::separator());
}

// A child path: the parent followed by the name, with a separator between them
// unless the parent already ends in one.
QString joinPath(const QString& parent, const QString& name)
{
    return endsWithSeparator(parent) ? parent + name : parent + QDir::separator() + name;
}

// Makes folder the process's current folder, or throws with the system's reason.
void enterFolder(const QString& folder)
{
    if (!QDir::setCurrent(folder)) {
        const QString reason = qt_error_string(-1);
        throw FileError(QCoreApplication::translate("FolderTree", "Cannot open the folder \"%1\": %2")
                            .arg(QDir::toNativeSeparators(folder), reason));
    }
}

// Goes back to the folder that was current before a level, or throws. A
// current folder that was already gone when the walk began has no path
// (remembered is empty) and cannot be entered again: the walk, which works
// on full paths, then leaves the process in the last folder it entered.
void returnTo(const QString& remembered)
{
    if (!remembered.isEmpty())
        enterFolder(remembered);
}

// A relative path means the one below the current folder at the time of the call;
// the walk changes the current folder, so it needs full paths.
QString fullPath(const QString& path)
{
    if (QDir::isAbsolutePath(path))
        return path;
    const QString full = QDir::current().absoluteFilePath(path);
    return endsWithSeparator(path) && !endsWithSeparator(full) ? full + QDir::separator() : full;
}

// An entry that the walk enters: a folder that is not a link of any kind.
bool isSubFolder(const QFileInfo& entry)
{
    return entry.isDir() && !entry.isSymLink() && !entry.isJunction();
}

struct Entry {
    QString name;
    bool folder = false;
};

// The entries of the current folder ("." and ".." left out, hidden and system ones
// included) in the order the file system lists them. False when the folder
// cannot be listed. The whole listing is taken before the level changes anything,
// so entries the level itself creates are never walked.
bool listCurrentFolder(std::vector<Entry>& entries)
{
    const QDir current(QDir::currentPath());
    if (!current.isReadable())
        return false;
    QDirIterator it(current.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries.push_back({ info.fileName(), isSubFolder(info) });
    }
    return true;
}

// Restores the remembered folder when an error leaves a level early.
template <typename Walk>
bool restoringOnError(const QString& remembered, Walk walk)
{
    try {
        return walk();
    } catch (...) {
        if (QDir(remembered).exists())
            QDir::setCurrent(remembered);
        throw;
    }
}

// True when dest is the folder source or lies inside it, links resolved: a
// copy there would replace each file by itself or copy the tree into itself.
// dest need not exist yet; its nearest existing parent decides.
bool isSameOrInside(const QString& source, const QString& dest)
{
    const QFileInfo sourceFolder(source);
    if (!sourceFolder.isDir())
        return false;
    for (QString path = QDir::cleanPath(dest);;) {
        const QFileInfo folder(path);
        // QFileInfo compares resolved paths, without regard to case where the
        // file system ignores it.
        if (folder.exists() && folder == sourceFolder)
            return true;
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return false;
        path = parent;
    }
}

bool CopyTree(const QString& SourceIn, const QString& DestIn)
{
    const QString Source = fullPath(SourceIn);
    const QString Dest = fullPath(DestIn);
    const QString remembered = QDir::currentPath();
    enterFolder(Source);
    return restoringOnError(remembered, [&] {
        std::vector<Entry> entries;
        if (!listCurrentFolder(entries)) {
            returnTo(remembered);
            return false;
        }
        if (!QFileInfo::exists(Dest))
            QDir().mkpath(Dest);
        for (const Entry& entry : entries) {
            const QString target = joinPath(Dest, entry.name);
            if (entry.folder) {
                if (!QFileInfo::exists(target))
                    QDir().mkpath(target);
                CopyTree(joinPath(Source, entry.name), target);
            } else {
                // The system's copy replaces a file of the same name; QFile::copy does not.
                // A link in the destination is replaced, never written through.
                const QFileInfo existing(target);
                if (existing.exists() || existing.isSymLink())
                    QFile::remove(target);
                QFile::copy(entry.name, target);
            }
        }
        returnTo(remembered);
        return true;
    });
}

bool DeleteTree(const QString& PathIn)
{
    const QString Path = fullPath(PathIn);
    bool empty = true;
    const QString remembered = QDir::currentPath();
    enterFolder(Path);
    return restoringOnError(remembered, [&] {
        std::vector<Entry> entries;
        if (!listCurrentFolder(entries)) {
            returnTo(remembered);
            return false;
        }
        for (const Entry& entry : entries) {
            empty = false;
            if (entry.folder) {
                DeleteTree(joinPath(Path, entry.name));
                QDir().rmdir(entry.name);
            } else if (!QFile::remove(entry.name)) {
                // A link to a folder is removed as a link (on Windows a directory link
                // or junction only goes with rmdir); its target is never touched.
                if (QFileInfo(entry.name).isSymLink() || QFileInfo(entry.name).isJunction())
                    QDir().rmdir(entry.name);
            }
        }
        if (empty) {
            enterFolder(QStringLiteral(".."));
            QDir().rmdir(Path);
        }
        if (QDir(remembered).exists())
            returnTo(remembered);
        return true;
    });
}
} // namespace

bool copyFolder(const QString& Source, const QString& Dest)
{
    if (Source.isEmpty() || isSameOrInside(fullPath(Source), fullPath(Dest)))
        return false;
    return CopyTree(Source, Dest);
}

bool deleteFolder(const QString& Path)
{
    if (Path.isEmpty())
        return false;
    const QString full = fullPath(Path);
    if (!DeleteTree(full))
        return false;
    // A folder that was empty from the start is removed by the walk itself.
    return QDir().rmdir(full) || !QFileInfo(full).exists();
}
