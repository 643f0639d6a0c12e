/*
 * Reads picture files into QImages: whole, as a preview, as a region, or as a card picture. The
 * first three take the kind from the file name before the file is read; the card reader takes it
 * from the first bytes. The bytes are then held in memory and handed through decodeFile to a
 * decoder chosen by kind. Decoders report trouble as PictureError without a file name, and
 * decodeFile turns that, or a null image, into a FileError that names the file. The table of file
 * types drives the name matching and also supplies the list of endings in error messages.
 */
#include "formats/picture_reader.h"

#include "formats/bitmap_decoder.h"
#include "formats/exif_orientation.h"
#include "formats/heif_decoder.h"
#include "formats/jpeg_decoder.h"
#include "formats/metafile_player.h"
#include "formats/picture_limits.h"
#include "system/file_error.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace {

QString shown(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// Throws a plain FileError, not a PictureError, so a call made inside decodeFile's try block
// passes its handler and the file name is not added a second time.
[[noreturn]] void cannotRead(const QString& fileName, const QString& why)
{
    throw FileError(
        QCoreApplication::translate("PictureReader", "Cannot read the picture \"%1\": %2").arg(shown(fileName), why));
}

QByteArray readBytes(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists() || info.isDir())
        throw FileError(
            QCoreApplication::translate("PictureReader", "The picture \"%1\" does not exist.").arg(shown(fileName)));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QCoreApplication::translate("PictureReader", "Cannot open the picture \"%1\": %2")
                            .arg(shown(fileName), file.errorString()));
    // Checked before readAll, so that an oversized file is refused before memory is taken for its
    // contents.
    if (file.size() > kMaxPictureFileBytes)
        cannotRead(fileName, QCoreApplication::translate("PictureReader", "the file is too large."));
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got and has no failure value of its own; only error() tells a
    // broken read from a short file.
    if (file.error() != QFileDevice::NoError)
        cannotRead(fileName, file.errorString());
    return bytes;
}

