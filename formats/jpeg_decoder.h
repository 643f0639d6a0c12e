#pragma once
// Decoding JPEG pictures with libjpeg(-turbo), upright by their EXIF
// orientation, whole or in part and at a reduced size.
//
// libjpeg can decode a picture at n/8 of its size (n from 1 to 8) by scaling
// its DCT blocks, much faster and in less memory than decoding it whole; and
// it can skip the rows and columns outside a rectangle. A photo of tens of
// megapixels is thus shown quickly at the size of the screen, and only the
// part that is kept is decoded in full.
//
// What comes back: Format_RGB32 for colour (CMYK files too), Format_Grayscale8
// for a grey-scale file.

#include "formats/picture_error.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

class JpegDecoder {
public:
    // Reads the headers. Throws PictureError when the bytes are no JPEG
    // picture, or claim more pixels than kMaxPicturePixels or than their bytes
    // can hold (a Huffman-coded block takes at least a bit).
    explicit JpegDecoder(QByteArray file);

    // The picture as stored, and upright.
    QSize storedSize() const { return m_stored; }
    QSize size() const;
    int orientation() const { return m_orientation; }

    // The upright picture at the smallest n/8 of its size that is at least
    // `atLeast` in both directions; the whole size when atLeast is empty or
    // larger than the picture. Throws PictureError on damaged data.
    QImage decode(QSize atLeast = QSize()) const;
    // The pixels of an upright rectangle of the picture (in whole-size pixels,
    // clipped to the picture), reduced in the same way so that they are at
    // least `atLeast`.
    QImage decodeRegion(QRect region, QSize atLeast = QSize()) const;

    // The n of n/8 chosen for a stored size and a wanted stored size.
    static int scaleEighths(QSize stored, QSize atLeast);

private:
    QByteArray m_file;
    QSize m_stored;
    int m_orientation = 1;
    int m_components = 0;
    bool m_cmyk = false;
    bool m_inverted = false; // Adobe CMYK, stored inverted
};
