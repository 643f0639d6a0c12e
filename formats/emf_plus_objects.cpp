/*
 * Parses the objects stored in EMF+ records into Qt brushes, pens, paths, images and fonts.
 * readObject picks a reader by object type; pens end in a brush, texture brushes hold an image
 * object, and regions and path gradients hold paths, so the readers call one another. They take
 * absolute offsets into a RecordReader, and where optional blocks follow one another a running
 * offset must step over each of them in file order, even those not used. Data that cannot be
 * followed throws RecordTooShort, while a bitmap of an unsupported layout comes back as a null
 * image.
 */
#include "formats/emf_plus_objects.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace metafile::emfplus {

namespace {

// Images inside a record are limited to this many pixels, as DIBs are.
constexpr qint64 kMaxImagePixels = 16 * 1024 * 1024;
// Regions nest their nodes; a deeper or larger tree than this is taken as
// damaged (each node costs a path operation).
constexpr int kMaxRegionDepth = 64;
constexpr int kMaxRegionNodes = 1024;

// The values are those of the type field, the second 32-bit word of a brush object, on which
// readBrush switches.
enum BrushType : quint32 { kSolid = 0, kHatch = 1, kTexture = 2, kPathGradient = 3, kLinearGradient = 4 };

// Tells which optional blocks follow the fixed part of a brush. They are read in the order
// boundary, transform, colours, so a missed step would shift all that come after.
enum BrushDataFlags : quint32 {
    kBrushPath = 0x01,
    kBrushTransform = 0x02,
    kBrushPresetColors = 0x04,
    kBrushBlendFactorsH = 0x08,
    kBrushBlendFactorsV = 0x10,
    kBrushFocusScales = 0x40,
};

// Reads six floats (24 bytes), which callers must step over themselves. A matrix that cannot be
// inverted is replaced by the identity.
QTransform readMatrix(const RecordReader& r, qint64 off)
{
    const QTransform m(r.f32(off), r.f32(off + 4), r.f32(off + 8), r.f32(off + 12), r.f32(off + 16), r.f32(off + 20));
    return m.isInvertible() ? m : QTransform();
}

// Colour stops from preset colours or blend factors; `from` and `to` are the
// colours at positions 0 and 1. Returns the offset after the block.
qint64 readStops(const RecordReader& r, qint64 off, quint32 flags, const QColor& from, const QColor& to,
                 QGradientStops& stops)
{
    // Mixes each channel, alpha included, in a straight line. The factor is clamped so that a
    // value outside 0 to 1 cannot push a channel out of range: from 0 to 1 with factor 0.25 gives
    // 0.25.
    auto mix = [](const QColor& a, const QColor& b, double f) {
        f = std::clamp(f, 0.0, 1.0);
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * f), float(a.greenF() + (b.greenF() - a.greenF()) * f),
                                float(a.blueF() + (b.blueF() - a.blueF()) * f),
                                float(a.alphaF() + (b.alphaF() - a.alphaF()) * f));
    };
    if (flags & kBrushPresetColors) {
        // Layout: a count, then all positions as floats, then all colours. With a count of 3 the
        // positions start at off + 4, the colours at off + 16, and the block ends at off + 28.
        const quint32 count = r.u32(off);
        r.need(off + 4, qint64(count) * 8);
        for (quint32 i = 0; i < count; ++i)
            stops << QGradientStop(std::clamp<double>(r.f32(off + 4 + 4 * i), 0, 1),
                                   argb(r.u32(off + 4 + 4 * qint64(count) + 4 * i)));
        return off + 4 + 8 * qint64(count);
    }
    if (flags & (kBrushBlendFactorsH | kBrushBlendFactorsV)) {
        qint64 at = off;
        // Both factor blocks may be present, horizontal first. Each has its own count, positions
        // and factors, and the offset moves past a block whether or not its stops are taken.
        for (const quint32 bit : { quint32(kBrushBlendFactorsH), quint32(kBrushBlendFactorsV) }) {
            if (!(flags & bit))
                continue;
            const quint32 count = r.u32(at);
            r.need(at + 4, qint64(count) * 8);
            if (stops.isEmpty()) { // the horizontal factors serve; vertical ones only alone
                for (quint32 i = 0; i < count; ++i)
                    stops << QGradientStop(std::clamp<double>(r.f32(at + 4 + 4 * i), 0, 1),
                                           mix(from, to, r.f32(at + 4 + 4 * qint64(count) + 4 * i)));
            }
            at += 4 + 8 * qint64(count);
        }
        return at;
    }
    // With none of the flags set, stops stays empty and the callers supply their own two-colour
    // gradient.
    return off;
}

