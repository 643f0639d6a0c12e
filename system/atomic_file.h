#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

class QSaveFile;

// Writes a new file whole: created only where nothing is (not even a link),
// every write, the flush and the sync to the disk checked, the size on disk
// compared with data. On failure the file is removed and FileError names the
// file and the system's reason.
void writeNewFile(const QString& fileName, const QByteArray& data);

// Replaces the file with data in one step: the data goes whole to a new file
// beside it, which is then renamed over the name. A crash or a full disk
// leaves the old file whole. A link at fileName is replaced by the file, never
// written through. Throws FileError naming the file on failure.
void writeFileAtomically(const QString& fileName, const QByteArray& data);

// Removes what writeFileAtomically leaves in folder when the process dies
// between writing its new file and renaming it: plain files named
// "<name>.<8 hex digits>.new", last written more than a minute ago (a write
// of another designer still running is left alone). Anything else, links
// and sub-folders included, stays. Returns the names removed.
QStringList removeLeftoverNewFiles(const QString& folder);

// Renames from over to in one step (a link at `to` is replaced, not
// followed); throws FileError with the system's reason.
void renameOver(const QString& from, const QString& to);

// Makes the names just created, renamed or removed in folder last through a
// power cut (where the system needs it and can do it).
void syncFolder(const QString& folder);

// Whether anything is at the path, a dangling link included.
bool somethingIsAt(const QString& path);

// Commits a QSaveFile only once its data is on the disk: the flush and the
// sync are checked first, since QSaveFile::commit can report success after a
// flush that failed (a full disk), leaving an empty file in the old one's
// place. On failure the writing is cancelled, the old file stays, and reason
// gets the system's reason.
bool commitToDisk(QSaveFile& file, QString* reason);
