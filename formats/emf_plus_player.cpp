/*
 * Plays the EMF+ records packed in EMF comments onto the painter of a DcPlayer. playComment cuts a
 * comment into records and play hands each to its handler. Object records fill a numbered table
 * that later records refer to, so an object must arrive before its use; the table, the saved
 * states, the current state and a half-received object last from one comment to the next. Shapes
 * are built in world coordinates, but the clip is kept in device coordinates and set on the
 * painter when needed, tracked by m_clipApplied. Records that fail are reported as missed and
 * playing goes on.
 */
#include "formats/emf_plus_player.h"

#include "formats/font_faces.h"
#include "formats/metafile_player.h"
#include "formats/symbol_fonts.h"

#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace metafile {

using emfplus::PlusBrush;
using emfplus::PlusObject;
using emfplus::PlusPen;
using emfplus::readPoints;
using emfplus::readRect;
using emfplus::rectSize;

namespace {

constexpr quint32 kEmfPlusId = 0x2B464D45; // "EMF+"
// Objects serialized across records are limited to this many bytes.
constexpr quint32 kMaxObjectBytes = 64 * 1024 * 1024;
// Save and container states kept at most.
constexpr std::size_t kMaxSavedStates = 4096;
constexpr double kHuge = 1e7;
// Metafile images inside metafile images are drawn to this depth.
constexpr int kMaxMetafileDepth = 3;

// Record flags.
enum : quint16 {
    kColourBrush = 0x8000, // S: the brush field is a colour
    kCompressed = 0x4000,  // C: 16-bit integer coordinates
    kAppend = 0x2000,      // A: transforms multiply after the world transform
    // Shares its bit with kAppend, and the record decides the meaning: DrawLines closes the
    // figure, FillClosedCurve takes the winding rule, and transform records read it as the order
    // of multiplication.
    kClosedOrWinding = 0x2000,
    kRelative = 0x0800,    // P: packed relative points
};

// Path operations need a finite outline, so an unbounded area is a square from -1e7 to 1e7 both
// ways. It serves when a clip is combined while none is set, and for infinite regions.
QPainterPath hugePath()
{
    QPainterPath p;
    p.addRect(QRectF(-kHuge, -kHuge, 2 * kHuge, 2 * kHuge));
    return p;
}

// The angle on the ellipse's own parameter of the point seen at `degrees`
// (clockwise, as y grows downwards) from the centre.
double ellipseParameter(double degrees, double rx, double ry)
{
    // The painter places the ends of an arc by parameter, which differs from the seen angle unless
    // rx equals ry. With rx 2 and ry 1, 45 degrees becomes atan2(2, 1), about 63.4, whose point
    // (0.89, 0.89) is seen at 45. Results lie between -180 and 180, so a difference of two may be
    // a full turn off.
    const double a = qDegreesToRadians(degrees);
    return qRadiansToDegrees(std::atan2(rx * std::sin(a), ry * std::cos(a)));
}

// An arc, pie or its outline; angles in degrees, clockwise.
QPainterPath arcPath(const QRectF& rectIn, double start, double sweep, bool pie)
{
    QPainterPath p;
    // A rectangle with negative sides is turned the right way round first; one without area gives
    // an empty path, which paints nothing.
    const QRectF rect = rectIn.normalized();
    if (rect.isEmpty())
        return p;
    double t0, span;
    // A full turn needs its own case: both ends of a 360 degree sweep fall on the same parameter,
    // and their difference would be about 0.
    if (std::abs(sweep) >= 360) {
        t0 = ellipseParameter(start, rect.width() / 2, rect.height() / 2);
        span = sweep > 0 ? 360 : -360;
    } else {
        t0 = ellipseParameter(start, rect.width() / 2, rect.height() / 2);
        const double t1 = ellipseParameter(start + sweep, rect.width() / 2, rect.height() / 2);
        span = t1 - t0;
        // Puts back the turn that ellipseParameter() drops. On a circle, start 170 and sweep 20
        // give 170 and -170, a span of -340; adding 360 makes it 20, with the sign of the sweep.
        while (sweep > 0 && span < 0)
            span += 360;
        while (sweep < 0 && span > 0)
            span -= 360;
    }
    // The painter's angles turn counter-clockwise.
    if (pie) {
        p.moveTo(rect.center());
        p.arcTo(rect, -t0, -span);
        p.closeSubpath();
    } else {
        // arcMoveTo() begins the figure on the arc itself. With arcTo() alone, a line would run
        // there from the origin of the empty path.
        p.arcMoveTo(rect, -t0);
        p.arcTo(rect, -t0, -span);
    }
    return p;
}

// A cardinal spline through the points: segments [first, first + count) of it.
QPainterPath curvePath(const QPolygonF& pts, double tension, bool closed, qint64 first, qint64 count)
{
    QPainterPath p;
    const qint64 n = pts.size();
    if (n < 2)
        return p;
    // A closed curve has one segment more, from the last point back to the first.
    const qint64 segments = closed ? n : n - 1;
    // The requested range is forced into the segments there are: with 4 open points (3 segments),
    // first 1 and count 5 draw segments 1 and 2.
    first = std::clamp<qint64>(first, 0, segments);
    count = std::clamp<qint64>(count, 0, segments - first);
    // Gives the neighbours that the tangents need beyond the ends. A closed curve wraps round, so
    // index -1 is the last point; on an open curve the end point is repeated.
    auto at = [&](qint64 i) {
        if (closed)
            return pts[int(((i % n) + n) % n)];
        return pts[int(std::clamp<qint64>(i, 0, n - 1))];
    };
    // The tangent at a point follows the line between its two neighbours, and a third of it gives
    // the Bezier control point. For x = 0, 6, 12 and tension 0.5, k is 1/6: the first segment gets
    // controls at 0 + 6/6 = 1 and 6 - 12/6 = 4.
    const double k = tension / 3;
    p.moveTo(at(first));
    for (qint64 i = first; i < first + count; ++i) {
        const QPointF p0 = at(i), p1 = at(i + 1);
        p.cubicTo(p0 + (p1 - at(i - 1)) * k, p1 - (at(i + 2) - p0) * k, p1);
    }
    if (closed)
        p.closeSubpath();
    return p;
}

// True for the dense patterns and line hatches of Qt's style range. Solid, gradient and texture
// brushes lie outside it and are painted under the world transform in fill().
bool isPatternBrush(const QBrush& b)
{
    return b.style() >= Qt::Dense1Pattern && b.style() <= Qt::DiagCrossPattern;
}

} // namespace

