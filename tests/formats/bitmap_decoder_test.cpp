#include "formats/bitmap_decoder.h"
#include "formats/little_endian.h"
#include "support/bmp_layout.h"

#include <QBuffer>
#include <QRandomGenerator>

#include <sys/resource.h>

#include <gtest/gtest.h>

namespace {

// An RLE8 bitmap of the given size whose colour table is a ramp of reds.
BmpLayout rle8(int width, int height, int colours, const QByteArray& data)
{
    BmpLayout s;
    s.bitCount = 8;
    s.compression = 1;
    s.width = width;
    s.height = height;
    for (int i = 0; i < colours; ++i)
        s.palette << qRgb(255 * (i + 1) / colours, 0, 0);
    s.pixels = data;
    return s;
}

QString decodeError(const QByteArray& file)
{
    try {
        const QImage image = decodeBmp(file);
        return QStringLiteral("decoded %1 x %2").arg(image.width()).arg(image.height());
    } catch (const BitmapError& e) {
        return e.message();
    }
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// ---- An icon file builder ----------------------------------------------------

struct IconEntry {
    QByteArray data; // a DIB (header, table, colours, AND mask) or a PNG file
    int directoryWidth;
    int directoryHeight;
};

QByteArray icoFile(const QList<IconEntry>& entries)
{
    QByteArray out;
    LittleEndian::append16(out, 0), LittleEndian::append16(out, 1), LittleEndian::append16(out, quint16(entries.size()));
    quint32 offset = 6 + 16 * quint32(entries.size());
    for (const IconEntry& e : entries) {
        out += char(e.directoryWidth), out += char(e.directoryHeight), out += char(0), out += char(0);
        LittleEndian::append16(out, 1), LittleEndian::append16(out, 32);
        LittleEndian::append32(out, quint32(e.data.size())), LittleEndian::append32(out, offset);
        offset += quint32(e.data.size());
    }
    for (const IconEntry& e : entries)
        out += e.data;
    return out;
}

// An icon image as a DIB: the BMP builder's DIB without the file header, its
// height doubled for the AND mask, which follows the colours (rows bottom-up).
QByteArray iconDib(BmpLayout layout, const QList<QByteArray>& maskRows)
{
    const int rows = layout.height;
    layout.height = rows * 2;
    QByteArray dib = bmpFile(layout).mid(14);
    for (int y = rows - 1; y >= 0; --y)
        dib += maskRows[y] + QByteArray(4 - maskRows[y].size(), '\0');
    return dib;
}

} // namespace

// ---- Colour masks and headers --------------------------------------------------

TEST(BitmapDecoder, MaskedChannelsScaleToEightBitsByTheirOwnWidth)
{
    struct Case {
        const char* name;
        BmpLayout layout;
        QImage::Format format;
        QList<QRgb> expected; // the first row's pixels
    };
    auto layout = [](int header, int bits, quint32 compression, QList<quint32> masks, QList<quint32> pixels) {
        BmpLayout s;
        s.headerSize = header;
        s.bitCount = bits;
        s.compression = compression;
        s.masks = masks;
        s.width = int(pixels.size());
        s.pixels = pixelRow(pixels, bits);
        return s;
    };
    const Case cases[] = {
        { "32-bit 11-11-10", layout(40, 32, 3, { 0xFFE00000, 0x001FFC00, 0x000003FF }, { 0xFFFFFFFF, 0x80000000, 0x000003FF }),
          QImage::Format_RGB32, { qRgb(255, 255, 255), qRgb(128, 0, 0), qRgb(0, 0, 255) } },
        { "16-bit default 5-5-5 reaches 255", layout(40, 16, 0, {}, { 0x7FFF, 0x7C00, 0x0010 }), QImage::Format_RGB32,
          { qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 132) } },
        { "16-bit 5-6-5", layout(40, 16, 3, { 0xF800, 0x07E0, 0x001F }, { 0xFFFF, 0x07E0, 0x0020 }), QImage::Format_RGB32,
          { qRgb(255, 255, 255), qRgb(0, 255, 0), qRgb(0, 4, 0) } },
        { "32-bit 10-10-10-2 with alpha", layout(40, 32, 6, { 0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000 }, { 0xFFFFFFFF, 0x7FF00000 }),
          QImage::Format_ARGB32, { qRgba(255, 255, 255, 255), qRgba(255, 0, 0, 85) } },
        { "16-bit 4-4-4-4 with alpha", layout(40, 16, 6, { 0x0F00, 0x00F0, 0x000F, 0xF000 }, { 0xF0F0, 0x8F00 }),
          QImage::Format_ARGB32, { qRgba(0, 255, 0, 255), qRgba(255, 0, 0, 136) } },
        { "52-byte header holds the masks", layout(52, 16, 3, { 0xF800, 0x07E0, 0x001F }, { 0xF800, 0x001F }),
          QImage::Format_RGB32, { qRgb(255, 0, 0), qRgb(0, 0, 255) } },
        { "56-byte header holds the alpha mask", layout(56, 32, 3, { 0xFF0000, 0xFF00, 0xFF, 0xFF000000 }, { 0x80102030 }),
          QImage::Format_ARGB32, { qRgba(0x10, 0x20, 0x30, 0x80) } },
        { "V5 header", layout(124, 32, 3, { 0xFF, 0xFF00, 0xFF0000, 0 }, { 0x00302010 }), QImage::Format_RGB32,
          { qRgb(0x10, 0x20, 0x30) } },
        { "32-bit without masks ignores the fourth byte", layout(40, 32, 0, {}, { 0x00102030 }), QImage::Format_RGB32,
          { qRgb(0x10, 0x20, 0x30) } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = decodeBmp(bmpFile(c.layout));
        ASSERT_EQ(image.size(), QSize(int(c.expected.size()), 1));
        EXPECT_EQ(image.format(), c.format);
        for (int x = 0; x < c.expected.size(); ++x)
            EXPECT_EQ(image.pixel(x, 0), c.expected[x]) << "x " << x << std::hex << " got " << image.pixel(x, 0);
    }
}

TEST(BitmapDecoder, ReadsEveryHeaderSizeWithItsColourTable)
{
    const QList<QRgb> palette = { qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 128, 0) };
    for (const int header : { 12, 16, 40, 52, 56, 64, 108, 124 }) {
        SCOPED_TRACE(header);
        BmpLayout s;
        s.headerSize = header;
        s.bitCount = 8;
        s.width = 3;
        s.height = 2;
        s.palette = palette;
        if (header == 12 || header == 16)
            s.palette += QList<QRgb>(253, qRgb(9, 9, 9)); // these headers count no colours: the table is full
        s.pixels = QByteArray::fromHex("02000100" "01020000"); // bottom row first
        const QImage image = decodeBmp(bmpFile(s));
        ASSERT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_EQ(image.pixel(0, 0), palette[1]);
        EXPECT_EQ(image.pixel(1, 0), palette[2]);
        EXPECT_EQ(image.pixel(0, 1), palette[2]);
        EXPECT_EQ(image.pixel(2, 1), palette[1]);
    }
    // Top-down rows, 1, 2 and 4 bits per pixel.
    BmpLayout s;
    s.bitCount = 1;
    s.width = 9;
    s.height = -2;
    s.palette = { qRgb(0, 0, 0), qRgb(255, 255, 255) };
    s.pixels = QByteArray::fromHex("80800000" "7F000000");
    QImage image = decodeBmp(bmpFile(s));
    EXPECT_EQ(image.format(), QImage::Format_Mono);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(8, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(0, 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(7, 1), qRgb(255, 255, 255));
    s.bitCount = 2;
    s.width = 4;
    s.height = 1;
    s.palette = { qRgb(0, 0, 0), qRgb(1, 1, 1), qRgb(2, 2, 2), qRgb(3, 3, 3) };
    s.pixels = QByteArray::fromHex("1B000000"); // 0 1 2 3
    image = decodeBmp(bmpFile(s));
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(image.pixel(x, 0), qRgb(x, x, x));
    s.bitCount = 4;
    s.pixels = QByteArray::fromHex("3210" "0000");
    image = decodeBmp(bmpFile(s));
    EXPECT_EQ(image.pixel(0, 0), qRgb(3, 3, 3));
    EXPECT_EQ(image.pixel(3, 0), qRgb(0, 0, 0));
}

TEST(BitmapDecoder, PixelsStartAtTheFilesOwnOffset)
{
    // An OS/2 file whose colour table is shorter than its depth: the pixels follow it.
    BmpLayout os2;
    os2.headerSize = 12;
    os2.bitCount = 8;
    os2.width = 2;
    os2.palette = { qRgb(10, 20, 30), qRgb(200, 100, 0) };
    os2.pixels = QByteArray::fromHex("01000000");
    QImage image = decodeBmp(bmpFile(os2));
    EXPECT_EQ(image.pixel(0, 0), qRgb(200, 100, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(10, 20, 30));

    // Bytes between the table and the pixels are skipped.
    BmpLayout gap;
    gap.width = 1;
    gap.gap = 10;
    gap.pixels = QByteArray::fromHex("30201000");
    EXPECT_EQ(decodeBmp(bmpFile(gap)).pixel(0, 0), qRgb(0x10, 0x20, 0x30));

    // An offset inside the header cannot be right: the pixels follow the table.
    gap.gap = 0;
    gap.offset = 20;
    EXPECT_EQ(decodeBmp(bmpFile(gap)).pixel(0, 0), qRgb(0x10, 0x20, 0x30));
}

TEST(BitmapDecoder, RleRunsLiteralsDeltasAndEarlyEnds)
{
    // Bottom row: 2 x index 1, literal 3 4 2, EOL; middle row: skip 4 right and 1 up;
    // top row from x 4: 2 x index 3, then the end of the bitmap.
    BmpLayout s = rle8(6, 3, 5, QByteArray::fromHex("0201" "0003030402 00" "0000" "00020401" "0203" "0001"));
    QImage image = decodeBmp(bmpFile(s));
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    const QList<int> bottom = { 1, 1, 3, 4, 2, 0 }, top = { 0, 0, 0, 0, 3, 3 };
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(image.pixelIndex(x, 2), bottom[x]) << x;
        EXPECT_EQ(image.pixelIndex(x, 1), 0) << x; // skipped rows keep index 0
        EXPECT_EQ(image.pixelIndex(x, 0), top[x]) << x;
    }

    s.bitCount = 4;
    s.compression = 2;
    s.height = 1;
    // 3 pixels alternating 1 and 2, literal of 3 nibbles 4 3 1 (padded to a word); the data ends without EOB.
    s.pixels = QByteArray::fromHex("0312" "0003" "4310");
    image = decodeBmp(bmpFile(s));
    const QList<int> row = { 1, 2, 1, 4, 3, 1 };
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(image.pixelIndex(x, 0), row[x]) << x;

    // Indexes past a short colour table show black.
    s.bitCount = 8;
    s.compression = 1;
    s.pixels = QByteArray::fromHex("06F0" "0001");
    image = decodeBmp(bmpFile(s));
    EXPECT_EQ(image.pixel(5, 0), qRgb(0, 0, 0));
}

TEST(BitmapDecoder, RleClaimingMorePixelsThanItsDataCanGiveIsRefusedBeforeTakingMemory)
{
    // About a kilobyte of runs claiming 16000 x 16000 pixels (256 MB at one
    // byte a pixel): two bytes give at most 255 pixels, so the claim cannot
    // come from the data.
    QByteArray runs;
    for (int i = 0; i < 256; ++i)
        runs += QByteArray::fromHex("0101") + QByteArray::fromHex("0000");
    const BmpLayout hostile = rle8(16000, 16000, 256, runs);
    struct rusage before {};
    getrusage(RUSAGE_SELF, &before);
    const QString error = decodeError(bmpFile(hostile));
    struct rusage after {};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_TRUE(error.contains(QLatin1String("too large for its"))) << error.toStdString();
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32 * 1024) << "kilobytes of peak memory taken";

