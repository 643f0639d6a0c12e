#include "formats/picture_reader.h"

#include "formats/bitmap_decoder.h"
#include "formats/metafile_player.h"
#include "system/file_error.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace {

QImage readWithQt(const QString& fileName, const QByteArray& format)
{
    QImageReader reader(fileName, format);
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        throw FileError(QStringLiteral("Cannot read the picture \"%1\": %2").arg(fileName, reader.errorString()));
    return image;
}

QByteArray readBytes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open the picture \"%1\": %2").arg(fileName, file.errorString()));
    if (file.size() > kMaxBitmapBytes)
        throw FileError(QStringLiteral("Cannot read the picture \"%1\": the file is too large.").arg(fileName));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Cannot read the picture \"%1\": %2").arg(fileName, file.errorString()));
    return bytes;
}

// Runs a decoder over the file's bytes; its errors name the file.
template <typename Decode>
auto decodeFile(const QString& fileName, Decode decode)
{
    const QByteArray bytes = readBytes(fileName);
    try {
        return decode(bytes);
    } catch (const BitmapError& e) {
        throw FileError(QStringLiteral("Cannot read the picture \"%1\": %2").arg(fileName, e.message()));
    }
}

QImage readIcon(const QString& fileName)
{
    const QList<IconImage> icons = decodeFile(fileName, decodeIco);
    const IconImage* best = &icons.first();
    for (const IconImage& icon : icons) {
        const qint64 area = qint64(icon.image.width()) * icon.image.height();
        const qint64 bestArea = qint64(best->image.width()) * best->image.height();
        if (area > bestArea || (area == bestArea && icon.bitCount > best->bitCount))
            best = &icon;
    }
    QImage canvas(best->image.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, best->image);
    painter.end();
    return canvas;
}

} // namespace

PictureKind pictureKindOf(const QString& fileName)
{
    auto endsIn = [&](const char* ending) { return fileName.endsWith(QLatin1String(ending), Qt::CaseInsensitive); };
    if (endsIn("BMP"))
        return PictureKind::Bitmap;
    if (endsIn("JPG") || endsIn("JPEG"))
        return PictureKind::Jpeg;
    if (endsIn("ICO"))
        return PictureKind::Icon;
    if (endsIn("WMF") || endsIn("EMF"))
        return PictureKind::Metafile;
    return PictureKind::None;
}

QImage ReadPictureFile(const QString& fileName)
{
    const PictureKind kind = pictureKindOf(fileName);
    if (kind == PictureKind::None)
        throw FileError(QStringLiteral("Cannot read the picture \"%1\": only BMP, JPEG, icon, WMF and EMF files can be opened.")
                            .arg(fileName));
    const QFileInfo info(fileName);
    if (!info.exists() || info.isDir())
        throw FileError(QStringLiteral("The picture \"%1\" does not exist.").arg(fileName));
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw FileError(QStringLiteral("Cannot open the picture \"%1\": %2").arg(fileName, file.errorString()));
    }
    switch (kind) {
    case PictureKind::Bitmap: return decodeFile(fileName, decodeBmp);
    case PictureKind::Jpeg: {
        QImage image = readWithQt(fileName, "JPEG");
        if (image.format() != QImage::Format_Grayscale8 && image.format() != QImage::Format_RGB32)
            image = image.convertToFormat(QImage::Format_RGB32);
        return image;
    }
    case PictureKind::Icon: return readIcon(fileName);
    case PictureKind::Metafile:
        try {
            return MetafilePlayer::fromFile(fileName).toImage();
        } catch (const MetafileError& e) {
            throw FileError(QStringLiteral("Cannot read the picture \"%1\": %2").arg(fileName, e.message()));
        }
    case PictureKind::None: break;
    }
    return {};
}
