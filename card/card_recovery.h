#pragma once
#include "system/file_set_writer.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The unsaved state of an open card, kept in the user's data folder so that a
// crash loses nothing: the card folder it belongs to and the files that Save
// would write there (Card.crd, the texts) plus the frame pictures replaced
// since the last Save.
struct RecoveryCopy {
    QString cardFolder;
    QDateTime written;
    QList<NamedFile> files;
};

// Recovery copies on disk: one file per card folder in Recovery/ of the
// user's data folder, written atomically and checked by a digest when read.
namespace CardRecovery {

// The folder of the copies, ending in '/'.
QString folder();
// The copy file of a card folder (named by a digest of its clean path).
QString copyFileOf(const QString& cardFolder);

// Writes the copy of its card folder in one step; throws FileError.
void write(const RecoveryCopy& copy);
// Reads a copy file whole; throws FileError for a file that is damaged,
// cut short or names files outside its card folder.
RecoveryCopy read(const QString& copyFile);
// The copy files present, newest first.
QStringList copyFiles();
// Removes the copy of a card folder, if there is one.
void discard(const QString& cardFolder);
// Moves a damaged copy file out of the way (to "<name>.damaged"), returning the new name.
QString setAside(const QString& copyFile);

} // namespace CardRecovery