// Any transparency composed on white, in Format_RGB32.
QImage onWhite(const QImage& image)
{
    // An image already in Format_RGB32 is returned as it is, sharing its pixels. A null image has
    // no alpha channel and comes out null again, which decodeFile then reports.
    if (!image.hasAlphaChannel())
        return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    QImage canvas(image.size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the canvas must be filled before anything partly
    // transparent is drawn over it.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, image);
    painter.end();
    return canvas;
}

// Picks by pixel count, then by bit depth; on a full tie the earlier image stays. Of 32 x 32 at 8
// bits, 32 x 32 at 32 bits and 48 x 48 at 4 bits, the last wins with 2304 pixels against 1024. The
// list from decodeIco must hold at least one image, as first() may not be called on an empty one.
QImage largestIcon(const QByteArray& bytes)
{
    const QList<IconImage> icons = decodeIco(bytes);
    const IconImage* best = &icons.first();
    for (const IconImage& icon : icons) {
        const qint64 area = qint64(icon.image.width()) * icon.image.height();
        const qint64 bestArea = qint64(best->image.width()) * best->image.height();
        if (area > bestArea || (area == bestArea && icon.bitCount > best->bitCount))
            best = &icon;
    }
    return onWhite(best->image);
}

// PNG, GIF, TIFF and WebP through Qt's image plugins, with our picture limit
// instead of Qt's allocation limit.
QImage readWithQt(const QByteArray& bytes, PictureKind kind)
{
    const char* format = kind == PictureKind::Png ? "png" : kind == PictureKind::Gif ? "gif"
        : kind == PictureKind::Tiff                    ? "tiff"
                                                       : "webp";
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    if (!reader.canRead())
        throw PictureError(QCoreApplication::translate("PictureReader", "This is not a %1 picture, or it is damaged.")
                               .arg(QString::fromLatin1(format).toUpper()));
    const QSize size = reader.size();
    // Refuses by the size in the header, before any decoding. A format handler that cannot tell
    // the size gives an invalid one, which is let through to the check after read().
    if (size.isValid() && !pictureSizeAllowed(size.width(), size.height()))
        throw PictureError(QCoreApplication::translate("PictureReader", "The picture is too large (%1 x %2 pixels).")
                               .arg(size.width())
                               .arg(size.height()));
    // Up to eight bytes a pixel (16 bits a channel) within the pixel limit.
    reader.setAllocationLimit(int(kMaxPicturePixels * 8 / (1024 * 1024)));
    // Qt's TIFF plugin turns a picture by its orientation tag; WebP's EXIF is read here.
    reader.setAutoTransform(kind != PictureKind::Webp);
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError(reader.errorString() + QLatin1Char('.'));
    // Needed although the allocation limit is set: that limit is 2048 MB, which at four bytes a
    // pixel would admit 512 Mi pixels, twice kMaxPicturePixels. It also covers pictures whose size
    // was unknown before decoding.
    if (!pictureSizeAllowed(image.width(), image.height()))
        throw PictureError(QCoreApplication::translate("PictureReader", "The picture is too large (%1 x %2 pixels).")
                               .arg(image.width())
                               .arg(image.height()));
    if (kind == PictureKind::Webp)
        image = ExifOrientation::upright(image, ExifOrientation::fromWebp(bytes));
    return onWhite(image);
}

QImage decodeJpeg(const QByteArray& bytes)
{
    return JpegDecoder(bytes).decode();
}

// Metafiles are read again from fileName and ignore the bytes; the other kinds use only the bytes.
// Callers must rule out None first: it yields a null image, which decodeFile would report as a
// lack of memory.
QImage decodeKind(const QString& fileName, PictureKind kind, const QByteArray& bytes)
{
    switch (kind) {
    case PictureKind::Bitmap: return decodeBmp(bytes);
    case PictureKind::Jpeg: return decodeJpeg(bytes);
    case PictureKind::Icon: return largestIcon(bytes);
    case PictureKind::Heif: return onWhite(decodeHeif(bytes));
    case PictureKind::Png:
    case PictureKind::Gif:
    case PictureKind::Tiff:
    case PictureKind::Webp: return readWithQt(bytes, kind);
    case PictureKind::Metafile:
        try {
            return MetafilePlayer::fromFile(fileName).toImage();
        } catch (const MetafileError& e) {
            cannotRead(fileName, e.message());
        }
    case PictureKind::None: break;
    }
    return {};
}

// Runs a decoder over the file's bytes; its errors name the file.
template <typename Decode>
QImage decodeFile(const QString& fileName, const QByteArray& bytes, Decode decode)
{
    // The null check sits inside the try block, but its FileError is not a PictureError and so
    // leaves unchanged. The handler needs no return after it because cannotRead never returns.
    try {
        QImage image = decode(bytes);
        if (image.isNull())
            cannotRead(fileName, QCoreApplication::translate("PictureReader", "there is not enough memory for it."));
        return image;
    } catch (const PictureError& e) {
        cannotRead(fileName, e.message());
    }
}

// Looks at the name alone, so a file with an unsupported ending is refused before it is opened.
// The endings listed in the message come from the combined first entry of pictureFileTypes.
PictureKind requireKind(const QString& fileName)
{
    const PictureKind kind = pictureKindOf(fileName);
    if (kind == PictureKind::None)
        cannotRead(fileName,
                   QCoreApplication::translate("PictureReader",
                                               "it is none of the picture kinds that can be opened (%1).")
                       .arg(pictureFileTypes().constFirst().patterns.join(QLatin1Char(' '))));
    return kind;
}

// The kind that a file's first bytes show.
PictureKind kindOfContent(const QByteArray& bytes)
{
    // Icons and metafiles have no test here, so they end as None. On data shorter than a signature
    // startsWith is false and mid gives a shorter array, so no length check is needed.
    if (bytes.startsWith("BM"))
        return PictureKind::Bitmap;
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return PictureKind::Jpeg;
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return PictureKind::Png;
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return PictureKind::Gif;
    // The length is given because both signatures contain a zero byte: read as a C string, the
    // second would shrink to "MM" and match far too much.
    if (bytes.startsWith(QByteArrayView("II*\0", 4)) || bytes.startsWith(QByteArrayView("MM\0*", 4)))
        return PictureKind::Tiff;
    // Bytes 4 to 7 of a RIFF file hold its length, so the form type is compared at offset 8.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return PictureKind::Webp;
    // The file starts with a four-byte box size, which varies; the box type follows at offset 4.
    if (bytes.mid(4, 4) == "ftyp")
        return PictureKind::Heif;
    return PictureKind::None;
}

} // namespace

// Built once, on the first call, and then shared. The first entry must stay the combined one:
// error messages take their list of endings from constFirst().
const QList<PictureFileType>& pictureFileTypes()
{
    static const QList<PictureFileType> types = [] {
        QList<PictureFileType> kinds = {
            {PictureKind::Jpeg,
             QT_TRANSLATE_NOOP("PictureReader", "JPEG pictures"),
             {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}},
            {PictureKind::Heif,
             QT_TRANSLATE_NOOP("PictureReader", "HEIF pictures"),
             {QStringLiteral("*.heic"), QStringLiteral("*.heif")}},
            {PictureKind::Png, QT_TRANSLATE_NOOP("PictureReader", "PNG pictures"), {QStringLiteral("*.png")}},
            {PictureKind::Webp, QT_TRANSLATE_NOOP("PictureReader", "WebP pictures"), {QStringLiteral("*.webp")}},
            {PictureKind::Gif, QT_TRANSLATE_NOOP("PictureReader", "GIF pictures"), {QStringLiteral("*.gif")}},
            {PictureKind::Tiff,
             QT_TRANSLATE_NOOP("PictureReader", "TIFF pictures"),
             {QStringLiteral("*.tif"), QStringLiteral("*.tiff")}},
            {PictureKind::Bitmap,
             QT_TRANSLATE_NOOP("PictureReader", "Bitmaps"),
             {QStringLiteral("*.bmp"), QStringLiteral("*.dib")}},
            {PictureKind::Icon,
             QT_TRANSLATE_NOOP("PictureReader", "Icons and cursors"),
             {QStringLiteral("*.ico"), QStringLiteral("*.cur")}},
            {PictureKind::Metafile,
             QT_TRANSLATE_NOOP("PictureReader", "Metafiles"),
             {QStringLiteral("*.emf"), QStringLiteral("*.wmf")}},
        };
        PictureFileType all{PictureKind::None, QT_TRANSLATE_NOOP("PictureReader", "All pictures"), {}};
        for (const PictureFileType& type : kinds)
            all.patterns += type.patterns;
        // Prepended only after the loop has gathered the patterns, so the combined entry does not
        // take part in its own sum.
        kinds.prepend(all);
        return kinds;
    }();
    return types;
}

