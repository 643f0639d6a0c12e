// Enhanced metafile (EMF) records onto the device-context player.

#include "formats/emf_plus_player.h"
#include "formats/little_endian.h"
#include "formats/metafile_formats.h"
#include "formats/metafile_records.h"

#include <algorithm>
#include <map>

namespace metafile {

namespace {

// Carries out EMF records one by one in file order, as state changes and drawing calls on a
// DcPlayer. Offsets count from the start of the record, whose type is at 0 and whose own fields
// mostly begin at 8 or, after a bounds rectangle, at 24. Objects made by create records wait in a
// table until a select record copies them into the player's state. EMF+ comments go to a second
// player on the same device context, and what they report decides whether the plain drawing
// records are played or passed over.
class EmfInterpreter {
public:
    EmfInterpreter(DcPlayer& dc, int handleCount)
        : m_dc(dc)
        , m_handleCount(handleCount)
        , m_plus(dc)
    {
    }
    // Gives true for a record that was carried out or deliberately ignored, and false for one that
    // is unknown or could not be drawn. A field beyond the record's end throws RecordTooShort
    // instead.
    bool play(const RecordReader& r);

private:
    QPointF pointL(const RecordReader& r, qint64 off) const { return QPointF(r.i32(off), r.i32(off + 4)); }
    // Built from two corners, so a record with its corners swapped gives a negative width or
    // height; callers that need a proper rectangle normalize it.
    QRectF rectL(const RecordReader& r, qint64 off) const
    {
        return QRectF(QPointF(r.i32(off), r.i32(off + 4)), QPointF(r.i32(off + 8), r.i32(off + 12)));
    }
    QPolygonF points(const RecordReader& r, qint64 off, qint64 count, bool small) const
    {
        const qint64 size = small ? 4 : 8;
        if (count < 0)
            throw RecordTooShort();
        // Checked before reserve, so a false count throws instead of asking for huge memory. The
        // count comes from 32 bits and is multiplied in 64, so the product cannot overflow.
        r.need(off, count * size);
        QPolygonF poly;
        poly.reserve(int(count));
        for (qint64 i = 0; i < count; ++i) {
            if (small)
                poly << QPointF(r.i16(off + 4 * i), r.i16(off + 4 * i + 2));
            else
                poly << QPointF(r.i32(off + 8 * i), r.i32(off + 8 * i + 4));
        }
        return poly;
    }
    // Puts an object in the table, replacing one already under that index. Index 0, indices of
    // 0x10000 and above, and those too far past the header's handle count are dropped silently:
    // with a count of 10, indices up to 25 are kept. A count of zero or less leaves just the first
    // two limits.
    void store(quint32 index, const GdiObject& object)
    {
        if (index == 0 || index >= 0x10000 || (m_handleCount > 0 && int(index) >= m_handleCount + 16))
            return;
        m_objects[index] = object;
    }
    // Looks up a stock object first, then the table; null when neither has the index. A stock
    // object is returned through m_stock, which the next lookup may overwrite, so callers use or
    // copy the result at once.
    const GdiObject* object(quint32 index)
    {
        if (stockObject(index, m_stock))
            return &m_stock;
        const auto it = m_objects.find(index);
        return it == m_objects.end() ? nullptr : &it->second;
    }
    // A bitmap's header block and pixel block, from the offsets and sizes that
    // start at offBmiField; all null when they do not lie within the record.
    struct DibBlocks {
        const char* info = nullptr;
        qint64 infoSize = 0;
        const char* bits = nullptr;
        qint64 bitsSize = 0;
    };
    // The four fields are offset and size of the header block, then offset and size of the pixel
    // block, all 32-bit. The pointers lead into the record's own bytes and are valid as long as
    // those are.
    static DibBlocks dibBlocks(const RecordReader& r, qint64 offBmiField)
    {
        const quint32 offBmi = r.u32(offBmiField), cbBmi = r.u32(offBmiField + 4);
        const quint32 offBits = r.u32(offBmiField + 8), cbBits = r.u32(offBmiField + 12);
        // An empty header block counts as no bitmap, while an empty pixel block passes here and is
        // left to the decoder.
        if (cbBmi == 0 || !r.has(offBmi, cbBmi) || !r.has(offBits, cbBits))
            return {};
        return { r.at(offBmi, cbBmi), cbBmi, r.at(offBits, cbBits), cbBits };
    }
    // The bitmap whose offsets and sizes start at offBmiField.
    QImage dib(const RecordReader& r, qint64 offBmiField, DibAlpha alpha = DibAlpha::Padding) const
    {
        const DibBlocks b = dibBlocks(r, offBmiField);
        return b.info ? decodeDib(b.info, b.infoSize, b.bits, b.bitsSize, alpha) : QImage();
    }
    // Its bit values alone (see decodeMonoDib).
    QImage monoDib(const RecordReader& r, qint64 offBmiField) const
    {
        const DibBlocks b = dibBlocks(r, offBmiField);
        return b.info ? decodeMonoDib(b.info, b.infoSize, b.bits, b.bitsSize) : QImage();
    }
    // Whether a pattern brush's DIB (usage field, then the bitmap fields) draws in
    // the text and background colours: a 1-bit DIB without colours of its own.
    bool monochromeDib(const RecordReader& r, qint64 offUsage) const
    {
        const quint32 usage = r.u32(offUsage), offBmi = r.u32(offUsage + 4), cbBmi = r.u32(offUsage + 8);
        // A header of at least 40 bytes has its bit count at byte 14, so 16 bytes must be
        // readable. Shorter header forms have another layout and are turned away.
        if (!r.has(offBmi, 16) || r.u32(offBmi) < 40 || r.u16(offBmi + 14) != 1)
            return false;
        // Two colours of four bytes each follow a 1-bit header: with a 40-byte header, a block of
        // 48 bytes has its colour table and a block of 40 does not.
        return usage == 1 || cbBmi < r.u32(offBmi) + 8; // DIB_PAL_COLORS, or no colour table
    }
    QPainterPath region(const RecordReader& r, qint64 off, qint64 size) const;
    bool polyRecord(const RecordReader& r, EmfRecord record);
    bool textRecord(const RecordReader& r, bool wide);
    bool bitmapRecord(const RecordReader& r, EmfRecord record);

