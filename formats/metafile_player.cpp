/*
 * Recognises WMF and EMF data, works out a pixel size and a source rectangle for the picture, and
 * replays its records through a QPainter. The constructor does the parsing: it picks the format,
 * collects the record chain, then derives the size and placement that drawing later relies on. A
 * WMF with no usable size is played once into a QPicture, so its parser calls the same playing
 * method that drawing uses. Records are kept as offsets into the stored bytes, so both must stay
 * together and unchanged. Drawing is const and can be repeated with different targets.
 */
#include "formats/metafile_player.h"

#include "formats/metafile_formats.h"
#include "system/file_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPicture>

#include <algorithm>
#include <cmath>

using metafile::EmfRecord;
using metafile::RecordReader;
using metafile::WmfRecord;

namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr quint32 kEmfSignature = 0x464D4520; // " EMF"
constexpr int kMaxSide = 8192;
// Both limits apply: a long strip meets the side limit first, a square the pixel limit, at 4096 x
// 4096. At 4 bytes a pixel that is 64 MiB.
constexpr double kMaxPixels = 16.0 * 1024 * 1024;
// A file without a physical size is fitted into this many pixels a side.
constexpr double kUnsizedMaxSide = 1000;
// Metafiles larger than this are refused before reading.
constexpr qint64 kMaxFileBytes = 256 * 1024 * 1024;
// A WMF that sets no window is sized by what its first this many records draw:
// real files hold a few thousand at most, and each is recorded to measure it.
constexpr double kMaxBoundsRecords = 20000;

// The reason is set into the middle of a sentence, so it must be a clause without a capital or a
// full stop.
QString damaged(const QString& why)
{
    return QCoreApplication::translate("MetafilePlayer", "The metafile is damaged: %1.").arg(why);
}

// Logical units per millimetre of the metric mapping modes, 0 for the others.
double unitsPerMm(int mapMode)
{
    // The English and twip modes count units per inch, hence the division by 25.4: 100 units an
    // inch are about 3.94 a millimetre. Callers must test for 0 before dividing.
    switch (mapMode) {
    case metafile::kMmLoMetric: return 10;
    case metafile::kMmHiMetric: return 100;
    case metafile::kMmLoEnglish: return 100 / 25.4;
    case metafile::kMmHiEnglish: return 1000 / 25.4;
    case metafile::kMmTwips: return 1440 / 25.4;
    default: return 0;
    }
}

// Maps one rectangle onto another. Sides may be negative, which mirrors that axis: a source with y
// 100 and height -100 sends y 100 to the target's top and y 0 to its bottom.
QTransform rectToRect(const QRectF& from, const QRectF& to)
{
    // A source without width or height would divide by zero below, so the identity is returned
    // instead.
    if (from.width() == 0 || from.height() == 0)
        return QTransform();
    QTransform t;
    // QTransform applies the last call to a point first: move the source corner to the origin,
    // scale, then move to the target corner.
    t.translate(to.x(), to.y());
    t.scale(to.width() / from.width(), to.height() / from.height());
    t.translate(-from.x(), -from.y());
    return t;
}

} // namespace

bool MetafilePlayer::isMetafile(const QByteArray& data)
{
    // Tests only the leading bytes, so true does not mean that the records can be read. Each read
    // follows a length check, which lets data of any length in, even none.
    RecordReader r(data.constData(), data.size());
    if (r.has(0, 4) && r.u32(0) == kPlaceableKey)
        return true;
    if (r.has(0, 44) && EmfRecord(r.u32(0)) == EmfRecord::Header && r.u32(40) == kEmfSignature)
        return true;
    if (r.has(0, 18)) {
        // A WMF without the placeable header has no signature, so three fields must fit together.
        // The header size is in 16-bit words: 9 words are the 18 bytes checked above.
        const quint16 type = r.u16(0), headerWords = r.u16(2), version = r.u16(4);
        return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
    }
    return false;
}

