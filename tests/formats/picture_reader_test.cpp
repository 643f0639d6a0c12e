/*
 * Tests reading pictures by the ending of their name: the kind, the decoded pixels, the errors,
 * and the reduced and partial reads. Helpers build icon, GIF, JPEG, WebP, TIFF and HEIC files in
 * memory with known colours and orientations; the tests write them to a temporary folder, read
 * them back and compare size and colours, with a tolerance for lossy kinds. A corpus of real files
 * is checked against Qt's own reader, or against a reference picture of the suite where Qt is no
 * measure; those tests are skipped when the corpus is absent.
 */
#include "formats/little_endian.h"
#include "formats/picture_reader.h"
#include "support/temp_program_folder.h"
#include "system/file_error.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <libheif/heif.h>

namespace {

// Runs Qt's writer into memory, so that a test can put the bytes under any file name, also one
// whose ending does not match the format.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// An icon file holding the given images as 32-bit BMP entries (BGRA rows bottom-up, empty AND mask).
QByteArray iconFile(const QList<QImage>& images)
{
    QByteArray out;
    auto u16 = [&](int v) { LittleEndian::append16(out, quint16(v)); };
    auto u32 = [&](quint32 v) { LittleEndian::append32(out, v); };
    QList<QByteArray> bodies;
    for (const QImage& source : images) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        QByteArray b;
        auto w32 = [&](quint32 v) { LittleEndian::append32(b, v); };
        auto w16 = [&](quint16 v) { LittleEndian::append16(b, v); };
        // The header takes 40 bytes, the six zeros below included. Its height counts the colour
        // rows and the mask rows together, so a 32-row image says 64.
        w32(40); w32(image.width()); w32(image.height() * 2); w16(1); w16(32);
        for (int i = 0; i < 6; ++i) w32(0);
        // On a little-endian machine an ARGB32 scan line already lies in memory in the order the
        // file needs, so it is copied whole; four-byte pixels need no row padding.
        for (int y = image.height() - 1; y >= 0; --y)
            b.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
        // The mask has one bit per pixel and rows padded to 32 bits: 48 pixels need two words, 8
        // bytes a row. Its zero bits hide nothing, which leaves transparency to the alpha channel.
        const int maskStride = ((image.width() + 31) / 32) * 4;
        b.append(QByteArray(maskStride * image.height(), '\0'));
        bodies << b;
    }
    u16(0); u16(1); u16(int(images.size()));
    // The bodies follow the 6-byte header and the 16-byte directory entries. With two images the
    // first starts at 6 + 32 = 38, and the second where the first ends.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        // Width and height have one byte each; 256 becomes 0, which the icon format reads as 256.
        out += char(images[i].width() & 0xFF);
        out += char(images[i].height() & 0xFF);
        out += char(0); out += char(0);
        u16(1); u16(32); u32(quint32(bodies[i].size())); u32(offset);
        offset += quint32(bodies[i].size());
    }
    for (const QByteArray& b : bodies)
        out += b;
    return out;
}

// Passes only if ReadPictureFile throws a FileError whose message holds the given text, or the
// path when no text is given. A picture that decodes is reported as a failure, and an exception of
// another type leaves the helper and fails the test.
void expectFileError(const QString& path, const QString& mustContain = QString())
{
    try {
        const QImage image = ReadPictureFile(path);
        ADD_FAILURE() << "read " << path.toStdString() << " as " << image.width() << "x" << image.height();
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains(mustContain.isEmpty() ? path : mustContain)) << e.message().toStdString();
    }
}

} // namespace

TEST(PictureKind, ComesFromTheEndOfTheNameInAnyCase)
{
    const struct {
        const char* name;
        PictureKind kind;
    } cases[] = {
        { "a.bmp", PictureKind::Bitmap },   { "A.BMP", PictureKind::Bitmap },      { "a.dib", PictureKind::Bitmap },
        { "photo.Jpg", PictureKind::Jpeg }, { "photo.JPEG", PictureKind::Jpeg },   { "icon.ICO", PictureKind::Icon },
        { "arrow.cur", PictureKind::Icon }, { "clip.wmf", PictureKind::Metafile }, { "clip.EMF", PictureKind::Metafile },
        { "x.png", PictureKind::Png },      { "IMG_1.HEIC", PictureKind::Heif },   { "scan.tif", PictureKind::Tiff },
        { "web.webp", PictureKind::Webp },  { "x.gif", PictureKind::Gif },         { "x.pdf", PictureKind::None },
        { "bmp.txt", PictureKind::None },   { "noending", PictureKind::None },
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureKindOf(c.name), c.kind) << c.name;
}

