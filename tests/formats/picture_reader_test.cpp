#include "formats/little_endian.h"
#include "formats/picture_reader.h"
#include "support/temp_program_folder.h"
#include "system/file_error.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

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
        w32(40); w32(image.width()); w32(image.height() * 2); w16(1); w16(32);
        for (int i = 0; i < 6; ++i) w32(0);
        for (int y = image.height() - 1; y >= 0; --y)
            b.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
        const int maskStride = ((image.width() + 31) / 32) * 4;
        b.append(QByteArray(maskStride * image.height(), '\0'));
        bodies << b;
    }
    u16(0); u16(1); u16(int(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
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
        { "a.bmp", PictureKind::Bitmap }, { "A.BMP", PictureKind::Bitmap }, { "photo.Jpg", PictureKind::Jpeg },
        { "photo.JPEG", PictureKind::Jpeg }, { "icon.ICO", PictureKind::Icon }, { "clip.wmf", PictureKind::Metafile },
        { "clip.EMF", PictureKind::Metafile }, { "x.png", PictureKind::None }, { "bmp.txt", PictureKind::None },
        { "noending", PictureKind::None },
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureKindOf(c.name), c.kind) << c.name;
}

TEST(ReadPictureFile, BitmapsKeepTheirPixelFormat)
{
    TempProgramFolder folder;
    QImage indexed(5, 3, QImage::Format_Indexed8);
    indexed.setColorTable({ qRgb(255, 0, 0), qRgb(0, 0, 255) });
    indexed.fill(1);
    indexed.setPixel(0, 0, 0);
    writeFile(folder.path() + "eight.BMP", encoded(indexed, "BMP"));
    const QImage eight = ReadPictureFile(folder.path() + "eight.BMP");
    EXPECT_EQ(eight.format(), QImage::Format_Indexed8);
    EXPECT_EQ(eight.size(), QSize(5, 3));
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
    writeFile(folder.path() + "picture.png", encoded(solidImage(4, 4, Qt::red), "PNG"));
    writeFile(folder.path() + "png-inside.bmp", encoded(solidImage(4, 4, Qt::red), "PNG"));
    QDir(folder.path()).mkdir("folder.bmp");
    for (const char* name : { "words.bmp", "words.jpg", "words.ico", "words.emf", "picture.png", "png-inside.bmp",
                              "folder.bmp", "missing.jpg" })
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
        const bool mustDecode = path.contains("/g/");
        try {
            const QImage image = ReadPictureFile(path);
            EXPECT_FALSE(image.isNull()) << path.toStdString();
            good += mustDecode;
        } catch (const FileError& e) {
            EXPECT_FALSE(mustDecode) << path.toStdString() << ": " << e.message().toStdString();
        }
    }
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
            EXPECT_TRUE(e.message().contains(path));
        }
    }
    EXPECT_EQ(icons, files);
}

namespace {

// Mean absolute difference of the channels (with alpha or without), 0..255.
double meanDifference(const QImage& a, const QImage& b, bool alpha)
{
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
    QImageReader reader(path, path.endsWith(".ico") ? "ICO" : "BMP");
    reader.setAutoDetectImageFormat(false);
    QImage best;
    for (int i = 0; i < std::max(reader.imageCount(), 1); ++i) {
        if (reader.imageCount() > 1 && !reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (!image.isNull() && qint64(image.width()) * image.height() > qint64(best.width()) * best.height())
            best = image;
    }
    if (best.isNull() || !path.endsWith(".ico"))
        return best;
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
        if (before.isNull())
            continue;
        SCOPED_TRACE(path.toStdString());
        QImage now;
        ASSERT_NO_THROW(now = ReadPictureFile(path));
        EXPECT_EQ(now.format(), before.format());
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
        ASSERT_NO_THROW(reference = ReadPictureFile(suite + c.reference));
        ASSERT_EQ(image.size(), reference.size());
        EXPECT_LT(meanDifference(image, reference, reference.hasAlphaChannel()), c.tolerance);
    }
    // The icon whose directory counts the mask in its height.
    const QImage icon = ReadPictureFile(root + "/ico/pillow/hopper_unexpected.ico");
    EXPECT_EQ(icon.size(), QSize(16, 16));
}
