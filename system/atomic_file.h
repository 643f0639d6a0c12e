#pragma once
#include <QByteArray>
#include <QString>

// Replaces the file with data in one step (QSaveFile): a crash or a full disk
// leaves the old file whole. Throws FileError naming the file on failure.
void writeFileAtomically(const QString& fileName, const QByteArray& data);
