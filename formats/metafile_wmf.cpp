// Windows metafile (WMF) records onto the device-context player.

#include "formats/metafile_formats.h"
#include "formats/metafile_records.h"

#include <algorithm>

namespace metafile {

namespace {

// Translates one record at a time into calls on the device-context player and keeps the file's
// object table, which records address by slot number. Fields are read through RecordReader, which
// can throw RecordTooShort, so a record can end by exception as well as by returning true or
// false.
class WmfInterpreter {
public:
    // The count only sets how many slots the table starts with; addObject can grow it. Clamping
    // keeps a negative count from turning into a huge unsigned size.
    WmfInterpreter(DcPlayer& dc, int objectCount)
        : m_dc(dc)
        , m_objects(std::size_t(std::clamp(objectCount, 0, 65535)))
    {
    }

    // Returns false when the record was not understood or was malformed.
    bool play(const RecordReader& r);

private:
    // Parameters are 16-bit words after the 6-byte record head (size and function), so parameter 3
    // is at byte 12. WMF stores them in the reverse order of the GDI call, which is why y is read
    // before x and height before width in play.
    qint16 p(const RecordReader& r, int i) const { return r.i16(6 + 2 * i); }
    QPointF pt(const RecordReader& r, int xIndex) const { return QPointF(p(r, xIndex), p(r, xIndex + 1)); }
    QPolygonF points(const RecordReader& r, qint64 offset, int count) const
    {
        // Checked before the reserve, so that a count larger than the record can hold fails
        // without allocating for it.
        r.need(offset, qint64(count) * 4);
        QPolygonF poly;
        poly.reserve(count);
        for (int i = 0; i < count; ++i)
            poly << QPointF(r.i16(offset + 4 * i), r.i16(offset + 4 * i + 2));
        return poly;
    }
    // Rectangle stored as bottom, right, top, left from parameter i.
    QRectF boxAt(const RecordReader& r, int i) const
    {
        // The corners are taken as stored: a box with right less than left gives a negative width
        // here.
        const double bottom = p(r, i), right = p(r, i + 1), top = p(r, i + 2), left = p(r, i + 3);
        return QRectF(QPointF(left, top), QPointF(right, bottom));
    }
    void addObject(const GdiObject& object);
    // Gives nullptr for a slot outside the table or an empty one, so callers need only check the
    // kind. The pointer goes into m_objects and is valid only until addObject grows the vector.
    GdiObject* object(int index)
    {
        if (index < 0 || std::size_t(index) >= m_objects.size() || m_objects[std::size_t(index)].kind == GdiObject::Empty)
            return nullptr;
        return &m_objects[std::size_t(index)];
    }
    void selectClipRegion(int index);
    QPainterPath regionToDevice(const QPainterPath& logical) const { return m_dc.logicalToDevice().map(logical); }
    void text(const QPointF& at, const QByteArray& bytes, const QVector<double>& dx, unsigned options, const QRectF* rect);

