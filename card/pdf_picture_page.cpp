#include "card/pdf_picture_page.h"

#include "formats/parallel_deflate.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Zlib's level for the pictures: the fastest, as the pictures are large and
// barely gain from a slower one.
constexpr int kDeflateLevel = 1;
// Rows per strip deflated at once: about 1 MB of picture.
int stripRows(int width)
{
    // At 4 bytes a pixel, a picture 1024 wide has 4096 bytes a row and gets strips of 256 rows.
    // The inner max avoids a division by zero; the outer one keeps the loops that step by this
    // value moving when a row alone exceeds 1 MB.
    return std::max(1, (1 << 20) / std::max(1, width * 4));
}

// Rows [top, top + rows) of picture as RGB32, ARGB32 or ARGB32_Premultiplied,
// sharing the picture's pixels where it can; any other format is converted
// to ARGB32, as Qt's engine reads pictures.
QImage stripOf(const QImage& picture, int top, int rows)
{
    const QImage::Format format = picture.format();
    // The returned image only points into the picture's memory, so it must not outlive the
    // picture. The picture's own bytesPerLine is passed on because its rows may be padded.
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied)
        return QImage(picture.constScanLine(top), picture.width(), rows, picture.bytesPerLine(), format);
    // Only the strip is copied and converted, so a large picture never has a second full copy in
    // memory.
    return picture.copy(0, top, picture.width(), rows).convertToFormat(QImage::Format_ARGB32);
}

// What the alpha of a picture asks for: nothing, a 1-bit mask (every pixel
// clear or opaque) or a soft mask.
enum class Mask { None, Bits, Soft };

// An alpha channel alone does not earn a mask: a picture whose pixels all turn out opaque gives
// None and needs no extra objects.
Mask maskOf(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return Mask::None;
    Mask mask = Mask::None;
    const int step = stripRows(picture.width());
    for (int top = 0; top < picture.height(); top += step) {
        const QImage strip = stripOf(picture, top, std::min(step, picture.height() - top));
        for (int y = 0; y < strip.height(); ++y) {
            const auto* pixels = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
            for (int x = 0; x < strip.width(); ++x) {
                const int alpha = qAlpha(pixels[x]);
                // One half-clear pixel settles the answer, so the scan stops here. A fully clear
                // one only raises it to Bits, as a later pixel may still need Soft.
                if (alpha != 255 && alpha != 0)
                    return Mask::Soft;
                if (alpha == 0)
                    mask = Mask::Bits;
            }
        }
    }
    return mask;
}

// What is taken from each pixel: three colour bytes, one bit that is set unless the pixel is
// clear, or one alpha byte.
enum class Samples { Rgb, MaskBits, Alpha };

// Packs a strip into the byte layout a PDF image expects, top row first and without padding
// between rows of whole bytes. It reads the pixels as 32-bit QRgb, so the strip must come from
// stripOf().
QByteArray samplesOf(const QImage& strip, Samples samples)
{
    const int width = strip.width();
    // Mask rows are rounded up to whole bytes, since each row of a PDF image starts on a byte
    // boundary: 10 pixels take 2 bytes.
    const qsizetype rowBytes = samples == Samples::Rgb ? qsizetype(width) * 3
                                : samples == Samples::Alpha ? width
                                                            : (width + 7) / 8;
    // The zero fill matters for MaskBits, which only ever sets bits; clear pixels and the unused
    // bits at a row's end stay 0.
    QByteArray out(rowBytes * strip.height(), '\0');
    // The colour of a premultiplied pixel is taken back to its own (the alpha
    // keeps apart what it covers).
    const bool premultiplied = strip.format() == QImage::Format_ARGB32_Premultiplied;
    auto* o = reinterpret_cast<uchar*>(out.data());
    for (int y = 0; y < strip.height(); ++y, o += rowBytes) {
        const auto* pixels = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
        uchar* p = o;
        for (int x = 0; x < width; ++x) {
            switch (samples) {
            case Samples::Rgb: {
                const QRgb pixel = premultiplied && qAlpha(pixels[x]) != 255 ? qUnpremultiply(pixels[x]) : pixels[x];
                *p++ = uchar(qRed(pixel));
                *p++ = uchar(qGreen(pixel));
                *p++ = uchar(qBlue(pixel));
                break;
            }
            case Samples::Alpha:
                *p++ = uchar(qAlpha(pixels[x]));
                break;
            case Samples::MaskBits:
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
                if (qAlpha(pixels[x]) != 0)
                    o[x >> 3] |= uchar(0x80 >> (x & 7));
                break;
            }
        }
    }
    return out;
}

