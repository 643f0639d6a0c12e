#pragma once
// Reading the pictures that a user may put into a picture frame.
//
// The type comes from the end of the file name, letters compared without regard
// to case: "BMP" a Windows bitmap, "JPG" or "JPEG" a JPEG picture, "ICO" an icon,
// "WMF" or "EMF" a metafile. The content must then be of that type.
//
// What the picture dialog gets back:
//  - bitmap: the file's pixels as decodeBmp gives them (see bitmap_decoder.h),
//    so that a palette file stays indexed (Format_Indexed8 / Format_Mono) and
//    can be written back at its own depth;
//  - JPEG: the decoded picture (Format_RGB32, or Format_Grayscale8 for a
//    grey-scale file);
//  - icon: the largest image in the file (the most pixels, then the most bits
//    per pixel in the file), drawn at 0, 0 on a white Format_RGB32 bitmap of its size;
//  - metafile: a white Format_RGB32 bitmap of the metafile's own size (see
//    MetafilePlayer) with the metafile drawn over all of it.

#include <QImage>
#include <QString>

enum class PictureKind { None, Bitmap, Jpeg, Icon, Metafile };

// The kind of picture a file name stands for; None for any other ending.
PictureKind pictureKindOf(const QString& fileName);

// Reads the picture. Throws FileError, with a message naming the file, when the
// file is missing or unreadable, its name has no picture ending, its content is
// not a picture of that kind, or a bitmap or icon file is larger than
// kMaxBitmapBytes. Never returns a null image.
QImage ReadPictureFile(const QString& fileName);
