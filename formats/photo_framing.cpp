/*
 * Keeps a picture's turns, mirror, crop and tone as settings and applies them to pixels only when
 * a preview or a result is asked for. The crop is held in the coordinates of the picture as
 * currently turned, so each turn or flip has to carry it along. For the result, the shown part is
 * mapped back to the upright picture, cut out there, turned, scaled to the result size and toned
 * last. The upright size is the full photo's, while the preview held in memory may be smaller.
 */
#include "formats/photo_framing.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <array>

namespace {

// The pixel rectangle a transform gives for a pixel rectangle.
QRect mapped(const QTransform& t, const QRect& r)
{
    return t.mapRect(QRectF(r)).toAlignedRect();
}

} // namespace

void PhotoFraming::setPhoto(const QString& fileName, const PicturePreview& preview)
{
    // Must come first: it clears the file name and takes the preview's own size as the upright
    // size, both of which are set for the photo below.
    setPicture(preview.image);
    m_fileName = fileName;
    m_upright = preview.size;
}

// Resets the crop, turns and mirror; brightness, contrast, tone and frame stay as they were.
void PhotoFraming::setPicture(const QImage& picture)
{
    m_fileName.clear();
    m_preview = picture;
    m_upright = picture.size();
    m_crop = QRect();
    m_turns = 0;
    m_mirrored = false;
}

QSize PhotoFraming::size() const
{
    return m_turns % 2 ? m_upright.transposed() : m_upright;
}

void PhotoFraming::turnRight()
{
    // (x, y) of a picture of height h goes to (h - y, x).
    if (!m_crop.isEmpty())
        m_crop = mapped(QTransform(0, 1, -1, 0, size().height(), 0), m_crop);
    // Only after the crop has moved, which needs the height before the turn. At a height of 100, a
    // 30 × 40 crop at (10, 20) becomes 40 × 30 at (40, 10).
    m_turns = (m_turns + 1) % 4;
}

void PhotoFraming::turnLeft()
{
    // (x, y) of a picture of width w goes to (y, w - x).
    if (!m_crop.isEmpty())
        m_crop = mapped(QTransform(0, -1, 1, 0, 0, size().width()), m_crop);
    // Three right turns make one left turn, and the sum never goes negative.
    m_turns = (m_turns + 3) % 4;
}

void PhotoFraming::flip()
{
    if (!m_crop.isEmpty())
        m_crop = mapped(QTransform(-1, 0, 0, 1, size().width(), 0), m_crop);
    // A mirror after the turns is the mirror before them with the turns reversed.
    m_mirrored = !m_mirrored;
    // One right turn becomes three; none and two stay as they are.
    m_turns = (4 - m_turns) % 4;
}

// A crop wholly outside the picture becomes empty, which counts as no crop.
void PhotoFraming::setCrop(const QRect& crop)
{
    m_crop = crop.normalized() & QRect(QPoint(0, 0), size());
}

QRect PhotoFraming::frameShapeIn(const QRect& within) const
{
    if (m_frame.isEmpty() || within.isEmpty())
        return within;
    const qint64 fw = m_frame.width(), fh = m_frame.height();
    QSize shape = within.size();
    // Compares the aspects by cross-multiplying in 64 bits, without rounding. A square frame in
    // 400 × 300 cuts the width, giving 300 × 300.
    if (qint64(within.width()) * fh > qint64(within.height()) * fw)
        shape.setWidth(std::max(1, int(qRound64(double(within.height()) * fw / fh))));
    else
        shape.setHeight(std::max(1, int(qRound64(double(within.width()) * fh / fw))));
    QRect part(QPoint(0, 0), shape);
    part.moveCenter(within.center());
    // moveCenter rounds down; keep the part inside.
    part.moveLeft(std::clamp(part.left(), within.left(), within.right() + 1 - part.width()));
    part.moveTop(std::clamp(part.top(), within.top(), within.bottom() + 1 - part.height()));
    return part;
}

QRect PhotoFraming::shownPart() const
{
    return frameShapeIn(m_crop.isEmpty() ? QRect(QPoint(0, 0), size()) : m_crop);
}

QSize PhotoFraming::resultSize() const
{
    const QRect part = shownPart();
    if (m_frame.isEmpty())
        return part.size();
    // The most pixels the frame's width can use in print. A wider part is reduced to this; a
    // smaller one is never enlarged.
    const int most = int(std::ceil(double(m_frame.width()) * kPrintDpi / kCardDpi));
    if (part.width() <= most)
        return part.size();
    return QSize(most, std::max(1, int(qRound64(double(most) * m_frame.height() / m_frame.width()))));
}