EmfPlusPlayer::EmfPlusPlayer(DcPlayer& dc)
    : m_dc(dc)
    , m_painter(dc.painter())
{
}

// The length is tested first, so a comment too short to hold the identifier gives false and no
// exception.
bool EmfPlusPlayer::isEmfPlus(const RecordReader& comment)
{
    return comment.has(12, 4) && comment.u32(12) == kEmfPlusId;
}

// Expects a comment that isEmfPlus() has accepted, as the identifier is not looked at again. The
// outcome covers this comment alone, while the drawing state carries over from earlier ones.
EmfPlusPlayer::Outcome EmfPlusPlayer::playComment(const RecordReader& comment)
{
    Outcome outcome;
    // The stated length counts from byte 12, identifier included: 40 gives an end of 52, with
    // records from 16 on. A length beyond the real data is cut to it.
    const qint64 end = std::min<qint64>(comment.size(), 12 + qint64(comment.u32(8)));
    m_clipApplied = false; // the EMF records may have set the painter's clip since
    for (qint64 pos = 16; pos + 12 <= end;) {
        const quint16 type = comment.u16(pos), flags = comment.u16(pos + 2);
        const qint64 size = comment.u32(pos + 4), dataSize = comment.u32(pos + 8);
        // The size includes the 12-byte record header. A size of 0 would hold the loop in place,
        // and with wrong sizes the next record cannot be found, so the rest of the comment is
        // given up.
        if (size < 12 || size > end - pos || dataSize > size - 12) {
            outcome.missed = true;
            break;
        }
        // The handler gets the data bytes alone, without any padding up to the record's size.
        // Being cut to one record, a read that is too long throws here and the next record is
        // still played.
        const RecordReader record(comment.at(pos + 12, dataSize), dataSize);
        try {
            if (!play(EmfPlusRecord(type), flags, record, outcome))
                outcome.missed = true;
        } catch (const RecordTooShort&) {
            outcome.missed = true;
        }
        pos += size;
    }
    // Hands the painter back with normal blending and the DcPlayer's own clip, so that EMF records
    // played next are not cut by the EMF+ clip.
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_dc.restorePainterClip();
    return outcome;
}

