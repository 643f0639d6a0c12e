/*
 * Writes a PNG as a sequence of chunks while its rows arrive in bands. The constructor puts out
 * the signature, IHDR and pHYs; writeRows then queues each band for filtering and compression, and
 * the compressed pieces come back through writeChunk as IDAT chunks. Bands must come from top to
 * bottom, because the last row of one is the row above the next. The first failure clears m_ok,
 * which stops all later output, and finish must be called last to drain the compressor and close
 * the picture.
 */
#include "formats/png_stream_writer.h"

#include "formats/parallel_deflate.h"

#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

namespace {

// A fast level: photographs barely gain from a slower one.
constexpr int kDeflateLevel = 1;

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The filtered rows of an RGB32 band: a filter byte ("up") and R, G, B per pixel.
QByteArray filterRows(const QImage& band, QByteArray above)
{
    const int width = band.width();
    const qsizetype rowBytes = qsizetype(width) * 3;
    QByteArray out(qsizetype(band.height()) * (rowBytes + 1), Qt::Uninitialized);
    QByteArray row(rowBytes, Qt::Uninitialized);
    auto* o = reinterpret_cast<uchar*>(out.data());
    for (int y = 0; y < band.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(band.constScanLine(y));
        auto* r = reinterpret_cast<uchar*>(row.data());
        for (int x = 0; x < width; ++x) {
            *r++ = uchar(qRed(pixels[x]));
            *r++ = uchar(qGreen(pixels[x]));
            *r++ = uchar(qBlue(pixels[x]));
        }
        const auto* now = reinterpret_cast<const uchar*>(row.constData());
        // PNG filter 2 stores the difference from the byte above modulo 256: 10 below 250 gives
        // 16, and 16 + 250 gives 10 again. Without a row above, filter 0 stores the bytes
        // unchanged.
        const auto* prior = reinterpret_cast<const uchar*>(above.constData());
        *o++ = above.isEmpty() ? 0 : 2;
        for (qsizetype i = 0; i < rowBytes; ++i)
            *o++ = above.isEmpty() ? now[i] : uchar(now[i] - prior[i]);
        above = row;
        // After the assignment both arrays share one buffer; the next row needs its own, or it
        // would overwrite the row it is compared with.
        row.detach();
    }
    return out;
}

} // namespace

PngStreamWriter::PngStreamWriter(QIODevice* device, const QSize& size, int dotsPerMeter)
    : m_device(device)
    , m_size(size)
{
    static const char signature[8] = {char(0x89), 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    m_ok = m_device->write(signature, 8) == 8;
    // Width, height, 8 bits, colour type 2 (RGB), deflate, adaptive filters, no interlace.
    QByteArray header = bigEndian32(quint32(size.width())) + bigEndian32(quint32(size.height()));
    header += QByteArray("\x08\x02\x00\x00\x00", 5);
    writeChunk("IHDR", header);
    writeChunk("pHYs", bigEndian32(quint32(dotsPerMeter)) + bigEndian32(quint32(dotsPerMeter)) + QByteArray(1, '\x01'));
    // Each piece of the stream goes out as an IDAT chunk of its own.
    m_deflate = std::make_unique<ParallelDeflate>(
        [this](const char* data, qint64 size) { return writeChunk("IDAT", QByteArray(data, qsizetype(size))); },
        kDeflateLevel, ParallelDeflate::cores());
}

PngStreamWriter::~PngStreamWriter() = default;

// A chunk is length, type, data and CRC. The CRC covers the type and the data but not the length.
bool PngStreamWriter::writeChunk(const char type[4], const QByteArray& data)
{
    if (!m_ok)
        return false;
    quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(type), 4));
    crc = quint32(crc32(crc, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
    m_ok = m_device->write(bigEndian32(quint32(data.size()))) == 4 && m_device->write(type, 4) == 4
        && m_device->write(data) == data.size() && m_device->write(bigEndian32(crc)) == 4;
    return m_ok;
}

bool PngStreamWriter::writeRows(const QImage& band)
{
    // A refused band spoils the whole picture: with 64 of 100 rows written, another band of 64
    // would reach 128, so m_ok is cleared for good.
    if (!m_ok || band.width() != m_size.width() || m_rowsWritten + band.height() > m_size.height())
        return m_ok = false;
    if (band.height() == 0)
        return true;
    const QImage rgb = band.format() == QImage::Format_RGB32 || band.format() == QImage::Format_ARGB32
        ? band
        : band.convertToFormat(QImage::Format_RGB32);
    // Taken before m_previousRow is replaced. The last row is saved here, outside the queued job,
    // so that the next band can be filtered without waiting for this one.
    const QByteArray above = m_previousRow;
    m_previousRow = QByteArray(qsizetype(m_size.width()) * 3, Qt::Uninitialized);
    const auto* last = reinterpret_cast<const QRgb*>(rgb.constScanLine(rgb.height() - 1));
    auto* p = reinterpret_cast<uchar*>(m_previousRow.data());
    for (int x = 0; x < rgb.width(); ++x) {
        *p++ = uchar(qRed(last[x]));
        *p++ = uchar(qGreen(last[x]));
        *p++ = uchar(qBlue(last[x]));
    }
    m_rowsWritten += rgb.height();
    return m_deflate->add([rgb, above] { return filterRows(rgb, above); });
}

bool PngStreamWriter::finish()
{
    // The compressor is finished first, since it may still send IDAT chunks and those must precede
    // IEND; m_ok is read afterwards to catch their write errors.
    if (!m_deflate->finish() || !m_ok || m_rowsWritten != m_size.height())
        return m_ok = false;
    return writeChunk("IEND", QByteArray());
}
