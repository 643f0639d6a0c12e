/*
 * Tests the 24-bit BMP writer and the conversion of BMP files to JPEG. Inputs come from the writer
 * itself, from a builder that lays out BMP bytes in the ways other programs do, or from the shared
 * corpora. Each JPEG made is decoded again and compared with the source picture within a small
 * tolerance, and for the finest level its markers and tables are checked as well. The failure
 * tests damage one property of a good file at a time and check that an older output file survives
 * and that the error names the file concerned.
 */
#include "formats/bmp_writer.h"
#include "formats/image_convert.h"
#include "formats/little_endian.h"
#include "jpeg_decode.h"
#include "support/temp_program_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A picture with gradients, hard edges and fine detail, so that a swapped
// channel, a flipped row order or a lost padding byte shows.
QImage testPicture(int width, int height)
{
    // Red grows with x, green with y, and blue alternates between 200 and 40 like a chessboard.
    // qMax keeps a picture one pixel wide or high from dividing by zero.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 255) / qMax(1, width - 1), (y * 255) / qMax(1, height - 1), (x + y) % 2 ? 200 : 40));
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 3, height / 4, Qt::red);
    painter.fillRect(width / 2, height / 2, width / 3, height / 3, QColor(0, 0, 255));
    return image;
}

QByteArray u16(int v)
{
    QByteArray b;
    LittleEndian::append16(b, quint16(v));
    return b;
}

// Takes a wider type so that negative values can be passed: -9 is stored as its two's complement,
// F7 FF FF FF.
QByteArray u32(qint64 v)
{
    QByteArray b;
    LittleEndian::append32(b, quint32(v));
    return b;
}

// A 24-bit BMP as other programs write them: any header size, rows top-down or
// bottom-up, a gap (a palette, say) between the headers and the pixels, and
// optionally without the padding of the last row in the file.
struct BmpLayout {
    // At least 40, because makeBmp writes the 40 standard bytes itself and only fills up the rest.
    int headerSize = 40;
    bool topDown = false;
    int gap = 0;
    // Makes a difference only when width * 3 is not a multiple of 4.
    bool lastRowUnpadded = false;
};

QByteArray makeBmp(const QImage& image, const BmpLayout& layout)
{
    const int width = image.width();
    const int height = image.height();
    // Rows are padded to a multiple of 4 bytes: 19 pixels take 57 bytes and are stored in 60.
    const int stride = (width * 3 + 3) & ~3;
    QByteArray pixels;
    for (int i = 0; i < height; ++i) {
        // File row i is picture row i when top-down; otherwise the last picture row comes first.
        const int y = layout.topDown ? i : height - 1 - i;
        QByteArray row(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const QRgb p = image.pixel(x, y);
            row[3 * x] = char(qBlue(p));
            row[3 * x + 1] = char(qGreen(p));
            row[3 * x + 2] = char(qRed(p));
        }
        // The last row in the file loses its padding, whichever picture row that is. The size
        // fields below are taken from the shortened data, so they agree with it.
        if (layout.lastRowUnpadded && i == height - 1)
            row.truncate(width * 3);
        pixels += row;
    }
    // The fields in order are header size, width, height, planes, bits per pixel, compression,
    // image size, two resolutions and two colour counts. A negative height marks rows stored
    // top-down.
    QByteArray info = u32(layout.headerSize) + u32(width) + u32(layout.topDown ? -height : height) + u16(1) + u16(24)
        + u32(0) + u32(pixels.size()) + u32(2835) + u32(2835) + u32(0) + u32(0);
    // Larger headers are filled with zeros: 124 bytes means 84 after the 40 written above.
    info += QByteArray(layout.headerSize - info.size(), '\0');
    // The file header takes 14 bytes, so a 108-byte header with a gap of 1024 puts the pixels at
    // 1146.
    const int offset = 14 + layout.headerSize + layout.gap;
    // The gap is filled with a non-zero byte, so a reader that ignores the pixel offset gets wrong
    // colours instead of black.
    return QByteArray("BM") + u32(offset + pixels.size()) + u32(0) + u32(offset) + info + QByteArray(layout.gap, '\x55')
        + pixels;
}