// Returns false when a record is unknown or could not be carried out. Records that need no action
// return true, so they do not count as missed.
bool EmfPlusPlayer::play(EmfPlusRecord record, quint16 flags, const RecordReader& r, Outcome& outcome)
{
    // Sets drew on success and passes the answer on. A handler that returns true because nothing
    // was visible counts as drawn as well.
    auto drawn = [&](bool ok) {
        outcome.drew = outcome.drew || ok;
        return ok;
    };
    switch (record) {
    case EmfPlusRecord::Header: {
        const double dpiX = r.u32(8), dpiY = r.u32(12);
        // Resolutions outside 1 to 100000 are ignored and the values held so far stay, since page
        // and pen units are scaled by them.
        if (dpiX >= 1 && dpiX <= 100000 && dpiY >= 1 && dpiY <= 100000) {
            m_dpiX = dpiX;
            m_dpiY = dpiY;
        }
        return true;
    }
    case EmfPlusRecord::EndOfFile: case EmfPlusRecord::Comment: case EmfPlusRecord::SerializableObject: case EmfPlusRecord::SetTsGraphics: case EmfPlusRecord::SetTsClip:
        return true;
    case EmfPlusRecord::GetDc:
        outcome.getDc = true;
        return true;
    case EmfPlusRecord::Object:
        return object(flags, r);
    case EmfPlusRecord::Clear:
        applyClip();
        m_painter.setTransform(m_dc.painterBase());
        m_painter.fillRect(m_dc.painterClip(), emfplus::argb(r.u32(0)));
        return drawn(true);
    case EmfPlusRecord::DrawImage: case EmfPlusRecord::DrawImagePoints:
        return drawn(image(record, flags, r));
    case EmfPlusRecord::DrawString: case EmfPlusRecord::DrawDriverString:
        return drawn(text(record, flags, r));
    case EmfPlusRecord::Save: case EmfPlusRecord::BeginContainerNoParams:
        // The state is kept under the number the file gives it, and Restore looks for that number.
        // Past the limit nothing is stored, yet the record still counts as played.
        if (m_saved.size() < kMaxSavedStates)
            m_saved.emplace_back(r.u32(0), m_state);
        return true;
    case EmfPlusRecord::BeginContainer: {
        // The source rectangle maps onto the destination inside the container.
        const QRectF dest = readRect(r, 0, false), source = readRect(r, 16, false);
        if (m_saved.size() < kMaxSavedStates)
            m_saved.emplace_back(r.u32(32), m_state);
        if (source.width() != 0 && source.height() != 0) {
            QTransform t;
            // The calls apply to a point in reverse order: source corner to the origin, scale,
            // then move to the destination. With a source 100 wide at 0 and a destination 50 wide
            // at 10, x = 100 lands at 60. A zero source side is ruled out above because it
            // divides.
            t.translate(dest.x(), dest.y());
            t.scale(dest.width() / source.width(), dest.height() / source.height());
            t.translate(-source.x(), -source.y());
            if (t.isInvertible())
                m_state.world = t * m_state.world;
        }
        return true;
    }
    case EmfPlusRecord::Restore: case EmfPlusRecord::EndContainer: {
        const quint32 index = r.u32(0);
        // Searches from the newest state, so a number used twice finds its latest save. States
        // saved after the match are dropped with it; an unknown number changes nothing.
        for (std::size_t i = m_saved.size(); i-- > 0;) {
            if (m_saved[i].first == index) {
                m_state = m_saved[i].second;
                m_saved.resize(i);
                // The restored state may hold another clip than the one on the painter.
                m_clipApplied = false;
                break;
            }
        }
        return true;
    }
    default:
        break;
    }
    if (record >= EmfPlusRecord::SetRenderingOrigin && record <= EmfPlusRecord::SetCompositingQuality)
        return true; // rendering hints: the painter's own quality serves
    // These range tests rely on the numeric order of EmfPlusRecord. They come after the switch, so
    // records handled there by name do not reach them.
    if (record >= EmfPlusRecord::FillRects && record <= EmfPlusRecord::DrawBeziers)
        return drawn(drawing(record, flags, r));
    if (record >= EmfPlusRecord::SetWorldTransform && record <= EmfPlusRecord::SetPageTransform)
        return transformRecord(record, flags, r);
    if (record >= EmfPlusRecord::ResetClip && record <= EmfPlusRecord::OffsetClip)
        return clipRecord(record, flags, r);
    return false;
}

// Stores an object in its slot, gathering it first when it is split over several records. The low
// byte of the flags is the slot and the next seven bits are the type.
bool EmfPlusPlayer::object(quint16 flags, const RecordReader& r)
{
    const int id = flags & 0xFF, type = (flags >> 8) & 0x7F;
    if (id >= int(m_objects.size()))
        return false;
    if (flags & 0x8000) { // continued in the next record: total size, then a part
        const quint32 total = r.u32(0);
        // A part that differs in slot, type or total from the object being gathered starts a new
        // one, and the earlier parts are dropped.
        if (m_pending.id != id || m_pending.type != type || m_pending.total != total)
            m_pending = PendingObject { id, type, total, {} };
        m_pending.data.append(r.at(4, r.size() - 4), int(r.size() - 4));
        if (total > kMaxObjectBytes || quint32(m_pending.data.size()) > total) {
            m_pending = PendingObject();
            return false;
        }
        // With a total of 100 and parts of 60 and 40 bytes, the first part stops here and waits;
        // the second makes 100 and goes on to be decoded.
        if (quint32(m_pending.data.size()) < total)
            return true;
    } else if (m_pending.id == id && m_pending.type == type) {
        // The closing part may come without the continuation flag. It then has no total in front,
        // so its bytes are taken from offset 0.
        m_pending.data.append(r.at(0, r.size()), int(r.size()));
    } else {
        m_pending = PendingObject { id, type, quint32(r.size()), r.bytes(0, r.size()) };
    }
    // The local copy keeps the bytes alive for the reader. readObject() may throw, so m_pending
    // and the slot are both emptied before it: a malformed object then leaves an empty slot, not
    // the former object or stale parts.
    const QByteArray data = m_pending.data;
    m_pending = PendingObject();
    m_objects[std::size_t(id)] = PlusObject();
    m_objects[std::size_t(id)] = emfplus::readObject(type, RecordReader(data.constData(), data.size()));
    return m_objects[std::size_t(id)].kind != PlusObject::None;
}

// An object of another kind counts as absent, so callers need just one null test. The pointer
// leads into the table, and its contents change when an Object record refills the slot.
const PlusObject* EmfPlusPlayer::objectOf(quint32 id, PlusObject::Kind kind) const
{
    if (id >= m_objects.size() || m_objects[id].kind != kind)
        return nullptr;
    return &m_objects[id];
}