TEST(ReadPictureFile, BitmapsKeepTheirPixelFormat)
{
    TempProgramFolder folder;
    // A row of five one-byte pixels is padded to eight bytes in the file, so a reader that took
    // rows as five bytes would get the later ones shifted.
    QImage indexed(5, 3, QImage::Format_Indexed8);
    indexed.setColorTable({ qRgb(255, 0, 0), qRgb(0, 0, 255) });
    indexed.fill(1);
    indexed.setPixel(0, 0, 0);
    writeFile(folder.path() + "eight.BMP", encoded(indexed, "BMP"));
    const QImage eight = ReadPictureFile(folder.path() + "eight.BMP");
    EXPECT_EQ(eight.format(), QImage::Format_Indexed8);
    EXPECT_EQ(eight.size(), QSize(5, 3));
    // The mask leaves the alpha byte out, so only the colour is compared.
    EXPECT_EQ(eight.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(eight.pixel(4, 2) & 0xFFFFFF, 0x0000FFu);

    writeBmp(folder.path() + "full.bmp", solidImage(7, 4, QColor(10, 200, 30)));
    const QImage full = ReadPictureFile(folder.path() + "full.bmp");
    EXPECT_EQ(full.size(), QSize(7, 4));
    EXPECT_EQ(full.pixel(6, 3) & 0xFFFFFF, 0x0AC81Eu);
}

TEST(ReadPictureFile, JpegsDecodeUnderEitherEnding)
{
    TempProgramFolder folder;
    QImage source(40, 30, QImage::Format_RGB32);
    source.fill(QColor(200, 40, 40));
    const QByteArray jpeg = encoded(source, "JPEG");
    for (const char* name : { "p.jpg", "p.JPG", "p.jpeg" }) {
        writeFile(folder.path() + name, jpeg);
        const QImage image = ReadPictureFile(folder.path() + name);
        ASSERT_EQ(image.size(), QSize(40, 30)) << name;
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        const QColor c = image.pixelColor(20, 15);
        EXPECT_NEAR(c.red(), 200, 12);
        EXPECT_NEAR(c.green(), 40, 12);
    }
}

TEST(ReadPictureFile, IconsGiveTheirLargestImageOnWhite)
{
    TempProgramFolder folder;
    // The smaller image comes first and has a colour of its own, so taking the first entry instead
    // of the largest shows in the size and as blue.
    QImage small(16, 16, QImage::Format_ARGB32);
    small.fill(QColor(0, 0, 255));
    QImage large(48, 32, QImage::Format_ARGB32);
    large.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 24; ++x)
            large.setPixelColor(x, y, QColor(255, 0, 0));
    writeFile(folder.path() + "two.ico", iconFile({ small, large }));
    const QImage image = ReadPictureFile(folder.path() + "two.ico");
    ASSERT_EQ(image.size(), QSize(48, 32));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(40, 5) & 0xFFFFFF, 0xFFFFFFu); // transparent becomes white
}

TEST(ReadPictureFile, MetafilesAreDrawnOnWhiteAtTheirOwnSize)
{
    TempProgramFolder folder;
    const QByteArray wmf = readAll(QStringLiteral(QC_SOURCE_DIR "/tests/fixtures/metafile/shapes.wmf"));
    writeFile(folder.path() + "clip.WMF", wmf);
    const QImage image = ReadPictureFile(folder.path() + "clip.WMF");
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.size(), QSize(225, 145));
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() / 2) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(ReadPictureFile, FailuresAreFileErrorsNamingTheFile)
{
    TempProgramFolder folder;
    writeFile(folder.path() + "words.bmp", "these are not pixels");
    writeFile(folder.path() + "words.jpg", "these are not pixels");
    writeFile(folder.path() + "words.ico", "these are not pixels");
    writeFile(folder.path() + "words.emf", "these are not pixels");
    // Real PNG bytes under an ending that is no picture kind, and further down under .bmp: the
    // name chooses the decoder, and the content does not overrule it.
    writeFile(folder.path() + "picture.pdf", encoded(solidImage(4, 4, Qt::red), "PNG"));
    for (const char* name : { "words.png", "words.gif", "words.tif", "words.webp", "words.heic" })
        writeFile(folder.path() + name, "these are not pixels");
    writeFile(folder.path() + "png-inside.bmp", encoded(solidImage(4, 4, Qt::red), "PNG"));
    // A directory with a picture's name, and missing.jpg, which is not created, have to fail with
    // the same type of error as unreadable content.
    QDir(folder.path()).mkdir("folder.bmp");
    for (const char* name : { "words.bmp", "words.jpg", "words.ico", "words.emf", "words.png", "words.gif", "words.tif",
                              "words.webp", "words.heic", "picture.pdf", "png-inside.bmp", "folder.bmp", "missing.jpg" })
        expectFileError(folder.path() + name);
}