// Each test gets a temporary folder of its own, removed with its contents when the test ends.
class ImageConvert : public ::testing::Test {
protected:
    QString file(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ImageConvert, BmpWriterLaysOutBottomUpPaddedRows)
{
    QImage image(3, 2, QImage::Format_RGB32);
    // The channel values run from 1 to 18 without repeating, so every byte in the file tells which
    // pixel and channel it came from.
    image.setPixel(0, 0, qRgb(1, 2, 3));
    image.setPixel(1, 0, qRgb(4, 5, 6));
    image.setPixel(2, 0, qRgb(7, 8, 9));
    image.setPixel(0, 1, qRgb(10, 11, 12));
    image.setPixel(1, 1, qRgb(13, 14, 15));
    image.setPixel(2, 1, qRgb(16, 17, 18));
    ASSERT_TRUE(WriteBmp24(image, file("a.bmp")));
    const QByteArray bytes = readAll(file("a.bmp"));

    const QByteArray pixels = QByteArray::fromHex("0c0b0a 0f0e0d 121110 000000"  // bottom row first, padded to 12
                                                  "030201 060504 090807 000000");
    // 14 + 40 bytes of headers, then two rows of 12.
    ASSERT_EQ(bytes.size(), 54 + 24);
    EXPECT_EQ(bytes.left(2), "BM");
    EXPECT_EQ(bytes.mid(2, 4), u32(78));
    EXPECT_EQ(bytes.mid(10, 4), u32(54));
    EXPECT_EQ(bytes.mid(14, 4), u32(40));
    EXPECT_EQ(bytes.mid(18, 8), u32(3) + u32(2)); // positive height: bottom-up
    EXPECT_EQ(bytes.mid(26, 4), u16(1) + u16(24));
    EXPECT_EQ(bytes.mid(30, 8), u32(0) + u32(24)); // no compression, image size
    EXPECT_EQ(bytes.mid(54), pixels);

    // Other pixel formats are written the same way; alpha is dropped.
    QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_TRUE(WriteBmp24(argb, file("b.bmp")));
    EXPECT_EQ(readAll(file("b.bmp")).mid(54), pixels);
}

TEST_F(ImageConvert, BmpWriterFailureKeepsTheOlderFile)
{
    writeFile(file("old.bmp"), "older contents");
    QString error;
    // A null image is refused, and the file already at that path has to stay as it is.
    EXPECT_FALSE(WriteBmp24(QImage(), file("old.bmp"), &error));
    // old.bmp is a file, so nothing can be created beneath it.
    EXPECT_FALSE(WriteBmp24(testPicture(5, 5), file("old.bmp/inside.bmp"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("inside.bmp"))) << error.toStdString();
    EXPECT_EQ(readAll(file("old.bmp")), "older contents");
}

TEST_F(ImageConvert, FinestLevelWritesBaselineJfifWithAllOnesTables)
{
    const QImage picture = testPicture(37, 21); // odd width: padded rows, partial 8 x 8 blocks
    ASSERT_TRUE(WriteBmp24(picture, file("card.bmp")));
    ASSERT_TRUE(ConvertBmpToJpeg(file("card.bmp"), file("card.jpg"), kFinestJpegQuality));
    const QByteArray jpeg = readAll(file("card.jpg"));

    const std::vector<int> markers = jpegMarkers(jpeg);
    ASSERT_GE(markers.size(), 4u);
    EXPECT_EQ(markers[0], 0xD8);
    EXPECT_EQ(markers[1], 0xE0); // APP0 directly after SOI
    // The identifier follows two 2-byte markers and a 2-byte length. Its length is given
    // explicitly because the closing zero byte belongs to it.
    EXPECT_EQ(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));
    EXPECT_EQ(markers.back(), 0xD9);
    EXPECT_NE(std::find(markers.begin(), markers.end(), 0xC0), markers.end()) << "no baseline frame header";
    for (int m : markers) {
        // 0xC4 introduces Huffman tables and lies among the frame markers by number only, so it is
        // let through.
        EXPECT_FALSE(m >= 0xC1 && m <= 0xCF && m != 0xC4) << "non-baseline frame or arithmetic coding " << m;
        // 0xDD sets a restart interval, and 0xD0 to 0xD7 are the restarts themselves.
        EXPECT_FALSE(m == 0xDD || (m >= 0xD0 && m <= 0xD7)) << "restart marker " << m;
    }
    EXPECT_EQ(std::count(markers.begin(), markers.end(), 0xDA), 1) << "one interleaved scan";

    const DecodedJpeg decoded = DecodedJpeg::decode(jpeg);
    ASSERT_TRUE(decoded.ok) << decoded.error.toStdString();
    EXPECT_TRUE(decoded.jfif);
    EXPECT_EQ(decoded.jfifMajor, 1);
    EXPECT_EQ(decoded.jfifMinor, 1);
    // Unit 0 means that the two densities give only a pixel aspect ratio, here 1:1.
    EXPECT_EQ(decoded.densityUnit, 0);
    EXPECT_EQ(decoded.xDensity, 1);
    EXPECT_EQ(decoded.yDensity, 1);
    EXPECT_FALSE(decoded.progressive);
    EXPECT_FALSE(decoded.arithmetic);
    ASSERT_EQ(decoded.components, 3);
    // Sampling of 1 x 1 for all three components means the colour is stored at full resolution.
    // Brightness uses table 0 and both colour components share table 1.
    for (int c = 0; c < 3; ++c) {
        const auto& info = decoded.componentInfo[size_t(c)];
        EXPECT_EQ(info.id, c + 1);
        EXPECT_EQ(info.h, 1);
        EXPECT_EQ(info.v, 1);
        EXPECT_EQ(info.table, c == 0 ? 0 : 1);
    }
    for (const auto& table : decoded.tables) {
        ASSERT_EQ(table.size(), 64u);
        EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](int v) { return v == 1; }));
    }
    const PixelDifference diff = compareImages(decoded.image, picture);
    // Even with all steps at 1, rounding in the colour conversion and the transform moves values a
    // little, so an exact match cannot be asked for.
    EXPECT_LE(diff.max, 6);
    EXPECT_LT(diff.mean, 1.5);
}