MetafilePlayer::MetafilePlayer(const QByteArray& data)
    : m_data(data)
{
    RecordReader r(data.constData(), data.size());
    // The EMF test has to come first: isMetafile() also accepts an EMF, which the next branch
    // would then parse as a WMF.
    if (r.has(0, 44) && EmfRecord(r.u32(0)) == EmfRecord::Header && r.u32(40) == kEmfSignature) {
        m_format = Format::Emf;
        parseEmf();
    } else if (isMetafile(data)) {
        m_format = Format::Wmf;
        parseWmf();
    } else {
        throw MetafileError(
            QCoreApplication::translate("MetafilePlayer", "The file is not a Windows metafile or enhanced metafile."));
    }
}

// Reports failures as FileError with the file's name; a MetafileError from parsing is caught and
// its message wrapped.
MetafilePlayer MetafilePlayer::fromFile(const QString& fileName)
{
    const QString& shown = fileName;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QCoreApplication::translate("MetafilePlayer", "Cannot open the picture \"%1\": %2")
                            .arg(shown, file.errorString()));
    // Tested before readAll(), so that an oversized file is never loaded into memory.
    if (file.size() > kMaxFileBytes)
        throw FileError(
            QCoreApplication::translate("MetafilePlayer", "Cannot read the picture \"%1\": the file is too large.")
                .arg(shown));
    const QByteArray data = file.readAll();
    try {
        return MetafilePlayer(data);
    } catch (const MetafileError& e) {
        throw FileError(QCoreApplication::translate("MetafilePlayer", "Cannot read the picture \"%1\": %2")
                            .arg(shown, e.message()));
    }
}

// Sets m_size to the given pixel size, shrunk in proportion where it breaks a limit but never
// enlarged. For 10000 x 5000 the pixel limit is the tightest, with a scale of about 0.579, which
// gives 5793 x 2896.
void MetafilePlayer::fitSize(double width, double height)
{
    // Mirrored boxes and windows come with negative sides; only their lengths matter here, as the
    // direction is kept in the source rectangle.
    width = std::abs(width);
    height = std::abs(height);
    // These values cannot be scaled, so the picture becomes a single pixel rather than an error.
    if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0) {
        m_size = QSize(1, 1);
        return;
    }
    double scale = 1;
    scale = std::min(scale, kMaxSide / width);
    scale = std::min(scale, kMaxSide / height);
    scale = std::min(scale, std::sqrt(kMaxPixels / (width * height)));
    // The lower bound of 1 keeps very thin pictures alive: 100000 x 1 scales to 8192 x 0.08, whose
    // height would round to 0.
    const auto side = [](double length) { return std::clamp(int(std::lround(length)), 1, kMaxSide); };
    int w = side(width * scale), h = side(height * scale);
    // Rounding both sides up can overshoot the pixel limit; rounding down cannot.
    if (double(w) * h > kMaxPixels) {
        w = std::clamp(int(std::floor(width * scale)), 1, kMaxSide);
        h = std::clamp(int(std::floor(height * scale)), 1, kMaxSide);
    }
    m_size = QSize(w, h);
}

// Needs m_format to be set. A broken chain is tolerated as long as at least one record besides an
// EMF header was read, so a truncated file still shows its beginning.
void MetafilePlayer::readRecords(qint64 first)
{
    metafile::RecordChain chain = metafile::readRecordChain(m_data, first, m_format);
    m_records = std::move(chain.records);
    // The header is the first record of an EMF; a WMF's header is not one.
    const size_t headerRecords = m_format == Format::Emf ? 1 : 0;
    if (!chain.damage.isEmpty() && m_records.size() <= headerRecords)
        throw MetafileError(damaged(chain.damage));
}