// A Qt gradient has one spread for its whole axis, so the three flipped modes, whatever their
// direction, all reflect.
QGradient::Spread spreadOf(qint32 wrapMode)
{
    switch (wrapMode) {
    case 0: return QGradient::RepeatSpread;                   // tile
    case 1: case 2: case 3: return QGradient::ReflectSpread; // tile flipped
    default: return QGradient::PadSpread;                    // clamp
    }
}

// Styles 6 to 17 become one solid colour, the others a Qt line or dot pattern in the fore colour
// with the back colour kept apart in under. Style 8 is 20 %, so black on white gives a light grey
// of 0.8 per channel.
PlusBrush hatchBrush(quint32 style, const QColor& fore, const QColor& back)
{
    PlusBrush b;
    // The percentage hatches (5 % … 90 % of the fore colour) draw as their mean colour.
    static const int percent[] = { 5, 10, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90 };
    if (style >= 6 && style <= 17) {
        const double f = percent[style - 6] / 100.0;
        b.brush = QBrush(QColor::fromRgbF(float(back.redF() + (fore.redF() - back.redF()) * f),
                                          float(back.greenF() + (fore.greenF() - back.greenF()) * f),
                                          float(back.blueF() + (fore.blueF() - back.blueF()) * f),
                                          float(back.alphaF() + (fore.alphaF() - back.alphaF()) * f)));
        return b;
    }
    static const Qt::BrushStyle lines[] = { Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                            Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern };
    // Styles 0 to 5 index the table; from 18 up there is no entry, and one dense pattern stands
    // for them all.
    b.brush = QBrush(fore, style < 6 ? lines[style] : Qt::Dense4Pattern);
    b.under = back;
    return b;
}

// Reads five 32-bit fields (width, height, stride, format, type) and then the data. For a
// compressed picture only the type counts here, as the size comes from the decoded image. Raw
// pixels are converted to ARGB32, and a null image means they could not be used.
QImage readBitmap(const RecordReader& r, qint64 off)
{
    const qint32 width = r.i32(off), height = r.i32(off + 4), stride = r.i32(off + 8);
    const quint32 format = r.u32(off + 12), type = r.u32(off + 16);
    const qint64 data = off + 20;
    if (type == 1) { // a compressed picture file (PNG, JPEG, GIF, …)
        const qint64 size = r.size() - data;
        QImage image;
        if (size > 0)
            image.loadFromData(QByteArray::fromRawData(r.at(data, size), int(size)));
        if (qint64(image.width()) * image.height() > kMaxImagePixels)
            return {};
        return image;
    }
    if (width <= 0 || height <= 0 || qint64(width) * height > kMaxImagePixels)
        return {};
    // The second byte of the format holds the bits per pixel: 0x00021808 gives 0x18, which is 24.
    const int bits = int((format >> 8) & 0xFF);
    qint64 at = data;
    QVector<QRgb> palette;
    if (format & 0x00010000) { // indexed: a palette comes first
        // The word before the count is skipped. Entries are stored as 0xAARRGGBB, the same layout
        // as QRgb, so they need no conversion.
        const quint32 count = r.u32(at + 4);
        if (count > 256)
            return {};
        r.need(at + 8, qint64(count) * 4);
        for (quint32 i = 0; i < count; ++i)
            palette << r.u32(at + 8 + 4 * qint64(i));
        at += 8 + 4 * qint64(count);
    }
    // The stride must cover a full row, since the loops below index up to the last pixel. This
    // also turns away zero and negative strides. At 1 bit, 10 pixels need (10 + 7) / 8 = 2 bytes.
    if (stride < (qint64(width) * bits + 7) / 8)
        return {};
    r.need(at, qint64(stride) * height);
    const uchar* pixels = reinterpret_cast<const uchar*>(r.at(at, qint64(stride) * height));
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    // An index beyond a short palette gives opaque black instead of reading past its end.
    auto paletteColour = [&](int index) { return index < palette.size() ? palette[index] : qRgb(0, 0, 0); };
    for (int y = 0; y < height; ++y) {
        const uchar* row = pixels + qint64(y) * stride;
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            switch (format) {
            // The leftmost pixel sits in the highest bit: x = 9 takes byte 1 shifted right by 6.
            case 0x00030101: out[x] = paletteColour((row[x / 8] >> (7 - x % 8)) & 1); break;
            case 0x00030402: out[x] = paletteColour((row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF); break;
            case 0x00030803: out[x] = paletteColour(row[x]); break;
            case 0x00021005: case 0x00061007: { // RGB 555, ARGB 1555
                const int v = row[2 * x] | (row[2 * x + 1] << 8);
                // Only the 1555 format uses the top bit, and there a clear bit means fully
                // transparent. The 555 format is opaque whatever that bit holds.
                const int alpha = format == 0x00061007 && !(v & 0x8000) ? 0 : 255;
                out[x] = qRgba(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31, alpha);
                break;
            }
            case 0x00021006: { // RGB 565
                const int v = row[2 * x] | (row[2 * x + 1] << 8);
                out[x] = qRgb(((v >> 11) & 31) * 255 / 31, ((v >> 5) & 63) * 255 / 63, (v & 31) * 255 / 31);
                break;
            }
            case 0x00021808: out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]); break;
            case 0x00022009: out[x] = qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]); break;
            case 0x0026200A: out[x] = qRgba(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]); break;
            case 0x000E200B: { // premultiplied
                // Undoes the multiplication by alpha, because Format_ARGB32 holds plain colours:
                // 64 at alpha 128 becomes 64 * 255 / 128 = 127. A colour larger than its alpha
                // would exceed 255, hence the limit, and alpha 0 must not be divided by.
                const int a = row[4 * x + 3];
                out[x] = a ? qRgba(std::min(255, row[4 * x + 2] * 255 / a), std::min(255, row[4 * x + 1] * 255 / a),
                                   std::min(255, row[4 * x] * 255 / a), a)
                           : 0;
                break;
            }
            default: return {};
            }
        }
    }
    return image;
}