    bool playComment(const RecordReader& r);

    DcPlayer& m_dc;
    int m_handleCount;
    // Objects by the index their create record gave. Selecting copies an object into the player's
    // state, so deleting or replacing an entry leaves a selected pen, brush or font in force.
    std::map<quint32, GdiObject> m_objects;
    GdiObject m_stock;
    EmfPlusPlayer m_plus;
    // After EMF+ records that drew everything they meant to, the plain records of
    // a dual file draw the same again: their drawing is left out until the next
    // EMF+ records say otherwise.
    bool m_plainDrawingHidden = false;
};

// The records of polygons, lines and Bézier curves, with 32-bit or 16-bit points.
bool isPolyRecord(EmfRecord record)
{
    // Relies on each group having consecutive record numbers, 2 to 8 for the 32-bit records and 85
    // to 91 for the 16-bit ones. PolyDraw and PolyDraw16 lie outside both, and play() handles them
    // separately.
    return (record >= EmfRecord::PolyBezier && record <= EmfRecord::PolyPolygon)
        || (record >= EmfRecord::PolyBezier16 && record <= EmfRecord::PolyPolygon16);
}

// Records that put something on the device (as opposed to setting state or
// making objects), including the path records whose path only such records use.
bool drawsOnDevice(EmfRecord record)
{
    // What is not listed still plays while plain drawing is hidden: mapping, colours, clip
    // rectangles, object creation and selection, saving and restoring. The state is thus current
    // when plain drawing is shown again.
    if (isPolyRecord(record))
        return true;
    switch (record) {
    case EmfRecord::SetPixelV:
    case EmfRecord::AngleArc:
    case EmfRecord::Ellipse:
    case EmfRecord::Rectangle:
    case EmfRecord::RoundRect:
    case EmfRecord::Arc:
    case EmfRecord::Chord:
    case EmfRecord::Pie:
    case EmfRecord::LineTo:
    case EmfRecord::ArcTo:
    case EmfRecord::PolyDraw:
    case EmfRecord::BeginPath:
    case EmfRecord::EndPath:
    case EmfRecord::CloseFigure:
    case EmfRecord::FillPath:
    case EmfRecord::StrokeAndFillPath:
    case EmfRecord::StrokePath:
    case EmfRecord::FlattenPath:
    case EmfRecord::WidenPath:
    case EmfRecord::SelectClipPath:
    case EmfRecord::AbortPath:
    case EmfRecord::FillRgn:
    case EmfRecord::FrameRgn:
    case EmfRecord::InvertRgn:
    case EmfRecord::PaintRgn:
    case EmfRecord::BitBlt:
    case EmfRecord::StretchBlt:
    case EmfRecord::MaskBlt:
    case EmfRecord::PlgBlt:
    case EmfRecord::SetDiBitsToDevice:
    case EmfRecord::StretchDiBits:
    case EmfRecord::ExtTextOutA:
    case EmfRecord::ExtTextOutW:
    case EmfRecord::PolyDraw16:
    case EmfRecord::PolyTextOutA:
    case EmfRecord::PolyTextOutW:
    case EmfRecord::SmallTextOut:
    case EmfRecord::AlphaBlend:
    case EmfRecord::TransparentBlt:
    case EmfRecord::GradientFill:
        return true;
    default:
        return false;
    }
}

// Passes an EMF+ comment to its player and updates m_plainDrawingHidden from the outcome. False
// means that the EMF+ player missed something in it.
bool EmfInterpreter::playComment(const RecordReader& r)
{
    if (!EmfPlusPlayer::isEmfPlus(r))
        return true; // other comments carry nothing to draw
    const EmfPlusPlayer::Outcome outcome = m_plus.playComment(r);
    // Tested before drew, so a comment that drew one part but missed another still lets the plain
    // records through. A comment with none of the three outcomes leaves the flag as it was.
    if (outcome.getDc || outcome.missed)
        m_plainDrawingHidden = false;
    else if (outcome.drew)
        m_plainDrawingHidden = true;
    return !outcome.missed;
}

// Reads a region into a path of its rectangles, in the coordinates the record holds, with no
// mapping applied. A count of zero gives an empty path.
QPainterPath EmfInterpreter::region(const RecordReader& r, qint64 off, qint64 size) const
{
    // RegionData: header (size, type, count, region size, bounds), then rectangles.
    r.need(off, std::max<qint64>(size, 32));
    const quint32 count = r.u32(off + 8);
    // The rectangle count is checked against the record itself and not against the stated size.
    // Two rectangles need the 32 bytes after the header, which is 64 bytes in all from off.
    r.need(off + 32, qint64(count) * 16);
    QPainterPath path;
    for (quint32 i = 0; i < count; ++i)
        path.addRect(rectL(r, off + 32 + 16 * qint64(i)).normalized());
    // Overlapping rectangles in one path would cancel each other under the path's odd-even
    // filling; simplifying merges them into a single outline.
    return path.simplified();
}

// Handles both point sizes in one switch: a 16-bit record is first translated to its 32-bit twin,
// and after that just the reading of the points differs.
bool EmfInterpreter::polyRecord(const RecordReader& r, EmfRecord record)
{
    // Bounds (16 bytes) then the count and the points. The records with 16-bit
    // points mirror those with 32-bit points, in the same order.
    const bool small = record >= EmfRecord::PolyBezier16;
    // PolylineTo16, for example, is 89, and 89 - 85 + 2 gives 6, which is PolylineTo.
    const EmfRecord base = small ? EmfRecord(quint32(record) - quint32(EmfRecord::PolyBezier16)
                                             + quint32(EmfRecord::PolyBezier))
                                 : record;
    switch (base) {
    case EmfRecord::PolyBezier:
    case EmfRecord::Polygon:
    case EmfRecord::Polyline:
    case EmfRecord::PolyBezierTo:
    case EmfRecord::PolylineTo: {
        const QPolygonF poly = points(r, 28, r.u32(24), small);
        switch (base) {
        case EmfRecord::PolyBezier: m_dc.polyBezier(poly); break;
        case EmfRecord::Polygon: {
            QPainterPath path;
            path.addPolygon(poly);
            // addPolygon leaves the figure open when its last point differs from its first;
            // without this the outline would lack its last edge.
            path.closeSubpath();
            m_dc.drawShape(path, true, true);
            break;
        }
        case EmfRecord::Polyline: m_dc.polyline(poly); break;
        case EmfRecord::PolyBezierTo: m_dc.polylineTo(poly, true); break;
        case EmfRecord::PolylineTo: m_dc.polylineTo(poly, false); break;
        default: break;
        }
        return true;
    }
    case EmfRecord::PolyPolyline:
    case EmfRecord::PolyPolygon: {
        const quint32 polys = r.u32(24);
        const quint32 total = r.u32(28);
        // The table of point counts follows the two totals, one 32-bit number per figure, and the
        // points come straight after it. With three figures the counts are at 32, 36 and 40 and
        // the points begin at 44.
        r.need(32, qint64(polys) * 4);
        qint64 off = 32 + qint64(polys) * 4;
        const QPolygonF all = points(r, off, total, small);
        QPainterPath path;
        qint64 at = 0;
        for (quint32 i = 0; i < polys; ++i) {
            const qint64 n = r.u32(32 + 4 * qint64(i));
            // at never passes all.size(), so the difference cannot go negative, and a count that
            // fits here also fits the int casts below. Points left over after the last figure are
            // ignored.
            if (n > all.size() - at)
                throw RecordTooShort();
            const QPolygonF poly = all.mid(int(at), int(n));
            at += n;
            // The figures share one path and are drawn together, so the fill rule can make holes
            // where polygons overlap. Drawn one by one, an inner polygon would be painted over the
            // outer one.
            path.addPolygon(poly);
            if (base == EmfRecord::PolyPolygon)
                path.closeSubpath();
        }
        m_dc.drawShape(path, base == EmfRecord::PolyPolygon, true);
        return true;
    }
    default:
        return false;
    }
}

// Draws one string with its optional rectangle and advances. The offsets of the string and of the
// advances are relative to the record, like those of the fixed fields.
bool EmfInterpreter::textRecord(const RecordReader& r, bool wide)
{
    // Bounds, graphics mode, x and y scales, then the EmrText.
    const QPointF reference = pointL(r, 36);
    const quint32 chars = r.u32(44);
    const quint32 offString = r.u32(48);
    const quint32 options = r.u32(52);
    QRectF rect;
    qint64 offDxField = 72;
    // With this flag the rectangle is absent from the record, not just unused, so the offset of
    // the advances moves up from 72 to 56.
    const bool noRect = options & 0x0100;
    if (!noRect)
        rect = rectL(r, 56);
    else
        offDxField = 56;
    // Caps a string at 1048576 characters, which also keeps the int casts and the byte sizes below
    // within range.
    if (chars > 1 << 20)
        return false;
    QString text;
    if (wide) {
        // at() checks the whole string before the text is resized, so the unchecked reads in the
        // loop stay inside the record.
        const char* p = r.at(offString, qint64(chars) * 2);
        text.resize(int(chars));
        for (quint32 i = 0; i < chars; ++i)
            text[int(i)] = QChar(LittleEndian::read16(p + 2 * i));
    } else {
        text = decodeAnsiText(r.bytes(offString, chars), m_dc.st.font.charSet);
    }
    QVector<double> dx;
    // A record that ends before this field is treated as having no advances, not as too short. The
    // same holds for advances that do not fit: the text is still drawn, with dx empty.
    const quint32 offDx = r.has(offDxField, 4) ? r.u32(offDxField) : 0;
    const int step = (options & 0x2000) ? 2 : 1; // ETO_PDY: x and y advances
    if (offDx && r.has(offDx, qint64(chars) * 4 * step)) {
        // With pairs of advances the x values are eight bytes apart: for three characters they are
        // read at 0, 8 and 16 from offDx, and the y values between them are skipped.
        for (quint32 i = 0; i < chars; ++i)
            dx << r.i32(offDx + qint64(i) * 4 * step);
        // In a multi-byte code page two bytes can decode to one character. The advances are per
        // byte, so they would no longer line up with the characters and are dropped.
        if (!wide && text.size() != int(chars))
            dx.clear();
    }
    // Keeps the opaque flag (2) and the clipped flag (4), the two that concern the rectangle.
    const unsigned drawOptions = options & 0x0006;
    m_dc.drawText(reference, text, dx, drawOptions, noRect || rect.isEmpty() ? nullptr : &rect);
    return true;
}

// Decodes the record's bitmap, works out its source rectangle in image pixels and hands both to
// drawBitmap. A record without a bitmap may be a plain pattern fill.
bool EmfInterpreter::bitmapRecord(const RecordReader& r, EmfRecord record)
{
    switch (record) {
    case EmfRecord::BitBlt:
    case EmfRecord::StretchBlt:
    case EmfRecord::MaskBlt:
    case EmfRecord::AlphaBlend:
    case EmfRecord::TransparentBlt: {
        // Position and size, not two corners; a negative width or height is kept, since drawBitmap
        // mirrors by it.
        const QRectF dest(r.i32(24), r.i32(28), r.i32(32), r.i32(36));
        const quint32 rop = r.u32(40);
        const QPointF src = pointL(r, 44);
        // An ALPHABLEND's BLENDFUNCTION (operation, flags, constant alpha, alpha
        // format) stands where the others have their raster operation.
        const bool perPixelAlpha = record == EmfRecord::AlphaBlend && (rop >> 24) & 1;
        // The alpha format is the top byte: 0x01FF0000 means alpha per pixel with a constant alpha
        // of 255, and 0x00800000 means a constant alpha of 128 alone.
        QImage image = dib(r, 84, perPixelAlpha ? DibAlpha::Premultiplied : DibAlpha::Padding);
        if (image.isNull()) {
            if (record == EmfRecord::BitBlt || record == EmfRecord::StretchBlt) {
                // A header size of zero tells a record with no bitmap from one whose bitmap could
                // not be decoded; the latter must not turn into a fill and gives false.
                if (r.u32(88) == 0) { // no source bitmap: a pattern fill
                    m_dc.patBlt(dest, rop);
                    return true;
                }
            }
            return false;
        }
        // BitBlt and MaskBlt copy without scaling and have no source size of their own, so the
        // destination's size is used. The other three give theirs at 100.
        QSizeF srcSize = dest.size();
        if (record == EmfRecord::StretchBlt || record == EmfRecord::AlphaBlend || record == EmfRecord::TransparentBlt)
            srcSize = QSizeF(r.i32(100), r.i32(104));
        quint32 drawRop = rop;
        if (record == EmfRecord::AlphaBlend) {
            const int constantAlpha = (rop >> 16) & 0xFF;
            if (constantAlpha < 255) {
                // Painting at reduced opacity onto a transparent image scales colour and alpha
                // together, and keeps the alpha that the pixels already have. A constant alpha of
                // 128 gives an opacity of about 0.5.
                QImage faded(image.size(), QImage::Format_ARGB32_Premultiplied);
                faded.fill(Qt::transparent);
                QPainter p(&faded);
                p.setOpacity(constantAlpha / 255.0);
                p.drawImage(0, 0, image);
                p.end();
                image = faded;
            }
            // The field held blend settings, which would be nonsense as a raster operation.
            drawRop = kSrcCopy;
        } else if (record == EmfRecord::TransparentBlt) {
            // The transparent colour's pixels are left out.
            image = image.convertToFormat(QImage::Format_ARGB32);
            // The record has red in the lowest byte and QRgb has it in the third, so 0x000000FF
            // becomes the key 0xFF0000. The alpha byte is masked off here and in the comparison,
            // so a pixel matches by colour alone.
            const QRgb key = QColor(rop & 0xFF, (rop >> 8) & 0xFF, (rop >> 16) & 0xFF).rgb() & 0xFFFFFF;
            for (int y = 0; y < image.height(); ++y) {
                // The conversion to ARGB32 above is what allows a row to be read as QRgb values,
                // four bytes per pixel, whatever depth the bitmap had.
                QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    if ((line[x] & 0xFFFFFF) == key)
                        line[x] = 0;
            }
            drawRop = kSrcCopy;
        } else if (record == EmfRecord::MaskBlt) {
            drawRop = kSrcCopy; // the mask is not applied
        }
        m_dc.drawBitmap(dest, image, QRectF(src, srcSize), drawRop);
        return true;
    }
    case EmfRecord::StretchDiBits: {
        // The destination's position and size are not adjacent in this record: the size comes
        // after the bitmap fields and the raster operation.
        const QRectF dest(r.i32(24), r.i32(28), r.i32(72), r.i32(76));
        const double xSrc = r.i32(32), ySrc = r.i32(36), cxSrc = r.i32(40), cySrc = r.i32(44);
        const quint32 rop = r.u32(68);
        const QImage image = dib(r, 48);
        if (image.isNull()) {
            if (r.u32(52) == 0) {
                m_dc.patBlt(dest, rop);
                return true;
            }
            return false;
        }
        // A bottom-up bitmap measures its source rectangle from the lower-left corner.
        const bool bottomUp = r.i32(r.u32(48) + 8) > 0 && r.u32(r.u32(48)) >= 40;
        // With an image 100 rows high, a source of 20 rows starting 10 above the bottom begins at
        // row 100 - 10 - 20 = 70 from the top.
        const double top = bottomUp ? image.height() - ySrc - cySrc : ySrc;
        m_dc.drawBitmap(dest, image, QRectF(xSrc, top, cxSrc, cySrc), rop);
        return true;
    }
    case EmfRecord::SetDiBitsToDevice: {
        const QPointF to = pointL(r, 24);
        const double xSrc = r.i32(32), ySrc = r.i32(36), cx = r.i32(40), cy = r.i32(44);
        const QImage image = dib(r, 48);
        if (image.isNull())
            return false;
        const QTransform t = m_dc.logicalToDevice();
        // This record gives its size in device pixels, while drawBitmap takes logical units. At a
        // scale of 0.5 a width of 100 becomes 200 logical units, which the mapping turns back into
        // 100 pixels. A zero scale factor, as under a quarter turn, leaves the size unchanged.
        const double sx = t.m11() != 0 ? 1 / std::abs(t.m11()) : 1, sy = t.m22() != 0 ? 1 / std::abs(t.m22()) : 1;
        m_dc.drawBitmap(QRectF(to.x(), to.y(), cx * sx, cy * sy), image,
                        QRectF(xSrc, image.height() - ySrc - cy, cx, cy), kSrcCopy);
        return true;
    }
    default:
        return false;
    }
}

// Reads the type, passes over drawing that EMF+ has already done, and sends the larger groups to
// their own methods. State records write straight into the player's state, where the next drawing
// call finds them.
bool EmfInterpreter::play(const RecordReader& r)
{
    DcState& st = m_dc.st;
    const EmfRecord record = EmfRecord(r.u32(0));
    // Comes before any other field is read, and counts a hidden record as played.
    if (m_plainDrawingHidden && drawsOnDevice(record))
        return true;
    if (isPolyRecord(record))
        return polyRecord(r, record);
    switch (record) {
    case EmfRecord::Header: case EmfRecord::Eof: return true;
    case EmfRecord::Comment: return playComment(r);
    case EmfRecord::SetWindowExtEx: st.windowExt = QSizeF(r.i32(8), r.i32(12)); return true;
    case EmfRecord::SetWindowOrgEx: st.windowOrg = pointL(r, 8); return true;
    case EmfRecord::SetViewportExtEx: st.viewportExt = QSizeF(r.i32(8), r.i32(12)); return true;
    case EmfRecord::SetViewportOrgEx: st.viewportOrg = pointL(r, 8); return true;
    // These are accepted without effect, so they give true and are not taken for unknown records.
    case EmfRecord::SetBrushOrgEx:
    case EmfRecord::SetMapperFlags:
    case EmfRecord::SetStretchBltMode:
    case EmfRecord::SetColorAdjustment:
    case EmfRecord::SelectPalette:
    case EmfRecord::CreatePalette:
    case EmfRecord::SetPaletteEntries:
    case EmfRecord::ResizePalette:
    case EmfRecord::RealizePalette:
    case EmfRecord::SetIcmMode:
    case EmfRecord::SetLayout:
    case EmfRecord::FlattenPath: case EmfRecord::SetMiterLimit: case EmfRecord::SetMetaRgn:
        // Brush origin, mapper flags, stretch mode, colour adjustment, palettes,
        // comments, colour management, layout, flattening, miter limit, meta region.
        return true;
    case EmfRecord::SetPixelV: m_dc.setPixel(pointL(r, 8), r.color(16)); return true;
    case EmfRecord::SetMapMode: st.mapMode = r.i32(8); return true;
    case EmfRecord::SetBkMode: st.bkMode = r.i32(8); return true;
    case EmfRecord::SetPolyFillMode: st.polyFillMode = r.i32(8); return true;
    case EmfRecord::SetRop2: st.rop2 = r.i32(8); return true;
    case EmfRecord::SetTextAlign: st.textAlign = r.u32(8); return true;
    case EmfRecord::SetTextColor: st.textColor = r.color(8); return true;
    case EmfRecord::SetBkColor: st.bkColor = r.color(8); return true;
    case EmfRecord::OffsetClipRgn: m_dc.offsetClip(pointL(r, 8)); return true;
    case EmfRecord::MoveToEx: m_dc.moveTo(pointL(r, 8)); return true;
    case EmfRecord::ExcludeClipRect: m_dc.excludeClipRect(rectL(r, 8)); return true;
    case EmfRecord::IntersectClipRect: m_dc.intersectClipRect(rectL(r, 8)); return true;
    case EmfRecord::ScaleViewportExtEx: case EmfRecord::ScaleWindowExtEx: {
        const double xNum = r.i32(8), xDen = r.i32(12), yNum = r.i32(16), yDen = r.i32(20);
        // Refused before the extent is touched, so a zero divisor leaves the mapping as it was.
        if (xDen == 0 || yDen == 0)
            return false;
        QSizeF& ext = record == EmfRecord::ScaleViewportExtEx ? st.viewportExt : st.windowExt;
        // Computed in doubles, so the product cannot overflow and fractions are kept: an extent of
        // 5 scaled by 1/2 becomes 2.5, not 2.
        ext = QSizeF(ext.width() * xNum / xDen, ext.height() * yNum / yDen);
        return true;
    }
    case EmfRecord::SaveDc: m_dc.saveDc(); return true;
    case EmfRecord::RestoreDc: m_dc.restoreDc(r.i32(8)); return true;
    case EmfRecord::SetWorldTransform: case EmfRecord::ModifyWorldTransform: {
        // The record's six floats stand in the order that QTransform takes them: m11, m12, m21,
        // m22, dx, dy.
        const QTransform x(r.f32(8), r.f32(12), r.f32(16), r.f32(20), r.f32(24), r.f32(28));
        const quint32 mode = record == EmfRecord::SetWorldTransform ? 4 : r.u32(32);
        switch (mode) {
        case 1: st.world = QTransform(); break;
        // In Qt the left factor is applied first. With a world that doubles and x moving by 10,
        // this mode takes 1 to (1 + 10) * 2 = 22, while mode 3 takes it to 1 * 2 + 10 = 12.
        case 2: st.world = x * st.world; break;
        case 3: st.world = st.world * x; break;
        case 4: st.world = x; break;
        default: return false;
        }
        // A matrix that flattens everything to a line or a point has no inverse; the identity
        // replaces it.
        if (!st.world.isInvertible())
            st.world = QTransform();
        return true;
    }
    case EmfRecord::SelectObject: {
        const GdiObject* o = object(r.u32(8));
        // An unknown index leaves the current pen, brush and font selected.
        if (!o)
            return false;
        // The object's kind decides which part of the state it replaces; kinds that are not a pen,
        // brush or font change nothing and still give true.
        switch (o->kind) {
        case GdiObject::Pen: st.pen = o->pen; break;
        case GdiObject::Brush: st.brush = o->brush; break;
        case GdiObject::Font: st.font = o->font; break;
        default: break;
        }
        return true;
    }
    case EmfRecord::CreatePen: {
        GdiObject o;
        o.kind = GdiObject::Pen;
        // One number holds line style, end cap and join. 0x2201, for example, is a dashed line (1)
        // with flat caps (2) and mitered joins (2).
        const quint32 style = r.u32(12);
        o.pen.style = int(style & 0xF);
        o.pen.endCap = int((style >> 8) & 0xF);
        o.pen.join = int((style >> 12) & 0xF);
        // The width is the x of a point; its y at 20 is not used. A negative width counts by its
        // size.
        o.pen.width = std::abs(r.i32(16));
        o.pen.color = r.color(24);
        store(r.u32(8), o);
        return true;
    }
    case EmfRecord::ExtCreatePen: {
        GdiObject o;
        o.kind = GdiObject::Pen;
        const quint32 style = r.u32(28);
        o.pen.style = int(style & 0xF);
        o.pen.endCap = int((style >> 8) & 0xF);
        o.pen.join = int((style >> 12) & 0xF);
        // The geometric bit marks a pen whose width is in logical units; without it the line stays
        // one pixel wide.
        o.pen.cosmetic = !(style & 0x00010000);
        o.pen.width = r.u32(32);
        if (r.u32(36) == 1) // BS_NULL brush: no line
            o.pen.style = 5;
        o.pen.color = r.color(40);
        const quint32 entries = r.u32(48);
        // User dash lengths are read for style 7 alone. More than 64 entries, or entries beyond
        // the record's end, leave userDashes empty, and the pen is still made.
        if ((style & 0xF) == 7 && entries <= 64 && r.has(52, qint64(entries) * 4)) {
            for (quint32 i = 0; i < entries; ++i)
                o.pen.userDashes << r.u32(52 + 4 * qint64(i));
        }
        store(r.u32(8), o);
        return true;
    }
    case EmfRecord::CreateBrushIndirect: {
        GdiObject o;
        o.kind = GdiObject::Brush;
        o.brush.style = int(r.u32(12));
        o.brush.color = r.color(16);
        o.brush.hatch = int(r.u32(20));
        // This record has no bitmap to go with a pattern style, so a style other than null or
        // hatched is made solid in the brush's colour.
        if (o.brush.style != 1 && o.brush.style != 2)
            o.brush.style = 0;
        store(r.u32(8), o);
        return true;
    }
    case EmfRecord::CreateMonoBrush: case EmfRecord::CreateDibPatternBrushPt: {
        GdiObject o;
        o.kind = GdiObject::Brush;
        o.brush.style = 5;
        o.brush.color = Qt::gray;
        // Bit values are tried first, because an ordinary decode would fix the two colours now,
        // while a monochrome brush must take the text and background colours at the time it fills.
        if (record == EmfRecord::CreateMonoBrush || monochromeDib(r, 12)) {
            o.brush.pattern = monoDib(r, 16);
            o.brush.monochrome = !o.brush.pattern.isNull();
        }
        // Reached by coloured patterns, and by a 1-bit bitmap whose bit values could not be read.
        if (o.brush.pattern.isNull())
            o.brush.pattern = dib(r, 16);
        // Stored even without a pattern, so that a later select record finds a brush here, grey in
        // colour; the false returned below reports the failed bitmap.
        store(r.u32(8), o);
        return !o.brush.pattern.isNull();
    }
    case EmfRecord::ExtCreateFontIndirectW: {
        GdiObject o;
        o.kind = GdiObject::Font;
        LogFont& f = o.font;
        f.height = r.i32(12);
        f.width = r.i32(16);
        f.escapement = r.i32(20);
        f.weight = r.i32(28);
        f.italic = r.u8(32);
        f.underline = r.u8(33);
        f.strikeOut = r.u8(34);
        // Kept for later: 8-bit text records decode their bytes by the character set of the
        // selected font.
        f.charSet = r.u8(35);
        // The name starts at 40 and holds up to 32 characters, fewer if the record ends earlier: a
        // record of 60 bytes has room for 10. One that ends before 40 gives zero or less, and the
        // loop does not run.
        const qint64 faceChars = std::min<qint64>(32, (r.size() - 40) / 2);
        for (qint64 i = 0; i < faceChars; ++i) {
            const quint16 c = r.u16(40 + 2 * i);
            if (!c)
                break;
            f.face += QChar(c);
        }
        store(r.u32(8), o);
        return true;
    }
    case EmfRecord::DeleteObject: m_objects.erase(r.u32(8)); return true;
    case EmfRecord::AngleArc: {
        const QPointF c = pointL(r, 8);
        const double radius = r.u32(16);
        const double start = r.f32(20), sweep = r.f32(24);
        // Starting the path at the current position makes arcTo add the line from there to the
        // start of the arc, which is part of this record's drawing. Both angles are in degrees,
        // counter-clockwise, as Qt takes them.
        QPainterPath p(m_dc.st.currentPos);
        const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
        p.arcTo(box, start, sweep);
        const QPolygonF flat = p.toSubpathPolygons().value(0);
        // The first point is the current position itself, and polylineTo already starts from
        // there, so it is left out.
        if (!flat.isEmpty())
            m_dc.polylineTo(flat.mid(1), false);
        return true;
    }
    case EmfRecord::Ellipse: m_dc.ellipse(rectL(r, 8)); return true;
    case EmfRecord::Rectangle: m_dc.rectangle(rectL(r, 8)); return true;
    case EmfRecord::RoundRect: m_dc.roundRect(rectL(r, 8), QSizeF(r.i32(24), r.i32(28))); return true;
    case EmfRecord::Arc: case EmfRecord::Chord: case EmfRecord::Pie: case EmfRecord::ArcTo: {
        // Maps the record to the kind numbers of DcPlayer::arc; 3 also draws the line from the
        // current position to the arc.
        const int kind = record == EmfRecord::Arc ? 0 : record == EmfRecord::Chord ? 1 : record == EmfRecord::Pie ? 2 : 3;
        m_dc.arc(rectL(r, 8), pointL(r, 24), pointL(r, 32), kind);
        return true;
    }
    case EmfRecord::LineTo: m_dc.lineTo(pointL(r, 8)); return true;
    case EmfRecord::SetArcDirection: st.clockwiseArcs = r.i32(8) == 2; return true;
    case EmfRecord::PolyDraw: case EmfRecord::PolyDraw16: {
        const bool small = record == EmfRecord::PolyDraw16;
        const quint32 count = r.u32(24);
        const QPolygonF pts = points(r, 28, count, small);
        // One type byte per point follows the points: three 16-bit points take 12 bytes, so their
        // types begin at 40.
        const qint64 typesOff = 28 + qint64(count) * (small ? 4 : 8);
        r.need(typesOff, count);
        for (quint32 i = 0; i < count; ++i) {
            const quint8 t = r.u8(typesOff + i);
            if ((t & 6) == 6) {
                m_dc.moveTo(pts[int(i)]);
            } else if ((t & 6) == 4 && i + 2 < count) {
                // A curve takes two control points and an end point in one step, and i then skips
                // the two already used. With fewer than three points left, the point is drawn as a
                // line, so the index stays within pts.
                m_dc.polylineTo(QPolygonF() << pts[int(i)] << pts[int(i) + 1] << pts[int(i) + 2], true);
                i += 2;
            } else {
                m_dc.lineTo(pts[int(i)]);
            }
            if (t & 1)
                m_dc.closeFigure();
        }
        return true;
    }
    case EmfRecord::BeginPath: m_dc.beginPath(); return true;
    case EmfRecord::EndPath: m_dc.endPath(); return true;
    case EmfRecord::CloseFigure: m_dc.closeFigure(); return true;
    // The two flags are fill and stroke. Each of these records draws the path gathered since
    // BeginPath.
    case EmfRecord::FillPath: m_dc.fillPath(true, false); return true;
    case EmfRecord::StrokeAndFillPath: m_dc.fillPath(true, true); return true;
    case EmfRecord::StrokePath: m_dc.fillPath(false, true); return true;
    case EmfRecord::WidenPath: m_dc.widenPath(); return true;
    case EmfRecord::SelectClipPath: m_dc.selectClipPath(r.i32(8)); return true;
    case EmfRecord::AbortPath: m_dc.abortPath(); return true;
    case EmfRecord::FillRgn: {
        const GdiObject* brush = object(r.u32(28));
        // The index may name a pen or a font, whose brush member would be just the default one, so
        // the kind is checked too.
        if (!brush || brush->kind != GdiObject::Brush)
            return false;
        m_dc.fillDeviceRegion(region(r, 32, r.u32(24)), brush->brush);
        return true;
    }
    case EmfRecord::FrameRgn: {
        const GdiObject* brush = object(r.u32(28));
        if (!brush || brush->kind != GdiObject::Brush)
            return false;
        // The frame's width and height stand between the brush index and the region, which
        // therefore starts at 40 and not at 32 as in FillRgn.
        m_dc.frameDeviceRegion(region(r, 40, r.u32(24)), brush->brush, QSizeF(r.i32(32), r.i32(36)));
        return true;
    }
    case EmfRecord::InvertRgn: m_dc.invertDeviceRegion(region(r, 28, r.u32(24))); return true;
    // Uses the selected brush, so this record has no brush index and its region starts at 28.
    case EmfRecord::PaintRgn: m_dc.fillDeviceRegion(region(r, 28, r.u32(24)), st.brush); return true;
    case EmfRecord::ExtSelectClipRgn: {
        const quint32 size = r.u32(8);
        const int mode = r.i32(12);
        // Mode 5 replaces the clip. With less than the 32 bytes of a region header there is no
        // region to put in its place, so clipping is taken away.
        if (mode == 5 && size < 32) {
            m_dc.resetClip();
            return true;
        }
        m_dc.combineClip(region(r, 16, size), mode);
        return true;
    }
    case EmfRecord::BitBlt:
    case EmfRecord::StretchBlt:
    case EmfRecord::MaskBlt:
    case EmfRecord::SetDiBitsToDevice:
    case EmfRecord::StretchDiBits:
    case EmfRecord::AlphaBlend:
    case EmfRecord::TransparentBlt:
        return bitmapRecord(r, record);
    case EmfRecord::ExtTextOutA: return textRecord(r, false);
    case EmfRecord::ExtTextOutW: return textRecord(r, true);
    // A compact text record: the string follows the fixed fields directly, with no offsets and no
    // advances.
    case EmfRecord::SmallTextOut: {
        const QPointF at = pointL(r, 8);
        const quint32 chars = r.u32(16), options = r.u32(20);
        qint64 off = 36;
        QRectF rect;
        const bool hasRect = !(options & 0x0100);
        // The rectangle is in the record unless the flag says otherwise: the text starts at 52
        // with it and at 36 without.
        if (hasRect) {
            rect = rectL(r, 36);
            off += 16;
        }
        if (chars > 1 << 20)
            return false;
        QString text;
        // With this flag the characters are single bytes in the font's code page; otherwise they
        // are 16-bit, two bytes each.
        if (options & 0x0200) {
            text = decodeAnsiText(r.bytes(off, chars), st.font.charSet);
        } else {
            const char* p = r.at(off, qint64(chars) * 2);
            for (quint32 i = 0; i < chars; ++i)
                text += QChar(LittleEndian::read16(p + 2 * i));
        }
        m_dc.drawText(at, text, {}, options & 0x0006, hasRect && !rect.isEmpty() ? &rect : nullptr);
        return true;
    }
    // Colours belong to numbered corner points (vertices), and the shapes after them refer to
    // these by index: two indices for a rectangle, three for a triangle.
    case EmfRecord::GradientFill: {
        const quint32 vertices = r.u32(24), shapes = r.u32(28), mode = r.u32(32);
        r.need(36, qint64(vertices) * 16);
        auto vertex = [&](quint32 i, QPointF& at, QColor& c) {
            // An index past the last vertex could still lie inside the record and would read shape
            // data as a point, so it is checked against the count and not left to the reader's
            // bounds check.
            if (i >= vertices)
                throw RecordTooShort();
            const qint64 o = 36 + 16 * qint64(i);
            at = pointL(r, o);
            // Colour channels have 16 bits, and the high byte is the 8-bit value: 0xFF00 becomes
            // 255 and 0x8000 becomes 128.
            c = QColor(r.u16(o + 8) >> 8, r.u16(o + 10) >> 8, r.u16(o + 12) >> 8);
        };
        // The shapes start after the vertices, 16 bytes each: with two vertices at 68.
        const qint64 base = 36 + 16 * qint64(vertices);
        if (mode == 0 || mode == 1) {
            r.need(base, qint64(shapes) * 8);
            for (quint32 i = 0; i < shapes; ++i) {
                QPointF a, b;
                QColor ca, cb;
                vertex(r.u32(base + 8 * qint64(i)), a, ca);
                vertex(r.u32(base + 8 * qint64(i) + 4), b, cb);
                // Mode 0 runs the colours from left to right and mode 1 from top to bottom.
                m_dc.gradientRect(QRectF(a, b), ca, cb, mode == 1);
            }
            return true;
        }
        if (mode == 2) {
            // Triangles: filled with the mean of their corner colours.
            r.need(base, qint64(shapes) * 12);
            const LogBrush savedBrush = st.brush;
            const LogPen savedPen = st.pen;
            st.pen.style = 5;
            for (quint32 i = 0; i < shapes; ++i) {
                QPolygonF tri;
                int red = 0, green = 0, blue = 0;
                for (int k = 0; k < 3; ++k) {
                    QPointF at;
                    QColor c;
                    vertex(r.u32(base + 12 * qint64(i) + 4 * k), at, c);
                    tri << at;
                    red += c.red();
                    green += c.green();
                    blue += c.blue();
                }
                // A new LogBrush is solid, so no hatch or pattern of the selected brush shows in
                // the triangle.
                st.brush = LogBrush();
                // Three corners of pure red, green and blue sum to 255 in each channel and give
                // the grey 85, 85, 85.
                st.brush.color = QColor(red / 3, green / 3, blue / 3);
                QPainterPath p;
                p.addPolygon(tri);
                p.closeSubpath();
                m_dc.drawShape(p, true, false);
            }
            st.brush = savedBrush;
            st.pen = savedPen;
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace

// Each call has its own interpreter, so the object table starts empty and plain drawing starts
// visible. handleCount limits the object indices that are accepted.
int playEmfRecords(DcPlayer& dc, const QByteArray& data, const std::vector<RecordSpan>& records, int handleCount)
{
    EmfInterpreter interpreter(dc, handleCount);
    return playRecords(dc, data, records, interpreter);
}

} // namespace metafile