    // Runs of 255 pixels, two bytes each, with an end of line per row: the
    // densest real RLE, which the limit must let through.
    QByteArray dense;
    for (int row = 0; row < 40; ++row)
        dense += QByteArray::fromHex("FF01FF01FF01FF01") + QByteArray::fromHex("0000");
    const QImage image = decodeBmp(bmpFile(rle8(4 * 255, 40, 2, dense)));
    EXPECT_EQ(image.size(), QSize(1020, 40));
    EXPECT_EQ(image.pixelIndex(1019, 39), 1);
}

// ---- Refusals -----------------------------------------------------------------

TEST(BitmapDecoder, DamagedOrUnsupportedFilesAreRefusedWithAReason)
{
    BmpLayout good;
    good.width = 2;
    good.pixels = QByteArray::fromHex("0000FF00FF000000");
    ASSERT_EQ(decodeBmp(bmpFile(good)).pixel(0, 0), qRgb(255, 0, 0));
    auto with = [&](auto change) {
        BmpLayout s = good;
        change(s);
        return bmpFile(s);
    };
    const struct {
        const char* name;
        QByteArray file;
        const char* reason;
    } cases[] = {
        { "not a bitmap", "GIF89a and more bytes than a header", "not a BMP" },
        { "header cut short", bmpFile(good).left(30), "truncated" },
        { "unknown header size", with([](BmpLayout& s) { s.headerSize = 66; }), "header size (66" },
        { "no width", with([](BmpLayout& s) { s.width = 0; }), "no pixels" },
        { "negative width", with([](BmpLayout& s) { s.width = -5; }), "no pixels" },
        { "64 bits", with([](BmpLayout& s) { s.bitCount = 64; }), "depth of 64" },
        { "JPEG inside", with([](BmpLayout& s) { s.compression = 4; }), "JPEG or PNG" },
        { "RLE8 at 24 bits", with([](BmpLayout& s) { s.compression = 1; }), "compression (1)" },
        { "OS/2 Huffman", with([](BmpLayout& s) { s.headerSize = 64; s.bitCount = 1; s.compression = 3; s.palette = { 0, 0 }; }),
          "Huffman" },
        { "pixels cut short", bmpFile(good).chopped(3), "truncated" },
        { "no colour table", with([](BmpLayout& s) { s.bitCount = 8; s.offset = 54; }), "colour table" },
        // 100000 x 100000 pixels from a few bytes: refused before any memory is taken.
        { "pixels far beyond the file", with([](BmpLayout& s) { s.width = 100000; s.height = 100000; }), "truncated" },
        { "beyond the size limit",
          with([](BmpLayout& s) { s.bitCount = 8; s.compression = 1; s.palette = { 0 }; s.width = 100000; s.height = 100000; }),
          "too large" },
    };
    for (const auto& c : cases)
        EXPECT_TRUE(decodeError(c.file).contains(QLatin1String(c.reason))) << c.name << ": " << decodeError(c.file).toStdString();
}

