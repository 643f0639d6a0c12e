#include "formats/bitmap_decoder.h"

#include "formats/little_endian.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, Jpeg = 4, Png = 5, AlphaBitFields = 6 };

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kCoreHeaderSize = 12;   // OS/2 1.x
constexpr qint64 kInfoHeaderSize = 40;   // Windows 3
constexpr qint64 kLargestHeaderSize = 124; // Windows V5
constexpr qint64 kLargestOs2HeaderSize = 64;

[[noreturn]] void fail(const QString& why) { throw BitmapError(why); }

[[noreturn]] void truncated()
{
    fail(QCoreApplication::translate("BitmapDecoder", "The bitmap is truncated."));
}

// Little-endian fields of a block of bytes; reading past its end is an error.
class Fields {
public:
    Fields(const char* data, qint64 size)
        : m_data(reinterpret_cast<const uchar*>(data))
        , m_size(size)
    {
    }
    qint64 size() const { return m_size; }
    bool has(qint64 offset, qint64 count) const { return LittleEndian::fits(m_size, offset, count); }
    const uchar* at(qint64 offset, qint64 count) const
    {
        if (!has(offset, count))
            truncated();
        return m_data + offset;
    }
    quint16 u16(qint64 offset) const { return LittleEndian::read16(at(offset, 2)); }
    quint32 u32(qint64 offset) const { return LittleEndian::read32(at(offset, 4)); }
    qint32 i32(qint64 offset) const { return qint32(u32(offset)); }

private:
    const uchar* m_data;
    qint64 m_size;
};

// One colour channel of a 16- or 32-bit pixel, given by its mask.
class Channel {
public:
    Channel() = default;
    explicit Channel(quint32 mask)
        : m_mask(mask)
    {
        if (mask) {
            m_shift = qCountTrailingZeroBits(mask);
            m_bits = 32 - qCountLeadingZeroBits(mask) - m_shift;
        }
    }
    bool present() const { return m_mask != 0; }
    // The channel scaled to 8 bits: wider channels keep their high bits,
    // narrower ones repeat theirs, so that a channel's maximum is 255.
    uchar value(quint32 pixel) const
    {
        if (!m_bits)
            return 0;
        const quint32 v = (pixel & m_mask) >> m_shift;
        if (m_bits >= 8)
            return uchar(v >> (m_bits - 8));
        quint32 out = 0;
        for (int at = 8 - m_bits; at > -m_bits; at -= m_bits)
            out |= at >= 0 ? v << at : v >> -at;
        return uchar(out);
    }

private:
    quint32 m_mask = 0;
    int m_shift = 0;
    int m_bits = 0;
};

// The info header of a device-independent bitmap, its masks and colour table.
struct DibInfo {
    qint64 headerSize = 0;
    qint64 width = 0;
    qint64 height = 0; // rows, without sign
    bool topDown = false;
    int bitCount = 0;
    quint32 compression = Rgb;
    quint32 colorsUsed = 0;
    Channel red, green, blue, alpha;
    QList<QRgb> palette;
    qint64 tableEnd = 0; // just after the masks and the colour table
};

bool isOs2Version2(qint64 headerSize)
{
    return headerSize >= 16 && headerSize <= kLargestOs2HeaderSize && headerSize != kInfoHeaderSize && headerSize != 52
        && headerSize != 56;
}

