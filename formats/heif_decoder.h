#pragma once
// Decoding HEIF pictures (HEIC, what phones save; AVIF too where libheif has
// a decoder for it) with libheif: the primary image, upright (libheif turns
// and mirrors it as the file's rotation and mirror properties say, which is
// where HEIF keeps a photo's orientation), as Format_ARGB32 when it has an
// alpha channel and Format_RGB32 otherwise.

#include "formats/picture_error.h"

#include <QByteArray>
#include <QImage>

// Throws PictureError when the bytes are no HEIF picture libheif can decode,
// or when the picture is larger than kMaxPicturePixels (checked before it is
// decoded).
QImage decodeHeif(const QByteArray& file);
