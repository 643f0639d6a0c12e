#pragma once
// The metafile player: Windows metafiles (WMF, with or without the placeable
// header) and enhanced metafiles (EMF), drawn with our own record interpreter onto
// a QPainter.
//
// Size: a metafile carries its own size, and the picture dialog makes a bitmap of
// exactly that size (one pixel per 1/96 inch) and draws the metafile into it:
//  - EMF: the header's frame rectangle (hundredths of a millimetre); when the
//    frame is empty, or misses what the records draw, the bounds rectangle in
//    the reference device's pixels. Where the frame on the device and the
//    bounds differ only by the rounding of the device's size, the bounds say
//    exactly where on the device the picture lies.
//  - WMF with the placeable header: its bounding box in units of its "inch" field
//    (1440 when the field is zero).
//  - WMF without it: the window the records set (or, when they set none, the
//    bounds of what its first 20000 records draw), in 0.1 mm etc. when a metric mapping mode is
//    set, otherwise taken as pixels and scaled down to fit 1000 × 1000, since
//    such a file says nothing about its physical size.
//  Every size is at least 1 × 1 and is scaled down, keeping its aspect, to at
//  most 8192 pixels a side and 16 million pixels in all, so that a damaged or
//  hostile header cannot ask for a huge bitmap.
//
// Drawing stops once it has painted the target a few hundred times over (the
// records left are counted as skipped), so that millions of records drawn into a
// small picture end quickly.
//
// Errors: the constructor checks the header and the chain of records; a file that
// is not a metafile throws MetafileError (a FileError) with a plain message. Where
// the chain breaks (a record cut short, of an impossible size or running past the
// end of the file, or a second EMF header), the records before the break are drawn and the rest is
// dropped; a file with no record before the break throws MetafileError. Records the
// player does not know, or whose fields do not fit inside the record, are skipped
// while drawing.

#include "formats/metafile_records.h"
#include "system/file_error.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

// A damaged or unreadable metafile, or a picture too large to draw. Its message
// does not name the file; fromFile and the picture reader add the name.
class MetafileError : public FileError {
public:
    using FileError::FileError;
};

class MetafilePlayer {
public:
    enum class Format { Wmf, Emf };

    // True when the bytes start like a WMF (placeable or not) or an EMF.
    static bool isMetafile(const QByteArray& data);

    // Parses the header and the record chain; throws MetafileError.
    explicit MetafilePlayer(const QByteArray& data);
    // Reads a file; throws FileError with a message that names the file.
    static MetafilePlayer fromFile(const QString& fileName);

    Format format() const { return m_format; }
    // The picture's size in pixels at 96 dpi (see above).
    QSize size() const { return m_size; }
    // Draws the picture scaled into target (painter coordinates). Drawing is
    // clipped to target. Returns the number of records skipped.
    int draw(QPainter& painter, const QRectF& target) const;
    // The picture at size(), drawn on white, Format_RGB32; throws MetafileError
    // when there is no memory for it.
    QImage toImage() const;

private:
    void parseWmf();
    void parseEmf();
    void fitSize(double width, double height);
    // Reads the record chain from offset first into m_records. Where it breaks,
    // throws MetafileError when no record before the break can be drawn.
    void readRecords(qint64 first);
    int playWmf(QPainter& painter, const QRectF& target, const QRectF& clip, bool forBounds) const;

    QByteArray m_data;
    Format m_format = Format::Wmf;
    std::vector<metafile::RecordSpan> m_records; // EOF excluded
    QSize m_size;
    // WMF: the logical window that maps to the target; the number of objects.
    QRectF m_window;
    QRectF m_wmfBounds; // when the records set no window: the bounds of what they draw
    int m_wmfObjects = 0;
    int m_wmfMapMode = 0;
    // EMF: the frame in reference-device pixels, and the device's pixels per mm.
    QRectF m_deviceFrame;
    QSizeF m_pixelsPerMm;
    int m_emfHandles = 0;
};
