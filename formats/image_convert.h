#pragma once
#include <QString>

class QImage;

// Quality level whose luminance and chrominance tables hold 1 in all 64
// entries: the finest quantization, used for every export of a card.
constexpr int kFinestJpegQuality = 9;

// Converts an uncompressed 24-bit Windows BMP (bottom-up or top-down) into a
// baseline JFIF JPEG: components Y, Cb, Cr sampled 1 x 1, no restart markers.
// Quality is a level from 0 (coarsest) to 9 (all-ones tables). The BMP is read
// row by row and handed to the encoder as it goes, so only a few rows are held
// at a time. JpegFile is replaced in one step: a failed conversion leaves an
// older file of that name intact. Returns false on any failure; errorMessage,
// when given, then receives one line naming the file at fault.
bool ConvertBmpToJpeg(const QString& BmpFile, const QString& JpegFile, int Quality,
                      QString* errorMessage = nullptr);

// Writes an image as the same baseline JFIF JPEG, straight from its pixels:
// the bytes are those ConvertBmpToJpeg writes for the image saved as a 24-bit
// BMP. Any alpha is dropped. Same replacement and failure rules.
bool WriteJpeg(const QImage& image, const QString& JpegFile, int Quality, QString* errorMessage = nullptr);