// The objects of a PDF as Qt's engine writes it: a cross-reference table of
// one section and a trailer.
struct EnginePdf {
    // The bytes [offset, end) of one object in the engine's output, with its object number.
    struct Object {
        int number = 0;
        qint64 offset = 0;
        qint64 end = 0;
    };
    std::vector<Object> objects; // in file order
    int size = 0;                // the trailer's /Size
    qint64 firstObject = 0;
    QByteArray trailer;          // the trailer's dictionary

    // Returns an error text, empty when pdf was read.
    QString read(const QByteArray& pdf)
    {
        // Searched from the back, as the entry that counts is at the file's end; the 9 skipped
        // below is the length of the word itself.
        const qsizetype start = pdf.lastIndexOf("startxref");
        if (start < 0)
            return QStringLiteral("no cross-reference table");
        bool ok = false;
        const qint64 xref = pdf.mid(start + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
        if (!ok || xref <= 0 || xref >= pdf.size() || !pdf.mid(xref).startsWith("xref"))
            return QStringLiteral("no cross-reference table");
        qsizetype pos = pdf.indexOf('\n', xref) + 1;
        const qsizetype lineEnd = pdf.indexOf('\n', pos);
        const QList<QByteArray> range = pdf.mid(pos, lineEnd - pos).trimmed().split(' ');
        // With a single section that starts at object 0, an entry's place in the table is its
        // object number, which the loop below relies on.
        if (range.size() != 2 || range.at(0) != "0")
            return QStringLiteral("a cross-reference table of more than one section");
        size = range.at(1).toInt(&ok);
        if (!ok || size < 1)
            return QStringLiteral("a cross-reference table of no objects");
        pos = lineEnd + 1;
        // Table entries have a fixed width of 20 bytes: a 10-digit offset, a space, a 5-digit
        // generation, a space, then at index 17 the letter n for an object in use or f for a free
        // one. Free numbers are not collected.
        for (int number = 0; number < size; ++number, pos += 20) {
            const QByteArray entry = pdf.mid(pos, 20);
            if (entry.size() != 20)
                return QStringLiteral("a short cross-reference table");
            if (entry.at(17) == 'n')
                objects.push_back(Object{number, entry.left(10).toLongLong(), 0});
        }
        // The table gives only where objects start. Sorted by offset, each one ends where the next
        // begins, and the last one ends at the table.
        std::sort(objects.begin(), objects.end(), [](const Object& a, const Object& b) { return a.offset < b.offset; });
        for (size_t i = 0; i < objects.size(); ++i)
            objects[i].end = i + 1 < objects.size() ? objects[i + 1].offset : xref;
        firstObject = objects.empty() ? xref : objects.front().offset;
        const qsizetype open = pdf.indexOf("<<", pdf.indexOf("trailer", pos));
        // The last ">>" before startxref closes the outer dictionary, even when others are nested
        // in it.
        const qsizetype close = pdf.lastIndexOf(">>", start);
        if (open < 0 || close < open)
            return QStringLiteral("no trailer");
        trailer = pdf.mid(open, close + 2 - open);
        return QString();
    }
};

// The value of /key in an object's dictionary: the first number after it.
int dictNumber(const QByteArray& dict, const char* key)
{
    // The required white space keeps /Length from matching a longer key such as /Length1. For an
    // indirect value such as "/Length 12 0 R" the result is 12, the number of the object that
    // holds the length. A missing key gives -1.
    const QRegularExpression pattern(QStringLiteral("/%1\\s+(\\d+)").arg(QLatin1String(key)));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(dict));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Counts what is written, because the offsets in the new table are measured from the first byte
// sent here, not from the device's own position.
class Output {
public:
    explicit Output(QIODevice& device)
        : m_device(device)
    {
    }
    bool write(const char* data, qint64 size)
    {
        // The first failed or short write makes every later one a no-op, so callers can write
        // several pieces and check ok() once.
        if (m_ok && size > 0) {
            m_ok = m_device.write(data, size) == size;
            m_position += size;
        }
        return m_ok;
    }
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    qint64 position() const { return m_position; }
    bool ok() const { return m_ok; }

private:
    QIODevice& m_device;
    qint64 m_position = 0;
    bool m_ok = true;
};

// Colour samples of rows, each as the difference to the row above it with the
// PNG "up" tag before it (the first row of the picture as it is, tag 0): the
// residues of a photograph deflate faster and smaller than its samples.
// samples holds one row more than is written, the row above, when above is true.
QByteArray upPredicted(const QByteArray& samples, qsizetype rowBytes, bool above)
{
    const qsizetype rows = samples.size() / rowBytes - (above ? 1 : 0);
    QByteArray out(rows * (rowBytes + 1), Qt::Uninitialized);
    auto* o = reinterpret_cast<uchar*>(out.data());
    const auto* in = reinterpret_cast<const uchar*>(samples.constData());
    for (qsizetype y = 0; y < rows; ++y) {
        const uchar* row = in + (y + (above ? 1 : 0)) * rowBytes;
        const bool first = y == 0 && !above;
        *o++ = first ? 0 : 2;
        for (qsizetype i = 0; i < rowBytes; ++i)
            *o++ = first ? row[i] : uchar(row[i] - row[i - rowBytes]);
    }
    return out;
}

// Writes the samples of picture as a deflated stream; returns its length, or -1.
qint64 writeSamples(Output& out, const QImage& picture, Samples samples)
{
    ParallelDeflate deflate([&](const char* data, qint64 size) { return out.write(data, size); }, kDeflateLevel,
                            ParallelDeflate::cores());
    const int step = stripRows(picture.width());
    for (int top = 0; top < picture.height(); top += step) {
        const int rows = std::min(step, picture.height() - top);
        if (samples == Samples::Rgb) {
            const int from = std::max(0, top - 1);
            deflate.add([picture, top, rows, from] {
                return upPredicted(samplesOf(stripOf(picture, from, rows + top - from), Samples::Rgb),
                                   qsizetype(picture.width()) * 3, from < top);
            });
        } else {
            deflate.add([picture, top, rows, samples] { return samplesOf(stripOf(picture, top, rows), samples); });
        }
    }
    return deflate.finish() ? deflate.size() : -1;
}

// An image object's dictionary and stream, then its length's object.
bool writeImageObject(Output& out, int number, int lengthNumber, const QImage& picture, Samples samples,
                      const QByteArray& extra, std::vector<qint64>& offsets)
{
    offsets[size_t(number)] = out.position();
    QByteArray dict = QByteArray::number(number) + " 0 obj\n<<\n/Type /XObject\n/Subtype /Image\n/Width "
        + QByteArray::number(picture.width()) + "\n/Height " + QByteArray::number(picture.height()) + "\n";
    if (samples == Samples::MaskBits)
        dict += "/ImageMask true\n/Decode [1 0]\n";
    else
        dict += samples == Samples::Rgb ? "/BitsPerComponent 8\n/ColorSpace /DeviceRGB\n/DecodeParms << /Predictor 12 /Colors 3 "
                                          "/BitsPerComponent 8 /Columns "
                + QByteArray::number(picture.width()) + " >>\n"
                                        : QByteArray("/BitsPerComponent 8\n/ColorSpace /DeviceGray\n");
    dict += extra + "/Length " + QByteArray::number(lengthNumber) + " 0 R\n/Filter /FlateDecode\n>>\nstream\n";
    out.write(dict);
    const qint64 length = writeSamples(out, picture, samples);
    if (length < 0)
        return false;
    out.write("\nendstream\nendobj\n", 18);
    offsets[size_t(lengthNumber)] = out.position();
    out.write(QByteArray::number(lengthNumber) + " 0 obj\n" + QByteArray::number(length) + "\nendobj\n");
    return out.ok();
}

} // namespace

