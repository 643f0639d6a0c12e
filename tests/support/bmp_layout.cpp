/*
 * Assembles BMP test files field by field from a description, so a header may disagree with the
 * data; the info header comes first because the file header's size and pixel offset depend on its
 * length.
 */
#include "support/bmp_layout.h"

#include "formats/little_endian.h"

QByteArray bmpFile(const BmpLayout& s)
{
    QByteArray dib;
    auto u16 = [&](int v) { LittleEndian::append16(dib, quint16(v)); };
    auto u32 = [&](qint64 v) { LittleEndian::append32(dib, quint32(v)); };
    if (s.headerSize == 12) {
        u32(12), u16(s.width), u16(s.height), u16(1), u16(s.bitCount);
    } else {
        u32(s.headerSize), u32(s.width), u32(s.height), u16(1), u16(s.bitCount);
        u32(s.compression), u32(s.pixels.size()), u32(2835), u32(2835), u32(s.palette.size()), u32(0);
        if (s.headerSize >= 52)
            for (quint32 m : s.masks)
                u32(m);
        // A 16-byte header is written out to 40 bytes and then truncated, while one of 124 bytes
        // is filled up with zeros.
        dib.resize(s.headerSize, '\0'); // also cuts an OS/2 2.x header short
        if (s.headerSize == 40)
            for (quint32 m : s.masks)
                u32(m);
    }
    for (QRgb c : s.palette) {
        dib += char(qBlue(c)), dib += char(qGreen(c)), dib += char(qRed(c));
        if (s.headerSize != 12)
            dib += '\0';
    }
    dib += QByteArray(s.gap, '\x55');
    QByteArray file("BM");
    LittleEndian::append32(file, quint32(14 + dib.size() + s.pixels.size()));
    LittleEndian::append32(file, 0);
    // The default offset is the 14-byte file header plus all of dib, gap included: 14 + 40 = 54
    // for a 24-bit file without palette or gap.
    LittleEndian::append32(file, quint32(s.offset >= 0 ? s.offset : 14 + dib.size()));
    return file + dib + s.pixels;
}

QByteArray pixelRow(const QList<quint32>& pixels, int bits)
{
    QByteArray row;
    for (quint32 p : pixels) {
        if (bits == 16)
            LittleEndian::append16(row, quint16(p));
        else
            LittleEndian::append32(row, p);
    }
    // Three 16-bit pixels take 6 bytes and gain 2.
    while (row.size() % 4)
        row += '\0';
    return row;
}