PictureKind pictureKindOf(const QString& fileName)
{
    for (const PictureFileType& type : pictureFileTypes()) {
        // The combined entry holds the patterns of all kinds and comes first; without this skip it
        // would match every supported name and return None.
        if (type.kind == PictureKind::None)
            continue;
        for (const QString& pattern : type.patterns) {
            if (fileName.endsWith(QStringView(pattern).mid(2), Qt::CaseInsensitive))
                return type.kind;
        }
    }
    return PictureKind::None;
}

// Tests only the name; the file need not exist and is not opened.
void requirePictureKind(const QString& fileName)
{
    if (pictureKindOf(fileName) == PictureKind::None)
        throw FileError(QCoreApplication::translate("PictureReader", "\"%1\" is not a picture that can be used: use one of %2.")
                            .arg(QDir::toNativeSeparators(fileName),
                                 pictureFileTypes().constFirst().patterns.join(QLatin1Char(' '))));
}

QImage ReadPictureFile(const QString& fileName)
{
    const PictureKind kind = requireKind(fileName);
    const QByteArray bytes = readBytes(fileName);
    return decodeFile(fileName, bytes, [&](const QByteArray& b) { return decodeKind(fileName, kind, b); });
}

PicturePreview ReadPicturePreview(const QString& fileName, QSize atLeast)
{
    const PictureKind kind = requireKind(fileName);
    const QByteArray bytes = readBytes(fileName);
    PicturePreview preview;
    preview.image = decodeFile(fileName, bytes, [&](const QByteArray& b) {
        if (kind != PictureKind::Jpeg)
            return decodeKind(fileName, kind, b);
        const JpegDecoder jpeg(b);
        // Taken from the decoder because the image may be reduced: a 4000 x 3000 photo decoded to
        // 1000 x 750 still reports 4000 x 3000.
        preview.size = jpeg.size();
        return jpeg.decode(atLeast);
    });
    // A default QSize is invalid, so this holds for the kinds that did not set it above; they were
    // decoded whole and the image's own size is right.
    if (!preview.size.isValid())
        preview.size = preview.image.size();
    return preview;
}

// Kinds other than JPEG are decoded whole and then cut, so they cost as much as a full read and
// ignore atLeast.
QImage ReadPictureRegion(const QString& fileName, const QRect& region, QSize atLeast)
{
    const PictureKind kind = requireKind(fileName);
    const QByteArray bytes = readBytes(fileName);
    return decodeFile(fileName, bytes, [&](const QByteArray& b) {
        if (kind == PictureKind::Jpeg)
            return JpegDecoder(b).decodeRegion(region, atLeast);
        const QImage whole = decodeKind(fileName, kind, b);
        // A region at -10, 0 of 100 x 50 on a 200 x 200 picture becomes 0, 0 of 90 x 50.
        const QRect part = region & whole.rect();
        // Must come before copy(): given a null rectangle, which is what a miss produces,
        // QImage::copy returns the whole image.
        if (part.isEmpty())
            throw PictureError(
                QCoreApplication::translate("PictureReader", "The part of the picture asked for lies outside it."));
        // Returning the whole image shares its pixels, where copy() would duplicate them.
        return part == whole.rect() ? whole : whole.copy(part);
    });
}

// The bytes are read before the kind is known, since the name's ending plays no part here.
QImage ReadCardPicture(const QString& fileName)
{
    const QByteArray bytes = readBytes(fileName);
    const PictureKind kind = kindOfContent(bytes);
    return decodeFile(fileName, bytes, [&](const QByteArray& b) {
        // Thrown inside the decoder function so that decodeFile adds the file name to the message.
        if (kind == PictureKind::None)
            throw PictureError(QCoreApplication::translate("PictureReader", "This is not a bitmap."));
        return decodeKind(fileName, kind, b);
    });
}
