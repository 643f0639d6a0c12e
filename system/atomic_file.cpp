/*
 * Replaces files so that a reader finds either the old content or the new, never a part.
 * writeFileAtomically picks an unused name beside the target, has writeNewFile fill it and sync
 * it, renames it over the target and then syncs the folder; that order matters, as a rename ahead
 * of the sync could leave a name pointing at missing data. removeLeftoverNewFiles recognises
 * abandoned files by the name pattern used there, so the two must change together. commitToDisk
 * gives a QSaveFile the same sync before its rename, but reports failure by its return value where
 * the writers throw FileError.
 */
#include "system/atomic_file.h"

#include "system/file_error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

QString native(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// Called only once the exclusive open has succeeded, so the file removed is the one created here.
// It is closed first because Windows does not delete an open file. The callers fetch the reason
// before the call, as closing can reset the file's error.
[[noreturn]] void failWriting(QFile& file, const QString& fileName, const QString& reason)
{
    file.close();
    QFile::remove(fileName);
    throw FileError(
        QCoreApplication::translate("AtomicFile", "Cannot write file \"%1\". %2").arg(native(fileName), reason));
}

// Pushes the file's data from the system's cache to the disk; errno on failure.
int syncToDisk(int handle)
{
#ifdef Q_OS_WIN
    return _commit(handle) == 0 ? 0 : errno;
#else
    return ::fsync(handle) == 0 ? 0 : errno;
#endif
}

// The number is an errno value, which generic_category describes on every platform;
// system_category would read it as a Windows error code there.
QString systemReason(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

} // namespace

bool somethingIsAt(const QString& path)
{
    const QFileInfo info(path);
    // exists follows a link and is false when its target is missing, so the link itself is tested
    // too.
    return info.exists() || info.isSymLink();
}

void writeNewFile(const QString& fileName, const QByteArray& data)
{
    QFile file(fileName);
    // NewOnly creates exclusively: it neither follows nor replaces a link.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        throw FileError(QCoreApplication::translate("AtomicFile", "Cannot create file \"%1\". %2")
                            .arg(native(fileName), file.errorString()));
    // One write may take only part of the data, so the loop goes on from where it stopped. A count
    // of 0 is a failure too, or the loop could run forever. Empty data skips the loop and still
    // gives a synced, empty file.
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 count = file.write(data.constData() + written, data.size() - written);
        if (count <= 0)
            failWriting(file, fileName, file.errorString());
        written += count;
    }
    if (!file.flush())
        failWriting(file, fileName, file.errorString());
    if (const int error = syncToDisk(file.handle()))
        failWriting(file, fileName, systemReason(error));
    if (file.size() != data.size())
        failWriting(file, fileName,
                    QCoreApplication::translate("AtomicFile", "%1 bytes of %2 reached the disk.")
                        .arg(file.size())
                        .arg(data.size()));
    // Closing can report an error of its own, so the file counts as written only after this last
    // check.
    file.close();
    if (file.error() != QFileDevice::NoError)
        failWriting(file, fileName, file.errorString());
}

void writeFileAtomically(const QString& fileName, const QByteArray& data)
{
    const QFileInfo target(fileName);
    // isDir follows links, so a link to a folder is let through, and the rename replaces the link.
    if (target.isDir() && !target.isSymLink())
        throw FileError(QCoreApplication::translate("AtomicFile", "Cannot write file \"%1\". It is a folder.")
                            .arg(native(fileName)));
    // A name nothing else uses: a planted file or link at one is passed over.
    QString temporary;
    for (int attempt = 0; attempt < 100 && temporary.isEmpty(); ++attempt) {
        // The random number is padded to eight lower-case hex digits: 0x1a2b for card.txt gives
        // card.txt.00001a2b.new. Being in the target's folder keeps the rename within one file
        // system. Should another program take the name after the test below, the exclusive create
        // in writeNewFile fails and leaves that file alone.
        const QString candidate = fileName + QStringLiteral(".%1.new").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                          QLatin1Char('0'));
        if (!somethingIsAt(candidate))
            temporary = candidate;
    }
    if (temporary.isEmpty())
        throw FileError(
            QCoreApplication::translate("AtomicFile", "Cannot create a new file beside \"%1\".").arg(native(fileName)));
    writeNewFile(temporary, data);
    // The replaced file's permissions carry over, as when it is edited in place.
    if (target.isFile() && !target.isSymLink())
        QFile::setPermissions(temporary, target.permissions());
    try {
        renameOver(temporary, fileName);
    } catch (const FileError&) {
        QFile::remove(temporary);
        throw;
    }
    // Comes after the rename, because it is the changed folder entry that has to reach the disk.
    syncFolder(target.absolutePath());
}

QStringList removeLeftoverNewFiles(const QString& folder)
{
    // Must match the names built in writeFileAtomically: card.txt.00001a2b.new fits, card.new does
    // not.
    static const QRegularExpression ownName(QStringLiteral("^.+\\.[0-9a-f]{8}\\.new$"));
    const QDateTime writtenBefore = QDateTime::currentDateTimeUtc().addSecs(-60);
    QStringList removed;
    // Hidden files are listed as well, since the new file of a target whose name starts with a dot
    // is hidden on Unix.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !entry.isFile() || !ownName.match(entry.fileName()).hasMatch()
            || entry.lastModified().toUTC() > writtenBefore)
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            removed << entry.fileName();
    }
    return removed;
}

bool commitToDisk(QSaveFile& file, QString* reason)
{
    QString why;
    // An earlier failed write shows up here, before the flush and sync are tried. The first
    // failure found supplies the reason.
    if (file.error() != QFileDevice::NoError)
        why = file.errorString();
    else if (!file.flush())
        why = file.errorString();
    else if (const int error = syncToDisk(file.handle()))
        why = systemReason(error);
    if (why.isEmpty()) {
        if (file.commit())
            return true;
        why = file.errorString();
    } else {
        // Cancelled, the commit only removes the new file.
        file.cancelWriting();
        file.commit();
    }
    if (reason)
        *reason = why;
    return false;
}

void renameOver(const QString& from, const QString& to)
{
    // With an error_code the rename does not throw its own exception, so callers have only
    // FileError to catch. The paths go through UTF-16 to keep non-ASCII names intact on Windows.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            error);
    if (error)
        throw FileError(QCoreApplication::translate("AtomicFile", "Cannot replace file \"%1\". %2")
                            .arg(native(to), QString::fromStdString(error.message())));
}

// Syncing a file does not cover its entry in the folder, so the folder is synced by itself.
// Failure is not reported to the caller.
void syncFolder(const QString& folder)
{
#ifndef Q_OS_WIN
    // Best effort: some file systems cannot sync a folder, and the files
    // themselves are already on the disk.
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
#else
    Q_UNUSED(folder);
#endif
}