// With the colour flag, id is itself the colour, so 0xFFFF0000 is opaque red; without it, id is a
// slot in the object table. On false, out is left unchanged.
bool EmfPlusPlayer::brushOf(quint16 flags, quint32 id, PlusBrush& out) const
{
    if (flags & kColourBrush) {
        out = PlusBrush();
        out.brush = QBrush(emfplus::argb(id));
        return true;
    }
    const PlusObject* o = objectOf(id, PlusObject::Brush);
    if (!o)
        return false;
    out = o->brush;
    return true;
}

QTransform EmfPlusPlayer::pageToDevice() const
{
    // Each axis uses its own resolution, so a page unit can cover a different number of pixels
    // across and down.
    const double sx = emfplus::pixelsPerUnit(m_state.pageUnit, m_dpiX) * m_state.pageScale;
    const double sy = emfplus::pixelsPerUnit(m_state.pageUnit, m_dpiY) * m_state.pageScale;
    return QTransform::fromScale(sx, sy);
}

// Sets the painter's clip to the DcPlayer's area, cut down by the EMF+ clip if there is one, and
// does nothing while m_clipApplied holds. It leaves its own transform on the painter, so drawing
// code must call it before setting the transform it draws with.
void EmfPlusPlayer::applyClip()
{
    if (m_clipApplied)
        return;
    m_painter.setTransform(m_dc.painterBase());
    m_painter.setClipRect(m_dc.painterClip(), Qt::ReplaceClip);
    if (m_state.clipped) {
        m_painter.setTransform(m_dc.deviceToPainter());
        m_painter.setClipPath(m_state.clip, Qt::IntersectClip);
    }
    m_clipApplied = true;
}

// Combines a shape, already in device coordinates, with the current clip. No clip counts as the
// huge square, so excluding a shape (mode 4) leaves all of that square but the shape. An unknown
// mode leaves the clip as it was.
void EmfPlusPlayer::combineClip(const QPainterPath& device, int mode)
{
    const QPainterPath current = m_state.clipped ? m_state.clip : hugePath();
    switch (mode) {
    case 0: m_state.clip = device; break;
    case 1: m_state.clip = current.intersected(device); break;
    case 2: m_state.clip = current.united(device); break;
    case 3: m_state.clip = current.united(device).subtracted(current.intersected(device)); break;
    case 4: m_state.clip = current.subtracted(device); break;
    case 5: m_state.clip = device.subtracted(current); break;
    default: return;
    }
    m_state.clipped = true;
    m_clipApplied = false;
}

// Fills a path given in world coordinates. It is taken by value because a bounded brush first
// trims it to its boundary, which is in world coordinates too.
void EmfPlusPlayer::fill(QPainterPath world, const PlusBrush& brush)
{
    if (brush.bounded)
        world = world.intersected(brush.boundary);
    applyClip();
    const QTransform toPainter = worldToPainter();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    if (isPatternBrush(brush.brush)) {
        // Hatches keep their spacing on the painter whatever the scale.
        const QPainterPath onPainter = toPainter.map(world);
        m_painter.setTransform(m_dc.painterBase());
        if (brush.under.alpha() > 0)
            m_painter.fillPath(onPainter, brush.under);
        m_painter.fillPath(onPainter, brush.brush);
        return;
    }
    m_painter.setTransform(toPainter);
    if (brush.under.alpha() > 0)
        m_painter.fillPath(world, brush.under);
    m_painter.fillPath(world, brush.brush);
}

void EmfPlusPlayer::stroke(const QPainterPath& world, const PlusPen& pen)
{
    applyClip();
    const QTransform toDevice = worldToDevice();
    // The root of the determinant is the mean scale, which also serves when the two axes differ.
    const double worldScale = std::sqrt(std::abs(toDevice.determinant()));
    double width = pen.width;
    // The width is turned into world units because the stroke is drawn under the world transform.
    // A pen of 3 device pixels at a world scale of 2 becomes 1.5, which the transform brings back
    // to 3.
    if (pen.unit != emfplus::kWorld && worldScale > 0)
        width = pen.width * emfplus::pixelsPerUnit(pen.unit, m_dpiX) / worldScale;
    const QTransform toPainter = worldToPainter();
    QPen qpen = pen.pen;
    qpen.setBrush(pen.brush.brush);
    // A line thinner than one painter pixel is drawn one pixel wide, whatever the transform, so
    // that hairlines and zero widths stay visible.
    if (width * std::sqrt(std::abs(toPainter.determinant())) < 1) {
        qpen.setCosmetic(true);
        qpen.setWidthF(1);
    } else {
        qpen.setWidthF(width);
    }
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setTransform(toPainter);
    m_painter.strokePath(world, qpen);
}