// Reads one node and, for the five combining types, its two children by recursion. The offset is
// shared by reference, so after the call it stands behind the whole subtree. That is how the right
// child is found once the left one has been read.
QPainterPath readRegionNode(const RecordReader& r, qint64& off, int depth, int& nodesLeft, bool& infinite)
{
    // The depth guards the call stack. The node budget is shared by the whole tree and bounds the
    // path operations, so a wide but shallow tree is stopped as well.
    if (depth > kMaxRegionDepth || --nodesLeft < 0)
        throw RecordTooShort();
    const quint32 type = r.u32(off);
    off += 4;
    QPainterPath path;
    switch (type) {
    case 0x10000000: // rectangle
        // The rectangle is stored as x, y, width and height; normalizing turns a negative width or
        // height into the same area with positive ones.
        path.addRect(readRect(r, off, false).normalized());
        off += 16;
        return path;
    case 0x10000001: { // path
        const qint32 size = r.i32(off);
        r.need(off + 4, size);
        path = readPath(r, off + 4);
        off += 4 + size;
        return path;
    }
    case 0x10000002: return path; // empty
    case 0x10000003:               // infinite
        infinite = true;
        // A path cannot be endless, so a very large square stands in for it. The flag lets the
        // caller tell it from a real rectangle of that size.
        path.addRect(QRectF(-1e7, -1e7, 2e7, 2e7));
        return path;
    case 1: case 2: case 3: case 4: case 5: {
        bool leftInfinite = false, rightInfinite = false;
        // The left child comes first in the data, so these two calls must keep their order.
        const QPainterPath left = readRegionNode(r, off, depth + 1, nodesLeft, leftInfinite);
        const QPainterPath right = readRegionNode(r, off, depth + 1, nodesLeft, rightInfinite);
        switch (type) {
        // An intersection is endless only if both sides are, a union if either is.
        case 1: infinite = leftInfinite && rightInfinite; return left.intersected(right);
        case 2: infinite = leftInfinite || rightInfinite; return left.united(right);
        case 3: return left.united(right).subtracted(left.intersected(right));
        case 4: return left.subtracted(right);
        default: return right.subtracted(left);
        }
    }
    default:
        throw RecordTooShort();
    }
}