PdfPicturePage::PdfPicturePage(QIODevice* engineOutput, int maxDpi)
    : QPdfWriter(engineOutput)
    , m_maxDpi(maxDpi)
{
}

QImage PdfPicturePage::standIn(const QImage& picture, const QRectF& deviceRect)
{
    QImage kept = picture;
    if (m_maxDpi > 0 && !picture.isNull()) {
        // With maxDpi 300 on a 1200 dpi page this is 0.25, so a picture drawn 4800 dots wide keeps
        // at most 1200 pixels across.
        const double pixelsPerDot = double(m_maxDpi) / resolution();
        const QSize most(std::max(1, qRound(deviceRect.width() * pixelsPerDot)),
                         std::max(1, qRound(deviceRect.height() * pixelsPerDot)));
        // Each side is limited on its own and never enlarged; a picture already coarse enough is
        // kept as it is.
        const QSize size = picture.size().boundedTo(most);
        if (size != picture.size())
            kept = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    m_pictures.append(kept);
    // One pixel wide and as high as the picture's number: the engine's image
    // object of each stand-in is found by its size.
    QImage standIn(1, int(m_pictures.size()), QImage::Format_RGB32);
    standIn.fill(Qt::white);
    return standIn;
}

QString PdfPicturePage::writeWithPictures(const QByteArray& enginePdf, QIODevice& device) const
{
    EnginePdf pdf;
    const QString unread = pdf.read(enginePdf);
    if (!unread.isEmpty())
        return QStringLiteral("the PDF engine's output has %1").arg(unread);

    // The engine's image object and length object of each stand-in.
    std::map<int, int> pictureOfImage;
    std::map<int, int> pictureOfLength;
    for (const EnginePdf::Object& object : pdf.objects) {
        const QByteArray head = enginePdf.mid(object.offset, std::min<qint64>(object.end - object.offset, 400));
        const qsizetype stream = head.indexOf("stream");
        const QByteArray dict = stream < 0 ? head : head.left(stream);
        if (!dict.contains("/Subtype /Image") || dictNumber(dict, "Width") != 1)
            continue;
        const int picture = dictNumber(dict, "Height") - 1;
        const int length = dictNumber(dict, "Length");
        if (picture < 0 || picture >= m_pictures.size() || length <= 0 || pictureOfLength.count(length))
            continue;
        if (std::any_of(pictureOfImage.begin(), pictureOfImage.end(), [&](const auto& p) { return p.second == picture; }))
            continue;
        pictureOfImage[object.number] = picture;
        pictureOfLength[length] = picture;
    }

    // Each masked picture gets two new objects: its mask and the mask's length.
    // A picture the engine left out (all of it clipped away) is not written.
    std::vector<Mask> masks(size_t(m_pictures.size()), Mask::None);
    std::vector<int> maskNumber(size_t(m_pictures.size()), 0);
    int size = pdf.size;
    for (const auto& [object, p] : pictureOfImage) {
        masks[size_t(p)] = maskOf(m_pictures.at(p));
        if (masks[size_t(p)] != Mask::None) {
            maskNumber[size_t(p)] = size;
            size += 2;
        }
    }

    Output out(device);
    std::vector<qint64> offsets(size_t(size), -1);
    out.write(enginePdf.constData(), pdf.firstObject);
    for (const EnginePdf::Object& object : pdf.objects) {
        const auto image = pictureOfImage.find(object.number);
        if (image != pictureOfImage.end()) {
            const int p = image->second;
            const QImage& picture = m_pictures.at(p);
            const int length = dictNumber(enginePdf.mid(object.offset, 400), "Length");
            const int mask = maskNumber[size_t(p)];
            QByteArray extra;
            if (masks[size_t(p)] != Mask::None)
                extra = (masks[size_t(p)] == Mask::Bits ? "/Mask " : "/SMask ") + QByteArray::number(mask) + " 0 R\n";
            if (!writeImageObject(out, object.number, length, picture, Samples::Rgb, extra, offsets))
                return QCoreApplication::translate("PdfPicturePage", "a picture could not be written");
            if (masks[size_t(p)] != Mask::None
                && !writeImageObject(out, mask, mask + 1, picture,
                                     masks[size_t(p)] == Mask::Bits ? Samples::MaskBits : Samples::Alpha, QByteArray(),
                                     offsets))
                return QCoreApplication::translate("PdfPicturePage", "a picture could not be written");
            continue;
        }
        if (pictureOfLength.count(object.number))
            continue; // written with its picture
        offsets[size_t(object.number)] = out.position();
        out.write(enginePdf.constData() + object.offset, object.end - object.offset);
    }

    const qint64 xref = out.position();
    QByteArray table = "xref\n0 " + QByteArray::number(size) + "\n";
    for (int number = 0; number < size; ++number) {
        const qint64 offset = offsets[size_t(number)];
        table += offset < 0 ? QByteArray(number == 0 ? "0000000000 65535 f \n" : "0000000000 00000 f \n")
                            : QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    const QString trailer = QString::fromLatin1(pdf.trailer)
                                .replace(QRegularExpression(QStringLiteral("/Size\\s+\\d+")),
                                         QStringLiteral("/Size %1").arg(size));
    table += "trailer\n" + trailer.toLatin1() + "\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    out.write(table);
    return out.ok() ? QString() : QCoreApplication::translate("PdfPicturePage", "it could not be written");
}
