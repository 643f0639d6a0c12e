#pragma once
#include "card/card_record.h"

#include <QImage>
#include <QString>
#include <QStringList>

// The files of a card folder and how they are named: Card.crd (the record),
// template.bmp (the background), the frame pictures the record names, and the
// rich text of slot N in N.rtf, shown in the editor's text box of slot N.
// Folders are given ending in a separator.
namespace CardFolder {

inline const QString kCardFile = QStringLiteral("Card.crd");
inline const QString kBackgroundFile = QStringLiteral("template.bmp");
// The picture of a template shown by the new-card dialog.
inline const QString kPreviewFile = QStringLiteral("preview.jpg");

QString cardFile(const QString& folder);
QString backgroundFile(const QString& folder);
// "N.rtf", the rich-text file of text slot N.
QString rtfFileName(int slot);

// The file of the folder by its name, links resolved; throws FileError when
// it leads out of the folder (a link to a file elsewhere), which a card's own
// files never do.
QString ownFile(const QString& folder, const QString& name);

// Reads Card.crd into record by the card file's reading rule (the bytes it has
// replace the record's). Throws FileError when it cannot be read.
void readRecord(const QString& folder, CardRecord& record);
// Writes the record as Card.crd, atomically; throws FileError.
void writeRecord(const QString& folder, const CardRecord& record);

// Reads a picture of the folder (a BMP whatever its name, or another picture
// kind told by its content) through the picture reader, the same decoders
// and pixel limit as the picture dialog; throws FileError.
QImage loadBitmap(const QString& fileName);

// The file of a picture the record names (background or frame), its links
// resolved, when it lies in the folder; empty when it lies elsewhere, as
// "../../x.bmp" or a link out of the folder does. A card's pictures come only
// from its own folder.
QString pictureFile(const QString& folder, const QString& name);
// The names of the used pictures of the record that lie outside the folder,
// which the card is drawn without.
QStringList picturesOutside(const CardRecord& record, const QString& folder);

} // namespace CardFolder