TEST(BitmapDecoder, ScrambledFilesNeverCrash)
{
    const QByteArray original
        = bmpFile(rle8(16, 8, 16, QByteArray::fromHex("1001" "0004 01020304" "0000" "00020203" "0805" "0001")));
    QRandomGenerator random(15);
    for (int round = 0; round < 300; ++round) {
        QByteArray file = original;
        const int changes = 1 + int(random.bounded(6));
        for (int i = 0; i < changes; ++i)
            file[int(random.bounded(file.size()))] = char(random.bounded(256));
        if (round % 5 == 0)
            file.truncate(int(random.bounded(file.size())));
        decodeError(file); // decodes or throws BitmapError; nothing else
    }
}

// ---- Icons ------------------------------------------------------------------

TEST(IconDecoder, ImageHeaderDecidesTheSizeAndTheMaskTheTransparency)
{
    // An 8-bit 4 x 2 image whose directory gives 4 x 4 (counting the mask).
    BmpLayout colours;
    colours.bitCount = 8;
    colours.width = 4;
    colours.height = 2;
    colours.palette = { qRgb(255, 0, 0), qRgb(0, 0, 255) };
    colours.pixels = QByteArray::fromHex("01010101" "00000000"); // bottom row blue, top row red
    const QByteArray dib = iconDib(colours, { QByteArray::fromHex("80"), QByteArray::fromHex("00") });
    const QList<IconImage> icons = decodeIco(icoFile({ { dib, 4, 4 } }));
    ASSERT_EQ(icons.size(), 1);
    const QImage& image = icons[0].image;
    ASSERT_EQ(image.size(), QSize(4, 2));
    EXPECT_EQ(icons[0].bitCount, 8);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(image.pixel(0, 0), 0u); // the mask's set bit: transparent
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(0, 1), qRgb(0, 0, 255));
}

