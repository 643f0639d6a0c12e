#include "formats/picture_reader.h"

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

QImage readIcon(const QString& fileName)
{
    QImageReader reader(fileName, "ICO");
    reader.setAutoDetectImageFormat(false);
    const int count = reader.imageCount();
    QImage best;
    for (int i = 0; i < std::max(count, 1); ++i) {
        if (count > 1 && !reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (image.isNull())
            continue;
        const qint64 area = qint64(image.width()) * image.height();
        const qint64 bestArea = qint64(best.width()) * best.height();
        if (best.isNull() || area > bestArea || (area == bestArea && image.depth() > best.depth()))
            best = image;
    }
    if (best.isNull())
        throw FileError(QStringLiteral("Cannot read the picture \"%1\": %2").arg(fileName, reader.errorString()));
    QImage canvas(best.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, best);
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
    case PictureKind::Bitmap: return readWithQt(fileName, "BMP");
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
