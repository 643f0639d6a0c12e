#pragma once
// How large a decoded picture may be: the one limit of every picture reader,
// the same as the largest card the renderer draws (see CardSizeDrawable).
// At four bytes a pixel that is 1 GiB of pixels at most; a file that claims
// more is refused before any memory is taken for its pixels.

#include <QtGlobal>

constexpr qint64 kMaxPicturePixels = 256LL * 1024 * 1024;

// Picture files are read whole: at most this many bytes.
constexpr qint64 kMaxPictureFileBytes = 1024LL * 1024 * 1024;

inline bool pictureSizeAllowed(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= kMaxPicturePixels && height <= kMaxPicturePixels
        && width * height <= kMaxPicturePixels;
}