TEST(IconDecoder, ThirtyTwoBitImagesUseTheirAlphaOrElseTheMask)
{
    BmpLayout colours;
    colours.bitCount = 32;
    colours.width = 2;
    colours.height = 1;
    colours.pixels = pixelRow({ 0x80FF0000, 0xFF00FF00 }, 32);
    QList<IconImage> icons = decodeIco(icoFile({ { iconDib(colours, { QByteArray::fromHex("C0") }), 2, 1 } }));
    EXPECT_EQ(icons[0].image.pixel(0, 0), qRgba(255, 0, 0, 0x80)); // alpha wins over the mask
    EXPECT_EQ(icons[0].image.pixel(1, 0), qRgba(0, 255, 0, 255));

    colours.pixels = pixelRow({ 0x00FF0000, 0x0000FF00 }, 32); // no alpha at all
    icons = decodeIco(icoFile({ { iconDib(colours, { QByteArray::fromHex("40") }), 2, 1 } }));
    EXPECT_EQ(icons[0].image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(icons[0].image.pixel(1, 0), 0u);
}

// Some writers state an image length too short for the bitmap: the image's own
// header says what it takes, and the file's bytes give it.
TEST(IconDecoder, ImageLongerThanItsDirectoryLengthIsReadFromTheFile)
{
    BmpLayout colours;
    colours.bitCount = 24;
    colours.width = 2;
    colours.height = 2;
    colours.pixels = QByteArray::fromHex("0000FF" "00FF00" "0000" "FF0000" "000000" "0000"); // bottom row first
    const QByteArray dib = iconDib(colours, { QByteArray::fromHex("40"), QByteArray::fromHex("00") });
    for (const quint32 stated : { 40u, 0u, quint32(dib.size() - 9) }) {
        SCOPED_TRACE(stated);
        QByteArray file = icoFile({ { dib, 2, 2 } });
        LittleEndian::write32(file.data() + 6 + 8, stated);
        const QList<IconImage> icons = decodeIco(file);
        ASSERT_EQ(icons.size(), 1);
        EXPECT_EQ(icons[0].image.pixel(0, 0), qRgb(0, 0, 255));
        EXPECT_EQ(icons[0].image.pixel(1, 0), 0u); // the mask, from past the stated length
        EXPECT_EQ(icons[0].image.pixel(0, 1), qRgb(255, 0, 0));
    }
    // What the file does not hold is still refused.
    QByteArray cut = icoFile({ { dib, 2, 2 } });
    cut.chop(dib.size() - 44);
    EXPECT_THROW(decodeIco(cut), BitmapError);
}

TEST(IconDecoder, PngImagesAndDamagedEntries)
{
    QImage png(3, 5, QImage::Format_ARGB32);
    png.fill(qRgba(0, 0, 255, 255));
    BmpLayout colours;
    colours.width = 1;
    colours.pixels = QByteArray::fromHex("0000FF00");
    const QByteArray dib = iconDib(colours, { QByteArray::fromHex("00") });
    QByteArray file = icoFile({ { QByteArray("broken"), 16, 16 }, { pngBytes(png), 3, 5 }, { dib, 1, 1 } });
    const QList<IconImage> icons = decodeIco(file);
    ASSERT_EQ(icons.size(), 2); // the broken entry is left out
    EXPECT_EQ(icons[0].image.size(), QSize(3, 5));
    EXPECT_EQ(icons[0].image.pixel(2, 4), qRgb(0, 0, 255));
    EXPECT_EQ(icons[1].image.pixel(0, 0), qRgb(255, 0, 0));

    for (const QByteArray& bad : { QByteArray("\0\0\1\0\5\0", 6), QByteArray("\0\0\7\0\1\0", 6), QByteArray("MZ"),
                                   icoFile({ { QByteArray("broken"), 16, 16 } }) }) {
        EXPECT_THROW(decodeIco(bad), BitmapError) << bad.toHex().toStdString();
    }
}