// Takes the size from the first source that is usable: the placeable box, then the first window
// the records set, then the measured extent of the drawing.
void MetafilePlayer::parseWmf()
{
    RecordReader r(m_data.constData(), m_data.size());
    qint64 pos = 0;
    bool placeable = false;
    QRectF box;
    // Logical units per inch of the placeable box, used when its header gives 0.
    double inch = 1440;
    if (r.u32(0) == kPlaceableKey) {
        if (!r.has(0, 22))
            throw MetafileError(damaged(QCoreApplication::translate("MetafilePlayer", "its header is cut short")));
        placeable = true;
        box = QRectF(QPointF(r.i16(6), r.i16(8)), QPointF(r.i16(10), r.i16(12)));
        if (r.u16(14) != 0)
            inch = r.u16(14);
        pos = 22;
    }
    if (!r.has(pos, 18))
        throw MetafileError(damaged(QCoreApplication::translate("MetafilePlayer", "its header is cut short")));
    // Behind a placeable header these fields have not been looked at yet, since isMetafile() stops
    // at the key.
    const quint16 type = r.u16(pos), headerWords = r.u16(pos + 2);
    if ((type != 1 && type != 2) || headerWords != 9)
        throw MetafileError(
            QCoreApplication::translate("MetafilePlayer", "The file is not a Windows metafile or enhanced metafile."));
    m_wmfObjects = r.u16(pos + 10);
    pos += 18;

    readRecords(pos);

    QPointF firstOrg;
    QSizeF firstExt;
    bool haveExt = false, haveOrg = false;
    // Only the first setting of each kind counts. A map mode of 0 means none found yet, and a
    // window extent with a zero side is passed over in favour of a later one.
    for (const metafile::RecordSpan& record : m_records) {
        const qint64 at = record.offset, size = record.size;
        const WmfRecord function = WmfRecord(r.u16(at + 4));
        if (function == WmfRecord::SetMapMode && m_wmfMapMode == 0 && size >= 8)
            m_wmfMapMode = r.i16(at + 6);
        if (function == WmfRecord::SetWindowOrg && !haveOrg && size >= 10) {
            // The parameters are stored last first, so y comes before x. They start at byte 6,
            // after the record's size and function, hence a minimum of 10 bytes for two values.
            firstOrg = QPointF(r.i16(at + 8), r.i16(at + 6));
            haveOrg = true;
        }
        if (function == WmfRecord::SetWindowExt && !haveExt && size >= 10) {
            firstExt = QSizeF(r.i16(at + 8), r.i16(at + 6));
            haveExt = firstExt.width() != 0 && firstExt.height() != 0;
        }
    }

    if (placeable && box.width() != 0 && box.height() != 0) {
        m_window = box;
        // Converts to inches, then to pixels at 96 an inch: a box 2880 units wide at 1440 units an
        // inch becomes 192 pixels.
        fitSize(box.width() * 96 / inch, box.height() * 96 / inch);
        return;
    }
    const double perMm = unitsPerMm(m_wmfMapMode);
    QSizeF logicalSize;
    // A metric mode fixes the scale by itself, so the window extent is not used as the size there
    // and the drawing is measured instead.
    if (haveExt && perMm == 0) {
        m_window = QRectF(firstOrg, firstExt);
        logicalSize = firstExt;
    } else {
        // No window: measure what the records draw.
        QPicture picture;
        QPainter painter(&picture);
        // Depends on m_records and m_wmfObjects, which are set by now. m_window is left alone on
        // this path, which is how playWmf() later knows to use m_wmfBounds.
        playWmf(painter, QRectF(0, 0, 1, 1), QRectF(), true);
        painter.end();
        QRectF bounds = picture.boundingRect();
        if (bounds.isEmpty())
            bounds = QRectF(0, 0, 1, 1);
        m_wmfBounds = bounds;
        logicalSize = bounds.size();
    }
    if (perMm > 0) {
        // In a mode of 100 units a millimetre, 10000 units are 100 mm, or 378 pixels.
        fitSize(logicalSize.width() / perMm * 96 / 25.4, logicalSize.height() / perMm * 96 / 25.4);
        return;
    }
    // Without a physical unit, one logical unit counts as one pixel until the longer side passes
    // the limit: 4000 x 2000 becomes 1000 x 500.
    double w = std::abs(logicalSize.width()), h = std::abs(logicalSize.height());
    const double over = std::max(w, h) / kUnsizedMaxSide;
    if (over > 1) {
        w /= over;
        h /= over;
    }
    fitSize(w, h);
}