// Reads the header, masks and colour table at the start of `dib`. The colour
// table ends at `pixelStart` when that is given (> 0); `alphaByte` makes the
// fourth byte of a 32-bit pixel its alpha, as icons have it.
DibInfo readDibInfo(const Fields& dib, qint64 pixelStart, bool alphaByte)
{
    DibInfo info;
    info.headerSize = dib.u32(0);
    const qint64 h = info.headerSize;
    const bool core = h == kCoreHeaderSize;
    const bool os2 = isOs2Version2(h);
    if (!core && !os2 && h != kInfoHeaderSize && h != 52 && h != 56 && h != 108 && h != kLargestHeaderSize)
        fail(QCoreApplication::translate("BitmapDecoder", "The bitmap has an unknown header size (%1 bytes).").arg(h));
    dib.at(0, h);
    qint64 height;
    if (core) {
        info.width = dib.u16(4);
        height = dib.u16(6);
        info.bitCount = dib.u16(10);
    } else {
        info.width = dib.i32(4);
        height = dib.i32(8);
        info.bitCount = dib.u16(14);
        auto field = [&](qint64 offset) { return offset + 4 <= h ? dib.u32(offset) : 0u; };
        info.compression = field(16);
        info.colorsUsed = field(32);
    }
    info.topDown = height < 0;
    info.height = std::abs(height);
    if (info.width <= 0 || info.height == 0)
        fail(QCoreApplication::translate("BitmapDecoder", "The bitmap has no pixels (%1 x %2).")
                 .arg(info.width)
                 .arg(height));

    const quint32 c = info.compression;
    if (os2 && (c == BitFields || c == Jpeg))
        fail(QCoreApplication::translate("BitmapDecoder",
                                         "The bitmap uses OS/2 Huffman or RLE24 compression, which is not read here."));
    if (c == Jpeg || c == Png)
        fail(QCoreApplication::translate("BitmapDecoder",
                                         "The bitmap holds a JPEG or PNG picture, which is not read here."));
    const int bits = info.bitCount;
    const bool validDepth = bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const bool validCompression = c == Rgb || (c == Rle8 && bits == 8) || (c == Rle4 && bits == 4)
        || ((c == BitFields || c == AlphaBitFields) && (bits == 16 || bits == 32));
    if (!validDepth)
        fail(QCoreApplication::translate("BitmapDecoder", "The bitmap has an unsupported depth of %1 bits.").arg(bits));
    if (!validCompression)
        fail(QCoreApplication::translate("BitmapDecoder", "The bitmap has an unsupported compression (%1) for %2 bits.")
                 .arg(c)
                 .arg(bits));

    // Masks: in the header from 52 bytes on, else after the 40-byte header.
    qint64 tableStart = h;
    if (c == BitFields || c == AlphaBitFields) {
        constexpr qint64 masksAt = kInfoHeaderSize;
        const int count = h >= 56 ? 4 : h >= 52 ? 3 : c == AlphaBitFields ? 4 : 3;
        if (h < 52)
            tableStart += 4 * count;
        info.red = Channel(dib.u32(masksAt));
        info.green = Channel(dib.u32(masksAt + 4));
        info.blue = Channel(dib.u32(masksAt + 8));
        if (count == 4)
            info.alpha = Channel(dib.u32(masksAt + 12));
    } else if (bits == 16) {
        info.red = Channel(0x7C00);
        info.green = Channel(0x03E0);
        info.blue = Channel(0x001F);
    } else if (bits == 32) {
        info.red = Channel(0x00FF0000);
        info.green = Channel(0x0000FF00);
        info.blue = Channel(0x000000FF);
    }
    if (alphaByte && bits == 32 && !info.alpha.present())
        info.alpha = Channel(0xFF000000);

    const qint64 entrySize = core ? 3 : 4;
    info.tableEnd = tableStart;
    if (bits <= 8) {
        const qint64 full = qint64(1) << bits;
        qint64 count = info.colorsUsed && info.colorsUsed < full ? info.colorsUsed : full;
        // The pixels may start before the table's declared end (a short table).
        const qint64 room = (pixelStart > 0 ? pixelStart : dib.size()) - tableStart;
        count = std::min(count, std::max<qint64>(room, 0) / entrySize);
        if (count == 0)
            fail(QCoreApplication::translate("BitmapDecoder", "The bitmap has no colour table."));
        const uchar* table = dib.at(tableStart, count * entrySize);
        info.palette.reserve(int(count));
        for (qint64 i = 0; i < count; ++i) {
            const uchar* e = table + i * entrySize;
            info.palette << qRgb(e[2], e[1], e[0]);
        }
        info.tableEnd += count * entrySize;
    } else if (info.colorsUsed && info.colorsUsed <= 256) {
        info.tableEnd += qint64(info.colorsUsed) * entrySize; // a table for 256-colour displays, unused here
    }
    return info;
}