TEST_F(ImageConvert, ReadsBmpLayoutsOfOtherPrograms)
{
    // 19 pixels leave three padding bytes in each row, so the unpadded layouts really are shorter.
    const QImage picture = testPicture(19, 13);
    const BmpLayout layouts[] = {
        {40, false, 0, false},  {40, true, 0, false},  {124, false, 0, false}, {108, true, 1024, false},
        {56, false, 12, false}, {40, false, 0, true},  {40, true, 0, true},
    };
    for (const BmpLayout& layout : layouts) {
        SCOPED_TRACE(testing::Message() << "header " << layout.headerSize << (layout.topDown ? " top-down" : " bottom-up")
                                        << " gap " << layout.gap << (layout.lastRowUnpadded ? " unpadded" : ""));
        writeFile(file("in.bmp"), makeBmp(picture, layout));
        ASSERT_TRUE(ConvertBmpToJpeg(file("in.bmp"), file("out.jpg"), kFinestJpegQuality));
        const DecodedJpeg decoded = DecodedJpeg::decode(readAll(file("out.jpg")));
        ASSERT_TRUE(decoded.ok) << decoded.error.toStdString();
        const PixelDifference diff = compareImages(decoded.image, picture);
        EXPECT_LE(diff.max, 6);
        EXPECT_LT(diff.mean, 1.5);
    }
}