// Builds the shape of one record in world coordinates and passes it to fill() or stroke(). Fill
// records start with the brush field; most stroke records name their pen in the low byte of the
// flags, and a missing pen or brush gives false.
bool EmfPlusPlayer::drawing(EmfPlusRecord record, quint16 flags, const RecordReader& r)
{
    const bool compressed = flags & kCompressed, relative = flags & kRelative;
    const PlusObject* pen = objectOf(flags & 0xFF, PlusObject::Pen);
    PlusBrush brush;
    QPainterPath path;
    switch (record) {
    case EmfPlusRecord::FillRects: case EmfPlusRecord::DrawRects: {
        const bool filling = record == EmfPlusRecord::FillRects;
        const qint64 at = filling ? 8 : 4;
        const quint32 count = r.u32(at - 4);
        // Checks the whole array before the loop, so an absurd count throws before any path is
        // built. The 64-bit product keeps a large count from wrapping.
        r.need(at, qint64(count) * rectSize(compressed));
        for (quint32 i = 0; i < count; ++i)
            path.addRect(readRect(r, at + qint64(i) * rectSize(compressed), compressed));
        if (filling) {
            if (!brushOf(flags, r.u32(0), brush))
                return false;
            // Under the odd-even rule, the area where two rectangles overlap would be left empty.
            path.setFillRule(Qt::WindingFill);
            fill(path, brush);
            return true;
        }
        if (!pen)
            return false;
        stroke(path, pen->pen);
        return true;
    }
    case EmfPlusRecord::FillPolygon:
        if (!brushOf(flags, r.u32(0), brush))
            return false;
        path.addPolygon(readPoints(r, 8, r.u32(4), compressed, relative));
        path.closeSubpath();
        fill(path, brush);
        return true;
    case EmfPlusRecord::DrawLines: case EmfPlusRecord::DrawBeziers: {
        if (!pen)
            return false;
        const QPolygonF pts = readPoints(r, 4, r.u32(0), compressed, relative);
        if (pts.isEmpty())
            return true;
        if (record == EmfPlusRecord::DrawLines) {
            path.addPolygon(pts);
            if (flags & kClosedOrWinding)
                path.closeSubpath();
        } else {
            path.moveTo(pts[0]);
            // Each curve takes three points after the start: 7 points give two curves, while 6
            // give one and the last two are ignored.
            for (int i = 1; i + 2 < pts.size(); i += 3)
                path.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
        }
        stroke(path, pen->pen);
        return true;
    }
    case EmfPlusRecord::FillEllipse:
        if (!brushOf(flags, r.u32(0), brush))
            return false;
        path.addEllipse(readRect(r, 4, compressed));
        fill(path, brush);
        return true;
    case EmfPlusRecord::DrawEllipse:
        if (!pen)
            return false;
        path.addEllipse(readRect(r, 0, compressed));
        stroke(path, pen->pen);
        return true;
    case EmfPlusRecord::FillPie:
        if (!brushOf(flags, r.u32(0), brush))
            return false;
        fill(arcPath(readRect(r, 12, compressed), r.f32(4), r.f32(8), true), brush);
        return true;
    case EmfPlusRecord::DrawPie: case EmfPlusRecord::DrawArc:
        if (!pen)
            return false;
        stroke(arcPath(readRect(r, 8, compressed), r.f32(0), r.f32(4), record == EmfPlusRecord::DrawPie), pen->pen);
        return true;
    case EmfPlusRecord::FillRegion: case EmfPlusRecord::FillPath: {
        const PlusObject* shape = objectOf(flags & 0xFF, record == EmfPlusRecord::FillRegion ? PlusObject::Region : PlusObject::Path);
        if (!shape || !brushOf(flags, r.u32(0), brush))
            return false;
        fill(shape->path, brush);
        return true;
    }
    case EmfPlusRecord::DrawPath: {
        const PlusObject* shape = objectOf(flags & 0xFF, PlusObject::Path);
        // Here the low byte of the flags names the path, so the pen's number comes from the data
        // instead.
        const PlusObject* pathPen = objectOf(r.u32(0), PlusObject::Pen);
        if (!shape || !pathPen)
            return false;
        stroke(shape->path, pathPen->pen);
        return true;
    }
    case EmfPlusRecord::FillClosedCurve:
        if (!brushOf(flags, r.u32(0), brush))
            return false;
        // The data holds brush, tension, count and then the points. A closed curve has as many
        // segments as points, so the count serves for both.
        path = curvePath(readPoints(r, 12, r.u32(8), compressed, relative), r.f32(4), true, 0, r.u32(8));
        path.setFillRule(flags & kClosedOrWinding ? Qt::WindingFill : Qt::OddEvenFill);
        fill(path, brush);
        return true;
    case EmfPlusRecord::DrawClosedCurve:
        if (!pen)
            return false;
        stroke(curvePath(readPoints(r, 8, r.u32(4), compressed, relative), r.f32(0), true, 0, r.u32(4)), pen->pen);
        return true;
    case EmfPlusRecord::DrawCurve:
        if (!pen)
            return false;
        // Only this curve record draws a part of its spline: the first segment is at 4 and the
        // number of segments at 8. The points outside that part still shape the tangents at its
        // ends.
        stroke(curvePath(readPoints(r, 16, r.u32(12), compressed, false), r.f32(0), false, r.u32(4), r.u32(8)),
               pen->pen);
        return true;
    default:
        return false;
    }
}

