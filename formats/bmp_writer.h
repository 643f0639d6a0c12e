#pragma once
#include <QString>

class QImage;

// Writes an image as a standard Windows BMP: 14-byte file header, 40-byte
// information header, 24 bits per pixel, no compression, rows bottom-up and
// padded to a multiple of 4 bytes. Any alpha is dropped. The file is replaced
// in one step, so a failed write leaves an older file of that name intact.
// Returns false on failure; errorMessage, when given, receives one line naming
// the file.
bool WriteBmp24(const QImage& image, const QString& fileName, QString* errorMessage = nullptr);