// Expects the version word at off and the type at off + 4, with the data of the type after them. A
// pen passes an offset within its own record; readObject starts at 0.
PlusBrush readBrush(const RecordReader& r, qint64 off)
{
    const quint32 type = r.u32(off + 4);
    const qint64 data = off + 8;
    PlusBrush b;
    switch (type) {
    case kSolid: b.brush = QBrush(argb(r.u32(data))); return b;
    case kHatch: return hatchBrush(r.u32(data), argb(r.u32(data + 4)), argb(r.u32(data + 8)));
    case kTexture: {
        const quint32 flags = r.u32(data);
        qint64 at = data + 8;
        QTransform transform;
        if (flags & kBrushTransform) {
            transform = readMatrix(r, at);
            at += 24;
        }
        // The image is a complete object with its own version word, so it gets a reader that
        // starts at its first byte. Type 5 never leads back to readBrush, which keeps the
        // recursion finite. A metafile as texture has no image and is refused below.
        const PlusObject image = readObject(5, RecordReader(r.at(at, r.size() - at), r.size() - at));
        if (image.image.isNull())
            throw RecordTooShort();
        b.brush = QBrush(image.image);
        b.brush.setTransform(transform);
        return b;
    }
    case kLinearGradient: {
        const quint32 flags = r.u32(data);
        const QRectF rect = readRect(r, data + 8, false);
        const QColor start = argb(r.u32(data + 24)), end = argb(r.u32(data + 28));
        // The fixed part takes 40 bytes: flags, wrap mode, the rectangle at 8, the two colours at
        // 24 and 28, and 8 bytes that are stepped over.
        qint64 at = data + 40;
        QTransform transform;
        if (flags & kBrushTransform) {
            transform = readMatrix(r, at);
            at += 24;
        }
        QGradientStops stops;
        readStops(r, at, flags, start, end, stops);
        if (stops.isEmpty())
            stops << QGradientStop(0, start) << QGradientStop(1, end);
        // The gradient runs along the top edge from left to right; any other direction comes from
        // the transform.
        QLinearGradient g(rect.topLeft(), QPointF(rect.right(), rect.top()));
        g.setStops(stops);
        g.setSpread(spreadOf(r.i32(data + 4)));
        b.brush = QBrush(g);
        b.brush.setTransform(transform);
        return b;
    }
    case kPathGradient: {
        // Drawn as a radial gradient from the centre to the boundary's extent.
        const quint32 flags = r.u32(data);
        const QColor centre = argb(r.u32(data + 8));
        const QPointF centrePoint(r.f32(data + 12), r.f32(data + 16));
        const quint32 surrounding = r.u32(data + 20);
        r.need(data + 24, qint64(surrounding) * 4);
        // One edge colour serves the whole boundary: the first of the surrounding colours, or the
        // centre colour if there are none. The offset below still passes all of them.
        const QColor edge = surrounding ? argb(r.u32(data + 24)) : centre;
        qint64 at = data + 24 + 4 * qint64(surrounding);
        if (flags & kBrushPath) {
            const qint32 size = r.i32(at);
            r.need(at + 4, size);
            b.boundary = readPath(r, at + 4);
            at += 4 + size;
        } else {
            // Without the path flag the boundary is a count and that many float points, closed
            // here into one figure.
            const quint32 count = r.u32(at);
            b.boundary.addPolygon(readPoints(r, at + 4, count, false, false));
            b.boundary.closeSubpath();
            at += 4 + 8 * qint64(count);
        }
        QTransform transform;
        if (flags & kBrushTransform) {
            transform = readMatrix(r, at);
            at += 24;
        }
        // Positions run from the boundary (0) to the centre (1).
        QGradientStops fromEdge;
        readStops(r, at, flags, edge, centre, fromEdge);
        QGradientStops stops;
        // Qt's radial gradient starts at the centre, so the positions are turned round. Walking
        // backwards keeps them ascending: 0, 0.25, 1 becomes 0, 0.75, 1.
        for (auto it = fromEdge.crbegin(); it != fromEdge.crend(); ++it)
            stops << QGradientStop(1 - it->first, it->second);
        if (stops.isEmpty())
            stops << QGradientStop(0, centre) << QGradientStop(1, edge);
        const QRectF extent = b.boundary.boundingRect();
        // Takes the distance to the farther side, so that the ellipse reaches both: an extent from
        // 0 to 100 with its centre at 30 gives a radius of 70.
        const double rx = std::max(std::abs(extent.left() - centrePoint.x()), std::abs(extent.right() - centrePoint.x()));
        const double ry = std::max(std::abs(extent.top() - centrePoint.y()), std::abs(extent.bottom() - centrePoint.y()));
        QRadialGradient g(QPointF(0, 0), 1);
        g.setStops(stops);
        b.brush = QBrush(g);
        QTransform place;
        // The gradient is a unit circle at the origin, stretched and moved into place. The small
        // minimum keeps the matrix invertible when the boundary is flat. In Qt's order, place *
        // transform applies the placement first and the brush's own transform after it.
        place.translate(centrePoint.x(), centrePoint.y());
        place.scale(std::max(rx, 1e-3), std::max(ry, 1e-3));
        b.brush.setTransform(place * transform);
        // The boundary goes through the same transform as the gradient. This must come after the
        // extent is measured, which is needed in untransformed coordinates.
        b.boundary = transform.map(b.boundary);
        b.bounded = true;
        return b;
    }
    default:
        throw RecordTooShort();
    }
}

