#include "formats/little_endian.h"
#include "formats/picture_reader.h"
#include "support/temp_program_folder.h"
#include "system/file_error.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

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
    // Icons: each gives a picture or an error; Pillow's set holds one whose directory
    // contradicts its image header, which Qt's reader refuses.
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
    EXPECT_GE(icons, files - 1);
}