// Derives the device resolution, the pixel size and m_deviceFrame, the part of the device that
// draw() maps onto its target.
void MetafilePlayer::parseEmf()
{
    RecordReader r(m_data.constData(), m_data.size());
    const quint32 headerSize = r.u32(4);
    if (headerSize < 88 || !r.has(0, 88))
        throw MetafileError(damaged(QCoreApplication::translate("MetafilePlayer", "its header is cut short")));
    readRecords(0);

    m_emfHandles = r.u16(56);
    const double devW = r.i32(72), devH = r.i32(76);
    double mmW = r.i32(80), mmH = r.i32(84);
    // The micrometre size refines the millimetre one; some writers leave other
    // bytes there, so it is taken only when the two agree.
    if (headerSize >= 108 && r.has(100, 8)) {
        // For example, 320 mm beside 320400 micrometres is refined to 320.4 mm.
        const double umW = r.i32(100) / 1000.0, umH = r.i32(104) / 1000.0;
        if (umW > 0 && umH > 0 && std::abs(umW - mmW) < 1 && std::abs(umH - mmH) < 1) {
            mmW = umW;
            mmH = umH;
        }
    }
    // Without a usable device size, 96 pixels an inch is assumed.
    if (devW > 0 && devH > 0 && mmW > 0 && mmH > 0)
        m_pixelsPerMm = QSizeF(devW / mmW, devH / mmH);
    else
        m_pixelsPerMm = QSizeF(96 / 25.4, 96 / 25.4);

    const QRectF frame(QPointF(r.i32(24), r.i32(28)), QPointF(r.i32(32), r.i32(36)));
    // The right and bottom bounds are the last pixels drawn, so 1 is added: 0 to 99 is 100 pixels
    // wide.
    const QRectF bounds(QPointF(r.i32(8), r.i32(12)), QPointF(r.i32(16) + 1.0, r.i32(20) + 1.0));
    // The frame is in hundredths of a millimetre: a width of 2540 is 25.4 mm, or 96 pixels on a
    // device of 96 pixels an inch.
    const QRectF frameOnDevice(frame.x() / 100 * m_pixelsPerMm.width(), frame.y() / 100 * m_pixelsPerMm.height(),
                               frame.width() / 100 * m_pixelsPerMm.width(), frame.height() / 100 * m_pixelsPerMm.height());
    // The frame sizes and places the picture, even where the bounds of what is
    // drawn disagree with it. It is absurd only when it misses the drawing: less
    // than half of the smaller of the two lies inside the other (some writers give
    // a frame elsewhere than the drawing); then the bounds place the picture.
    const bool boundsValid = bounds.width() > 0 && bounds.height() > 0;
    // Rectangles that do not meet give an empty overlap, whose area of 0 counts as a miss. A small
    // drawing wholly inside a large frame overlaps by its full area and passes.
    const QRectF overlap = frameOnDevice.intersected(bounds);
    const double smaller = std::min(frameOnDevice.width() * frameOnDevice.height(), bounds.width() * bounds.height());
    const bool frameMissesDrawing = boundsValid && overlap.width() * overlap.height() < 0.5 * smaller;
    if (frame.width() > 0 && frame.height() > 0 && !frameMissesDrawing) {
        // Far from the device's origin, the slightest error in its pixels per
        // millimetre moves the frame by whole pixels off the drawing. Where the
        // frame and the bounds (the drawing's exact device coordinates) differ by
        // no more than such an error, the bounds place the picture.
        const QRectF extents(QPointF(r.i32(8), r.i32(12)), QPointF(r.i32(16), r.i32(20)));
        // The tolerance grows with the coordinate: 10 pixels at 20000, but none at 0, where the
        // edges must be equal.
        auto agree = [](double a, double b) { return std::abs(a - b) <= 0.0005 * std::abs(b); };
        const bool extentsPlaceIt = boundsValid && agree(frameOnDevice.left(), extents.left())
            && agree(frameOnDevice.top(), extents.top()) && agree(frameOnDevice.right(), extents.right())
            && agree(frameOnDevice.bottom(), extents.bottom());
        m_deviceFrame = extentsPlaceIt ? extents : frameOnDevice;
        // The size comes from the frame even when the extents place the picture.
        fitSize(frame.width() / 100 * 96 / 25.4, frame.height() / 100 * 96 / 25.4);
    } else if (boundsValid) {
        m_deviceFrame = bounds;
        fitSize(bounds.width() / m_pixelsPerMm.width() * 96 / 25.4, bounds.height() / m_pixelsPerMm.height() * 96 / 25.4);
    } else {
        throw MetafileError(damaged(QCoreApplication::translate("MetafilePlayer", "its header gives no picture size")));
    }
}

