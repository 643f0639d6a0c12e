#pragma once
// Decoding Windows bitmaps (BMP files) and icons (ICO files) from their bytes.
//
// Bitmaps: the OS/2 1.x (12-byte) and 2.x (16 to 64-byte) headers and the
// Windows headers of 40, 52, 56, 108 and 124 bytes; 1, 2, 4 and 8 bits per pixel
// through a colour table, 16 and 32 bits through colour masks of any width
// (each channel scaled to 8 bits by its own width, short channels repeating
// their high bits), 24 bits, and RLE4/RLE8 compression. The pixels begin where
// the file's offset field says.
//
// What comes back: Format_Mono for 1 bit, Format_Indexed8 for 2 to 8 bits and
// RLE, Format_ARGB32 when the masks give an alpha channel, Format_RGB32 otherwise.
//
// Icons: every image of the file (DIB or PNG) as Format_ARGB32, transparent
// where the image's alpha or its AND mask says; each image's size comes from its
// own header, whatever the directory says.
//
// Damaged data, kinds not decoded here (JPEG or PNG inside a BMP, OS/2 Huffman
// and RLE24, 64-bit), pictures beyond kMaxPicturePixels and RLE bitmaps that
// claim more pixels than their data can give (a run of 255 pixels in two bytes
// at best) throw BitmapError with a plain message that does not name the file,
// before memory is taken for the pixels.

#include "formats/picture_error.h"
#include "formats/picture_limits.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>

class BitmapError : public PictureError {
public:
    using PictureError::PictureError;
};

QImage decodeBmp(const QByteArray& file);

// A bitmap without the file header, as metafiles hold it: the info header with
// its masks and colour table in `header`, the pixels apart in `pixels`. With
// `alphaByte`, the fourth byte of a 32-bit pixel is its alpha (Format_ARGB32).
QImage decodeBareDib(QByteArrayView header, QByteArrayView pixels, bool alphaByte = false);

struct IconImage {
    QImage image;
    int bitCount = 32; // of the image in the file; 32 for PNG images
};

// The icons that decode; throws BitmapError when the directory is damaged or
// no image decodes.
QList<IconImage> decodeIco(const QByteArray& file);
