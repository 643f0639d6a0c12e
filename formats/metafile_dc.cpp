/*
 * Plays Windows metafile drawing commands on a QPainter by imitating a GDI device context, and
 * decodes the bitmaps and text that records carry. Logical coordinates go through logicalToDevice
 * (world transform, then page mapping) and on through m_deviceToPainter. The current state lives
 * in st, which saveDc and restoreDc stack; its clip is kept in device coordinates and must be put
 * back on the painter by applyClip after it changes. Between beginPath and the call that ends the
 * path, shapes are collected in m_path, also in device coordinates, instead of being painted. The
 * bitmap decoders return a null image for input they refuse.
 */
#include "formats/metafile_dc.h"

#include "formats/bitmap_decoder.h"
#include "formats/font_faces.h"
#include "formats/symbol_fonts.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QStringDecoder>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace metafile {

namespace {

// Bitmaps inside a record are limited to this many pixels (64 MB as 32-bit pixels).
constexpr qint64 kMaxDibPixels = 16 * 1024 * 1024;
// Coordinates beyond this are treated as garbage; they would only make the
// painter's rasteriser work for nothing.
constexpr double kHuge = 1e7;

// Text taller than this many painter pixels is not drawn. Glyphs are stretched
// across the base line at most kMaxTextAspect times their height's scale (or
// squeezed as much), and by the font width at most kMaxTextStretch percent:
// the font engine fails on glyphs transformed beyond that.
constexpr double kMaxTextHeight = 20000;
constexpr double kMaxTextAspect = 64;
constexpr double kMaxTextStretch = 4000;

// Stands in for an unlimited clip region, which a QPainterPath cannot express.
QRectF hugeRect() { return QRectF(-kHuge, -kHuge, 2 * kHuge, 2 * kHuge); }

QPainterPath rectPath(const QRectF& r)
{
    QPainterPath p;
    p.addRect(r);
    return p;
}

// The mean scale of a transform, as the root of its area factor: 2 across and 8 down give 4. The
// absolute value makes mirrored mappings count alike.
double transformScale(const QTransform& t)
{
    return std::sqrt(std::abs(t.determinant()));
}

// Raster operations without a case here are drawn as a plain copy, which still blends an image
// that has an alpha channel.
QPainter::CompositionMode bitmapMode(quint32 rop)
{
    switch (rop) {
    case kSrcAnd: return QPainter::RasterOp_SourceAndDestination;
    case kSrcPaint: return QPainter::RasterOp_SourceOrDestination;
    case kSrcInvert: return QPainter::RasterOp_SourceXorDestination;
    case kNotSrcCopy: return QPainter::RasterOp_NotSource;
    case kSrcErase: return QPainter::RasterOp_SourceAndNotDestination;
    case kNotSrcErase: return QPainter::RasterOp_NotSourceAndNotDestination;
    case kMergePaint: return QPainter::RasterOp_NotSourceOrDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

// Text in a symbol font as the Unicode characters its glyphs show. A character
// that becomes a surrogate pair keeps its advance on the first half.
void mapSymbolText(const LogFont& font, QString& text, QVector<double>& dx)
{
    // Text in an ordinary font is left untouched, so drawText can call this for every string.
    const SymbolEncoding encoding = symbolEncodingOf(font.face, font.charSet);
    if (encoding == SymbolEncoding::None)
        return;
    // Advances are rewritten only if there is one for each character. A shorter list is left as it
    // is.
    const bool hasDx = dx.size() >= text.size();
    QString mapped;
    QVector<double> advances;
    for (int i = 0; i < text.size(); ++i) {
        const char32_t c = symbolCharacter(encoding, text.at(i).unicode());
        const QString shown = c ? QString::fromUcs4(&c, 1) : QString(text.at(i));
        mapped += shown;
        if (hasDx) {
            // One code unit that becomes a surrogate pair turns an advance of 10 into 10 and 0, so
            // text and dx stay the same length and the total width is unchanged.
            advances << dx[i];
            for (int extra = 1; extra < shown.size(); ++extra)
                advances << 0.0;
        }
    }
    text = mapped;
    if (hasDx)
        dx = advances;
}

} // namespace

// The bits are copied with memcpy because reading an integer through a float pointer is undefined.
// NaN and infinity become 0, so that they cannot spread through later coordinate arithmetic.
float RecordReader::f32(qint64 off) const
{
    const quint32 bits = u32(off);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return std::isfinite(value) ? value : 0.0f;
}

// Turns the 8-bit text of a record into Unicode by the font's character set. Sets without a case
// use windows-1252.
QString decodeAnsiText(const QByteArray& bytes, int charSet)
{
    const char* codec = "windows-1252";
    switch (charSet) {
    // Byte 0x41 becomes U+F041; mapSymbolText can later replace such a code with the character its
    // glyph shows.
    case 2: { // symbol fonts: the bytes are glyph numbers in the private-use area
        QString s;
        for (const char c : bytes)
            s += QChar(0xF000 + quint8(c));
        return s;
    }
    case 128: codec = "Shift_JIS"; break;
    case 129: codec = "EUC-KR"; break;
    case 134: codec = "GBK"; break;
    case 136: codec = "Big5"; break;
    case 161: codec = "windows-1253"; break;
    case 162: codec = "windows-1254"; break;
    case 163: codec = "windows-1258"; break;
    case 177: codec = "windows-1255"; break;
    case 178: codec = "windows-1256"; break;
    case 186: codec = "windows-1257"; break;
    case 204: codec = "windows-1251"; break;
    case 222: codec = "windows-874"; break;
    case 238: codec = "windows-1250"; break;
    default: break;
    }
    QStringDecoder decoder(codec);
    // Which code pages exist depends on how Qt was built. Latin-1 is the fallback and keeps ASCII
    // text right.
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

namespace {

// The fields of a DIB's BITMAPCOREHEADER, or of a BITMAPINFOHEADER and its
// larger successors.
struct DibHeader {
    // Selects the layout: 12 means the core header with 16-bit sizes and 3-byte colours, 40 or
    // more the info header with 32-bit sizes and 4-byte colours.
    qint64 size = 0;
    qint64 width = 0;
    qint64 height = 0; // negative for rows stored top down
    int bitCount = 0;
    quint32 compression = 0;
    quint32 colorsUsed = 0;

    bool core() const { return size == 12; }
    // The colour table's entries, as counted for a packed DIB.
    qint64 colorCount() const
    {
        // Pixels of more than 8 bits hold their colours directly.
        if (bitCount > 8)
            return 0;
        // A 4-bit DIB has 16 entries unless colorsUsed names fewer; a larger count is cut to 16.
        const qint64 full = qint64(1) << bitCount;
        return !core() && colorsUsed ? std::min<qint64>(colorsUsed, full) : full;
    }
    // The header, its colour masks and its colour table.
    qint64 infoSize() const
    {
        // A 4-bit DIB with a 40-byte header and colorsUsed 0 takes 40 + 16 * 4 = 104 bytes; an
        // 8-bit core DIB takes 12 + 256 * 3 = 780.
        qint64 bytes = size + colorCount() * (core() ? 3 : 4);
        if (size == 40 && (compression == 3 || compression == 6))
            bytes += compression == 3 ? 12 : 16; // the masks follow a 40-byte header
        return bytes;
    }
};

// Reads the header fields without judging them: callers must check width, height and bit count
// themselves. Header sizes from 13 to 39, and buffers too short for their header, give nullopt.
std::optional<DibHeader> readDibHeader(const RecordReader& r)
{
    if (!r.has(0, 12))
        return std::nullopt;
    DibHeader h;
    h.size = r.u32(0);
    if (h.core()) {
        h.width = r.u16(4);
        h.height = r.i16(6);
        h.bitCount = r.u16(10);
    } else if (h.size >= 40 && r.has(0, 40)) {
        h.width = r.i32(4);
        h.height = r.i32(8);
        h.bitCount = r.u16(14);
        h.compression = r.u32(16);
        h.colorsUsed = r.u32(32);
    } else {
        return std::nullopt;
    }
    return h;
}

} // namespace

// Decodes a DIB whose header and pixels may lie apart in a record. Any failure gives a null image,
// including the BitmapError that decodeBareDib throws, so one bad bitmap does not stop the
// playback.
QImage decodeDib(const char* info, qint64 infoSize, const char* bits, qint64 bitsSize, DibAlpha alpha)
{
    const auto header = readDibHeader(RecordReader(info, infoSize));
    if (!header)
        return {};
    const qint64 width = header->width, height = std::abs(header->height);
    // The sides are limited before they are multiplied, which keeps the product within 64 bits.
    // The absolute height is used because top-down DIBs store it negative.
    if (width <= 0 || height == 0 || width > 65535 || height > 65535 || width * height > kMaxDibPixels)
        return {};
    if (header->compression == 4 || header->compression == 5) { // embedded JPEG or PNG
        QImage image;
        // fromRawData wraps the record's bytes without copying; that holds because loadFromData is
        // done with them before the array goes.
        if (bitsSize > 0)
            image.loadFromData(QByteArray::fromRawData(bits, int(bitsSize)));
        return image;
    }
    try {
        // The fourth byte counts as alpha only when the caller asks for it and the pixels have 32
        // bits.
        const bool alphaByte = alpha == DibAlpha::Premultiplied && header->bitCount == 32;
        QImage image = decodeBareDib(QByteArrayView(info, infoSize), QByteArrayView(bits, bitsSize), alphaByte);
        // Only the format label changes: the record's colours are already multiplied by their
        // alpha, so converting them would multiply twice.
        if (alphaByte)
            image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        else if (image.hasAlphaChannel()) // an alpha mask counts only where a record blends
            image = image.convertToFormat(QImage::Format_RGB32);
        return image;
    } catch (const BitmapError&) {
        return {};
    }
}

// In a packed DIB the pixels follow the header, masks and colour table directly, so the computed
// infoSize is also the offset of the bits. A table that runs past the buffer is refused.
QImage decodePackedDib(const char* data, qint64 size)
{
    const auto header = readDibHeader(RecordReader(data, size));
    if (!header || header->infoSize() > size)
        return {};
    const qint64 infoSize = header->infoSize();
    return decodeDib(data, infoSize, data + infoSize, size - infoSize);
}

// Copies raw 1-bit rows into a QImage where 0 is black and 1 is white. The stride may exceed the
// bytes a row needs, but not fall short of them: 10 pixels need 2 bytes.
QImage monoBits(const char* data, qint64 size, int width, int height, qint64 stride, bool bottomUp)
{
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535 || qint64(width) * height > kMaxDibPixels)
        return {};
    // Requires all rows, padding included, to lie in the buffer, so the copies below need no
    // further check.
    if (stride < (qint64(width) + 7) / 8 || !LittleEndian::fits(size, 0, stride * height))
        return {};
    QImage image(width, height, QImage::Format_Mono);
    if (image.isNull())
        return {};
    image.setColorTable({ qRgb(0, 0, 0), qRgb(255, 255, 255) });
    const qint64 rowBytes = (qint64(width) + 7) / 8;
    for (int y = 0; y < height; ++y) {
        // QImage stores the top row first, so for bottom-up data row 0 of the image comes from the
        // last row of the buffer.
        const qint64 row = bottomUp ? height - 1 - y : y;
        std::memcpy(image.scanLine(y), data + row * stride, size_t(rowBytes));
    }
    return image;
}

// Ignores the DIB's own colour table: the bits come back with the black and white table of
// monoBits. Only uncompressed 1-bit data is taken.
QImage decodeMonoDib(const char* info, qint64 infoSize, const char* bits, qint64 bitsSize)
{
    const auto header = readDibHeader(RecordReader(info, infoSize));
    // The sides are limited before they are narrowed to int; a zero or negative width is left for
    // monoBits to refuse.
    if (!header || header->bitCount != 1 || header->compression != 0 || header->width > 65535
        || std::abs(header->height) > 65535)
        return {};
    // DIB rows are padded to 4 bytes: 33 pixels give ((33 + 31) / 32) * 4 = 8.
    const qint64 stride = ((header->width + 31) / 32) * 4;
    return monoBits(bits, bitsSize, int(header->width), int(std::abs(header->height)), stride, header->height > 0);
}

QImage decodePackedMonoDib(const char* data, qint64 size)
{
    const auto header = readDibHeader(RecordReader(data, size));
    if (!header)
        return {};
    // The colour table is skipped: at most two entries in a 1-bit DIB.
    const qint64 tableBytes = header->core() ? 6 : 4 * (header->colorsUsed ? std::min<qint64>(header->colorsUsed, 2) : 2);
    // With a 40-byte header and two colours the bits start at 48. The minimum keeps the pointer
    // inside the buffer; with no bytes left, monoBits then refuses the image.
    const qint64 bitsOffset = std::min<qint64>(size, header->size + tableBytes);
    return decodeMonoDib(data, size, data + bitsOffset, size - bitsOffset);
}

// Stock objects are marked by the top bit of the index and need no creating record. Returns false,
// with out untouched, for an ordinary index; an unlisted stock number gives an object of kind
// Other.
bool stockObject(quint32 index, GdiObject& out)
{
    if (!(index & 0x80000000u))
        return false;
    out = GdiObject();
    switch (index & 0x7FFFFFFFu) {
    case 0: out.kind = GdiObject::Brush; out.brush.color = Qt::white; break;
    case 1: out.kind = GdiObject::Brush; out.brush.color = QColor(0xC0, 0xC0, 0xC0); break;
    case 2: out.kind = GdiObject::Brush; out.brush.color = QColor(0x80, 0x80, 0x80); break;
    case 3: out.kind = GdiObject::Brush; out.brush.color = QColor(0x40, 0x40, 0x40); break;
    case 4: out.kind = GdiObject::Brush; out.brush.color = Qt::black; break;
    // Brush style 1 is the hollow brush, for which makeBrush returns Qt::NoBrush.
    case 5: out.kind = GdiObject::Brush; out.brush.style = 1; break;
    case 6: out.kind = GdiObject::Pen; out.pen.color = Qt::white; break;
    case 7: out.kind = GdiObject::Pen; out.pen.color = Qt::black; break;
    case 8: out.kind = GdiObject::Pen; out.pen.style = 5; break;
    case 10: case 11: case 16:
        out.kind = GdiObject::Font; out.font.face = QStringLiteral("Courier New"); out.font.height = -13; break;
    case 12: case 13: case 14: case 17:
        out.kind = GdiObject::Font; out.font.face = QStringLiteral("Arial"); out.font.height = -13; break;
    case 18: out.kind = GdiObject::Brush; out.brush.color = Qt::white; break;
    case 19: out.kind = GdiObject::Pen; out.pen.color = Qt::black; break;
    default: out.kind = GdiObject::Other; break;
    }
    // Fonts above use a negative height, which drawText takes as the em size rather than the cell
    // height.
    return true;
}

// ---------------------------------------------------------------------------

DcPlayer::DcPlayer(QPainter& painter, const QTransform& deviceToPainter, const QRectF& painterClip)
    : m_painter(painter)
    , m_deviceToPainter(deviceToPainter)
    , m_painterBase(painter.transform())
    , m_painterClip(painterClip)
{
    // From here on the member includes the transform the painter came with, so setting it on the
    // painter replaces that transform without losing it.
    m_deviceToPainter = deviceToPainter * m_painterBase;
    // Sixteen million pixels, and 256 times the target's own.
    const QRectF target = m_painterBase.mapRect(painterClip);
    // A target of 1000 x 1000 pixels gets 16,777,216 + 256,000,000. The cap on the area keeps the
    // budget finite for an enormous target.
    m_budget = 16.0 * 1024 * 1024 + 256 * std::min(target.width() * target.height(), 1e12);
    applyClip();
}

// Adds the painter pixels a drawing can touch to m_work. Only the part inside the target counts,
// so a huge shape that lies mostly outside costs no more than what shows. The bounding rectangle
// is used, which may exceed the area really painted.
void DcPlayer::chargeArea(const QRectF& painterRect)
{
    if (!m_countArea)
        return;
    const QRectF covered = painterRect.normalized().intersected(m_painterBase.mapRect(m_painterClip));
    if (covered.isValid())
        m_work += covered.width() * covered.height();
}

// Builds the mapping from the current state on each call, so a change to the origins, extents or
// world transform takes effect with the next drawing.
QTransform DcPlayer::logicalToDevice() const
{
    double sx = 1, sy = 1;
    int mode = st.mapMode;
    // With wmfMapping set, the modes of fixed physical units are not used: every mode but the
    // isotropic one scales by the window and viewport extents.
    if (wmfMapping && mode != kMmIsotropic)
        mode = kMmAnisotropic;
    switch (mode) {
    // In the metric, English and twips modes y points up, hence the negative vertical scale. Low
    // metric units are 0.1 mm, so 4 device pixels per mm give 0.4 and -0.4.
    case kMmLoMetric: sx = 0.1 * devicePixelsPerMm.width(); sy = -0.1 * devicePixelsPerMm.height(); break;
    case kMmHiMetric: sx = 0.01 * devicePixelsPerMm.width(); sy = -0.01 * devicePixelsPerMm.height(); break;
    case kMmLoEnglish: sx = 0.254 * devicePixelsPerMm.width(); sy = -0.254 * devicePixelsPerMm.height(); break;
    case kMmHiEnglish: sx = 0.0254 * devicePixelsPerMm.width(); sy = -0.0254 * devicePixelsPerMm.height(); break;
    case kMmTwips: sx = 25.4 / 1440 * devicePixelsPerMm.width(); sy = -25.4 / 1440 * devicePixelsPerMm.height(); break;
    case kMmIsotropic:
    case kMmAnisotropic:
        // A zero window extent would divide by zero; the scale then stays 1.
        if (st.windowExt.width() != 0 && st.windowExt.height() != 0) {
            sx = st.viewportExt.width() / st.windowExt.width();
            sy = st.viewportExt.height() / st.windowExt.height();
            if (mode == kMmIsotropic) {
                // Isotropic mapping uses the smaller scale on both axes but keeps each sign. A
                // window of 1000 x 500 on a viewport of 200 x 200 gives 0.2 and 0.4, and both
                // become 0.2.
                const double m = std::min(std::abs(sx), std::abs(sy));
                sx = sx < 0 ? -m : m;
                sy = sy < 0 ? -m : m;
            }
        }
        break;
    default: break;
    }
    // The offsets send the window origin to the viewport origin: x becomes (x - windowOrg.x) * sx
    // + viewportOrg.x. The world transform comes first, as Qt applies the left factor first.
    QTransform page(sx, 0, 0, sy, st.viewportOrg.x() - st.windowOrg.x() * sx, st.viewportOrg.y() - st.windowOrg.y() * sy);
    return st.world * page;
}

// The depth limit bounds the memory that a file full of save records can take.
void DcPlayer::saveDc()
{
    if (m_saved.size() < 4096)
        m_saved.push_back(st);
}

// A negative number counts back from the latest save, a positive one names a save from 1 up. With
// three saved, -1 restores the third and keeps two; 2 restores the second and keeps one. Zero and
// numbers out of range change nothing.
void DcPlayer::restoreDc(int which)
{
    if (m_saved.empty())
        return;
    std::size_t keep; // how many saved states remain after restoring
    if (which < 0) {
        // Widened before the sign is changed, since the most negative int has no positive
        // counterpart.
        const std::size_t back = std::size_t(-qint64(which));
        if (back > m_saved.size())
            return;
        keep = m_saved.size() - back;
    } else if (which > 0 && std::size_t(which) <= m_saved.size()) {
        keep = std::size_t(which) - 1;
    } else {
        return;
    }
    st = m_saved[keep];
    m_saved.resize(keep);
    // The restored state may hold another clip, which the painter does not know about yet.
    applyClip();
}

// Rebuilds the painter's clip from the target rectangle and st.clip. The painter reads a clip in
// the transform set at that moment, so each transform must be set before its clip. ReplaceClip
// comes first to drop the old clip, which an intersection alone could not widen again. The painter
// is left with one of these transforms, so drawing code sets its own.
void DcPlayer::applyClip()
{
    m_painter.setTransform(m_painterBase);
    m_painter.setClipRect(m_painterClip, Qt::ReplaceClip);
    if (st.clipped) {
        m_painter.setTransform(m_deviceToPainter);
        m_painter.setClipPath(st.clip, Qt::IntersectClip);
    }
}

// toPainter is the transform the stroke will be drawn with; it decides whether the pen would come
// out thinner than a pixel.
QPen DcPlayer::makePen(const QTransform& toPainter) const
{
    const LogPen& p = st.pen;
    if (p.isNull())
        return Qt::NoPen;
    QPen pen(p.color);
    const double scale = transformScale(toPainter);
    double width = p.width;
    // A width of 3 at scale 0.1 would cover 0.3 pixels and fade away. Such pens become cosmetic,
    // one pixel wide whatever the transform.
    if (p.cosmetic || width * scale < 1.0) {
        pen.setCosmetic(true);
        width = 1.0;
    }
    pen.setWidthF(width);
    pen.setCapStyle(p.endCap == 1 ? Qt::SquareCap : p.endCap == 2 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(p.join == 1 ? Qt::BevelJoin : p.join == 2 ? Qt::MiterJoin : Qt::RoundJoin);
    switch (p.style & 0xF) {
    case 1: pen.setStyle(Qt::DashLine); break;
    case 2: case 8: pen.setStyle(Qt::DotLine); break;
    case 3: pen.setStyle(Qt::DashDotLine); break;
    case 4: pen.setStyle(Qt::DashDotDotLine); break;
    case 7:
        if (!p.userDashes.isEmpty() && width > 0) {
            QVector<qreal> pattern;
            // Qt counts dashes in pen widths: a dash of 6 with a pen of 2 becomes 3. A cosmetic
            // pen ignores the transform, so its dashes are scaled here instead. The floor of 0.1
            // keeps zero lengths out.
            for (double d : p.userDashes)
                pattern << std::max(0.1, (pen.isCosmetic() ? d * scale : d) / width);
            // Qt needs dashes and gaps in pairs, so an odd list repeats its last entry.
            if (pattern.size() % 2)
                pattern << pattern.last();
            pen.setDashPattern(pattern);
        }
        break;
    default: break;
    }
    return pen;
}

// The result depends on st as well as on b, because monochrome patterns take the current colours.
// It must be made at the time of drawing, not when the brush is selected.
QBrush DcPlayer::makeBrush(const LogBrush& b) const
{
    switch (b.style) {
    case 1: return Qt::NoBrush;
    case 2: {
        static const Qt::BrushStyle hatches[] = { Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                  Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern };
        // A hatch number outside 0 to 5 falls back to a solid brush rather than reading past the
        // table.
        return QBrush(b.color, b.hatch >= 0 && b.hatch < 6 ? hatches[b.hatch] : Qt::SolidPattern);
    }
    case 3: case 5: case 6:
        if (b.monochrome && !b.pattern.isNull()) {
            QImage coloured = b.pattern;
            // Bits of 0 take the text colour and bits of 1 the background colour. The copy
            // detaches here, so the brush's own pattern stays ready for other colours.
            coloured.setColorTable({ st.textColor.rgb(), st.bkColor.rgb() });
            return QBrush(coloured);
        }
        if (!b.pattern.isNull())
            return QBrush(b.pattern);
        return QBrush(b.color);
    default: return QBrush(b.color);
    }
}

// Covers the operations that Qt has a mode for. Modes 1 and 16, black and white, are drawn as
// copies with the colour replaced in paintPath; the rest are drawn as plain copies. The caller
// sets the mode back to SourceOver.
void DcPlayer::prepareRop2()
{
    switch (st.rop2) {
    case 6: m_painter.setCompositionMode(QPainter::RasterOp_NotDestination); break;
    case 7: m_painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case 9: m_painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
    case 15: m_painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
    default: m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    }
}

// Paints a path given in the space that toPainter maps from, filling before stroking so that the
// outline lies on top. The brush, pen and drawing mode come from st.
void DcPlayer::paintPath(const QPainterPath& path, const QTransform& toPainter, bool fill, bool stroke)
{
    if (st.rop2 == 11) // R2_NOP
        return;
    // The control points enclose the curve, so their rectangle is a quick upper bound for its
    // extent.
    chargeArea(toPainter.mapRect(path.controlPointRect()));
    m_painter.setTransform(toPainter);
    prepareRop2();
    // Smooth edges are used only with mode 13, the plain copy. The other modes draw hard edges, so
    // bitwise operations meet whole pixels.
    const bool rop = st.rop2 != 13;
    m_painter.setRenderHint(QPainter::Antialiasing, !rop);
    if (fill && !st.brush.isNull()) {
        // A Qt hatch brush paints only its lines; in opaque mode the gaps have to be filled with
        // the background colour first.
        if (st.brush.style == 2 && st.bkMode == kOpaque)
            m_painter.fillPath(path, st.bkColor);
        QBrush brush = makeBrush(st.brush);
        if (st.rop2 == 1)
            brush = QBrush(Qt::black);
        else if (st.rop2 == 16)
            brush = QBrush(Qt::white);
        if (brush.style() == Qt::TexturePattern || brush.style() >= Qt::HorPattern) {
            // Hatches and patterns are aligned to the device, not to the shape.
            m_painter.save();
            m_painter.setTransform(m_painterBase);
            m_painter.fillPath(toPainter.map(path), brush);
            m_painter.restore();
        } else {
            m_painter.fillPath(path, brush);
        }
    }
    if (stroke && !st.pen.isNull()) {
        QPen pen = makePen(toPainter);
        if (st.rop2 == 1)
            pen.setColor(Qt::black);
        else if (st.rop2 == 16)
            pen.setColor(Qt::white);
        m_painter.strokePath(path, pen);
    }
    // Later drawing, such as the background of an opaque text rectangle, relies on finding the
    // normal mode.
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void DcPlayer::ellipse(const QRectF& box)
{
    QPainterPath path;
    path.addEllipse(box.normalized());
    drawShape(path, true, true);
}

void DcPlayer::rectangle(const QRectF& box)
{
    QPainterPath path;
    path.addRect(box.normalized());
    drawShape(path, true, true);
}

// The common end of the closed and open shapes. While a path is being built, the shape is added to
// it in device coordinates and the fill and stroke flags do not matter; they count when the path
// is ended. Otherwise it is painted at once.
void DcPlayer::drawShape(QPainterPath logical, bool fill, bool stroke)
{
    logical.setFillRule(st.polyFillMode == kWinding ? Qt::WindingFill : Qt::OddEvenFill);
    if (m_inPath) {
        m_path.addPath(logicalToDevice().map(logical));
        return;
    }
    paintPath(logical, logicalToPainter(), fill, stroke);
}

void DcPlayer::polyline(const QPolygonF& points)
{
    if (points.size() < 2 && !m_inPath)
        return;
    QPainterPath p;
    p.addPolygon(points);
    drawShape(p, false, true);
}

// Inside a path this starts a new figure; outside, it only records where the next line begins.
void DcPlayer::moveTo(const QPointF& p)
{
    st.currentPos = p;
    if (m_inPath)
        m_path.moveTo(toDevice(p));
}

void DcPlayer::lineTo(const QPointF& p)
{
    polylineTo(QPolygonF() << p, false);
}

// Draws from the current position and moves it to the end. For curves the points come in threes,
// two controls and an end; an incomplete last group is ignored.
void DcPlayer::polylineTo(const QPolygonF& points, bool bezier)
{
    if (points.isEmpty())
        return;
    const QTransform t = logicalToDevice();
    if (m_inPath) {
        const QPointF start = t.map(st.currentPos);
        // A new figure starts only if the path's end differs from the current position. An
        // unconditional moveTo would break joined lines into separate figures, which fill and join
        // differently.
        if (m_path.elementCount() == 0 || m_path.currentPosition() != start)
            m_path.moveTo(start);
        if (bezier) {
            for (int i = 0; i + 2 < points.size(); i += 3)
                m_path.cubicTo(t.map(points[i]), t.map(points[i + 1]), t.map(points[i + 2]));
        } else {
            for (const QPointF& p : points)
                m_path.lineTo(t.map(p));
        }
    } else {
        QPainterPath p(st.currentPos);
        if (bezier) {
            for (int i = 0; i + 2 < points.size(); i += 3)
                p.cubicTo(points[i], points[i + 1], points[i + 2]);
        } else {
            for (const QPointF& q : points)
                p.lineTo(q);
        }
        // An open line is never filled, only stroked.
        paintPath(p, logicalToPainter(), false, true);
    }
    if (!bezier)
        st.currentPos = points.last();
    else if (points.size() >= 3)
        st.currentPos = points[(points.size() / 3) * 3 - 1];
}

// Unlike polylineTo, the first point is the start and the current position is neither used nor
// moved. The rest are groups of three, so 7 points make two curves.
void DcPlayer::polyBezier(const QPolygonF& points)
{
    if (points.size() < 4)
        return;
    QPainterPath p(points[0]);
    for (int i = 1; i + 2 < points.size(); i += 3)
        p.cubicTo(points[i], points[i + 1], points[i + 2]);
    drawShape(p, false, true);
}

// Builds an arc in logical coordinates. Kind 0 is an open arc, 1 a chord, 2 a pie and 3 an arc
// joined to the current position. An empty box gives an empty path, which also keeps the radii
// from dividing by zero.
QPainterPath DcPlayer::arcPath(const QRectF& boxIn, const QPointF& start, const QPointF& end, int kind) const
{
    const QRectF box = boxIn.normalized();
    QPainterPath p;
    if (box.width() <= 0 || box.height() <= 0)
        return p;
    const QPointF c = box.center();
    const double rx = box.width() / 2, ry = box.height() / 2;
    // Angles of the radials through the start and end points, measured on the
    // ellipse's own parameter (which is what the painter's arcs take).
    auto angle = [&](const QPointF& q) {
        // Dividing by the radii turns the ellipse into a circle before the angle is taken. The
        // minus sign makes angles grow counter-clockwise with y pointing down, as Qt expects.
        return qRadiansToDegrees(std::atan2(-(q.y() - c.y()) / ry, (q.x() - c.x()) / rx));
    };
    const double a0 = angle(start);
    double sweep = angle(end) - a0;
    // Counter-clockwise on the device unless the arc direction says otherwise; a
    // mirrored mapping turns the logical direction around.
    bool clockwise = st.clockwiseArcs;
    if (logicalToDevice().determinant() < 0)
        clockwise = !clockwise;
    // The sweep is brought above 0 and up to 360, or for clockwise below 0 and down to -360. From
    // 90 to 0 degrees it is 270 counter-clockwise and -90 clockwise. Equal angles give the full
    // ellipse.
    if (!clockwise) {
        while (sweep <= 0)
            sweep += 360;
        while (sweep > 360)
            sweep -= 360;
    } else {
        while (sweep >= 0)
            sweep -= 360;
        while (sweep < -360)
            sweep += 360;
    }
    // arcTo draws a line from the path's current point to the start of the arc. Starting at the
    // centre thus gives a pie its first side, and starting at the current position gives the
    // joining line.
    if (kind == 2)
        p.moveTo(c);
    else if (kind == 3)
        p.moveTo(st.currentPos);
    if (kind == 0 || kind == 1) // an arc or a chord starts on the ellipse
        p.arcMoveTo(box, a0);
    p.arcTo(box, a0, sweep);
    if (kind == 1 || kind == 2)
        p.closeSubpath();
    return p;
}

// An arc of kind 3 continues the current line, so it is handled apart and moves the current
// position; the other kinds leave that alone. Only chords and pies are filled.
void DcPlayer::arc(const QRectF& box, const QPointF& start, const QPointF& end, int kind)
{
    QPainterPath p = arcPath(box, start, end, kind);
    if (p.isEmpty())
        return;
    if (kind == 3) {
        const QPointF last = p.currentPosition();
        if (m_inPath) {
            const QPointF from = toDevice(st.currentPos);
            if (m_path.elementCount() == 0 || m_path.currentPosition() != from)
                m_path.moveTo(from);
            // connectPath continues the figure already begun, where addPath would start a separate
            // one.
            m_path.connectPath(logicalToDevice().map(p));
        } else {
            paintPath(p, logicalToPainter(), false, true);
        }
        st.currentPos = last;
        return;
    }
    drawShape(p, kind != 0, true);
}

void DcPlayer::roundRect(const QRectF& box, const QSizeF& corner)
{
    QPainterPath p;
    // The corner gives the full width and height of the rounding ellipse, while Qt wants radii,
    // hence the halves.
    p.addRoundedRect(box.normalized(), std::abs(corner.width()) / 2, std::abs(corner.height()) / 2);
    drawShape(p, true, true);
}

void DcPlayer::setPixel(const QPointF& p, const QColor& c)
{
    const QPointF d = logicalToPainter().map(p);
    m_painter.setTransform(QTransform());
    m_painter.setTransform(m_painterBase);
    m_painter.fillRect(QRectF(std::floor(d.x()), std::floor(d.y()), 1, 1), c);
}

// Draws text in a local frame whose origin is the reference point, whose x axis follows the text
// and whose unit is one painter pixel of font height. The font gets its real pixel size, and only
// rotation and the ratio of the axes are left to the transform. The background rectangle, the
// current position and the path case are handled on the way.
void DcPlayer::drawText(const QPointF& reference, const QString& recordText, const QVector<double>& recordDx,
                        unsigned options, const QRectF* rect, bool usesCurrentPosition)
{
    QString text = recordText;
    QVector<double> dx = recordDx;
    mapSymbolText(st.font, text, dx);
    const QTransform toPainter = logicalToPainter();
    // Both the record and the alignment flag must allow it; then the text starts at the current
    // position and the given reference is ignored.
    const bool updateCp = usesCurrentPosition && (st.textAlign & 1);
    const QPointF ref = updateCp ? st.currentPos : reference;

    // ETO_OPAQUE fills the rectangle with the background colour, ETO_CLIPPED clips to it.
    if (rect && (options & 0x0002) && !m_inPath) {
        m_painter.setTransform(toPainter);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.fillRect(rect->normalized(), st.bkColor);
    }
    if (text.isEmpty())
        return;

    // Scales of the logical axes on the painter, and the text direction.
    const QPointF o = toPainter.map(QPointF(0, 0));
    const QLineF ux(o, toPainter.map(QPointF(1, 0)));
    const QLineF uy(o, toPainter.map(QPointF(0, 1)));
    const double sx = ux.length(), sy = uy.length();
    // A mapping that flattens an axis leaves nothing to draw and would make the divisions below
    // fail.
    if (sy <= 0 || sx <= 0)
        return;
    const LogFont& fs = st.font;

    QFont font;
    font.setFamilies(drawingFamilies(fs.face.isEmpty() ? QStringLiteral("Arial") : fs.face));
    // A height of -24 at a vertical scale of 0.5 gives an em of 12 pixels; a height of 0 stands
    // for 12 logical units.
    double height = std::abs(double(fs.height)) * sy; // painter pixels
    if (fs.height == 0)
        height = 12 * sy;
    if (height < 0.5 || height > kMaxTextHeight)
        return;
    font.setPixelSize(std::max(1, qRound(height)));
    if (fs.height > 0) {
        // A positive height is the cell height (ascent + descent): size the em to it.
        QFontMetricsF fm(font);
        const double cell = fm.ascent() + fm.descent();
        // The metrics were measured at an em of height pixels. If the cell then measures 23 for a
        // height of 20, the em becomes 20 * 20 / 23, rounded to 17, and the cell comes out near
        // 20.
        if (cell > 0)
            font.setPixelSize(std::max(1, qRound(std::min(height * height / cell, kMaxTextHeight))));
    }
    font.setWeight(QFont::Weight(std::clamp(fs.weight ? fs.weight : 400, 1, 1000)));
    font.setItalic(fs.italic);
    font.setUnderline(fs.underline);
    font.setStrikeOut(fs.strikeOut);
    font.setKerning(false);
    QFontMetricsF fm(font);
    if (fs.width > 0) {
        // The font's width asks for an average character width, reached by stretching: an average
        // of 6 with 9 wanted gives 150 percent. The metrics are then taken anew, since the
        // advances below depend on them.
        const double avg = windowsAverageCharWidth(fm);
        const double wanted = fs.width * sy; // local units: one per painter pixel of height
        if (avg > 0) {
            // Clamped before the conversion: a huge width must give the widest stretch.
            font.setStretch(qRound(std::clamp(100 * wanted / avg, 1.0, kMaxTextStretch)));
            fm = QFontMetricsF(font);
        }
    }

    // Local frame: origin at the reference point, x along the text direction,
    // one unit per painter pixel of the font's height.
    const double aspect = std::clamp(sx / sy, 1 / kMaxTextAspect, kMaxTextAspect);
    // Stored in tenths of a degree: 450 is 45 degrees.
    const double escapement = fs.escapement / 10.0;
    QTransform local;
    local.translate(toPainter.map(ref).x(), toPainter.map(ref).y());
    const double baseAngle = qRadiansToDegrees(std::atan2(ux.dy(), ux.dx()));
    // The escapement turns counter-clockwise as seen, and clockwise where the
    // mapping mirrors the picture (a y axis that points up): programs write the
    // angle of a label in the logical coordinates they draw it in.
    if (logicalToDevice().determinant() < 0)
        local.rotate(baseAngle + escapement);
    else
        local.rotate(baseAngle - escapement);
    local.scale(aspect, 1);

    // Glyph positions along the base line in local units.
    QVector<double> xs;
    xs.reserve(text.size() + 1);
    double x = 0;
    // Advances from the record are logical, so they are multiplied by sy here and by the aspect in
    // the transform. With sx = 3 and sy = 2, an advance of 10 becomes 20 local units and 20 * 1.5
    // = 30 pixels.
    const bool hasDx = dx.size() >= text.size();
    for (int i = 0; i < text.size(); ++i) {
        xs << x;
        if (hasDx)
            x += dx[i] * sy;
        else
            x += fm.horizontalAdvance(text.at(i)) + st.textCharExtra * sy;
    }
    const double width = x;
    double shiftX = 0;
    switch (st.textAlign & 6) {
    case 2: shiftX = -width; break;     // TA_RIGHT
    case 6: shiftX = -width / 2; break; // TA_CENTER
    default: break;
    }
    // The y at which glyphs are drawn. Text aligned by its top has to start one ascent below the
    // reference point, and text aligned by its bottom one descent above it.
    double baseline = 0;
    switch (st.textAlign & 24) {
    case 0: baseline = fm.ascent(); break;     // TA_TOP
    case 8: baseline = -fm.descent(); break;   // TA_BOTTOM
    default: break;                            // TA_BASELINE
    }
    if (updateCp) {
        // The current position moves along the text direction by the text's width.
        const QPointF endLocal = local.map(QPointF((st.textAlign & 6) == 2 ? shiftX : shiftX + width, 0));
        st.currentPos = toPainter.inverted().map(endLocal);
    }

    if (m_inPath) {
        QPainterPath glyphs;
        for (int i = 0; i < text.size(); ++i)
            glyphs.addText(QPointF(shiftX + xs[i], baseline), font, text.mid(i, 1));
        // The local frame maps to the painter, while m_path is kept in device coordinates, so the
        // last mapping is undone.
        m_path.addPath((local * m_deviceToPainter.inverted()).map(glyphs));
        return;
    }

    // The clip set for ETO_CLIPPED must end with this text; restoring the painter removes it.
    m_painter.save();
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (rect && (options & 0x0004)) {
        m_painter.setTransform(toPainter);
        m_painter.setClipRect(rect->normalized(), Qt::IntersectClip);
    }
    m_painter.setTransform(local);
    chargeArea(local.mapRect(QRectF(shiftX, baseline - fm.ascent(), width, fm.ascent() + fm.descent())));
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The strip behind the text is filled only if the opaque rectangle has not already supplied
    // the background.
    if (st.bkMode == kOpaque && !(rect && (options & 0x0002)))
        m_painter.fillRect(QRectF(shiftX, baseline - fm.ascent(), width, fm.ascent() + fm.descent()), st.bkColor);
    m_painter.setFont(font);
    m_painter.setPen(st.textColor);
    if (hasDx) {
        for (int i = 0; i < text.size(); ++i) {
            // Keep surrogate pairs together.
            if (text.at(i).isLowSurrogate())
                continue;
            // A pair is drawn in one call at the position of its first half, where mapSymbolText
            // left the whole advance.
            const int n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            m_painter.drawText(QPointF(shiftX + xs[i], baseline), text.mid(i, n));
        }
    } else {
        m_painter.drawText(QPointF(shiftX, baseline), text);
    }
    m_painter.restore();
    applyClip();
}

// Draws part of an image into a logical rectangle, combined by a raster operation. Negative
// destination sizes are allowed and mirror the image. Nothing is drawn while a path is being
// built, since bitmaps have no outline to add.
void DcPlayer::drawBitmap(const QRectF& dest, const QImage& image, const QRectF& sourceIn, quint32 rop)
{
    if (image.isNull() || m_inPath)
        return;
    QRectF source = sourceIn;
    if (source.width() == 0 || source.height() == 0)
        return;
    if (dest.width() == 0 || dest.height() == 0)
        return;
    if (std::abs(dest.width()) > kHuge || std::abs(dest.height()) > kHuge)
        return;
    // Maps source pixels to the destination, and from there to the painter. Source 50 wide onto
    // destination -100 wide gives a scale of -2, which is the mirroring.
    QTransform t;
    t.translate(dest.x(), dest.y());
    t.scale(dest.width() / source.width(), dest.height() / source.height());
    t.translate(-source.x(), -source.y());
    m_painter.setTransform(t * logicalToPainter());
    chargeArea(m_painter.transform().mapRect(source));
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setCompositionMode(bitmapMode(rop));
    // Only the part inside the image is drawn, with the scale still taken from the full rectangle,
    // so it keeps its place. A source from -10 to 20 on a destination 90 wide leaves its first 30
    // units empty.
    const QRectF clipped = source.intersected(QRectF(image.rect()));
    if (!clipped.isEmpty())
        m_painter.drawImage(clipped, image, clipped);
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Fills a rectangle by an operation that needs no source bitmap. Black, white and inversion ignore
// the brush; the pattern operations use it and do nothing with a hollow one.
void DcPlayer::patBlt(const QRectF& dest, quint32 rop)
{
    if (m_inPath)
        return;
    const QRectF r = dest.normalized();
    m_painter.setTransform(logicalToPainter());
    chargeArea(m_painter.transform().mapRect(r));
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    switch (rop) {
    case kBlackness: m_painter.fillRect(r, Qt::black); break;
    case kWhiteness: m_painter.fillRect(r, Qt::white); break;
    case kDstInvert:
        m_painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        m_painter.fillRect(r, Qt::black);
        break;
    case kPatInvert:
        m_painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        if (!st.brush.isNull())
            m_painter.fillRect(r, makeBrush(st.brush));
        break;
    case kPatCopy:
        if (!st.brush.isNull())
            m_painter.fillRect(r, makeBrush(st.brush));
        break;
    default:
        break; // leaves the destination as it is (0x00AA0029) or needs a source it does not have
    }
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Colour c1 lies on the left or top edge and c2 on the opposite one, blended linearly between
// them.
void DcPlayer::gradientRect(const QRectF& rect, const QColor& c1, const QColor& c2, bool vertical)
{
    if (m_inPath)
        return;
    QLinearGradient g(rect.topLeft(), vertical ? rect.bottomLeft() : rect.topRight());
    g.setColorAt(0, c1);
    g.setColorAt(1, c2);
    m_painter.setTransform(logicalToPainter());
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.fillRect(rect, g);
}

// The region is already in device coordinates, so the logical mapping is left out. The brush is
// passed in, and st supplies only the background mode and colours.
void DcPlayer::fillDeviceRegion(const QPainterPath& region, const LogBrush& brush)
{
    if (m_inPath || brush.isNull())
        return;
    chargeArea(m_deviceToPainter.mapRect(region.controlPointRect()));
    m_painter.setTransform(m_deviceToPainter);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    if (brush.style == 2 && st.bkMode == kOpaque)
        m_painter.fillPath(region, st.bkColor);
    m_painter.fillPath(region, makeBrush(brush));
}

void DcPlayer::frameDeviceRegion(const QPainterPath& region, const LogBrush& brush, const QSizeF& size)
{
    if (m_inPath || brush.isNull())
        return;
    QPainterPathStroker stroker;
    // A stroke lies half on each side of the outline. Doubling its width and cutting away what
    // falls outside the region leaves a frame of the wanted thickness inside it: 3 x 5 gives a
    // stroke of 6 and a frame of 3.
    stroker.setWidth(std::max(1.0, std::min(std::abs(size.width()), std::abs(size.height())) * 2));
    const QPainterPath frame = stroker.createStroke(region).intersected(region);
    fillDeviceRegion(frame, brush);
}

void DcPlayer::invertDeviceRegion(const QPainterPath& region)
{
    if (m_inPath)
        return;
    m_painter.setTransform(m_deviceToPainter);
    // Inverts what is there, so the black given to fillPath has no effect on the result.
    m_painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    m_painter.fillPath(region, Qt::black);
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void DcPlayer::intersectClipRect(const QRectF& logical)
{
    QPainterPath r;
    // Mapped as a polygon because a rotating or shearing world transform turns the rectangle into
    // a slanted shape, which a QRectF could not hold.
    r.addPolygon(logicalToDevice().map(QPolygonF(logical.normalized())));
    r.closeSubpath();
    combineClip(r, 1);
}

void DcPlayer::excludeClipRect(const QRectF& logical)
{
    QPainterPath r;
    r.addPolygon(logicalToDevice().map(QPolygonF(logical.normalized())));
    r.closeSubpath();
    combineClip(r, 4);
}

// Combines a device-space shape with the current clip. Modes 1 to 5 are intersection, union,
// exclusive or, difference and replacement; another mode changes nothing. With no clip set, the
// huge rectangle takes its place, so that subtracting a shape still leaves everything around it.
void DcPlayer::combineClip(const QPainterPath& device, int mode)
{
    const QPainterPath current = st.clipped ? st.clip : rectPath(hugeRect());
    switch (mode) {
    case 1: st.clip = current.intersected(device); break;
    case 2: st.clip = current.united(device); break;
    case 3: st.clip = current.united(device).subtracted(current.intersected(device)); break;
    case 4: st.clip = current.subtracted(device); break;
    case 5: st.clip = device; break;
    default: return;
    }
    st.clipped = true;
    applyClip();
}

// Removes only the clip of the drawing; the target rectangle stays in force through applyClip.
void DcPlayer::resetClip()
{
    st.clipped = false;
    st.clip = QPainterPath();
    applyClip();
}

void DcPlayer::offsetClip(const QPointF& logicalDelta)
{
    if (!st.clipped)
        return;
    const QTransform t = logicalToDevice();
    // Subtracting the mapped origin drops the translation: an offset is a distance and must be
    // scaled and rotated but not moved.
    const QPointF d = t.map(logicalDelta) - t.map(QPointF(0, 0));
    st.clip.translate(d);
    applyClip();
}

// Discards a path that was begun but not ended. From here on shapes go into m_path until fillPath,
// selectClipPath or abortPath clears m_inPath.
void DcPlayer::beginPath()
{
    m_inPath = true;
    m_path = QPainterPath();
    m_path.setFillRule(st.polyFillMode == kWinding ? Qt::WindingFill : Qt::OddEvenFill);
}

void DcPlayer::abortPath()
{
    m_inPath = false;
    m_path = QPainterPath();
}

void DcPlayer::closeFigure()
{
    if (m_inPath)
        m_path.closeSubpath();
}

// Ends the path and paints it. The fill rule is read anew, because the mode may have changed since
// beginPath.
void DcPlayer::fillPath(bool fill, bool stroke)
{
    QPainterPath path = m_path;
    m_inPath = false;
    m_path = QPainterPath();
    path.setFillRule(st.polyFillMode == kWinding ? Qt::WindingFill : Qt::OddEvenFill);
    if (fill) {
        // A filled path closes its open figures.
        QPainterPath closed;
        closed.setFillRule(path.fillRule());
        // toSubpathPolygons flattens the curves to line segments. The closing applies only to this
        // copy, so the stroke below leaves open figures open.
        for (const QPolygonF& poly : path.toSubpathPolygons())
            closed.addPolygon(poly), closed.closeSubpath();
        paintPath(closed, m_deviceToPainter, true, false);
    }
    if (stroke) {
        // The pen's width is in logical units: stroke in logical space.
        const QTransform toDevice = logicalToDevice();
        // Going back to logical space needs an inverse; with a mapping that has none, the outline
        // is left out.
        if (toDevice.isInvertible())
            paintPath(toDevice.inverted().map(path), logicalToPainter(), false, true);
    }
}

// Ends the path and turns it into a clip. Its figures are closed as for a fill, then simplified to
// remove overlaps under the fill rule before combineClip joins them with the current clip.
void DcPlayer::selectClipPath(int mode)
{
    QPainterPath path = m_path;
    m_inPath = false;
    m_path = QPainterPath();
    path.setFillRule(st.polyFillMode == kWinding ? Qt::WindingFill : Qt::OddEvenFill);
    QPainterPath closed;
    closed.setFillRule(path.fillRule());
    for (const QPolygonF& poly : path.toSubpathPolygons())
        closed.addPolygon(poly), closed.closeSubpath();
    combineClip(closed.simplified(), mode);
}

// Replaces the path by the outline its stroke would cover, so that it can be filled or made a
// clip. The path is in device coordinates, so the pen's width is scaled to match and kept to at
// least one device unit.
void DcPlayer::widenPath()
{
    const QTransform toDevice = logicalToDevice();
    QPainterPathStroker stroker;
    stroker.setWidth(std::max(1.0, st.pen.width * transformScale(toDevice)));
    stroker.setCapStyle(st.pen.endCap == 1 ? Qt::SquareCap : st.pen.endCap == 2 ? Qt::FlatCap : Qt::RoundCap);
    stroker.setJoinStyle(st.pen.join == 1 ? Qt::BevelJoin : st.pen.join == 2 ? Qt::MiterJoin : Qt::RoundJoin);
    m_path = stroker.createStroke(m_path);
    // The outline of a stroke can overlap itself; under the odd-even rule such places would become
    // holes.
    m_path.setFillRule(Qt::WindingFill);
}

} // namespace metafile