namespace {

// Whether glyphs of this pixel size, drawn through this transform (the glyph
// frame onto the painter, record matrix, world and page transforms included),
// come out at a size and shape the font engine can draw: at most kMaxGlyphPixels
// in any direction and stretched at most kMaxGlyphAspect times more in one
// direction than in another. Other glyphs are absurd, or too small to see.
bool glyphsFit(double pixels, const QTransform& glyphToPainter)
{
    constexpr double kMaxGlyphPixels = 20000;
    constexpr double kMaxGlyphAspect = 64;
    const double a = glyphToPainter.m11(), b = glyphToPainter.m12();
    const double c = glyphToPainter.m21(), d = glyphToPainter.m22();
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d)
        || !std::isfinite(glyphToPainter.dx()) || !std::isfinite(glyphToPainter.dy()))
        return false;
    // The largest and smallest scale of the linear part (its singular values).
    const double q = std::hypot((a + d) / 2, (c - b) / 2);
    const double r = std::hypot((a - d) / 2, (c + b) / 2);
    // For a plain scale of 2 by 1, q is 1.5 and r is 0.5, which gives 2 and 1. A mirroring
    // transform makes q - r negative, hence the absolute value.
    const double largest = q + r, smallest = std::abs(q - r);
    // A transform that flattens glyphs to a line has a smallest scale of 0 and fails the last
    // test.
    return pixels * largest <= kMaxGlyphPixels && pixels * largest >= 0.5 && largest <= kMaxGlyphAspect * smallest;
}

} // namespace

double EmfPlusPlayer::fontSizeInWorld(const emfplus::PlusFont& font) const
{
    if (font.unit == emfplus::kWorld)
        return font.emSize;
    // Goes from the font's unit to pixels and back through the page transform: size 12 at 4 pixels
    // per font unit, with 2 pixels per page unit, gives 24. A page scale that is not positive
    // gives 0, which text() treats as nothing to draw.
    const double pagePixels = emfplus::pixelsPerUnit(m_state.pageUnit, m_dpiY) * m_state.pageScale;
    return pagePixels > 0 ? font.emSize * emfplus::pixelsPerUnit(font.unit, m_dpiY) / pagePixels : 0;
}

bool EmfPlusPlayer::text(EmfPlusRecord record, quint16 flags, const RecordReader& r)
{
    const PlusObject* fontObject = objectOf(flags & 0xFF, PlusObject::Font);
    PlusBrush brush;
    if (!fontObject || !brushOf(flags, r.u32(0), brush))
        return false;
    const emfplus::PlusFont& f = fontObject->font;
    // Glyphs are drawn in a frame of one unit per painter pixel of the font's
    // height, so that the font is hinted at the size it is seen.
    const QTransform toPainter = worldToPainter();
    // The painter length of one world unit along the vertical axis, so rotation does not change
    // the font size.
    const double perWorld = QLineF(toPainter.map(QPointF(0, 0)), toPainter.map(QPointF(0, 1))).length();
    const double pixels = fontSizeInWorld(f) * perWorld;
    // Written as a negation so that a NaN size ends here too. It also keeps a zero perWorld away
    // from the division below.
    if (!(pixels >= 0.5 && pixels <= 20000) || perWorld <= 0)
        return true; // too small to see, or absurd: nothing to draw
    QFont font;
    font.setFamilies(drawingFamilies(f.family.isEmpty() ? QStringLiteral("Arial") : f.family));
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    // Undoes the enlargement of the glyph frame: at perWorld 4, a layout 10 units wide is 40 in
    // the frame and comes back to 10 before worldToPainter() applies.
    const QTransform unscale = QTransform::fromScale(1 / perWorld, 1 / perWorld);
    // Symbol and Wingdings text is drawn as the characters its glyphs show.
    const SymbolEncoding symbols = symbolEncodingOf(f.family, -1);

    applyClip();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setFont(font);
    m_painter.setPen(QPen(brush.brush, 0));

    if (record == EmfPlusRecord::DrawString) {
        const quint32 length = r.u32(8);
        // The length is limited before the string is allocated, and r.at() then checks that the
        // characters are really there.
        if (length > (1u << 20))
            return false;
        const char* chars = r.at(28, qint64(length) * 2);
        QString s(int(length), Qt::Uninitialized);
        for (quint32 i = 0; i < length; ++i)
            s[int(i)] = QChar(LittleEndian::read16(chars + 2 * i));
        const PlusObject* format = objectOf(r.u32(4), PlusObject::StringFormat);
        const emfplus::PlusStringFormat fmt = format ? format->format : emfplus::PlusStringFormat();
        const QRectF layout = readRect(r, 12, false);
        const QRectF scaled(layout.x() * perWorld, layout.y() * perWorld, layout.width() * perWorld,
                            layout.height() * perWorld);
        int qtFlags = Qt::TextDontClip;
        qtFlags |= fmt.alignment == 1 ? Qt::AlignHCenter : fmt.alignment == 2 ? Qt::AlignRight : Qt::AlignLeft;
        qtFlags |= fmt.lineAlignment == 1 ? Qt::AlignVCenter : fmt.lineAlignment == 2 ? Qt::AlignBottom : Qt::AlignTop;
        QRectF box = scaled;
        if (scaled.width() <= 0 || scaled.height() <= 0) {
            // No layout box: the text is placed at its corner, unwrapped.
            const double big = 1e6;
            // The wide box is placed so that the alignment meets the given point: centred text has
            // half the box on each side of x, right-aligned text has the box end at x.
            const double x = fmt.alignment == 1 ? scaled.x() - big / 2 : fmt.alignment == 2 ? scaled.x() - big : scaled.x();
            const double y = fmt.lineAlignment == 1 ? scaled.y() - big / 2
                : fmt.lineAlignment == 2                ? scaled.y() - big
                                                        : scaled.y();
            box = QRectF(x, y, big, big);
        } else if (!(fmt.flags & 0x1000)) { // not NoWrap
            qtFlags |= Qt::TextWordWrap;
        }
        if (!glyphsFit(pixels, unscale * toPainter))
            return true;
        m_painter.setTransform(unscale * toPainter);
        m_painter.drawText(box, qtFlags, symbolTextToUnicode(symbols, s));
        return true;
    }

    // Driver string: glyphs, their positions, an optional matrix.
    const quint32 options = r.u32(4), hasMatrix = r.u32(8), count = r.u32(12);
    if (!(options & 1) || count > (1u << 20))
        return false; // glyph numbers of a font we do not have: left to the EMF records
    const char* glyphs = r.at(16, qint64(count) * 2);
    const QPolygonF positions = readPoints(r, 16 + 2 * qint64(count), count, false, false);
    QTransform matrix;
    if (hasMatrix) {
        // The matrix follows 2 bytes per glyph and 8 bytes per position, so 3 glyphs put it at 16
        // + 30 = 46.
        const qint64 m = 16 + 10 * qint64(count);
        matrix = QTransform(r.f32(m), r.f32(m + 4), r.f32(m + 8), r.f32(m + 12), r.f32(m + 16), r.f32(m + 20));
    }
    if (!glyphsFit(pixels, unscale * matrix * toPainter))
        return true;
    QString s(int(count), Qt::Uninitialized);
    for (quint32 i = 0; i < count; ++i)
        s[int(i)] = QChar(LittleEndian::read16(glyphs + 2 * i));
    if (options & 4) { // realized advance: the font places the glyphs after the first
        if (count > 0) {
            m_painter.setTransform(unscale * QTransform::fromTranslate(positions[0].x(), positions[0].y()) * matrix * toPainter);
            m_painter.drawText(QPointF(0, 0), symbolTextToUnicode(symbols, s));
        }
        return true;
    }
    for (quint32 i = 0; i < count; ++i) {
        const QPointF& p = positions[int(i)];
        // Applied left to right: the glyph is shrunk to world units and moved to its position,
        // then the record's matrix and the world transform act on both. The matrix therefore moves
        // the positions as well as shaping the glyphs.
        m_painter.setTransform(unscale * QTransform::fromTranslate(p.x(), p.y()) * matrix * toPainter);
        m_painter.drawText(QPointF(0, 0), symbolTextToUnicode(symbols, s.mid(int(i), 1)));
    }
    return true;
}

