/*
 * Checks that pictures can be turned into Windows bitmap bytes at the right depth, and that a
 * file's depth is read correctly. The helpers build small pictures and bitmaps in memory; depths
 * are then read through a temporary file, because the function under test takes a file name.
 * Colours are checked separately, by decoding the bytes with Qt's own BMP reader, so a mistake in
 * the encoder isn't hidden by a matching one in a project reader.
 */
#include "formats/bitmap_file.h"
#include "formats/picture_reader.h"
#include "support/bmp_layout.h"
#include "system/file_error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns the full path. The QFile closes as it goes out of scope, so the bytes are flushed before
// a caller opens the path. The check is an EXPECT because gtest's ASSERT macros need a function
// returning void.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString fileName = dir.filePath(name);
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
    file.write(bytes);
    return fileName;
}

// Bits per pixel of a Windows bitmap file's bytes.
int bitsOf(const QByteArray& bmp)
{
    QTemporaryDir dir;
    return bitmapFileBitsPerPixel(writeFile(dir, QStringLiteral("b.bmp"), bmp));
}

// One common format lets whole images be compared with ==, which also compares formats.
QImage decoded(const QByteArray& bmp)
{
    return QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32);
}

// An 8-bit bitmap of four colours, which Qt alone would write with 4 bits.
QByteArray fourColourEightBitBmp()
{
    BmpLayout layout;
    layout.width = 4;
    layout.height = 2;
    layout.bitCount = 8;
    layout.palette = { qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255) };
    // The explicit length is needed because the data starts with a zero byte. Rows of four bytes
    // need no padding, and the bottom row comes first: the top row reads 3 2 1 0.
    layout.pixels = QByteArray("\x00\x01\x02\x03\x03\x02\x01\x00", 8);
    return bmpFile(layout);
}

QImage gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, 90));
    return image;
}

} // namespace

TEST(BitmapFile, BitsPerPixelFromEitherHeaderAndZeroForOtherFiles)
{
    QTemporaryDir dir;
    BmpLayout os2;
    os2.headerSize = 12;
    os2.bitCount = 8;
    os2.palette = { qRgb(0, 0, 0), qRgb(255, 255, 255) };
    os2.pixels = QByteArray(4, '\1');
    EXPECT_EQ(bitmapFileBitsPerPixel(writeFile(dir, QStringLiteral("os2.bmp"), bmpFile(os2))), 8);
    BmpLayout windows;
    windows.pixels = QByteArray(8, '\x40');
    EXPECT_EQ(bitmapFileBitsPerPixel(writeFile(dir, QStringLiteral("win.bmp"), bmpFile(windows))), 24);
    EXPECT_EQ(bitmapFileBitsPerPixel(writeFile(dir, QStringLiteral("short.bmp"), "BM\0\0")), 0);
    // The content decides, not the .bmp name.
    EXPECT_EQ(bitmapFileBitsPerPixel(writeFile(dir, QStringLiteral("png.bmp"), "\x89PNG\r\n\x1a\n and more bytes")), 0);
    EXPECT_EQ(bitmapFileBitsPerPixel(dir.filePath(QStringLiteral("missing.bmp"))), 0);
}

TEST(BitmapFile, EncodesInThePicturesOwnFormat)
{
    const QImage eightBit = QImage::fromData(fourColourEightBitBmp(), "BMP");
    ASSERT_EQ(eightBit.format(), QImage::Format_Indexed8);
    QImage argb = gradient(5, 3).convertToFormat(QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(10, 20, 30, 0)); // the alpha goes, the colour stays
    QImage mono(9, 2, QImage::Format_Mono);
    mono.fill(1);
    struct Case {
        const char* name;
        QImage picture;
        // Depth of the file the picture came from, or 0 when there is none to keep.
        int sourceBits;
        int bits;
    };
    // The 5 x 3 gradients hold at most 15 colours yet expect 24 bits: a true-colour picture isn't
    // reduced to a palette. The same indexed picture appears twice, so only the source depth
    // decides between 8 and 4 bits.
    const Case cases[] = {
        { "RGB32", gradient(5, 3), 0, 24 },
        { "ARGB32", argb, 0, 24 },
        { "an 8-bit file of few colours stays 8-bit", eightBit, 8, 8 },
        { "few colours from elsewhere take 4 bits", eightBit, 0, 4 },
        { "monochrome", mono, 0, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bmp = encodeBitmapFile(c.picture, c.sourceBits);
        ASSERT_TRUE(bmp.startsWith("BM"));
        EXPECT_EQ(bitsOf(bmp), c.bits);
        const QImage back = decoded(bmp);
        // Must stop here on a mismatch, since the loop below uses these bounds to read the source
        // picture too.
        ASSERT_EQ(back.size(), c.picture.size());
        // The mask leaves out alpha: the pixel set to alpha 0 comes back opaque, with 10, 20, 30
        // unchanged.
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x)
                ASSERT_EQ(back.pixel(x, y) & 0xFFFFFF, c.picture.pixel(x, y) & 0xFFFFFF) << x << "," << y;
    }
}

TEST(BitmapFile, ConvertsAPictureFileOfAnyKindAndNamesAFileItCannotUse)
{
    QTemporaryDir dir;
    const QString eight = writeFile(dir, QStringLiteral("eight.BMP"), fourColourEightBitBmp());
    const QByteArray fromBitmap = convertPictureFileToBitmap(eight);
    EXPECT_EQ(bitsOf(fromBitmap), 8);
    EXPECT_EQ(decoded(fromBitmap), decoded(fourColourEightBitBmp()));

    const QString jpeg = dir.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(gradient(40, 30).save(jpeg, "JPEG", 90));
    const QByteArray fromJpeg = convertPictureFileToBitmap(jpeg);
    EXPECT_EQ(bitsOf(fromJpeg), 24);
    // JPEG is lossy, so the reference is the saved file read again, not the gradient itself.
    EXPECT_EQ(decoded(fromJpeg), ReadPictureFile(jpeg).convertToFormat(QImage::Format_RGB32));

    // One file fails by its name, the other only once its content is read.
    const QString letter = writeFile(dir, QStringLiteral("letter.docx"), "not a picture");
    const QString broken = writeFile(dir, QStringLiteral("broken.png"), "not a png");
    for (const QString& fileName : { letter, broken }) {
        SCOPED_TRACE(fileName.toStdString());
        // Caught by hand because EXPECT_THROW checks just the type, and the message must name the
        // file.
        try {
            convertPictureFileToBitmap(fileName);
            ADD_FAILURE() << "no error";
        } catch (const FileError& error) {
            EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(fileName))) << error.message().toStdString();
        }
    }
    EXPECT_THROW(requirePictureKind(letter), FileError);
    EXPECT_NO_THROW(requirePictureKind(broken)); // the name is of a picture kind
}
