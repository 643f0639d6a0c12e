/*
 * Turns a picture, or a picture file, into the bytes of a Windows BMP. convertPictureFileToBitmap
 * checks the kind of file, reads it and, when it is a bitmap already, takes its depth from the
 * header. That depth goes to encodeBitmapFile, which settles the pixel format and lets Qt write
 * the bytes into memory. A depth of 0 means unknown and leaves the choice to Qt.
 */
#include "formats/bitmap_file.h"

#include "formats/little_endian.h"
#include "formats/picture_reader.h"
#include "system/file_error.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>

int bitmapFileBitsPerPixel(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(30);
    // 26 bytes reach the end of a 12-byte core header (14 + 12), so word(24) is in range from here
    // on; word(28) needs 30 bytes and has its own check.
    if (head.size() < 26 || head.at(0) != 'B' || head.at(1) != 'M')
        return 0;
    const auto word = [&](int offset) { return int(LittleEndian::read16(head.constData() + offset)); };
    const int headerSize = word(14);
    if (headerSize == 12)
        return word(24); // OS/2 core header
    return LittleEndian::fits(head.size(), 28, 2) ? word(28) : 0;
}

QByteArray encodeBitmapFile(const QImage& picture, int sourceBits)
{
    QImage image = picture;
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_RGB32:
        break;
    default:
        image = image.convertToFormat(QImage::Format_RGB32);
        break;
    }
    // Qt writes a palette picture of up to 16 colours with 4 bits per pixel;
    // a longer palette keeps an 8-bit file at 8 bits.
    if (image.format() == QImage::Format_Indexed8 && sourceBits == 8 && image.colorCount() <= 16) {
        // A table of 2 colours gets 254 black entries. The pixel indexes are not touched, so the
        // picture looks the same.
        QList<QRgb> table = image.colorTable();
        while (table.size() < 256)
            table.append(qRgb(0, 0, 0));
        image.setColorTable(table);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        throw FileError(QCoreApplication::translate("BitmapFile", "Cannot write the picture as a bitmap."));
    return buffer.data();
}

QByteArray convertPictureFileToBitmap(const QString& fileName)
{
    requirePictureKind(fileName);
    const QImage picture = ReadPictureFile(fileName);
    const int sourceBits = pictureKindOf(fileName) == PictureKind::Bitmap ? bitmapFileBitsPerPixel(fileName) : 0;
    return encodeBitmapFile(picture, sourceBits);
}
