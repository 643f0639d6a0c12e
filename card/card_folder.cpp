/*
 * Finds, reads and writes the files of a card folder, joining folder and name directly, so a
 * folder without its final separator would give wrong paths. Names that are read pass through
 * resolvedInsideFolder, which answers with an empty string for a place outside: ownFile turns that
 * into a FileError, while pictureFile hands it on for the caller to test.
 */
#include "card/card_folder.h"

#include "formats/picture_reader.h"
#include "system/atomic_file.h"
#include "system/file_error.h"
#include "system/file_names.h"
#include "system/resolved_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace CardFolder {

QString cardFile(const QString& folder)
{
    return folder + kCardFile;
}

QString backgroundFile(const QString& folder)
{
    return folder + kBackgroundFile;
}

QString rtfFileName(int slot)
{
    return QString::number(slot) + QStringLiteral(".rtf");
}

QString ownFile(const QString& folder, const QString& name)
{
    const QString file = folder + name;
    const QString resolved = resolvedInsideFolder(file, folder);
    // The message shows the path as asked for, since there is no resolved one to name.
    if (resolved.isEmpty())
        throw FileError(
            QCoreApplication::translate("CardFolder", "The file \"%1\" leads out of the card's folder; it is not read.")
                .arg(QDir::toNativeSeparators(file)));
    return resolved;
}

void readRecord(const QString& folder, CardRecord& record)
{
    const QString fileName = ownFile(folder, kCardFile);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QCoreApplication::translate("CardFolder", "Cannot open file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    // Reads at most 1496 bytes, so anything after them is ignored. A file of 1000 bytes replaces
    // bytes 0 to 999 and leaves 1000 to 1495 as the caller had them. The record is touched only
    // after the error check, so a throw leaves it whole.
    const QByteArray data = file.read(CardRecord::Size);
    if (file.error() != QFileDevice::NoError)
        throw FileError(QCoreApplication::translate("CardFolder", "Cannot read file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    record.readFrom(data);
}

void writeRecord(const QString& folder, const CardRecord& record)
{
    writeFileAtomically(cardFile(folder), record.bytes());
}

QImage loadBitmap(const QString& fileName)
{
    return ReadCardPicture(fileName);
}

QString pictureFile(const QString& folder, const QString& name)
{
    return resolvedInsideFolder(folder + name, folder);
}

QStringList picturesOutside(const CardRecord& record, const QString& folder)
{
    QStringList names;
    for (int frame = 1; frame <= CardRecord::FrameCount; ++frame) {
        // An unused frame is skipped even when a name is left in it. Two used frames naming the
        // same outside file list it twice.
        if (record.PicUsed(frame) && pictureFile(folder, record.PicFile(frame)).isEmpty())
            names << record.PicFile(frame);
    }
    const QString background = record.BackgroundFile();
    // The background has no used flag; a name of only blanks and control characters counts as
    // none.
    if (!trimBlanksAndControls(background).isEmpty() && pictureFile(folder, background).isEmpty())
        names << background;
    return names;
}

} // namespace CardFolder
