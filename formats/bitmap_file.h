#pragma once
// Windows bitmap files made from pictures: a frame's picture file is one,
// whatever kind of picture it was made from.

#include <QByteArray>
#include <QImage>
#include <QString>

// Bits per pixel in the header of a Windows bitmap file; 0 when the file is
// not one or cannot be read.
int bitmapFileBitsPerPixel(const QString& fileName);

// The picture as the bytes of a Windows bitmap file in its own pixel format:
// palette pictures keep their palette (with sourceBits 8, an 8-bit file stays
// 8-bit however few colours it uses), everything else is written with 24 bits.
// Throws FileError when it cannot be encoded.
QByteArray encodeBitmapFile(const QImage& picture, int sourceBits = 0);

// A picture file of any kind the picture reader reads, as the bytes of a
// Windows bitmap file; a bitmap file keeps its bits per pixel. Throws
// FileError, naming the file, when it is of no picture kind or cannot be read.
QByteArray convertPictureFileToBitmap(const QString& fileName);
