/*
 * Writes a picture to disk as an uncompressed 24-bit BMP through a QSaveFile, so the target
 * changes only on commit. An empty or oversized picture is refused before the file is opened; the
 * header and the rows then follow in file order. The flag ok carries a failed write or a cancelled
 * job out of the row loop to one place that discards the temporary file.
 */
#include "formats/bmp_writer.h"

#include "formats/little_endian.h"
#include "system/atomic_file.h"
#include "system/work_progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSaveFile>

#include <vector>

bool WriteBmp24(const QImage& image, const QString& fileName, QString* errorMessage)
{
    const QString name = QDir::toNativeSeparators(fileName);
    const auto fail = [&](const QString& text) {
        if (errorMessage)
            *errorMessage = text;
        return false;
    };
    if (image.isNull())
        return fail(
            QCoreApplication::translate("BmpWriter", "Nothing to write to \"%1\": the picture is empty").arg(name));

    const qint64 width = image.width();
    const qint64 height = image.height();
    // Rounds the row up to a multiple of 4: 5 pixels take 15 bytes and give 16, 4 pixels take 12
    // and stay at 12.
    const qint64 stride = (width * 3 + 3) & ~qint64(3);
    const qint64 pixelBytes = stride * height;
    constexpr qint64 kHeaderBytes = 14 + 40;
    // The file size field has 32 bits, so the 64-bit sum is checked before it is narrowed below.
    if (kHeaderBytes + pixelBytes > qint64(0xFFFFFFFFu))
        return fail(
            QCoreApplication::translate("BmpWriter", "The picture is too large for the BMP file \"%1\"").arg(name));

    // Rows are read as 32-bit pixels; other formats are converted once.
    const bool direct = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    const QImage source = direct ? image : image.convertToFormat(QImage::Format_RGB32);

    unsigned char header[kHeaderBytes] = {};
    header[0] = 'B';
    header[1] = 'M';
    LittleEndian::write32(header + 2, quint32(kHeaderBytes + pixelBytes));
    LittleEndian::write32(header + 10, quint32(kHeaderBytes));
    LittleEndian::write32(header + 14, 40);
    LittleEndian::write32(header + 18, quint32(width));
    LittleEndian::write32(header + 22, quint32(height)); // positive: bottom-up
    LittleEndian::write16(header + 26, 1);
    LittleEndian::write16(header + 28, 24);
    LittleEndian::write32(header + 30, 0); // no compression
    LittleEndian::write32(header + 34, quint32(pixelBytes));
    // A negative resolution would wrap to a huge unsigned number, so it is stored as 0.
    LittleEndian::write32(header + 38, quint32(qMax(0, source.dotsPerMeterX())));
    LittleEndian::write32(header + 42, quint32(qMax(0, source.dotsPerMeterY())));

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QCoreApplication::translate("BmpWriter", "Cannot create BMP file \"%1\": %2")
                        .arg(name, file.errorString()));
    bool ok = file.write(reinterpret_cast<const char*>(header), kHeaderBytes) == kHeaderBytes;

    // The buffer starts zeroed and the loop fills just width * 3 bytes, so the padding stays 0 in
    // every row.
    std::vector<unsigned char> row(size_t(stride), 0);
    for (qint64 y = height - 1; ok && y >= 0; --y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(source.constScanLine(int(y)));
        unsigned char* out = row.data();
        for (qint64 x = 0; x < width; ++x) {
            const QRgb pixel = pixels[x];
            *out++ = uchar(qBlue(pixel));
            *out++ = uchar(qGreen(pixel));
            *out++ = uchar(qRed(pixel));
        }
        // As y counts down, height - y runs from 1 to height, the rows done so far. A false from
        // workGoesOn ends the loop just as a failed write does.
        ok = file.write(reinterpret_cast<const char*>(row.data()), stride) == stride
            && workGoesOn(height - y, height);
    }
    QString reason;
    if (!ok) {
        reason = workCancelled() ? QStringLiteral("cancelled") : file.errorString();
        // After cancelWriting(), commit() throws the temporary file away and leaves the target as
        // it was. The reason is fetched first, while the file still holds the write error.
        file.cancelWriting();
        file.commit();
    }
    if (!ok || !commitToDisk(file, &reason))
        return fail(QCoreApplication::translate("BmpWriter", "Cannot write BMP file \"%1\": %2").arg(name, reason));
    return true;
}
