#pragma once
// The device-context state shared by the WMF and EMF players, and the drawing of
// graphics-device records onto a QPainter.
//
// Spaces: "logical" coordinates are those of the records; the world transform
// (EMF only) and the window/viewport mapping turn them into "device" coordinates;
// a fixed transform turns device coordinates into the painter's coordinates of
// the target rectangle. Clip regions and paths are kept in device coordinates,
// the way a graphics device keeps them.

#include "formats/little_endian.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVector>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

namespace metafile {

// Thrown by RecordReader when a record is shorter than its fields say; the
// player skips that record.
struct RecordTooShort : std::exception {
    const char* what() const noexcept override { return "record too short"; }
};

// Little-endian reads inside one record; every read is bounds-checked.
class RecordReader {
public:
    RecordReader(const char* data, qint64 size)
        : m_data(reinterpret_cast<const unsigned char*>(data))
        , m_size(size)
    {
    }
    qint64 size() const { return m_size; }
    bool has(qint64 offset, qint64 count) const { return LittleEndian::fits(m_size, offset, count); }
    void need(qint64 offset, qint64 count) const
    {
        if (!has(offset, count))
            throw RecordTooShort();
    }
    quint8 u8(qint64 off) const { need(off, 1); return m_data[off]; }
    quint16 u16(qint64 off) const { need(off, 2); return LittleEndian::read16(m_data + off); }
    qint16 i16(qint64 off) const { return qint16(u16(off)); }
    quint32 u32(qint64 off) const { need(off, 4); return LittleEndian::read32(m_data + off); }
    qint32 i32(qint64 off) const { return qint32(u32(off)); }
    float f32(qint64 off) const;
    // A COLORREF: red, green, blue, reserved.
    QColor color(qint64 off) const
    {
        need(off, 4);
        return QColor(m_data[off], m_data[off + 1], m_data[off + 2]);
    }
    const char* at(qint64 off, qint64 count) const
    {
        need(off, count);
        return reinterpret_cast<const char*>(m_data + off);
    }
    QByteArray bytes(qint64 off, qint64 count) const { return QByteArray(at(off, count), int(count)); }

private:
    const unsigned char* m_data;
    qint64 m_size;
};

// GDI constants used by both formats.
enum : int {
    kTransparent = 1,
    kOpaque = 2,
    kAlternate = 1,
    kWinding = 2,
    kMmText = 1,
    kMmLoMetric = 2,
    kMmHiMetric = 3,
    kMmLoEnglish = 4,
    kMmHiEnglish = 5,
    kMmTwips = 6,
    kMmIsotropic = 7,
    kMmAnisotropic = 8,
};

struct LogPen {
    int style = 0;          // low 4 bits: solid, dash, dot, dash-dot, dash-dot-dot, null, inside frame, user, alternate
    double width = 0;       // logical units; 0 means one pixel
    bool cosmetic = false;  // always one pixel, whatever the width
    int endCap = 0;         // 0 round, 1 square, 2 flat
    int join = 0;           // 0 round, 1 bevel, 2 miter
    QColor color = Qt::black;
    QVector<double> userDashes; // logical units
    bool isNull() const { return (style & 0xF) == 5; }
};

struct LogBrush {
    int style = 0; // 0 solid, 1 null, 2 hatched, 3/5/6 pattern
    QColor color = Qt::white;
    int hatch = 0;
    QImage pattern;
    // A monochrome pattern holds bit values, not colours: 0 is drawn in the text
    // colour and 1 in the background colour that are current when it fills.
    bool monochrome = false;
    bool isNull() const { return style == 1; }
};

struct LogFont {
    int height = 0; // logical units; negative: character height, positive: cell height
    int width = 0;
    int escapement = 0; // tenths of a degree, counter-clockwise
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = 1;
    QString face;
};

struct GdiObject {
    enum Kind { Empty, Pen, Brush, Font, Region, Other };
    Kind kind = Empty;
    LogPen pen;
    LogBrush brush;
    LogFont font;
    QPainterPath region; // WMF: logical; EMF regions are read where used
};

struct DcState {
    LogPen pen;
    LogBrush brush;
    LogFont font;
    QColor textColor = Qt::black;
    QColor bkColor = Qt::white;
    int bkMode = kOpaque;
    unsigned textAlign = 0;
    int polyFillMode = kAlternate;
    int rop2 = 13; // R2_COPYPEN
    int mapMode = kMmText;
    QPointF windowOrg { 0, 0 };
    QSizeF windowExt { 1, 1 };
    QPointF viewportOrg { 0, 0 };
    QSizeF viewportExt { 1, 1 };
    QTransform world;
    QPointF currentPos;
    bool clipped = false;
    QPainterPath clip; // device coordinates
    bool clockwiseArcs = false;
    int textCharExtra = 0;
};

// Bitmap raster operations (ternary ROP codes) that the player understands.
enum : quint32 {
    kSrcCopy = 0x00CC0020,
    kSrcPaint = 0x00EE0086,
    kSrcAnd = 0x008800C6,
    kSrcInvert = 0x00660046,
    kSrcErase = 0x00440328,
    kNotSrcCopy = 0x00330008,
    kNotSrcErase = 0x001100A6,
    kMergeCopy = 0x00C000CA,
    kMergePaint = 0x00BB0226,
    kPatCopy = 0x00F00021,
    kPatPaint = 0x00FB0A09,
    kPatInvert = 0x005A0049,
    kDstInvert = 0x00550009,
    kBlackness = 0x00000042,
    kWhiteness = 0x00FF0062,
};

// What the fourth byte of a 32-bit DIB pixel is: padding, or premultiplied alpha
// (the bitmap of an ALPHABLEND record that blends per pixel).
enum class DibAlpha { Padding, Premultiplied };
// Decodes a device-independent bitmap (BITMAPINFO header, colour table, bits) into
// an opaque image, or with DibAlpha::Premultiplied a 32-bit one into
// Format_ARGB32_Premultiplied; null when it is malformed or larger than the
// player accepts.
QImage decodeDib(const char* info, qint64 infoSize, const char* bits, qint64 bitsSize,
    DibAlpha alpha = DibAlpha::Padding);
// Same, for a packed DIB (header, colour table and bits in one block).
QImage decodePackedDib(const char* data, qint64 size);
// The bit values of a 1-bit DIB whatever its colour table says (or whether it has
// one), as a Format_Mono image; null when it is not an uncompressed 1-bit DIB.
QImage decodeMonoDib(const char* info, qint64 infoSize, const char* bits, qint64 bitsSize);
// Same, for a packed DIB.
QImage decodePackedMonoDib(const char* data, qint64 size);
// Rows of 1-bit pixels, stride bytes apart, the first row at the top unless
// bottomUp; null when they do not fit in size bytes.
QImage monoBits(const char* data, qint64 size, int width, int height, qint64 stride, bool bottomUp);

// Text of an 8-bit string in the code page that a font's character set names.
QString decodeAnsiText(const QByteArray& bytes, int charSet);

// Plays GDI drawing onto a painter. The record interpreters set the state and
// call the drawing operations in logical coordinates.
class DcPlayer {
public:
    // wmfMapping: the viewport is fixed to deviceViewport (WMF playback into a
    // target); otherwise the mapping mode and viewport come from the records and
    // devicePixelsPerMm gives the metric mapping modes their size.
    DcPlayer(QPainter& painter, const QTransform& deviceToPainter, const QRectF& painterClip);