TEST(ReadPictureFile, CorpusFilesDecodeOrFailCleanly)
{
    const QString root = corporaDir();
    if (root.isEmpty())
        GTEST_SKIP() << "no corpora";
    // The BMP suite: every good file decodes; questionable and bad ones give a picture or an error.
    int good = 0;
    QDirIterator bmps(root + "/bmp", { "*.bmp" }, QDir::Files, QDirIterator::Subdirectories);
    while (bmps.hasNext()) {
        const QString path = bmps.next();
        // Files under g/ have to decode. For the others a FileError is as good as a picture, but
        // an exception of another type still fails the test.
        const bool mustDecode = path.contains("/g/");
        try {
            const QImage image = ReadPictureFile(path);
            EXPECT_FALSE(image.isNull()) << path.toStdString();
            good += mustDecode;
        } catch (const FileError& e) {
            EXPECT_FALSE(mustDecode) << path.toStdString() << ": " << e.message().toStdString();
        }
    }
    // The lower limit keeps the test from passing on an empty or misplaced corpus folder.
    EXPECT_GE(good, 27);
    // Icons: every one gives a picture, also the one whose directory contradicts its image header.
    int icons = 0, files = 0;
    QDirIterator icos(root + "/ico", { "*.ico" }, QDir::Files, QDirIterator::Subdirectories);
    while (icos.hasNext()) {
        const QString path = icos.next();
        ++files;
        try {
            const QImage image = ReadPictureFile(path);
            EXPECT_FALSE(image.isNull());
            ++icons;
        } catch (const FileError& e) {
            // The message of a failing icon has to name its file, but the failure also leaves
            // icons behind files, so the final comparison does not pass.
            EXPECT_TRUE(e.message().contains(path));
        }
    }
    EXPECT_EQ(icons, files);
}