bool EmfPlusPlayer::image(EmfPlusRecord record, quint16 flags, const RecordReader& r)
{
    const PlusObject* o = objectOf(flags & 0xFF, PlusObject::Image);
    if (!o || (o->image.isNull() && o->metafile.isEmpty()))
        return false;
    const QImage& image = o->image;
    const QRectF source = readRect(r, 8, false);
    // Both sides divide below. An empty source shows nothing, so the record counts as played.
    if (source.width() == 0 || source.height() == 0)
        return true;
    QTransform place; // source pixels onto world coordinates
    if (record == EmfPlusRecord::DrawImage) {
        const QRectF dest = readRect(r, 24, flags & kCompressed);
        place.translate(dest.x(), dest.y());
        place.scale(dest.width() / source.width(), dest.height() / source.height());
        place.translate(-source.x(), -source.y());
    } else {
        // Three points: where the source's top-left, top-right and bottom-left go.
        const QPolygonF p = readPoints(r, 28, r.u32(24), flags & kCompressed, flags & kRelative);
        if (p.size() < 3)
            return false;
        // The steps in world units for one source pixel across and one down, which allows rotation
        // and shear. A 100 by 50 source at 0,0 with points (10,10), (60,10) and (10,35) gives
        // (0.5,0) and (0,0.5), so its far corner lands at (60,35).
        const QPointF across = (p[1] - p[0]) / source.width(), down = (p[2] - p[0]) / source.height();
        place = QTransform::fromTranslate(-source.x(), -source.y())
            * QTransform(across.x(), across.y(), down.x(), down.y(), p[0].x(), p[0].y());
    }
    if (!place.isInvertible())
        return true;
    // Comes before either way of drawing, so a nested metafile is held inside the current clip
    // too.
    applyClip();
    if (image.isNull())
        return drawMetafile(o->metafile, source, place * worldToPainter());
    // Only the part of the source that lies on the image is drawn. Using the same rectangle as
    // target and source keeps that part at its proper place under the transform.
    const QRectF visible = source.intersected(QRectF(image.rect()));
    if (visible.isEmpty())
        return true;
    m_painter.setTransform(place * worldToPainter());
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_painter.drawImage(visible, image, visible);
    return true;
}

