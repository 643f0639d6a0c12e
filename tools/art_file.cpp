/*
 * Turns SVG drawings and photographs into images of an exact pixel size. The constructor parses an
 * SVG once and refuses an empty view box, so the later methods can divide by its width and height.
 * Windows and rendering map the view box onto the requested size with separate scales for the two
 * axes, so a size that does not pass the proportion check gives a stretched drawing. Frame
 * pictures are told apart by file name: an .svg goes through a temporary ArtFile, other files
 * through Qt's image reader.
 */
#include "tools/art_file.h"

#include "system/file_error.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

QString elementId(int frame)
{
    return QStringLiteral("frame%1").arg(frame);
}

QImage whiteImage(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

ArtFile::ArtFile(const QString& fileName)
    : m_renderer(std::make_unique<QSvgRenderer>(fileName))
{
    if (!m_renderer->isValid() || m_renderer->viewBoxF().isEmpty())
        throw FileError(QStringLiteral("\"%1\" is not an SVG drawing that can be read").arg(QDir::toNativeSeparators(fileName)));
}

// Defaulted here because unique_ptr needs the complete QSvgRenderer to delete it, and the header
// only declares that class.
ArtFile::~ArtFile() = default;
ArtFile::ArtFile(ArtFile&&) noexcept = default;
ArtFile& ArtFile::operator=(ArtFile&&) noexcept = default;

QSize ArtFile::defaultSize() const
{
    return m_renderer->viewBoxF().size().toSize();
}

// A 200 by 100 view box at width 400 wants height 200, so 201 fits and 202 does not.
bool ArtFile::fits(const QSize& size) const
{
    const QSizeF box = m_renderer->viewBoxF().size();
    // The drawing's height at the picture's width, to a pixel.
    return std::abs(box.height() * size.width() / box.width() - size.height()) <= 1.0;
}

QRect ArtFile::window(int frame, const QSize& size) const
{
    const QString id = elementId(frame);
    if (!m_renderer->elementExists(id))
        return QRect();
    const QRectF box = m_renderer->viewBoxF();
    // The element's bounds leave out the transforms of its parent groups, so these are applied
    // here.
    const QRectF inDrawing = m_renderer->transformForElement(id).mapRect(m_renderer->boundsOnElement(id));
    const double sx = size.width() / box.width();
    const double sy = size.height() / box.height();
    // Edges are rounded before the size is taken: 15.3 to 30.75 becomes 15 to 31, width 16.
    const int left = qRound((inDrawing.left() - box.left()) * sx);
    const int top = qRound((inDrawing.top() - box.top()) * sy);
    const int right = qRound((inDrawing.right() - box.left()) * sx);
    const int bottom = qRound((inDrawing.bottom() - box.top()) * sy);
    return QRect(left, top, right - left, bottom - top);
}

QImage ArtFile::render(const QSize& size) const
{
    QImage image = whiteImage(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    m_renderer->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QImage renderFramePicture(const QString& fileName, const QSize& size)
{
    if (fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return ArtFile(fileName).render(size);
    QImageReader reader(fileName);
    const QImage photo = reader.read();
    if (photo.isNull())
        throw FileError(QStringLiteral("Cannot read the picture \"%1\": %2").arg(QDir::toNativeSeparators(fileName), reader.errorString()));
    // Covers the window and overflows on one axis at most: a 400 by 200 photograph for 100 by 100
    // becomes 200 by 100 and is drawn at x = -50.
    const QImage scaled = photo.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QImage picture = whiteImage(size);
    QPainter p(&picture);
    p.drawImage(QPoint((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2), scaled);
    return picture;
}