QImage::Format formatOf(const DibInfo& info)
{
    if (info.compression == Rle4 || info.compression == Rle8)
        return QImage::Format_Indexed8;
    if (info.bitCount == 1)
        return QImage::Format_Mono;
    if (info.bitCount <= 8)
        return QImage::Format_Indexed8;
    return info.alpha.present() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

QImage allocate(const DibInfo& info)
{
    const QImage::Format format = formatOf(info);
    if (!pictureSizeAllowed(info.width, info.height))
        fail(QCoreApplication::translate("BitmapDecoder", "The bitmap is too large (%1 x %2 pixels).")
                 .arg(info.width)
                 .arg(info.height));
    QImage image(int(info.width), int(info.height), format);
    if (image.isNull())
        fail(QCoreApplication::translate("BitmapDecoder", "There is not enough memory for the bitmap (%1 x %2 pixels).")
                 .arg(info.width)
                 .arg(info.height));
    if (format == QImage::Format_Mono || format == QImage::Format_Indexed8)
        image.setColorTable(info.palette);
    return image;
}

// Indexed pixels that point past a short colour table show black.
void coverIndexes(QImage& image, int highestIndex)
{
    QList<QRgb> table = image.colorTable();
    while (table.size() <= highestIndex)
        table << qRgb(0, 0, 0);
    if (table.size() != image.colorCount())
        image.setColorTable(table);
}

qint64 rowStride(const DibInfo& info) { return (info.width * info.bitCount + 31) / 32 * 4; }

// Bytes that the rows of uncompressed pixels take; the last row's padding may be missing.
qint64 rowBytes(const DibInfo& info) { return rowStride(info) * (info.height - 1) + (info.width * info.bitCount + 7) / 8; }

void decodeRows(const DibInfo& info, const Fields& pixels, QImage& image)
{
    const qint64 width = info.width;
    const int bits = info.bitCount;
    const qint64 stride = rowStride(info);
    const qint64 used = (width * bits + 7) / 8;
    int highestIndex = 0;
    for (qint64 row = 0; row < info.height; ++row) {
        const uchar* in = pixels.at(row * stride, used);
        uchar* out = image.scanLine(int(info.topDown ? row : info.height - 1 - row));
        switch (bits) {
        case 1:
            std::memcpy(out, in, size_t(used));
            break;
        case 2:
        case 4:
        case 8: {
            const int perByte = 8 / bits;
            const int mask = (1 << bits) - 1;
            for (qint64 x = 0; x < width; ++x) {
                const int shift = 8 - bits * int(x % perByte + 1);
                out[x] = uchar((in[x / perByte] >> shift) & mask);
                highestIndex = std::max<int>(highestIndex, out[x]);
            }
            break;
        }
        case 24: {
            auto* line = reinterpret_cast<QRgb*>(out);
            for (qint64 x = 0; x < width; ++x)
                line[x] = qRgb(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
            break;
        }
        default: { // 16 and 32 bits through the masks
            auto* line = reinterpret_cast<QRgb*>(out);
            const bool hasAlpha = info.alpha.present();
            for (qint64 x = 0; x < width; ++x) {
                const quint32 p = bits == 16 ? LittleEndian::read16(in + 2 * x) : LittleEndian::read32(in + 4 * x);
                line[x] = qRgba(info.red.value(p), info.green.value(p), info.blue.value(p),
                                hasAlpha ? info.alpha.value(p) : 255);
            }
            break;
        }
        }
    }
    if (bits == 1)
        coverIndexes(image, 1);
    else if (bits <= 8)
        coverIndexes(image, highestIndex);
}

// RLE8 and RLE4: runs and literal groups; pixels that the data skips or leaves
// out keep index 0, and data that ends early keeps what was decoded. Top-down
// RLE is not in the format, but the rows are taken in the order the height says.
void decodeRle(const DibInfo& info, const Fields& data, QImage& image)
{
    image.fill(0);
    const bool four = info.compression == Rle4;
    qint64 x = 0, y = 0, at = 0;
    int highestIndex = 0;
    auto put = [&](int index) {
        if (x < info.width && y < info.height) {
            image.scanLine(int(info.topDown ? y : info.height - 1 - y))[x] = uchar(index);
            highestIndex = std::max(highestIndex, index);
        }
        ++x;
    };
    while (y < info.height && data.has(at, 2)) {
        const uchar count = *data.at(at, 1);
        const uchar value = *data.at(at + 1, 1);
        at += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(four ? (i % 2 ? value & 0x0F : value >> 4) : value);
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++y;
        } else if (value == 1) { // end of bitmap
            break;
        } else if (value == 2) { // move right and up
            if (!data.has(at, 2))
                break;
            x += *data.at(at, 1);
            y += *data.at(at + 1, 1);
            at += 2;
        } else { // `value` pixels given one by one, padded to a whole word
            const qint64 bytes = four ? (value + 1) / 2 : value;
            if (!data.has(at, bytes))
                break;
            const uchar* in = data.at(at, bytes);
            for (int i = 0; i < value; ++i)
                put(four ? (i % 2 ? in[i / 2] & 0x0F : in[i / 2] >> 4) : in[i]);
            at += (bytes + 1) / 2 * 2;
        }
    }
    coverIndexes(image, highestIndex);
}

QImage decodePixels(const DibInfo& info, const Fields& pixels)
{
    const bool rle = info.compression == Rle8 || info.compression == Rle4;
    // Checked before the picture is made, so that a short file takes no memory.
    if (!rle && info.width <= 0x7FFFFFFF / 32 && !pixels.has(0, rowBytes(info)))
        truncated();
    // At best two bytes of RLE data give a run of 255 pixels.
    constexpr qint64 kMostPixelsPerRun = 255;
    if (rle && pictureSizeAllowed(info.width, info.height)
        && info.width * info.height > pixels.size() / 2 * kMostPixelsPerRun)
        fail(QCoreApplication::translate(
                 "BitmapDecoder", "The bitmap claims %1 x %2 pixels, too large for its %3 bytes of compressed pixels.")
                 .arg(info.width)
                 .arg(info.height)
                 .arg(pixels.size()));
    QImage image = allocate(info);
    if (rle)
        decodeRle(info, pixels, image);
    else
        decodeRows(info, pixels, image);
    return image;
}

Fields tail(const Fields& whole, qint64 from)
{
    return Fields(reinterpret_cast<const char*>(whole.at(from, 0)), whole.size() - from);
}

// An icon image in DIB form: the colour bitmap, then a 1-bit AND mask (1 where
// the icon is transparent), both counted in the header's height. `stated` holds
// the bytes of the length the directory gives, `rest` the file's bytes from the
// image on: some writers state a length too short for the colour bitmap, and
// then the image's own header says what it takes from the file.
QImage decodeIconDib(const Fields& stated, const Fields& rest, int& bitCount)
{
    DibInfo info = readDibInfo(rest, 0, true);
    bitCount = info.bitCount;
    if (info.compression == Rle8 || info.compression == Rle4)
        fail(QCoreApplication::translate("BitmapDecoder", "The icon image is compressed, which icons cannot be."));
    info.height = std::max<qint64>(info.height / 2, 1);
    const Fields& dib = stated.has(0, info.tableEnd + rowStride(info) * info.height) ? stated : rest;
    const QImage colours = decodePixels(info, tail(dib, info.tableEnd));
    QImage image = colours.convertToFormat(QImage::Format_ARGB32);

    bool alphaUsed = false;
    if (info.bitCount == 32) {
        for (int y = 0; y < image.height() && !alphaUsed; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            alphaUsed = std::any_of(line, line + image.width(), [](QRgb p) { return qAlpha(p) != 0; });
        }
    }
    if (alphaUsed)
        return image;
    const qint64 maskStart = info.tableEnd + rowStride(info) * info.height;
    const qint64 maskStride = (info.width + 31) / 32 * 4;
    const bool hasMask = dib.has(maskStart, maskStride * info.height);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const qint64 fileRow = info.topDown ? y : info.height - 1 - y;
        const uchar* mask = hasMask ? dib.at(maskStart + fileRow * maskStride, maskStride) : nullptr;
        for (int x = 0; x < image.width(); ++x) {
            const bool clear = mask && (mask[x / 8] >> (7 - x % 8)) & 1;
            line[x] = clear ? 0 : (line[x] | 0xFF000000u);
        }
    }
    return image;
}

} // namespace

