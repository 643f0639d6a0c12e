/*
 * Finds an orientation value in the bytes of a TIFF, EXIF or WebP block and turns it into geometry
 * for the picture. fromWebp unwraps a chunk for fromExif, which strips a prefix for fromTiff,
 * which walks the first directory through TiffFields. The resulting value selects the cases of
 * storedToUpright and upright, which must describe the same turn for each value.
 */
#include "formats/exif_orientation.h"

#include "formats/little_endian.h"

#include <QtEndian>

namespace ExifOrientation {

namespace {

constexpr quint16 kOrientationTag = 0x0112;
constexpr quint16 kShortType = 3;

// Reads 16- and 32-bit fields of a TIFF structure in its own byte order.
class TiffFields {
public:
    TiffFields(QByteArrayView bytes, bool bigEndian)
        : m_bytes(bytes)
        , m_bigEndian(bigEndian)
    {
    }
    // u16 and u32 check no bounds themselves, so a caller establishes the range first, with this
    // or a size test.
    bool has(qint64 offset, qint64 count) const { return LittleEndian::fits(m_bytes.size(), offset, count); }
    quint16 u16(qint64 at) const
    {
        const auto* p = reinterpret_cast<const uchar*>(m_bytes.data() + at);
        return m_bigEndian ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
    }
    quint32 u32(qint64 at) const
    {
        const auto* p = reinterpret_cast<const uchar*>(m_bytes.data() + at);
        return m_bigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
    }

private:
    QByteArrayView m_bytes;
    bool m_bigEndian;
};

} // namespace

int fromTiff(QByteArrayView tiff)
{
    if (tiff.size() < 8)
        return kUpright;
    const bool big = tiff.startsWith("MM\0*");
    if (!big && !tiff.startsWith("II*\0"))
        return kUpright;
    const TiffFields f(QByteArrayView(tiff.data(), tiff.size()), big);
    const qint64 directory = f.u32(4);
    if (!f.has(directory, 2))
        return kUpright;
    const int count = f.u16(directory);
    for (int i = 0; i < count; ++i) {
        // Entries of 12 bytes follow the 2-byte count: with the directory at 8, entry 1 starts at
        // 8 + 2 + 12 = 22.
        const qint64 entry = directory + 2 + 12 * qint64(i);
        if (!f.has(entry, 12))
            break;
        if (f.u16(entry) != kOrientationTag)
            continue;
        if (f.u16(entry + 2) != kShortType || f.u32(entry + 4) < 1)
            return kUpright;
        // A SHORT fills the first two bytes of the 4-byte value field in either byte order; read
        // as 32 bits, a big-endian 6 would come out as 0x00060000.
        const int value = f.u16(entry + 8);
        return value >= 1 && value <= 8 ? value : kUpright;
    }
    return kUpright;
}

int fromExif(QByteArrayView exif)
{
    const QByteArrayView prefix("Exif\0\0", 6);
    return fromTiff(exif.startsWith(prefix) ? exif.sliced(prefix.size()) : exif);
}

int fromWebp(QByteArrayView file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.sliced(8, 4) != QByteArrayView("WEBP"))
        return kUpright;
    qint64 at = 12;
    while (LittleEndian::fits(file.size(), at, 8)) {
        const qint64 size = LittleEndian::read32(file.data() + at + 4);
        if (!LittleEndian::fits(file.size(), at + 8, size))
            break;
        if (file.sliced(at, 4) == QByteArrayView("EXIF"))
            return fromExif(file.sliced(at + 8, size));
        // RIFF pads a chunk of odd size with a byte its size leaves out: 5 bytes of data advance
        // by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return kUpright;
}

bool swapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

QSize uprightSize(QSize stored, int orientation)
{
    return swapsSides(orientation) ? stored.transposed() : stored;
}

QTransform storedToUpright(QSize stored, int orientation)
{
    const qreal w = stored.width(), h = stored.height();
    // For 6 and a stored 400 x 300, x' = 300 - y and y' = x, so (0, 0) goes to (300, 0) and (400,
    // 300) to (0, 400).
    switch (orientation) {
    case 2: return QTransform(-1, 0, 0, 1, w, 0);
    case 3: return QTransform(-1, 0, 0, -1, w, h);
    case 4: return QTransform(1, 0, 0, -1, 0, h);
    case 5: return QTransform(0, 1, 1, 0, 0, 0);
    case 6: return QTransform(0, 1, -1, 0, h, 0);
    case 7: return QTransform(0, -1, -1, 0, h, w);
    case 8: return QTransform(0, -1, 1, 0, 0, w);
    default: return QTransform();
    }
}

QRect storedRect(QRect upright, QSize stored, int orientation)
{
    return storedToUpright(stored, orientation).inverted().mapRect(QRectF(upright)).toAlignedRect();
}

QImage upright(const QImage& stored, int orientation)
{
    switch (orientation) {
    case 2: return stored.mirrored(true, false);
    case 3: return stored.mirrored(true, true);
    case 4: return stored.mirrored(false, true);
    // The clockwise turn gives (h - y, x); mirroring that left-right gives (y, x), the
    // transposition of case 5 above.
    case 5: return stored.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6: return stored.transformed(QTransform().rotate(90));
    case 7: return stored.transformed(QTransform().rotate(90)).mirrored(false, true);
    case 8: return stored.transformed(QTransform().rotate(270));
    default: return stored;
    }
}

} // namespace ExifOrientation