TEST_F(ImageConvert, LargePictureSpanningManyRowBlocks)
{
    // Rows wider than the reader's block budget and more rows than one block.
    const QImage picture = testPicture(4000, 70);
    writeFile(file("wide.bmp"), makeBmp(picture, {40, false, 0, false}));
    ASSERT_TRUE(ConvertBmpToJpeg(file("wide.bmp"), file("wide.jpg"), kFinestJpegQuality));
    const DecodedJpeg decoded = DecodedJpeg::decode(readAll(file("wide.jpg")));
    ASSERT_TRUE(decoded.ok);
    EXPECT_LT(compareImages(decoded.image, picture).mean, 1.5);
}

TEST_F(ImageConvert, LowerLevelsQuantizeCoarser)
{
    const QImage picture = testPicture(64, 48);
    ASSERT_TRUE(WriteBmp24(picture, file("p.bmp")));
    ASSERT_TRUE(ConvertBmpToJpeg(file("p.bmp"), file("fine.jpg"), 9));
    ASSERT_TRUE(ConvertBmpToJpeg(file("p.bmp"), file("coarse.jpg"), 0));
    ASSERT_TRUE(ConvertBmpToJpeg(file("p.bmp"), file("mid.jpg"), 7));
    const DecodedJpeg coarse = DecodedJpeg::decode(readAll(file("coarse.jpg")));
    const DecodedJpeg mid = DecodedJpeg::decode(readAll(file("mid.jpg")));
    ASSERT_TRUE(coarse.ok && mid.ok);
    // The first entry of a table is the step for a block's average; a larger step means coarser
    // colours and, as checked below, a smaller file.
    EXPECT_GT(coarse.tables[0][0], mid.tables[0][0]);
    EXPECT_GT(mid.tables[0][0], 1);
    EXPECT_LT(readAll(file("coarse.jpg")).size(), readAll(file("mid.jpg")).size());
    EXPECT_LT(readAll(file("mid.jpg")).size(), readAll(file("fine.jpg")).size());
    EXPECT_EQ(coarse.componentInfo.size(), 3u);

    // Levels run from 0 to 9, so -1 and 10 are the nearest values outside on either side.
    for (int level : {-1, 10, 100}) {
        QString error;
        EXPECT_FALSE(ConvertBmpToJpeg(file("p.bmp"), file("bad.jpg"), level, &error)) << level;
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(file("bad.jpg")));
}

TEST_F(ImageConvert, RefusesWhatIsNotAnUncompressed24BitBmpAndKeepsTheOlderJpeg)
{
    const QByteArray good = makeBmp(testPicture(9, 7), {});
    // Overwrites bytes of a good file in place, so each case differs from it in a single field.
    // Offsets count from the start of the file: 10 pixel offset, 14 header size, 18 width, 22
    // height, 26 planes, 28 bits, 30 compression.
    auto patched = [&](int at, const QByteArray& bytes) {
        QByteArray b = good;
        b.replace(at, bytes.size(), bytes);
        return b;
    };
    struct Case {
        const char* name;
        QByteArray data;
    };
    // Some values sit at limits. 40 missing bytes are more than a whole 28-byte row, not just the
    // padding that may be absent. The most negative height has no positive counterpart in 32 bits.
    // 70000 exceeds the 65535 a JPEG can state, while 60000 fits but needs 180000 bytes a row. The
    // last offset overflows a signed 32-bit integer once the 196 pixel bytes are added.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"not a BMP", QByteArray("GIF89a") + QByteArray(100, 'x')},
        {"header cut short", good.left(30)},
        {"pixels cut short", good.left(good.size() - 40)},
        {"32 bits", patched(28, u16(32))},
        {"8 bits", patched(28, u16(8))},
        {"RLE compression", patched(30, u32(1))},
        {"bit fields", patched(30, u32(3))},
        {"two planes", patched(26, u16(2))},
        {"core header", patched(14, u32(12))},
        {"unknown header size", patched(14, u32(41))},
        {"zero width", patched(18, u32(0))},
        {"negative width", patched(18, u32(-9))},
        {"zero height", patched(22, u32(0))},
        {"most negative height", patched(22, u32(qint64(INT_MIN)))},
        {"too wide for JPEG", patched(18, u32(70000))},
        {"huge but short", patched(18, u32(60000)) },
        {"pixels inside the header", patched(10, u32(20))},
        {"pixels beyond the end", patched(10, u32(0x7FFFFFF0))},
    };
    writeFile(file("keep.jpg"), "older picture");
    for (const Case& c : cases) {
        writeFile(file("bad.bmp"), c.data);
        QString error;
        EXPECT_FALSE(ConvertBmpToJpeg(file("bad.bmp"), file("keep.jpg"), 9, &error)) << c.name;
        // The message must name the input, not the output, in the platform's own path style.
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(file("bad.bmp")))) << c.name << ": " << error.toStdString();
    }
    EXPECT_FALSE(ConvertBmpToJpeg(file("missing.bmp"), file("keep.jpg"), 9));
    EXPECT_EQ(readAll(file("keep.jpg")), "older picture");
    // The two are bad.bmp and keep.jpg; a leftover from any failed conversion would be a third.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file left behind";
}