bool EmfPlusPlayer::drawMetafile(const QByteArray& data, const QRectF& source, const QTransform& toPainter)
{
    // A metafile may hold metafiles in turn; a few levels are enough for what
    // programs write, and the limit keeps a hostile file from nesting without end.
    static thread_local int depth = 0;
    if (depth >= kMaxMetafileDepth)
        return false;
    struct Nested {
        // Tied to the object's lifetime, the count goes down again on each return and when an
        // exception leaves the function.
        Nested() { ++depth; }
        ~Nested() { --depth; }
    } nested;
    try {
        const MetafilePlayer picture(data);
        // The whole picture fills the source rectangle, whatever its units.
        m_painter.save();
        m_painter.setTransform(toPainter);
        picture.draw(m_painter, source);
        m_painter.restore();
        // The nested picture used the same painter, so the clip is set afresh before the next
        // drawing.
        m_clipApplied = false;
        return true;
    } catch (const MetafileError&) {
        return false;
    }
}

// Changes the world transform or the page unit and scale of the current state. The clip is already
// in device coordinates, so it does not move with them.
bool EmfPlusPlayer::transformRecord(EmfPlusRecord record, quint16 flags, const RecordReader& r)
{
    QTransform& world = m_state.world;
    QTransform change;
    switch (record) {
    case EmfPlusRecord::SetWorldTransform:
    case EmfPlusRecord::MultiplyWorldTransform:
        change = QTransform(r.f32(0), r.f32(4), r.f32(8), r.f32(12), r.f32(16), r.f32(20));
        if (record == EmfPlusRecord::SetWorldTransform) {
            // A matrix that cannot be inverted is replaced by the identity, whereas the relative
            // records below leave the world transform as it was.
            world = change.isInvertible() ? change : QTransform();
            return true;
        }
        break;
    case EmfPlusRecord::ResetWorldTransform: world = QTransform(); return true;
    case EmfPlusRecord::TranslateWorldTransform: change = QTransform::fromTranslate(r.f32(0), r.f32(4)); break;
    case EmfPlusRecord::ScaleWorldTransform: change = QTransform::fromScale(r.f32(0), r.f32(4)); break;
    case EmfPlusRecord::RotateWorldTransform: change.rotate(r.f32(0)); break;
    case EmfPlusRecord::SetPageTransform: {
        const double scale = r.f32(0);
        if (scale <= 0 || scale > 1e6)
            return false;
        m_state.pageUnit = flags & 0xFF;
        m_state.pageScale = scale;
        return true;
    }
    default: return false;
    }
    // The change applies before the world transform, or after it with the A flag.
    const QTransform result = (flags & kAppend) ? world * change : change * world;
    // With a world scale of 2 and a translation of 5, x = 1 becomes (1 + 5) * 2 = 12, or 1 * 2 + 5
    // = 7 with the A flag. A result that cannot be inverted, such as one from a zero scale, is
    // refused.
    if (!result.isInvertible())
        return false;
    world = result;
    return true;
}

// Updates the clip in the state; the painter gets it at the next applyClip(). Shapes are mapped to
// device coordinates with the transforms in force now, so later changes to these leave the clip in
// place.
bool EmfPlusPlayer::clipRecord(EmfPlusRecord record, quint16 flags, const RecordReader& r)
{
    const int mode = (flags >> 8) & 0xF;
    switch (record) {
    case EmfPlusRecord::ResetClip:
        m_state.clipped = false;
        m_state.clip = QPainterPath();
        m_clipApplied = false;
        return true;
    case EmfPlusRecord::SetClipRect: {
        QPainterPath p;
        p.addRect(readRect(r, 0, false).normalized());
        combineClip(worldToDevice().map(p), mode);
        return true;
    }
    case EmfPlusRecord::SetClipPath: case EmfPlusRecord::SetClipRegion: {
        const PlusObject* o = objectOf(flags & 0xFF, record == EmfPlusRecord::SetClipPath ? PlusObject::Path : PlusObject::Region);
        if (!o)
            return false;
        // Replacing the clip with everything is the same as having none, so it is dropped and the
        // huge square is not needed.
        if (o->infinite && mode == 0) {
            m_state.clipped = false;
            m_clipApplied = false;
            return true;
        }
        // Closes a copy, since the stored object may be used again by drawing records.
        QPainterPath closed = o->path;
        closed.closeSubpath();
        combineClip(o->infinite ? hugePath() : worldToDevice().map(closed), mode);
        return true;
    }
    case EmfPlusRecord::OffsetClip: {
        if (!m_state.clipped)
            return true;
        const QTransform t = worldToDevice();
        // Subtracting the mapped origin leaves the scale and rotation but not the translation.
        // With a world scale of 2 and a shift of 100, an offset of 5 gives 110 - 100 = 10 device
        // units.
        const QPointF delta = t.map(QPointF(r.f32(0), r.f32(4))) - t.map(QPointF(0, 0));
        m_state.clip.translate(delta);
        m_clipApplied = false;
        return true;
    }
    default:
        return false;
    }
}

} // namespace metafile