// Returns how many records were skipped. When measuring, target is ignored and logical units reach
// the painter unscaled; otherwise either the window-to-viewport mapping or deviceToPainter does
// the fitting, never both.
int MetafilePlayer::playWmf(QPainter& painter, const QRectF& target, const QRectF& clip, bool forBounds) const
{
    QTransform deviceToPainter;
    metafile::DcState start;
    if (forBounds) {
        // Logical units straight onto the painter.
        start.windowExt = QSizeF(1, 1);
        start.viewportExt = QSizeF(1, 1);
    } else if (!m_window.isNull()) {
        start.windowOrg = m_window.topLeft();
        start.windowExt = m_window.size();
        start.viewportOrg = target.topLeft();
        start.viewportExt = target.size();
    } else {
        start.windowExt = QSizeF(1, 1);
        start.viewportExt = QSizeF(1, 1);
        QRectF from = m_wmfBounds;
        // Starting at the bottom edge with a negative height turns the picture upright: with
        // bounds from y 0 to 100, y 100 lands on the target's top.
        if (unitsPerMm(m_wmfMapMode) > 0) // y grows upwards in the metric modes
            from = QRectF(from.left(), from.bottom(), from.width(), -from.height());
        deviceToPainter = rectToRect(from, target);
    }
    // A null clip is replaced by a rectangle so large that it hardly limits the drawing.
    metafile::DcPlayer dc(painter, deviceToPainter, clip.isNull() ? QRectF(-1e7, -1e7, 2e7, 2e7) : clip);
    if (forBounds)
        dc.limitToRecords(kMaxBoundsRecords);
    dc.wmfMapping = true;
    dc.st = start;
    return metafile::playWmfRecords(dc, m_data, m_records, m_wmfObjects);
}

// Fits the whole picture to target, without keeping its proportions, and returns the number of
// skipped records. The painter's state is saved and restored around the playing.
int MetafilePlayer::draw(QPainter& painter, const QRectF& target) const
{
    if (target.isEmpty())
        return 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    int skipped;
    if (m_format == Format::Wmf) {
        skipped = playWmf(painter, target, target, false);
    } else {
        metafile::DcPlayer dc(painter, rectToRect(m_deviceFrame, target), target);
        dc.devicePixelsPerMm = m_pixelsPerMm;
        skipped = metafile::playEmfRecords(dc, m_data, m_records, m_emfHandles);
    }
    painter.restore();
    return skipped;
}

// Renders at the size found while parsing, on white, since the format has no transparency. The
// count of skipped records is not passed on.
QImage MetafilePlayer::toImage() const
{
    QImage image(m_size, QImage::Format_RGB32);
    // QImage signals a failed allocation by being null, and painting on it would draw nothing.
    if (image.isNull())
        throw MetafileError(
            QCoreApplication::translate("MetafilePlayer", "There is not enough memory for a picture of %1 x %2 pixels.")
                .arg(m_size.width())
                .arg(m_size.height()));
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(m_size)));
    painter.end();
    return image;
}