    DcState st;
    bool wmfMapping = false;
    QSizeF devicePixelsPerMm { 96 / 25.4, 96 / 25.4 };

    QTransform logicalToDevice() const;
    QTransform logicalToPainter() const { return logicalToDevice() * m_deviceToPainter; }

    // State stack.
    void saveDc();
    void restoreDc(int which);

    // Drawing in logical coordinates. Inside a path bracket, shapes go into the path.
    void drawShape(QPainterPath logical, bool fill, bool stroke);
    // A filled and outlined ellipse or rectangle within a box of any corner order.
    void ellipse(const QRectF& box);
    void rectangle(const QRectF& box);
    void polyline(const QPolygonF& points);
    void moveTo(const QPointF& p);
    void lineTo(const QPointF& p);
    // Poly-line or poly-bezier from the current position (…TO records).
    void polylineTo(const QPolygonF& points, bool bezier);
    void polyBezier(const QPolygonF& points);
    // Arcs: kind 0 arc, 1 chord, 2 pie, 3 arc-to (line from the current position).
    void arc(const QRectF& box, const QPointF& start, const QPointF& end, int kind);
    void roundRect(const QRectF& box, const QSizeF& corner);
    void setPixel(const QPointF& p, const QColor& c);
    // Text of a symbol font (Symbol, Wingdings) is drawn as the Unicode characters
    // its glyphs show, from whichever installed font has them.
    void drawText(const QPointF& reference, const QString& text, const QVector<double>& dx, unsigned options,
                  const QRectF* rect, bool usesCurrentPosition = true);
    // Bitmap drawing: destination rectangle in logical units (width/height may be
    // negative to mirror); source rectangle in image pixels.
    void drawBitmap(const QRectF& dest, const QImage& image, const QRectF& source, quint32 rop);
    // Fills a logical rectangle with the brush per the raster operation.
    void patBlt(const QRectF& dest, quint32 rop);
    void gradientRect(const QRectF& rect, const QColor& c1, const QColor& c2, bool vertical);