// Mirrors first, then turns, the same order as turned; the two must agree or the wrong pixels are
// cut out. The size is swapped after each turn because the next one shifts by the height it then
// has.
QTransform PhotoFraming::uprightToShown(QSize upright) const
{
    QTransform t;
    QSize s = upright;
    if (m_mirrored)
        t *= QTransform(-1, 0, 0, 1, s.width(), 0);
    for (int i = 0; i < m_turns; ++i) {
        t *= QTransform(0, 1, -1, 0, s.height(), 0);
        s = s.transposed();
    }
    return t;
}

QImage PhotoFraming::turned(const QImage& upright) const
{
    QImage image = m_mirrored ? upright.mirrored(true, false) : upright;
    return m_turns ? image.transformed(QTransform().rotate(90 * m_turns)) : image;
}

QImage PhotoFraming::toned(QImage image) const
{
    if (brightness == 0 && contrast == 0 && tone == Tone::Colour)
        return image;
    image = image.convertToFormat(QImage::Format_RGB32);
    // One table serves all three channels. Contrast spreads values around 128, then brightness
    // shifts them: at contrast 50, 200 becomes 72 × 1.5 + 128 = 236.
    std::array<uchar, 256> level{};
    const double gain = (100.0 + std::clamp(contrast, -100, 100)) / 100.0;
    const double lift = std::clamp(brightness, -100, 100) * 127.0 / 100.0;
    for (int v = 0; v < 256; ++v)
        level[size_t(v)] = uchar(std::clamp(qRound((v - 128) * gain + 128 + lift), 0, 255));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            int r = level[size_t(qRed(line[x]))], g = level[size_t(qGreen(line[x]))], b = level[size_t(qBlue(line[x]))];
            if (tone == Tone::BlackAndWhite) {
                r = g = b = (299 * r + 587 * g + 114 * b) / 1000;
            } else if (tone == Tone::Sepia) {
                // The red and green weights add up to more than 1000, so bright pixels would pass
                // 255 without the limit below.
                const int sr = (393 * r + 769 * g + 189 * b) / 1000;
                const int sg = (349 * r + 686 * g + 168 * b) / 1000;
                const int sb = (272 * r + 534 * g + 131 * b) / 1000;
                r = std::min(sr, 255), g = std::min(sg, 255), b = std::min(sb, 255);
            }
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}

QImage PhotoFraming::shownPreview() const
{
    return toned(turned(m_preview));
}

double PhotoFraming::previewScale() const
{
    return m_upright.width() > 0 ? double(m_preview.width()) / m_upright.width() : 1.0;
}

bool PhotoFraming::untouched() const
{
    // The size comparison also catches a frame that cuts or reduces the picture.
    return m_crop.isEmpty() && m_turns == 0 && !m_mirrored && brightness == 0 && contrast == 0 && tone == Tone::Colour
        && resultSize() == size();
}

QImage PhotoFraming::shownPixels(const QRect& part, QSize atLeast) const
{
    // The part is in turned coordinates, but pixels are cut from the upright picture. The size
    // asked for is transposed for the same reason.
    const QRect upright = mapped(uprightToShown(m_upright).inverted(), part) & QRect(QPoint(0, 0), m_upright);
    if (upright.isEmpty())
        return {};
    QImage piece;
    if (m_fileName.isEmpty() || !reducedPreview())
        piece = m_preview.copy(upright);
    else // reduced while it keeps the pixels asked for
        piece = ReadPictureRegion(m_fileName, upright, m_turns % 2 ? atLeast.transposed() : atLeast);
    return turned(piece);
}

QImage PhotoFraming::result() const
{
    if (isEmpty())
        return {};
    const QSize size = resultSize();
    QImage piece = shownPixels(shownPart(), size);
    // The piece may have more pixels than needed or differ by rounding; this gives the exact size.
    if (piece.size() != size)
        piece = piece.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return toned(piece.convertToFormat(QImage::Format_RGB32));
}

QImage cutOutOnWhite(const QImage& picture, const QRect& part)
{
    QImage result(part.size(), QImage::Format_RGB32);
    result.fill(Qt::white);
    const QRect source = part & picture.rect();
    if (source.isEmpty())
        return result;
    const QImage piece = picture.copy(source).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Where the part starts 10 pixels left of the picture, the piece lands at x = 10 and the strip
    // before it stays white.
    painter.drawImage(source.topLeft() - part.topLeft(), piece);
    painter.end();
    return result;
}