// After 20 fixed bytes a pen holds only the optional fields its flags name, followed by its brush.
// The order of the tests below is the order of the data, so every flag has to move the offset even
// where its value is not used.
PlusPen readPen(const RecordReader& r, qint64 off)
{
    enum : quint32 {
        kTransform = 0x0001, kStartCap = 0x0002, kEndCap = 0x0004, kJoin = 0x0008, kMiterLimit = 0x0010,
        kLineStyle = 0x0020, kDashedLineCap = 0x0040, kDashedLineOffset = 0x0080, kDashedLine = 0x0100,
        kNonCenter = 0x0200, kCompoundLine = 0x0400, kCustomStartCap = 0x0800, kCustomEndCap = 0x1000,
    };
    PlusPen p;
    const quint32 flags = r.u32(off + 8);
    p.unit = int(r.u32(off + 12));
    p.width = std::abs(r.f32(off + 16));
    qint64 at = off + 20;
    auto capStyle = [](qint32 cap) {
        switch (cap) {
        case 1: return Qt::SquareCap;
        case 2: return Qt::RoundCap;
        default: return Qt::FlatCap;
        }
    };
    p.pen.setCapStyle(Qt::FlatCap);
    p.pen.setJoinStyle(Qt::MiterJoin);
    if (flags & kTransform)
        at += 24;
    if (flags & kStartCap)
        p.pen.setCapStyle(capStyle(r.i32(at))), at += 4;
    if (flags & kEndCap)
        at += 4; // one cap style for both ends
    if (flags & kJoin) {
        const quint32 join = r.u32(at);
        // Any join other than 1 or 2 is drawn as a miter.
        p.pen.setJoinStyle(join == 1 ? Qt::BevelJoin : join == 2 ? Qt::RoundJoin : Qt::MiterJoin);
        at += 4;
    }
    if (flags & kMiterLimit)
        p.pen.setMiterLimit(std::clamp<double>(r.f32(at), 1, 100)), at += 4;
    qint32 style = 0;
    if (flags & kLineStyle)
        style = r.i32(at), at += 4;
    if (flags & kDashedLineCap)
        at += 4;
    if (flags & kDashedLineOffset)
        p.pen.setDashOffset(r.f32(at)), at += 4;
    QVector<qreal> dashes;
    if (flags & kDashedLine) {
        const quint32 count = r.u32(at);
        r.need(at + 4, qint64(count) * 4);
        // Only the first 64 dashes are kept, and each is raised to at least 0.01 so that none is
        // zero or negative. The offset still moves by the full count.
        for (quint32 i = 0; i < count && i < 64; ++i)
            dashes << std::max(0.01, double(r.f32(at + 4 + 4 * qint64(i))));
        at += 4 + 4 * qint64(count);
        // A dash list without a line style is a custom dash all the same.
        if (!(flags & kLineStyle))
            style = 5;
    }
    switch (style) {
    case 1: p.pen.setDashPattern({ 3, 1 }); break;
    case 2: p.pen.setDashPattern({ 1, 1 }); break;
    case 3: p.pen.setDashPattern({ 3, 1, 1, 1 }); break;
    case 4: p.pen.setDashPattern({ 3, 1, 1, 1, 1, 1 }); break;
    case 5:
        // Qt wants dashes and gaps in pairs, so the last entry is repeated: 3, 1, 2 becomes 3, 1,
        // 2, 2.
        if (dashes.size() % 2)
            dashes << dashes.last();
        if (!dashes.isEmpty())
            p.pen.setDashPattern(dashes);
        break;
    default: break;
    }
    if (flags & kNonCenter)
        at += 4;
    // Block sizes come from the data and are added in 64 bits, so a huge count cannot wrap round
    // to a small offset.
    if (flags & kCompoundLine)
        at += 4 + 4 * qint64(r.u32(at));
    if (flags & kCustomStartCap)
        at += 4 + qint64(r.i32(at));
    if (flags & kCustomEndCap)
        at += 4 + qint64(r.i32(at));
    // The custom cap sizes are signed and could lead back before the pen. The brush needs at least
    // its version and type words, 8 bytes, at the final offset.
    if (at < off || !r.has(at, 8))
        throw RecordTooShort();
    p.brush = readBrush(r, at);
    return p;
}

