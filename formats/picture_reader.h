#pragma once
// Reading the pictures that a user may put into a picture frame, and the
// pictures of a card folder.
//
// The type comes from the end of the file name, letters compared without regard
// to case (see pictureFileTypes); the content must then be of that type.
// Every picture comes back upright: the EXIF orientation of a JPEG, TIFF or
// WebP file and the rotation and mirroring of a HEIF file are applied first.
//
// What comes back:
//  - bitmap (BMP, DIB): the file's pixels as decodeBmp gives them (see
//    bitmap_decoder.h), so that a palette file stays indexed (Format_Indexed8 /
//    Format_Mono) and can be written back at its own depth;
//  - JPEG: the decoded picture (Format_RGB32, or Format_Grayscale8 for a
//    grey-scale file);
//  - icon (ICO, CUR): the largest image in the file (the most pixels, then the
//    most bits per pixel in the file), drawn at 0, 0 on a white Format_RGB32
//    bitmap of its size;
//  - metafile: a white Format_RGB32 bitmap of the metafile's own size (see
//    MetafilePlayer) with the metafile drawn over all of it;
//  - PNG, GIF (its first frame), TIFF, WebP, HEIF/HEIC: Format_RGB32, any
//    transparency composed on white.
//
// Every decoder keeps to kMaxPicturePixels (picture_limits.h) and refuses a
// larger picture before decoding it.

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

enum class PictureKind { None, Bitmap, Jpeg, Icon, Metafile, Png, Gif, Tiff, Webp, Heif };

// A kind of picture file as an open-file dialog lists it.
struct PictureFileType {
    PictureKind kind;
    const char*
        description;      // "PNG pictures", in English: shown through QCoreApplication::translate("PictureReader", ...)
    QStringList patterns; // "*.png"
};

// Every kind read here, in the order a file dialog lists them.
const QList<PictureFileType>& pictureFileTypes();

// The kind of picture a file name stands for; None for any other ending.
PictureKind pictureKindOf(const QString& fileName);
// Throws FileError, naming the file and the endings that are read, when the
// file name stands for no kind of picture.
void requirePictureKind(const QString& fileName);

// Reads the picture. Throws FileError, with a message naming the file, when the
// file is missing or unreadable, its name has no picture ending, its content is
// not a picture of that kind, or the picture or the file is larger than the
// limits. Never returns a null image.
QImage ReadPictureFile(const QString& fileName);

// A picture read for showing: at least `atLeast` where the file allows a
// quicker reduced decode (JPEG), else whole.
struct PicturePreview {
    QImage image;
    QSize size; // of the whole upright picture
};
PicturePreview ReadPicturePreview(const QString& fileName, QSize atLeast);

// The pixels of an upright rectangle of the picture (whole-size pixels),
// clipped to it; a JPEG decodes only that part, reduced while it stays at
// least `atLeast` (an empty size: never reduced).
QImage ReadPictureRegion(const QString& fileName, const QRect& region, QSize atLeast = QSize());

// A picture of a card folder: the frame pictures and the background, which
// are Windows bitmaps whatever their names say, or any other picture kind
// above but an icon or a metafile, told by its first bytes. Same errors.
QImage ReadCardPicture(const QString& fileName);