    DcPlayer& m_dc;
    std::vector<GdiObject> m_objects;
};

// Puts the object into the lowest empty slot, as GDI does. The file never states the number: later
// records rely on this rule. With slots 0 to 2 in use and 1 deleted, the next object created
// becomes 1. Each create record must therefore take a slot, even when its content can't be used,
// or the later numbers would point to the wrong objects.
void WmfInterpreter::addObject(const GdiObject& object)
{
    for (GdiObject& slot : m_objects) {
        if (slot.kind == GdiObject::Empty) {
            slot = object;
            return;
        }
    }
    // More objects than the header announced extend the table; at 65535 slots a further object is
    // dropped.
    if (m_objects.size() < 65535)
        m_objects.push_back(object);
}

// Anything that isn't a region, including an empty slot, removes the clip instead of leaving the
// earlier one in force.
void WmfInterpreter::selectClipRegion(int index)
{
    GdiObject* o = object(index);
    if (!o || o->kind != GdiObject::Region) {
        m_dc.resetClip();
        return;
    }
    // The region is mapped with the transform in force now, and the clip is handed over in device
    // coordinates.
    m_dc.combineClip(regionToDevice(o->region), 5);
}

void WmfInterpreter::text(const QPointF& at, const QByteArray& bytes, const QVector<double>& dx, unsigned options,
                          const QRectF* rect)
{
    // The bytes carry no encoding of their own; the character set of the font selected at this
    // moment decides how they are read.
    const QString s = decodeAnsiText(bytes, m_dc.st.font.charSet);
    QVector<double> advances = dx;
    if (s.size() != bytes.size())
        advances.clear(); // advances are per byte; multi-byte text is laid out by the font
    m_dc.drawText(at, s, advances, options, rect);
}

// Builds a region's outline, in logical units, from its scans: bands with a top, a bottom and
// pairs of left and right edges. A scan whose edges run past the record throws RecordTooShort,
// which the CreateRegion case catches.
QPainterPath parseRegion(const RecordReader& r)
{
    // META_REGION: next, type, count, size, scan count, max scan, bounds, scans.
    const int scanCount = r.i16(16);
    QPainterPath path;
    qint64 off = 28;
    for (int s = 0; s < scanCount && r.has(off, 6); ++s) {
        // This counts the edge values, not the pairs: a count of 2 is one rectangle.
        const int count = r.u16(off);
        const double top = r.i16(off + 2), bottom = r.i16(off + 4);
        off += 6;
        for (int i = 0; i + 1 < count; i += 2) {
            const double left = r.i16(off + 2 * i), right = r.i16(off + 2 * i + 2);
            path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)).normalized());
        }
        // Past the edges and the count repeated after them. A scan with a count of 2 takes 6 + 4 +
        // 2 = 12 bytes, so one at byte 28 is followed by the next at 40.
        off += 2 * qint64(count) + 2;
    }
    // With no usable scan, the region's bounding rectangle stands in for its shape.
    if (path.isEmpty() && r.has(20, 8)) {
        const QRectF bounds(QPointF(r.i16(20), r.i16(22)), QPointF(r.i16(24), r.i16(26)));
        path.addRect(bounds.normalized());
    }
    // Merges the bands into one outline, so that edges between touching bands don't count as part
    // of the region's border.
    return path.simplified();
}