    // Regions in device coordinates.
    void fillDeviceRegion(const QPainterPath& region, const LogBrush& brush);
    void frameDeviceRegion(const QPainterPath& region, const LogBrush& brush, const QSizeF& size);
    void invertDeviceRegion(const QPainterPath& region);

    // Clipping. mode: 1 and, 2 or, 3 xor, 4 diff, 5 copy.
    void intersectClipRect(const QRectF& logical);
    void excludeClipRect(const QRectF& logical);
    void combineClip(const QPainterPath& device, int mode);
    void resetClip();
    void offsetClip(const QPointF& logicalDelta);

    // Paths.
    void beginPath();
    void endPath() { m_inPath = false; }
    void abortPath();
    void closeFigure();
    void fillPath(bool fill, bool stroke);
    void selectClipPath(int mode);
    void widenPath();

    // What other record interpreters drawing on the same painter need: the painter,
    // the device-to-painter transform, the painter's own transform and clip; and
    // setting the painter's clip back to this player's after they changed it.
    QPainter& painter() { return m_painter; }
    const QTransform& deviceToPainter() const { return m_deviceToPainter; }
    const QTransform& painterBase() const { return m_painterBase; }
    const QRectF& painterClip() const { return m_painterClip; }
    void restorePainterClip() { applyClip(); }

    QPointF toDevice(const QPointF& logical) const { return logicalToDevice().map(logical); }
    QRectF logicalRectToDevice(const QRectF& r) const { return logicalToDevice().mapRect(r); }

    // The work of drawing, counted as the pixels that the drawings cover within
    // the target (their bounding rectangles) plus a little for each record: the
    // record loops stop once the budget is spent, so that millions of records
    // drawn over each other into a small picture end quickly. The budget is a
    // few hundred times the target's pixels, far more than any real picture
    // paints over itself.
    void chargeRecord() { m_work += kRecordWork; }
    bool budgetSpent() const { return m_work > m_budget; }
    // Counts records only, and stops after this many: for measuring what the
    // records draw, where the target has no size yet.
    void limitToRecords(double records)
    {
        m_budget = records * kRecordWork;
        m_countArea = false;
    }

private:
    static constexpr double kRecordWork = 64;
    void chargeArea(const QRectF& painterRect);
    void applyClip();
    QPen makePen(const QTransform& toPainter) const;
    QBrush makeBrush(const LogBrush& b) const;
    void paintPath(const QPainterPath& logical, const QTransform& toPainter, bool fill, bool stroke);
    void prepareRop2();
    QPainterPath arcPath(const QRectF& box, const QPointF& start, const QPointF& end, int kind) const;

    QPainter& m_painter;
    QTransform m_deviceToPainter;
    QTransform m_painterBase;
    QRectF m_painterClip;
    std::vector<DcState> m_saved;
    double m_work = 0;
    double m_budget = 0;
    bool m_countArea = true;
    bool m_inPath = false;
    QPainterPath m_path; // device coordinates
};

// The stock objects of EMF (index 0x80000000 | n).
bool stockObject(quint32 index, GdiObject& out);

} // namespace metafile