// The size, unit and style bits sit at fixed places, and the family name follows at off + 24 as
// 16-bit characters. Its length counts characters, not bytes, hence the factor 2.
PlusFont readFont(const RecordReader& r, qint64 off)
{
    PlusFont f;
    f.emSize = r.f32(off + 4);
    f.unit = int(r.u32(off + 8));
    const qint32 style = r.i32(off + 12);
    f.bold = style & 1;
    f.italic = style & 2;
    f.underline = style & 4;
    f.strikeOut = style & 8;
    const quint32 length = r.u32(off + 20);
    if (length > 256)
        throw RecordTooShort();
    const char* name = r.at(off + 24, qint64(length) * 2);
    for (quint32 i = 0; i < length; ++i)
        f.family += QChar(LittleEndian::read16(name + 2 * i));
    return f;
}

} // namespace

double pixelsPerUnit(int unit, double dpi)
{
    switch (unit) {
    case kPoint: return dpi / 72;
    case kInch: return dpi;
    case kDocument: return dpi / 300;
    case kMillimeter: return dpi / 25.4;
    default: return 1; // world, display and pixel
    }
}

// The value is laid out as 0xAARRGGBB. fromRgba keeps the alpha, which QColor's plain QRgb
// constructor would ignore.
QColor argb(quint32 value)
{
    return QColor::fromRgba(value);
}

// Takes 8 bytes when compressed and 16 otherwise. The four values are x, y, width and height, not
// two corners.
QRectF readRect(const RecordReader& r, qint64 off, bool compressed)
{
    if (compressed)
        return QRectF(r.i16(off), r.i16(off + 2), r.i16(off + 4), r.i16(off + 6));
    return QRectF(r.f32(off), r.f32(off + 4), r.f32(off + 8), r.f32(off + 12));
}

// Reads points as 16-bit pairs, float pairs or packed steps from the previous point. When relative
// is set, compressed is not looked at. The offset behind packed points is not returned, so
// readPath finds it by a second walk.
QPolygonF readPoints(const RecordReader& r, qint64 off, quint32 count, bool compressed, bool relative)
{
    QPolygonF points;
    if (relative) {
        // Asking for the minimum size first ties the count to the record's length before memory is
        // reserved for it.
        r.need(off, 2 * qint64(count)); // at least one byte a coordinate
        QPointF at(0, 0);
        qint64 o = off;
        auto next = [&]() {
            const quint8 first = r.u8(o++);
            // A clear top bit means one byte, with bit 6 as the sign: 0x3F is 63 and 0x7F is 127 -
            // 128 = -1.
            if (!(first & 0x80)) // 7-bit signed
                return double(first & 0x40 ? int(first) - 0x80 : int(first));
            // Two bytes, high one first: 0x81 0x2C gives 0x012C = 300, and 0xFF 0xFE gives 0x7FFE
            // - 0x8000 = -2.
            const int value = ((first & 0x7F) << 8) | r.u8(o++);
            return double(value & 0x4000 ? value - 0x8000 : value); // 15-bit signed
        };
        points.reserve(int(count));
        for (quint32 i = 0; i < count; ++i) {
            // The two reads are separate statements because C++ does not fix the order in which
            // function arguments are evaluated, and x must be read before y.
            const double dx = next();
            const double dy = next();
            at += QPointF(dx, dy);
            points << at;
        }
        return points;
    }
    const qint64 size = compressed ? 4 : 8;
    r.need(off, qint64(count) * size);
    points.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        const qint64 o = off + size * qint64(i);
        if (compressed)
            points << QPointF(r.i16(o), r.i16(o + 2));
        else
            points << QPointF(r.f32(o), r.f32(o + 4));
    }
    return points;
}