TEST_F(ImageConvert, OutputThatCannotBeCreatedFails)
{
    // The input is good, so the failures below can only come from the output path.
    ASSERT_TRUE(WriteBmp24(testPicture(8, 8), file("p.bmp")));
    QString error;
    // A path through a file: not even root can create it.
    EXPECT_FALSE(ConvertBmpToJpeg(file("p.bmp"), file("p.bmp/x.jpg"), 9, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("x.jpg"))) << error.toStdString();
    // Here the output name is already taken by a folder.
    QDir().mkpath(file("folder.jpg"));
    EXPECT_FALSE(ConvertBmpToJpeg(file("p.bmp"), file("folder.jpg"), 9));
}

TEST(ImageConvertCorpus, RealBmpFiles)
{
    const QString corpora = corporaDir();
    if (corpora.isEmpty())
        GTEST_SKIP() << "shared corpora absent";
    const QString suite = corpora + QStringLiteral("/bmp/bmpsuite-2.8/");
    QTemporaryDir dir;
    int converted = 0;
    QDirIterator it(suite, {QStringLiteral("*.bmp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(suite).relativeFilePath(path);
        SCOPED_TRACE(relative.toStdString());
        const QByteArray bytes = readAll(path);
        // The size is tested first so that the fields are read only from files long enough to hold
        // them. Plain means 24 bits, no compression and a header of at least 40 bytes.
        const bool plain24 = bytes.size() >= 54 && LittleEndian::read16(bytes.constData() + 28) == 24
            && LittleEndian::read32(bytes.constData() + 30) == 0 && LittleEndian::read32(bytes.constData() + 14) >= 40;
        const QString out = dir.filePath(QStringLiteral("out.jpg"));
        // Without this, the picture of the previous file could pass for the output of this one.
        QFile::remove(out);
        const bool ok = ConvertBmpToJpeg(path, out, kFinestJpegQuality);
        // Files in this folder must be refused even when their header fields look plain.
        if (relative.startsWith(QLatin1String("b/"))) {
            EXPECT_FALSE(ok) << "a bad file was accepted";
            continue;
        }
        // Elsewhere the converter has to accept exactly the plain files, so a wrong refusal fails
        // as well as a wrong acceptance.
        EXPECT_EQ(ok, plain24);
        if (!ok)
            continue;
        ++converted;
        const DecodedJpeg decoded = DecodedJpeg::decode(readAll(out));
        ASSERT_TRUE(decoded.ok) << decoded.error.toStdString();
        // Qt's own BMP reader supplies the expected pixels, independently of the converter.
        const QImage reference(path);
        ASSERT_FALSE(reference.isNull());
        EXPECT_LE(compareImages(decoded.image, reference).max, 8);
    }
    // Keeps the test from passing when the folder is missing or holds nothing that can be
    // converted.
    EXPECT_GE(converted, 4); // rgb24, rgb24pal, rgb24largepal, the ICC profile variants
}