namespace {

// Mean absolute difference of the channels (with alpha or without), 0..255.
double meanDifference(const QImage& a, const QImage& b, bool alpha)
{
    // Both images need the same size, since b is read at a's coordinates; the callers assert that
    // first. In ARGB32 an indexed image compares by colour and an opaque one has alpha 255. A
    // difference of 3 in one colour channel of every pixel gives 3 / 3 = 1 without alpha and 3 / 4
    // = 0.75 with it.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            if (alpha)
                sum += std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (double(x.width()) * x.height() * (alpha ? 4 : 3));
}

// What Qt's own reader gives, as the picture reader used it before it had a decoder of its own.
QImage qtDecoded(const QString& path)
{
    // The format is named and detection is turned off, so Qt too decodes by the ending and not by
    // the content.
    QImageReader reader(path, path.endsWith(".ico") ? "ICO" : "BMP");
    reader.setAutoDetectImageFormat(false);
    QImage best;
    // An image count of 0 still gets one read. The first of equally large images wins, and areas
    // are taken in 64 bits so that large sides do not overflow.
    for (int i = 0; i < std::max(reader.imageCount(), 1); ++i) {
        if (reader.imageCount() > 1 && !reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (!image.isNull() && qint64(image.width()) * image.height() > qint64(best.width()) * best.height())
            best = image;
    }
    if (best.isNull() || !path.endsWith(".ico"))
        return best;
    // Icons are laid on white, as ReadPictureFile gives them, so that the two results can be
    // compared pixel by pixel.
    QImage canvas(best.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, best);
    return canvas;
}

} // namespace

// Every corpus picture that Qt's reader read correctly reads the same: same pixel
// format and pixels (a two-colour table may be in the other order). Left out: 16-bit files (Qt widened 5-bit
// channels to 248 at most), files with masks Qt misread (below), RLE files that
// skip pixels (Qt left them uninitialised) and the bad files.
TEST(ReadPictureFile, CorpusFilesReadAsQtReadThemWhereItWasRight)
{
    const QString root = corporaDir();
    if (root.isEmpty())
        GTEST_SKIP() << "no corpora";
    // Matching parts of names lets one entry cover a family: "rgb16" also leaves out
    // rgb16-565.bmp.
    const QStringList misread = { "rgb16", "rgba16", "rgb32-111110", "rgb32-7187", "rgba32-1010102", "rgba32-61754",
                                  "rgba32-81284", "pal8os2sp", "rletrns", "rlecut" }; // names that contain these
    int compared = 0;
    QDirIterator it(root, { "*.bmp", "*.ico" }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QFileInfo(path).fileName();
        if (path.contains("/b/") || std::any_of(misread.begin(), misread.end(), [&](const QString& m) { return name.contains(m); }))
            continue;
        const QImage before = qtDecoded(path);
        // What Qt cannot read gives nothing to compare with, and does not count towards the
        // minimum below.
        if (before.isNull())
            continue;
        SCOPED_TRACE(path.toStdString());
        QImage now;
        ASSERT_NO_THROW(now = ReadPictureFile(path));
        EXPECT_EQ(now.format(), before.format());
        // A different size ends the test here, because meanDifference needs equal sizes. The
        // channel differences are whole numbers, so comparing their mean with 0.0 is exact.
        ASSERT_EQ(now.size(), before.size());
        EXPECT_EQ(meanDifference(now, before, true), 0.0);
        ++compared;
    }
    EXPECT_GE(compared, 40);
}

// Files that Qt misread or refused show the suite's standard picture (or its
// picture with alpha) within what their channel widths allow; the tolerances
// are below what the faults gave (all-black or dim channels, a shifted image).
TEST(ReadPictureFile, CorpusFilesShowTheSuitesPictureWhereQtMisreadThem)
{
    const QString root = corporaDir();
    if (root.isEmpty())
        GTEST_SKIP() << "no corpora";
    const QString suite = root + "/bmp/bmpsuite-2.8/";
    const struct {
        const char* file;
        const char* reference;
        double tolerance;
    } cases[] = {
        { "q/rgb32-111110.bmp", "g/rgb24.bmp", 1 },   // 11-bit channels (Qt: black)
        { "q/rgb32-7187.bmp", "g/rgb24.bmp", 1 },
        { "q/rgb16-3103.bmp", "g/rgb24.bmp", 8 },     // 10-bit green in 16 bits
        { "g/rgb16.bmp", "g/rgb24.bmp", 1.5 },        // 5-bit channels reach 255 (Qt: 248)
        { "g/rgb16-565.bmp", "g/rgb24.bmp", 1.5 },
        { "q/rgb32h52.bmp", "g/rgb24.bmp", 0.5 },     // 52-byte header (Qt: refused)
        { "q/pal8os2v2-16.bmp", "g/pal8.bmp", 0.5 },  // 16-byte OS/2 header (Qt: refused)
        { "q/pal8os2sp.bmp", "g/pal8.bmp", 0.5 },     // short colour table (Qt: shifted)
        { "q/pal8oversizepal.bmp", "g/pal8.bmp", 0.5 },
        { "q/rgba32-1010102.bmp", "q/rgba32-1.bmp", 1 },
        { "q/rgba32-61754.bmp", "q/rgba32-1.bmp", 1 },
        { "q/rgba32-81284.bmp", "q/rgba32-1.bmp", 1 },
        { "q/rgba32h56.bmp", "q/rgba32-1.bmp", 0.5 }, // 56-byte header (Qt: refused)
        { "q/rgba32abf.bmp", "q/rgba32-1.bmp", 0.5 },
        { "q/rgba16-4444.bmp", "q/rgba32-1.bmp", 4 },
        { "q/rgba16-5551.bmp", "q/rgba32-1.bmp", 9 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QImage image, reference;
        ASSERT_NO_THROW(image = ReadPictureFile(suite + c.file));
        // The reference goes through the same reader, so the test measures how well two files
        // agree, not how either compares with known pixels.
        ASSERT_NO_THROW(reference = ReadPictureFile(suite + c.reference));
        ASSERT_EQ(image.size(), reference.size());
        // Alpha counts only where the reference has it; against an opaque reference the three
        // colours alone are compared and divided by 3.
        EXPECT_LT(meanDifference(image, reference, reference.hasAlphaChannel()), c.tolerance);
    }
    // The icon whose directory counts the mask in its height.
    const QImage icon = ReadPictureFile(root + "/ico/pillow/hopper_unexpected.ico");
    EXPECT_EQ(icon.size(), QSize(16, 16));
}

// ---- Photos of every kind, upright ------------------------------------------

namespace {

// Four quadrants of one colour each, as the tests below look for them:
// top-left, top-right, bottom-left, bottom-right.
QImage quadrants(QSize size, const QList<QColor>& colours, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    QPainter painter(&image);
    // Source mode writes the colour as it is. In the default mode a transparent fill would change
    // nothing and leave the undefined pixels of the new image in place.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The right and bottom quadrants take the odd column or row, so the image is covered
    // completely: a width of 5 splits into 2 and 3.
    const int w = size.width() / 2, h = size.height() / 2;
    painter.fillRect(0, 0, w, h, colours[0]);
    painter.fillRect(w, 0, size.width() - w, h, colours[1]);
    painter.fillRect(0, h, w, size.height() - h, colours[2]);
    painter.fillRect(w, h, size.width() - w, size.height() - h, colours[3]);
    painter.end();
    return image;
}

// The colours at the middle of the four quadrants.
QList<QColor> quadrantColours(const QImage& image)
{
    // The samples keep away from the quadrant borders, where lossy encoders blend the colours. In
    // a 64 x 48 image they are (16, 12), (48, 12), (16, 36) and (48, 36).
    const int w = image.width(), h = image.height();
    return { image.pixelColor(w / 4, h / 4), image.pixelColor(3 * w / 4, h / 4), image.pixelColor(w / 4, 3 * h / 4),
             image.pixelColor(3 * w / 4, 3 * h / 4) };
}

::testing::AssertionResult coloursNear(const QList<QColor>& got, const QList<QColor>& want, int tolerance)
{
    // The tolerance holds for each channel by itself, and a difference equal to it still passes.
    // Alpha is not compared, and the first quadrant out of range ends the search. got needs at
    // least as many colours as want.
    for (int i = 0; i < want.size(); ++i) {
        const QColor& a = got[i];
        const QColor& b = want[i];
        if (std::abs(a.red() - b.red()) > tolerance || std::abs(a.green() - b.green()) > tolerance
            || std::abs(a.blue() - b.blue()) > tolerance)
            return ::testing::AssertionFailure() << "quadrant " << i << " is " << a.name().toStdString() << ", not "
                                                 << b.name().toStdString();
    }
    return ::testing::AssertionSuccess();
}

// An EXIF block ("Exif\0\0" and a TIFF structure) holding one Orientation tag.
QByteArray exifBlock(int orientation, bool bigEndian)
{
    // The TIFF header: byte order, the number 42 and the offset of the first directory, 8, right
    // behind it. The lengths are passed because the literals contain zero bytes, at which a plain
    // C string would end.
    QByteArray tiff = bigEndian ? QByteArray("MM\0*\0\0\0\x08", 8) : QByteArray("II*\0\x08\0\0\0", 8);
    auto u16 = [&](quint16 v) {
        if (bigEndian) {
            tiff += char(v >> 8);
            tiff += char(v & 0xFF);
        } else {
            LittleEndian::append16(tiff, v);
        }
    };
    u16(1);                                   // one entry
    u16(0x0112), u16(3), u16(0), u16(1);      // Orientation, SHORT, count 1 (32 bits)
    // A SHORT takes the first two bytes of the four-byte value field in either byte order, so the
    // padding comes after it in both.
    u16(quint16(orientation)), u16(0);        // the value, padded
    tiff += QByteArray(4, '\0');              // no next directory
    return QByteArray("Exif\0\0", 6) + tiff;
}

// Puts an APP1 segment with the EXIF block right behind the two-byte start marker of a finished
// JPEG. The pixels stay as stored; the tag alone tells a reader how to turn them.
QByteArray jpegWithOrientation(const QImage& stored, int orientation)
{
    const QByteArray jpeg = encoded(stored, "JPEG");
    const QByteArray exif = exifBlock(orientation, true);
    QByteArray app1("\xFF\xE1", 2);
    // The length is big-endian and counts its own two bytes: the block has 6 + 26 = 32 bytes, so
    // 34 is written.
    app1 += char((exif.size() + 2) >> 8);
    app1 += char((exif.size() + 2) & 0xFF);
    return jpeg.left(2) + app1 + exif + jpeg.mid(2);
}

// Takes the picture chunk out of the simple file Qt writes and wraps it in the extended form,
// which can carry EXIF. The block is little-endian here and big-endian in the JPEG helper, so the
// tests use both byte orders.
QByteArray webpWithOrientation(const QImage& stored, int orientation)
{
    QImageWriter writer;
    QByteArray simple;
    QBuffer buffer(&simple);
    buffer.open(QIODevice::WriteOnly);
    writer.setDevice(&buffer);
    writer.setFormat("webp");
    writer.setQuality(100);
    EXPECT_TRUE(writer.write(stored)) << writer.errorString().toStdString();
    // The extended form: a VP8X chunk saying there is EXIF, the picture's
    // chunk, then the EXIF chunk.
    QByteArray chunks("VP8X", 4);
    // The payload has ten bytes: one of flags, three reserved, and three each for width and
    // height. These are stored less one, so 48 is written as 47.
    LittleEndian::append32(chunks, 10);
    chunks += char(stored.hasAlphaChannel() ? 0x18 : 0x08) + QByteArray(3, '\0'); // EXIF, and alpha
    const auto u24 = [&](int v) { chunks += char(v & 0xFF), chunks += char((v >> 8) & 0xFF), chunks += char(v >> 16); };
    u24(stored.width() - 1);
    u24(stored.height() - 1);
    // Leaves out the first 12 bytes, "RIFF", the size and "WEBP", because a new file header with
    // the larger size is written below.
    chunks += simple.mid(12);
    // The chunk's name already says what it holds, so the six bytes before the TIFF structure are
    // cut off.
    const QByteArray exif = exifBlock(orientation, false).mid(6);
    chunks += "EXIF";
    LittleEndian::append32(chunks, quint32(exif.size()));
    chunks += exif;
    if (exif.size() % 2)
        chunks += '\0';
    QByteArray file("RIFF");
    // The RIFF size counts everything after itself: the four letters of "WEBP" and the chunks.
    LittleEndian::append32(file, quint32(chunks.size() + 4));
    return file + "WEBP" + chunks;
}

// Lets Qt's TIFF writer record the orientation as a tag while the pixels stay as given. The table
// is indexed by the EXIF value; its entry 0 only keeps 1 to 8 in their places, so other values
// must not be passed.
QByteArray tiffWithOrientation(const QImage& stored, int orientation)
{
    static const QImageIOHandler::Transformations fromExif[] = {
        QImageIOHandler::TransformationNone,           QImageIOHandler::TransformationNone,
        QImageIOHandler::TransformationMirror,         QImageIOHandler::TransformationRotate180,
        QImageIOHandler::TransformationFlip,           QImageIOHandler::TransformationFlipAndRotate90,
        QImageIOHandler::TransformationRotate90,       QImageIOHandler::TransformationMirrorAndRotate90,
        QImageIOHandler::TransformationRotate270,
    };
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "tiff");
    writer.setTransformation(fromExif[orientation]);
    EXPECT_TRUE(writer.write(stored)) << writer.errorString().toStdString();
    return bytes;
}

// The callback through which libheif hands over the finished file. It appends, so the data may
// come in several pieces; the last argument is the QByteArray passed to heif_context_write.
heif_error appendTo(heif_context*, const void* data, size_t size, void* bytes)
{
    static_cast<QByteArray*>(bytes)->append(static_cast<const char*>(data), qsizetype(size));
    return heif_error{ heif_error_Ok, heif_suberror_Unspecified, "" };
}

// A HEIC file of the stored picture whose rotation and mirror properties
// stand for the EXIF orientation, as a phone writes them.
QByteArray heicWithOrientation(const QImage& stored, int orientation)
{
    QByteArray bytes;
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    // An HEVC encoder is an optional part of libheif. Without one the helper reports a failure and
    // returns no bytes, and the context is freed on this way out too.
    if (heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code != heif_error_Ok) {
        ADD_FAILURE() << "libheif has no HEVC encoder";
        heif_context_free(context);
        return bytes;
    }
    heif_encoder_set_lossy_quality(encoder, 90);
    heif_image* image = nullptr;
    heif_image_create(stored.width(), stored.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, stored.width(), stored.height(), 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < stored.height(); ++y)
        for (int x = 0; x < stored.width(); ++x) {
            const QRgb p = stored.pixel(x, y);
            // Rows lie stride bytes apart, which can be more than the 3 * width bytes of their
            // pixels, so writing the pixels without a gap could slant the picture.
            uint8_t* out = plane + y * stride + 3 * x;
            out[0] = uint8_t(qRed(p)), out[1] = uint8_t(qGreen(p)), out[2] = uint8_t(qBlue(p));
        }
    heif_encoding_options* options = heif_encoding_options_alloc();
    // heif_orientation numbers its values as EXIF does, 1 to 8, so a cast is enough.
    options->image_orientation = heif_orientation(orientation);
    EXPECT_EQ(heif_context_encode_image(context, image, encoder, options, nullptr).code, heif_error_Ok);
    heif_writer writer{ 1, appendTo };
    EXPECT_EQ(heif_context_write(context, &writer, &bytes).code, heif_error_Ok);
    heif_encoding_options_free(options);
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
    return bytes;
}

// A GIF of 4-colour frames, each stored without compression (a clear code
// before the dictionary grows), the first frame's colour 3 transparent.
QByteArray gifFile(const QList<QImage>& frames, const QList<QRgb>& palette)
{
    // The first frame sets the size for all of them, so the others must not be smaller. The frames
    // have to be indexed images using only 0 to 3, because larger indices would be taken for
    // control codes.
    const int w = frames.first().width(), h = frames.first().height();
    QByteArray gif("GIF89a");
    LittleEndian::append16(gif, quint16(w));
    LittleEndian::append16(gif, quint16(h));
    // 0x80 announces the global table and the low bits hold 1, for 2^(1 + 1) = 4 colours. The
    // palette needs exactly four entries, or a reader would look for the first block in the wrong
    // place.
    gif += char(0x81), gif += char(0), gif += char(0); // global table of 4 colours
    for (QRgb c : palette)
        gif += char(qRed(c)), gif += char(qGreen(c)), gif += char(qBlue(c));
    for (int f = 0; f < frames.size(); ++f) {
        // The block that controls the frame: its flag 0x01 switches on transparency, for which
        // colour 3 is named, and 0A00 is a delay of ten hundredths of a second.
        gif += QByteArray::fromHex("21F904") + char(f == 0 ? 0x01 : 0x00) + QByteArray::fromHex("0A00")
            + char(3) + char(0);
        gif += char(0x2C);
        LittleEndian::append16(gif, 0), LittleEndian::append16(gif, 0);
        LittleEndian::append16(gif, quint16(w)), LittleEndian::append16(gif, quint16(h));
        gif += char(0);
        QByteArray data;
        quint32 bits = 0;
        int count = 0;
        // Codes are three bits wide and fill each byte from its low end. After the codes 4, 0 and
        // 1 nine bits are waiting: 0x44 goes out, and one bit stays for the next code.
        auto put = [&](int code) {
            bits |= quint32(code) << count;
            count += 3;
            while (count >= 8) {
                data += char(bits & 0xFF);
                bits >>= 8;
                count -= 8;
            }
        };
        int sinceClear = 0;
        put(4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Codes 0 to 3 are colours, 4 clears and 5 ends, so dictionary entries begin at 6.
                // A decoder adds one for each colour after the first since a clear. A third colour
                // would add entry 7, and the codes after it would be four bits wide; clearing
                // after two keeps them at three.
                if (sinceClear == 2) {
                    put(4);
                    sinceClear = 0;
                }
                put(frames[f].pixelIndex(x, y));
                ++sinceClear;
            }
        put(5);
        // Bits that do not fill a byte go out with zeros above them, or the end code could be cut
        // off.
        if (count > 0)
            data += char(bits & 0xFF);
        gif += char(2); // minimum code size
        // The length of a block has to fit in one byte, and a block of length 0 ends the frame. A
        // 48 x 32 frame takes 2305 codes, 865 bytes, sent as 255, 255, 255 and 100.
        for (int at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            gif += char(block.size()) + block;
        }
        gif += char(0);
    }
    return gif + char(0x3B);
}

// White stands for the transparent quadrant once it is read, so the same list serves opaque and
// transparent sources.
const QList<QColor> kRedGreenBlueWhite = { QColor(220, 30, 30), QColor(30, 200, 40), QColor(30, 40, 220), Qt::white };

} // namespace

TEST(ReadPictureFile, EveryKindDecodesToItsPixelsWithTransparencyOnWhite)
{
    TempProgramFolder folder;
    const QSize size(48, 32);
    // Bottom right transparent where the kind allows it: white once read.
    QList<QColor> withClear = kRedGreenBlueWhite;
    withClear[3] = Qt::transparent;
    const QImage clear = quadrants(size, withClear, QImage::Format_ARGB32);
    const QImage opaque = quadrants(size, kRedGreenBlueWhite);

    QImage indexed(size, QImage::Format_Indexed8);
    // Colour 3 is black in the table but transparent in the first frame, so a reader that ignored
    // the transparency would show black where white is expected.
    const QList<QRgb> palette = { kRedGreenBlueWhite[0].rgb(), kRedGreenBlueWhite[1].rgb(), kRedGreenBlueWhite[2].rgb(),
                                  qRgb(0, 0, 0) };
    indexed.setColorTable(palette);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            indexed.setPixel(x, y, (y >= size.height() / 2 ? 2 : 0) + (x >= size.width() / 2 ? 1 : 0));
    // The second frame is blue all over, so reading it in place of the first, or drawing it on
    // top, shows in the other quadrants.
    QImage secondFrame = indexed;
    secondFrame.fill(2);

    QByteArray cursor = iconFile({ clear });
    cursor[2] = 2; // an icon file of type 2 is a cursor

    const struct {
        const char* name;
        QByteArray bytes;
        int tolerance;
    } cases[] = {
        { "photo.jpg", encoded(opaque, "JPEG"), 24 },
        { "photo.heic", heicWithOrientation(opaque, 1), 40 },
        { "screen.png", encoded(clear, "PNG"), 0 },
        { "web.webp", encoded(clear, "WEBP"), 24 },
        { "exif.webp", webpWithOrientation(clear, 1), 4 },
        { "moving.gif", gifFile({ indexed, secondFrame }, palette), 0 },
        { "scan.tif", encoded(clear, "TIFF"), 0 },
        { "plain.bmp", encoded(opaque, "BMP"), 0 },
        { "plain.dib", encoded(opaque, "BMP"), 0 },
        { "icon.ico", iconFile({ clear }), 0 },
        { "pointer.cur", cursor, 0 },
    };
    for (const auto& c : cases) {
        writeFile(folder.path() + c.name, c.bytes);
        QImage image;
        // A kind that cannot be read is reported, and the loop goes on, so one failing decoder
        // does not hide the results of the others.
        try {
            image = ReadPictureFile(folder.path() + c.name);
        } catch (const FileError& e) {
            ADD_FAILURE() << c.name << ": " << e.message().toStdString();
            continue;
        }
        EXPECT_EQ(image.size(), size) << c.name;
        // Sources with transparency also have to come back without an alpha channel, as they have
        // been laid on white.
        EXPECT_FALSE(image.hasAlphaChannel()) << c.name;
        EXPECT_TRUE(coloursNear(quadrantColours(image), kRedGreenBlueWhite, c.tolerance)) << c.name;
    }
}

TEST(ReadPictureFile, EveryExifOrientationLandsUpright)
{
    // Where each quadrant of the upright picture lies in the stored pixels
    // (top-left, top-right, bottom-left, bottom-right), by the EXIF meaning
    // of each value; from 5 on, the stored picture is turned on its side.
    const char* stored[] = { nullptr, "ABCD", "BADC", "DCBA", "CDAB", "ACBD", "BDAC", "DBCA", "CADB" };
    // The sides differ in length, so a missing quarter turn shows in the size as well as in the
    // colours.
    const QSize upright(64, 48);
    const QList<QColor> colours = { QColor(220, 30, 30), QColor(30, 200, 40), QColor(30, 40, 220), QColor(240, 220, 20) };
    using Encoder = QByteArray (*)(const QImage&, int);
    const struct {
        const char* ending;
        Encoder encode;
        int tolerance;
    } kinds[] = {
        { "jpg", jpegWithOrientation, 24 },
        { "tif", tiffWithOrientation, 0 },
        { "webp", webpWithOrientation, 4 },
        { "heic", heicWithOrientation, 40 },
    };
    TempProgramFolder folder;
    for (int orientation = 1; orientation <= 8; ++orientation) {
        // Orientation 6 gives "BDAC": green and yellow above red and blue. A quarter turn to the
        // right brings red to the top left, green to the top right, blue to the bottom left and
        // yellow to the bottom right, which is the order of colours.
        QList<QColor> layout;
        for (const char* q = stored[orientation]; *q; ++q)
            layout << colours[*q - 'A'];
        const QSize storedSize = orientation >= 5 ? upright.transposed() : upright;
        const QImage picture = quadrants(storedSize, layout);
        for (const auto& kind : kinds) {
            const QString name = folder.path() + QStringLiteral("o%1.%2").arg(orientation).arg(kind.ending);
            writeFile(name, kind.encode(picture, orientation));
            QImage image;
            try {
                image = ReadPictureFile(name);
            } catch (const FileError& e) {
                ADD_FAILURE() << e.message().toStdString();
                continue;
            }
            EXPECT_EQ(image.size(), upright) << kind.ending << " orientation " << orientation;
            EXPECT_TRUE(coloursNear(quadrantColours(image), colours, kind.tolerance))
                << kind.ending << " orientation " << orientation;
        }
    }
}

TEST(ReadPictureFile, ReducedAndPartialJpegDecodesKeepTheOrientation)
{
    TempProgramFolder folder;
    // Stored on its side (orientation 6): 480 x 640 stored, 640 x 480 upright.
    const QList<QColor> colours = { QColor(220, 30, 30), QColor(30, 200, 40), QColor(30, 40, 220), QColor(240, 220, 20) };
    // Spells the stored layout "BDAC" of orientation 6 with the colours themselves.
    const QImage stored = quadrants(QSize(480, 640), { colours[1], colours[3], colours[0], colours[2] });
    const QString name = folder.path() + QStringLiteral("side.jpg");
    writeFile(name, jpegWithOrientation(stored, 6));

    const PicturePreview preview = ReadPicturePreview(name, QSize(150, 100));
    EXPECT_EQ(preview.size, QSize(640, 480));
    // One eighth would be 80 x 60, too small on both sides; two eighths give 160 x 120.
    EXPECT_EQ(preview.image.size(), QSize(160, 120)); // a quarter: the smallest n/8 at least 150 x 100
    EXPECT_TRUE(coloursNear(quadrantColours(preview.image), colours, 24));

    // The top-right quadrant alone, whole and reduced.
    const QImage part = ReadPictureRegion(name, QRect(320, 0, 320, 240));
    EXPECT_EQ(part.size(), QSize(320, 240));
    // The four samples all have to be green; a rectangle taken from another quadrant would show
    // that quadrant's colour.
    EXPECT_TRUE(coloursNear(quadrantColours(part), QList<QColor>(4, colours[1]), 24));
    // The same part at a quarter of its size: 320 x 240 becomes 80 x 60, so cropping, reducing and
    // turning have to work together.
    const QImage small = ReadPictureRegion(name, QRect(320, 0, 320, 240), QSize(80, 60));
    EXPECT_EQ(small.size(), QSize(80, 60));
    EXPECT_TRUE(coloursNear(quadrantColours(small), QList<QColor>(4, colours[1]), 24));
}