// The layout is version, count, flags, points, then one type for each point, optionally run-length
// coded. The types can be located only once the size of the points is known.
QPainterPath readPath(const RecordReader& r, qint64 off)
{
    const quint32 count = r.u32(off + 4);
    const quint32 flags = r.u32(off + 8);
    const bool compressed = flags & 0x4000, rle = flags & 0x1000, relative = flags & 0x0800;
    const QPolygonF points = readPoints(r, off + 12, count, compressed, relative);
    qint64 typesAt = off + 12;
    if (relative) {
        // Walk the packed points again to find where they end.
        qint64 o = typesAt;
        // Two coordinates a point, each one or two bytes long according to its top bit, as in
        // readPoints.
        for (quint32 i = 0; i < 2 * count; ++i)
            o += (r.u8(o) & 0x80) ? 2 : 1;
        typesAt = o;
    } else {
        typesAt += qint64(count) * (compressed ? 4 : 8);
    }
    // Point types: 0 start, 1 line, 3 bezier; 0x80 closes the figure.
    std::vector<quint8> types;
    types.reserve(count);
    qint64 o = typesAt;
    while (types.size() < count) {
        const quint8 b = r.u8(o);
        // Bit 0x40 marks a run: the low six bits are its length and the next byte the type, so
        // 0x45 0x01 stands for five line points. A run that goes past the count is cut, so types
        // ends with exactly one entry for each point.
        if (rle && (b & 0x40)) {
            const quint8 type = r.u8(o + 1);
            for (int n = b & 0x3F; n > 0 && types.size() < count; --n)
                types.push_back(type);
            o += 2;
        } else {
            types.push_back(b);
            ++o;
        }
    }
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (quint32 i = 0; i < count; ++i) {
        const int type = types[i] & 0x07;
        const QPointF& p = points[int(i)];
        // The first point always starts a figure, whatever its type says, as a line or curve needs
        // a current position.
        if (type == 0 || path.elementCount() == 0) {
            path.moveTo(p);
        } else if (type == 3 && i + 2 < count) {
            // A curve uses three points, two control points and the end. If fewer are left, the
            // point is joined by a line instead.
            path.cubicTo(p, points[int(i) + 1], points[int(i) + 2]);
            // With the loop's own step this moves past all three points. The close test below then
            // looks at the type of the curve's end point.
            i += 2;
        } else {
            path.lineTo(p);
        }
        if (types[i] & 0x80)
            path.closeSubpath();
    }
    return path;
}

// The reader must begin at the object's version word, since the offsets here count from it. An
// unlisted type returns the object with its default kind.
PlusObject readObject(int type, const RecordReader& r)
{
    PlusObject o;
    switch (type) {
    case 1:
        o.kind = PlusObject::Brush;
        o.brush = readBrush(r, 0);
        break;
    case 2:
        o.kind = PlusObject::Pen;
        o.pen = readPen(r, 0);
        break;
    case 3:
        o.kind = PlusObject::Path;
        o.path = readPath(r, 0);
        break;
    case 4: {
        o.kind = PlusObject::Region;
        // Skips the version and the stored node count; the tree's own structure decides how many
        // nodes are read.
        qint64 off = 8;
        int nodesLeft = kMaxRegionNodes;
        o.path = readRegionNode(r, off, 0, nodesLeft, o.infinite);
        break;
    }
    case 5:
        o.kind = PlusObject::Image;
        // The word at 4 tells a bitmap (1) from a metafile (2). With any other value the kind is
        // still Image, but both image and metafile stay empty.
        if (r.u32(4) == 1)
            o.image = readBitmap(r, 8);
        else if (r.u32(4) == 2) // metafile type, size, then the file
            o.metafile = r.bytes(16, r.u32(12));
        break;
    case 6:
        o.kind = PlusObject::Font;
        o.font = readFont(r, 0);
        break;
    case 7:
        o.kind = PlusObject::StringFormat;
        o.format.flags = r.u32(4);
        o.format.alignment = int(r.u32(12));
        o.format.lineAlignment = int(r.u32(16));
        break;
    case 8: case 9:
        o.kind = PlusObject::Other; // image attributes, custom line caps: not drawn
        break;
    default:
        break;
    }
    return o;
}

} // namespace metafile::emfplus
