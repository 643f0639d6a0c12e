#pragma once
// The orientation a camera records with a photo (the EXIF Orientation tag,
// 1 to 8): how the stored pixels must be turned and mirrored to stand upright.
//   1 upright          2 mirrored left-right   3 turned half round   4 mirrored top-bottom
//   5 mirrored along the main diagonal (transposed)   6 to be turned 90 degrees clockwise
//   7 mirrored along the other diagonal               8 to be turned 90 degrees anticlockwise

#include <QByteArrayView>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QTransform>

namespace ExifOrientation {

constexpr int kUpright = 1;

// The Orientation tag of the first image directory of a TIFF structure (an
// EXIF block after its "Exif\0\0" prefix, or a whole TIFF file); kUpright when
// it is missing, damaged or out of range.
int fromTiff(QByteArrayView tiff);
// The same from an EXIF block that may or may not begin with "Exif\0\0".
int fromExif(QByteArrayView exif);
// The orientation in a WebP file's EXIF chunk; kUpright without one.
int fromWebp(QByteArrayView file);

// Whether the orientation swaps width and height (5 to 8).
bool swapsSides(int orientation);
// The size of the upright picture of a stored picture of this size.
QSize uprightSize(QSize stored, int orientation);
// Maps stored pixel positions onto upright ones (whole pixels: a stored pixel
// rectangle maps onto its upright rectangle).
QTransform storedToUpright(QSize stored, int orientation);
// The stored pixels that make up an upright rectangle.
QRect storedRect(QRect upright, QSize stored, int orientation);
// The stored picture turned and mirrored upright.
QImage upright(const QImage& stored, int orientation);

} // namespace ExifOrientation