QImage decodeBmp(const QByteArray& file)
{
    const Fields all(file.constData(), file.size());
    if (!all.has(0, kFileHeaderSize + 4) || file.at(0) != 'B' || file.at(1) != 'M')
        fail(QCoreApplication::translate("BitmapDecoder", "This is not a BMP file."));
    const Fields dib = tail(all, kFileHeaderSize);
    // The pixels begin at the file's own offset, when that lies past the header.
    const qint64 offset = all.u32(10);
    const qint64 headerEnd = kFileHeaderSize + dib.u32(0);
    const qint64 pixelStart = offset >= headerEnd && offset < file.size() ? offset - kFileHeaderSize : 0;
    const DibInfo info = readDibInfo(dib, pixelStart, false);
    return decodePixels(info, tail(dib, pixelStart ? pixelStart : info.tableEnd));
}

QImage decodeBareDib(QByteArrayView header, QByteArrayView pixels, bool alphaByte)
{
    const DibInfo info = readDibInfo(Fields(header.data(), header.size()), 0, alphaByte);
    return decodePixels(info, Fields(pixels.data(), pixels.size()));
}

QList<IconImage> decodeIco(const QByteArray& file)
{
    const Fields all(file.constData(), file.size());
    if (!all.has(0, 6) || all.u16(0) != 0 || (all.u16(2) != 1 && all.u16(2) != 2) || all.u16(4) == 0)
        fail(QCoreApplication::translate("BitmapDecoder", "This is not an icon file."));
    const int count = all.u16(4);
    if (!all.has(6, 16 * qint64(count)))
        fail(QCoreApplication::translate("BitmapDecoder", "The icon directory is truncated."));
    QList<IconImage> images;
    qint64 imagePixels = 0;
    QString firstError;
    for (int i = 0; i < count; ++i) {
        const qint64 entry = 6 + 16 * qint64(i);
        const qint64 offset = all.u32(entry + 12);
        // Some writers get the size wrong: an image may run to the end of the file.
        const qint64 size = std::min<qint64>(all.u32(entry + 8), file.size() - offset);
        IconImage icon;
        try {
            if (offset < 6 + 16 * qint64(count) || offset >= file.size())
                fail(QCoreApplication::translate("BitmapDecoder", "An icon image lies outside the file."));
            const QByteArray bytes = QByteArray::fromRawData(file.constData() + offset, qsizetype(size));
            // The file's bytes from the image on, for a length too short for the picture.
            const QByteArray rest = QByteArray::fromRawData(file.constData() + offset, file.size() - offset);
            if (rest.startsWith("\x89PNG\r\n\x1a\n")) {
                icon.image = QImage::fromData(bytes, "PNG");
                if (icon.image.isNull())
                    icon.image = QImage::fromData(rest, "PNG");
                icon.image = icon.image.convertToFormat(QImage::Format_ARGB32);
                if (icon.image.isNull())
                    fail(QCoreApplication::translate("BitmapDecoder", "An icon image is a damaged PNG picture."));
            } else {
                icon.image = decodeIconDib(Fields(bytes.constData(), bytes.size()), Fields(rest.constData(), rest.size()),
                                           icon.bitCount);
            }
        } catch (const BitmapError& e) {
            if (firstError.isEmpty())
                firstError = e.message();
            continue;
        }
        imagePixels += qint64(icon.image.width()) * icon.image.height();
        if (imagePixels > kMaxPicturePixels)
            fail(QCoreApplication::translate("BitmapDecoder", "The icon's images are too large together."));
        images << icon;
    }
    if (images.isEmpty())
        fail(firstError);
    return images;
}
