#pragma once
// The graphics objects of EMF+ records (brushes, pens, paths, regions, images,
// fonts and string formats), read from their serialized form into what a
// QPainter draws with. Coordinates stay in the world space of the records.

#include "formats/metafile_dc.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QString>

namespace metafile::emfplus {

// Units of page transforms, pens and fonts.
enum Unit : int { kWorld = 0, kDisplay = 1, kPixel = 2, kPoint = 3, kInch = 4, kDocument = 5, kMillimeter = 6 };

// Device pixels in one unit at the given resolution (dots per inch).
double pixelsPerUnit(int unit, double dpi);

struct PlusBrush {
    QBrush brush;
    QColor under = Qt::transparent; // painted first: the background of a hatch
    bool bounded = false;           // a path gradient paints only inside its boundary
    QPainterPath boundary;
};

struct PlusPen {
    double width = 1;
    int unit = kWorld;
    QPen pen; // style, caps, join and dashes; width and brush are set when drawing
    PlusBrush brush;
};

struct PlusFont {
    double emSize = 12;
    int unit = kPoint;
    QString family;
    bool bold = false, italic = false, underline = false, strikeOut = false;
};

struct PlusStringFormat {
    quint32 flags = 0;
    int alignment = 0;     // 0 near, 1 centre, 2 far
    int lineAlignment = 0; // the same, vertically
};

struct PlusObject {
    enum Kind { None, Brush, Pen, Path, Region, Image, Font, StringFormat, Other };
    Kind kind = None;
    PlusBrush brush;
    PlusPen pen;
    QPainterPath path;     // Path, Region
    bool infinite = false; // a region without bounds
    QImage image;          // a bitmap image
    QByteArray metafile;   // or a metafile image: a WMF (placeable or not) or an EMF
    PlusFont font;
    PlusStringFormat format;
};

// A colour stored as blue, green, red, alpha.
QColor argb(quint32 value);

// Reads a serialized object of the given type (1 brush … 9 custom line cap);
// throws RecordTooShort when it is malformed, returns kind None for an unknown type.
PlusObject readObject(int type, const RecordReader& r);

// Reads an EMF+ path object at off; throws RecordTooShort.
QPainterPath readPath(const RecordReader& r, qint64 off);

// Points of a drawing record: 16-bit integers (compressed), relative (packed
// 7- or 15-bit offsets from the previous point) or 32-bit floats.
QPolygonF readPoints(const RecordReader& r, qint64 off, quint32 count, bool compressed, bool relative);
// A rectangle as four 16-bit integers or four floats.
QRectF readRect(const RecordReader& r, qint64 off, bool compressed);
inline qint64 rectSize(bool compressed) { return compressed ? 8 : 16; }

} // namespace metafile::emfplus