// Reads the fields by their fixed places in the record and either changes the state or draws with
// it. Records work in file order: a drawing record uses the pen, brush, font, window and clip that
// earlier ones left in the player.
bool WmfInterpreter::play(const RecordReader& r)
{
    DcState& st = m_dc.st;
    const quint16 function = r.u16(4);
    const WmfRecord record = WmfRecord(function);
    const qint64 words = r.size() / 2;
    switch (record) {
    case WmfRecord::SetBkColor: st.bkColor = r.color(6); return true;
    case WmfRecord::SetBkMode: st.bkMode = p(r, 0); return true;
    case WmfRecord::SetMapMode: st.mapMode = p(r, 0); return true;
    case WmfRecord::SetRop2: st.rop2 = p(r, 0); return true;
    case WmfRecord::SetPolyFillMode: st.polyFillMode = p(r, 0); return true;
    case WmfRecord::SetTextCharExtra: st.textCharExtra = p(r, 0); return true;
    case WmfRecord::SetTextColor: st.textColor = r.color(6); return true;
    case WmfRecord::SetTextAlign: st.textAlign = r.u16(6); return true;
    // The first word is y and the second x; the extent, move and line records follow the same
    // order.
    case WmfRecord::SetWindowOrg: st.windowOrg = QPointF(p(r, 1), p(r, 0)); return true;
    case WmfRecord::SetWindowExt: st.windowExt = QSizeF(p(r, 1), p(r, 0)); return true;
    case WmfRecord::OffsetWindowOrg:
        st.windowOrg += QPointF(p(r, 1), p(r, 0));
        return true;
    case WmfRecord::ScaleWindowExt: {
        const int yDen = p(r, 0), yNum = p(r, 1), xDen = p(r, 2), xNum = p(r, 3);
        // Refused before the division below, leaving the window extent as it was.
        if (xDen == 0 || yDen == 0)
            return false;
        // Worked out in floating point, so nothing is cut off between steps: a width of 1000
        // scaled by 1/3 becomes 333.33, not 333.
        st.windowExt = QSizeF(st.windowExt.width() * xNum / xDen, st.windowExt.height() * yNum / yDen);
        return true;
    }
    case WmfRecord::SetViewportOrg:
    case WmfRecord::SetViewportExt:
    case WmfRecord::OffsetViewportOrg:
    case WmfRecord::ScaleViewportExt:
        // The viewport is the target rectangle; the file's own viewport does not move it.
        return true;
    case WmfRecord::SetRelAbs:
    case WmfRecord::SetStretchBltMode:
    case WmfRecord::SetMapperFlags:
    case WmfRecord::SetTextJustification:
    case WmfRecord::SelectPalette:
    case WmfRecord::RealizePalette:
    case WmfRecord::AnimatePalette:
    case WmfRecord::SetPalEntries:
    case WmfRecord::ResizePalette:
    case WmfRecord::Escape:
        return true; // no visible effect
    case WmfRecord::SaveDc: m_dc.saveDc(); return true;
    // Read as signed, since GDI counts negative values back from the latest save: -1 is the last
    // one.
    case WmfRecord::RestoreDc: m_dc.restoreDc(p(r, 0)); return true;
    case WmfRecord::MoveTo: m_dc.moveTo(QPointF(p(r, 1), p(r, 0))); return true;
    case WmfRecord::LineTo: m_dc.lineTo(QPointF(p(r, 1), p(r, 0))); return true;
    case WmfRecord::IntersectClipRect: m_dc.intersectClipRect(boxAt(r, 0)); return true;
    case WmfRecord::ExcludeClipRect: m_dc.excludeClipRect(boxAt(r, 0)); return true;
    case WmfRecord::OffsetClipRgn: m_dc.offsetClip(QPointF(p(r, 1), p(r, 0))); return true;
    case WmfRecord::Arc: case WmfRecord::Pie: case WmfRecord::Chord: {
        // The end point is stored before the start point, and the box follows from parameter 4.
        const QPointF end(p(r, 1), p(r, 0)), start(p(r, 3), p(r, 2));
        // The last argument selects the closing: 0 leaves the curve open, 1 is for the chord and 2
        // for the pie.
        m_dc.arc(boxAt(r, 4), start, end, record == WmfRecord::Arc ? 0 : record == WmfRecord::Pie ? 2 : 1);
        return true;
    }
    case WmfRecord::Ellipse: m_dc.ellipse(boxAt(r, 0)); return true;
    case WmfRecord::Rectangle: m_dc.rectangle(boxAt(r, 0)); return true;
    case WmfRecord::RoundRect:
        // The corner ellipse's height and width come first, so the box starts at parameter 2.
        m_dc.roundRect(boxAt(r, 2), QSizeF(p(r, 1), p(r, 0)));
        return true;
    case WmfRecord::PatBlt:
        // The 32-bit raster operation fills parameters 0 and 1; height, width, y and x follow it.
        m_dc.patBlt(QRectF(p(r, 5), p(r, 4), p(r, 3), p(r, 2)), r.u32(6));
        return true;
    case WmfRecord::SetPixel: {
        const QColor c = r.color(6);
        m_dc.setPixel(QPointF(p(r, 3), p(r, 2)), c);
        return true;
    }
    case WmfRecord::TextOut: {
        const int length = r.u16(6);
        // The string is padded to a whole number of words, and the position comes after it. With a
        // length of 5 the padded size is 6, so y is at byte 14 and x at 16.
        const qint64 padded = (length + 1) & ~1;
        const QByteArray bytes = r.bytes(8, length);
        const double y = r.i16(8 + padded), x = r.i16(10 + padded);
        text(QPointF(x, y), bytes, {}, 0, nullptr);
        return true;
    }
    case WmfRecord::ExtTextOut: {
        const QPointF at(p(r, 1), p(r, 0));
        const int length = r.u16(10);
        const unsigned options = r.u16(12);
        qint64 off = 14;
        QRectF rect;
        // The 8-byte rectangle is stored only when one of these two option bits is set; it then
        // moves the string from byte 14 to 22. Unlike the boxes of other records, it is stored as
        // left, top, right, bottom.
        const bool hasRect = options & 0x0006;
        if (hasRect) {
            rect = QRectF(QPointF(r.i16(14), r.i16(16)), QPointF(r.i16(18), r.i16(20)));
            off += 8;
        }
        const QByteArray bytes = r.bytes(off, length);
        off += (length + 1) & ~1;
        QVector<double> dx;
        // The advances are optional. If the record doesn't hold one for each byte, none is used
        // and the text is drawn without them.
        if (r.has(off, qint64(length) * 2)) {
            for (int i = 0; i < length; ++i)
                dx << r.i16(off + 2 * i);
        }
        text(at, bytes, dx, options, hasRect ? &rect : nullptr);
        return true;
    }
    case WmfRecord::Polygon: case WmfRecord::Polyline: {
        const int count = p(r, 0);
        // The count is a signed word; a negative one would otherwise reach the reserve in points.
        if (count < 0)
            return false;
        const QPolygonF poly = points(r, 8, count);
        if (record == WmfRecord::Polyline) {
            m_dc.polyline(poly);
        } else {
            // Unlike the polyline, a polygon is closed and goes through drawShape, to be filled as
            // well as outlined.
            QPainterPath path;
            path.addPolygon(poly);
            path.closeSubpath();
            m_dc.drawShape(path, true, true);
        }
        return true;
    }
    case WmfRecord::PolyPolygon: {
        const int polygons = r.u16(6);
        // The point counts of all polygons come first, then all the points. For two polygons of 3
        // and 4 points, the points start at byte 12 and those of the second at 24.
        r.need(8, qint64(polygons) * 2);
        qint64 off = 8 + qint64(polygons) * 2;
        QPainterPath path;
        for (int i = 0; i < polygons; ++i) {
            const int count = r.u16(8 + 2 * i);
            const QPolygonF poly = points(r, off, count);
            off += qint64(count) * 4;
            path.addPolygon(poly);
            path.closeSubpath();
        }
        // Drawn as one shape: painted one by one, an inner polygon could not leave a hole in an
        // outer one.
        m_dc.drawShape(path, true, true);
        return true;
    }
    case WmfRecord::SelectObject: {
        GdiObject* o = object(r.u16(6));
        if (!o)
            return false;
        // Pens, brushes and fonts are copied into the state, so deleting or replacing the object
        // later doesn't change what is selected. A palette's slot is accepted here without effect.
        switch (o->kind) {
        case GdiObject::Pen: st.pen = o->pen; break;
        case GdiObject::Brush: st.brush = o->brush; break;
        case GdiObject::Font: st.font = o->font; break;
        case GdiObject::Region: selectClipRegion(r.u16(6)); break;
        default: break;
        }
        return true;
    }
    case WmfRecord::SelectClipRegion: selectClipRegion(r.u16(6)); return true;
    case WmfRecord::DeleteObject: {
        const int index = r.u16(6);
        // The slot is emptied rather than erased: the other objects keep their numbers, and
        // addObject can hand this one out again.
        if (index < int(m_objects.size()))
            m_objects[std::size_t(index)] = GdiObject();
        return true;
    }
    case WmfRecord::CreatePenIndirect: {
        GdiObject o;
        o.kind = GdiObject::Pen;
        const int style = r.u16(6);
        // One word holds the dash style, the end cap and the join, four bits each: 0x1102 gives
        // style 2, cap 1 and join 1.
        o.pen.style = style & 0xF;
        o.pen.endCap = (style >> 8) & 0xF;
        o.pen.join = (style >> 12) & 0xF;
        // The width is stored as a point, of which only x counts; its y at byte 10 is passed over,
        // so the colour is at 12.
        o.pen.width = std::abs(r.i16(8));
        o.pen.color = r.color(12);
        addObject(o);
        return true;
    }
    case WmfRecord::CreateBrushIndirect: {
        GdiObject o;
        o.kind = GdiObject::Brush;
        o.brush.style = r.u16(6);
        o.brush.color = r.color(8);
        o.brush.hatch = r.has(12, 2) ? r.u16(12) : 0;
        if (o.brush.style == 3 || o.brush.style > 6)
            o.brush.style = 0; // a pattern brush without its pattern: solid
        addObject(o);
        return true;
    }
    case WmfRecord::CreateFontIndirect: {
        GdiObject o;
        o.kind = GdiObject::Font;
        LogFont& f = o.font;
        f.height = r.i16(6);
        f.width = r.i16(8);
        f.escapement = r.i16(10);
        f.weight = r.i16(14);
        f.italic = r.u8(16);
        f.underline = r.u8(17);
        f.strikeOut = r.u8(18);
        f.charSet = r.u8(19);
        // The face name may be missing or shorter than its 32 bytes. It ends at the first zero
        // byte, and whatever follows is cut off before decoding.
        if (r.has(24, 1)) {
            QByteArray face = r.bytes(24, std::min<qint64>(32, r.size() - 24));
            const int nul = face.indexOf('\0');
            if (nul >= 0)
                face.truncate(nul);
            f.face = decodeAnsiText(face, 0);
        }
        addObject(o);
        return true;
    }
    case WmfRecord::DibCreatePatternBrush: {
        GdiObject o;
        o.kind = GdiObject::Brush;
        o.brush.style = 5;
        o.brush.color = Qt::gray;
        // The bitmap follows the 6-byte head and two words, the brush style and the colour usage.
        const char* dib = r.at(10, r.size() - 10);
        // A 1-bit pattern (BS_PATTERN) or one whose colours are palette indices
        // draws in the text and background colours.
        if (r.u16(6) == 3 || r.u16(8) == 1) {
            o.brush.pattern = decodePackedMonoDib(dib, r.size() - 10);
            o.brush.monochrome = !o.brush.pattern.isNull();
        }
        // Also the second try for a pattern the one-bit decoder could not read.
        if (o.brush.pattern.isNull())
            o.brush.pattern = decodePackedDib(dib, r.size() - 10);
        // Added even without a pattern, to keep the slot numbers right; the return value then
        // reports the record as not understood.
        addObject(o);
        return !o.brush.pattern.isNull();
    }
    case WmfRecord::CreatePatternBrush: {
        // The old bitmap form: a 16-bit bitmap header (type, width, height, bytes a row, planes, bits
        // a pixel), reserved bytes, then the rows top-down at the record's end.
        GdiObject o;
        o.kind = GdiObject::Brush;
        o.brush.style = 5;
        o.brush.color = Qt::gray;
        const int width = r.i16(8), height = r.i16(10), rowBytes = r.i16(12);
        const int planes = r.u8(14), bitsPixel = r.u8(15);
        const qint64 patternBytes = qint64(rowBytes) * height;
        // The size check keeps the rows from reaching back into the 16 bytes of head and bitmap
        // header; a zero or negative product is refused as well.
        if (planes == 1 && bitsPixel == 1 && patternBytes > 0 && patternBytes <= r.size() - 16) {
            // Counted back from the end, so the number of reserved bytes doesn't matter: 8 rows of
            // 2 bytes in a 50-byte record start at 34.
            const qint64 at = r.size() - patternBytes;
            o.brush.pattern = monoBits(r.at(at, patternBytes), patternBytes, width, height, rowBytes, false);
            o.brush.monochrome = !o.brush.pattern.isNull();
        }
        addObject(o);
        return o.brush.monochrome;
    }
    case WmfRecord::CreateRegion: {
        GdiObject o;
        o.kind = GdiObject::Region;
        // Caught here rather than left to end the record, because a region cut short must still
        // take its slot; it becomes an empty one.
        try {
            o.region = parseRegion(r);
        } catch (const RecordTooShort&) {
            o.region = QPainterPath();
        }
        addObject(o);
        return true;
    }
    case WmfRecord::CreatePalette: {
        GdiObject o;
        // Palettes aren't used for drawing; the object only holds its slot.
        o.kind = GdiObject::Other;
        addObject(o);
        return true;
    }
    case WmfRecord::FillRegion: {
        GdiObject* region = object(r.u16(6));
        GdiObject* brush = object(r.u16(8));
        if (!region || region->kind != GdiObject::Region || !brush || brush->kind != GdiObject::Brush)
            return false;
        m_dc.fillDeviceRegion(regionToDevice(region->region), brush->brush);
        return true;
    }
    case WmfRecord::FrameRegion: {
        GdiObject* region = object(r.u16(6));
        GdiObject* brush = object(r.u16(8));
        if (!region || region->kind != GdiObject::Region || !brush || brush->kind != GdiObject::Brush)
            return false;
        const QTransform t = m_dc.logicalToDevice();
        // The strip's thickness is in logical units, while the region is framed in device units:
        // at a scale of 0.5, a width of 4 becomes 2.
        const QSizeF size(std::abs(t.m11()) * p(r, 3), std::abs(t.m22()) * p(r, 2));
        m_dc.frameDeviceRegion(regionToDevice(region->region), brush->brush, size);
        return true;
    }
    case WmfRecord::PaintRegion: case WmfRecord::InvertRegion: {
        GdiObject* region = object(r.u16(6));
        if (!region || region->kind != GdiObject::Region)
            return false;
        if (record == WmfRecord::PaintRegion)
            m_dc.fillDeviceRegion(regionToDevice(region->region), st.brush);
        else
            m_dc.invertDeviceRegion(regionToDevice(region->region));
        return true;
    }
    case WmfRecord::BitBlt: case WmfRecord::StretchBlt: case WmfRecord::DibBitBlt: case WmfRecord::DibStretchBlt: {
        const bool stretch = record == WmfRecord::StretchBlt || record == WmfRecord::DibStretchBlt;
        const quint32 rop = r.u32(6);
        // The function's high byte counts the parameters of the form without a bitmap.
        if (words == (function >> 8) + 3) {
            // No bitmap: a pattern fill of the destination.
            const int base = stretch ? 7 : 5;
            m_dc.patBlt(QRectF(p(r, base + 3), p(r, base + 2), p(r, base + 1), p(r, base)), rop);
            return true;
        }
        if (record == WmfRecord::BitBlt || record == WmfRecord::StretchBlt)
            return false; // device-dependent bitmaps of 16-bit Windows
        QRectF source, dest;
        qint64 dibOffset;
        if (stretch) {
            source = QRectF(p(r, 5), p(r, 4), p(r, 3), p(r, 2));
            dest = QRectF(p(r, 9), p(r, 8), p(r, 7), p(r, 6));
            dibOffset = 26;
        } else {
            // This record stores no source size of its own; the source takes the width and height
            // of the destination.
            source = QRectF(p(r, 3), p(r, 2), p(r, 5), p(r, 4));
            dest = QRectF(p(r, 7), p(r, 6), p(r, 5), p(r, 4));
            dibOffset = 22;
        }
        const QImage image = decodePackedDib(r.at(dibOffset, r.size() - dibOffset), r.size() - dibOffset);
        if (image.isNull())
            return false;
        m_dc.drawBitmap(dest, image, source, rop);
        return true;
    }
    case WmfRecord::StretchDib: {
        const quint32 rop = r.u32(6);
        // The bitmap starts after 11 parameters: 6 + 2 × 11 = 28.
        const QImage image = decodePackedDib(r.at(28, r.size() - 28), r.size() - 28);
        if (image.isNull())
            return false;
        const double srcH = p(r, 3), srcW = p(r, 4), ySrc = p(r, 5), xSrc = p(r, 6);
        // The source rectangle of a bottom-up bitmap is measured from its lower-left corner.
        const double top = image.height() - ySrc - srcH;
        m_dc.drawBitmap(QRectF(p(r, 10), p(r, 9), p(r, 8), p(r, 7)), image, QRectF(xSrc, top, srcW, srcH), rop);
        return true;
    }
    case WmfRecord::SetDibToDev: {
        const QImage image = decodePackedDib(r.at(24, r.size() - 24), r.size() - 24);
        if (image.isNull())
            return false;
        const double yDib = p(r, 3), xDib = p(r, 4), h = p(r, 5), w = p(r, 6);
        const QPointF to(p(r, 8), p(r, 7));
        // One bitmap pixel per logical unit: the recording device's pixels are gone.
        m_dc.drawBitmap(QRectF(to.x(), to.y(), w, h), image,
                        QRectF(xDib, image.height() - yDib - h, w, h), kSrcCopy);
        return true;
    }
    case WmfRecord::FloodFill: case WmfRecord::ExtFloodFill:
        return false;
    default:
        return false;
    }
}

} // namespace

// The interpreter lives for one pass, so each playing starts with an empty object table and
// creates its objects anew.
int playWmfRecords(DcPlayer& dc, const QByteArray& data, const std::vector<RecordSpan>& records, int objectCount)
{
    WmfInterpreter interpreter(dc, objectCount);
    return playRecords(dc, data, records, interpreter);
}

} // namespace metafile
