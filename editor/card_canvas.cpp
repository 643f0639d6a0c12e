/*
 * Keeps two pictures of the card: the composed one at card size, and a view picture painted for
 * the current zoom and screen. compose() and restoreState() replace the first and drop both the
 * second and the painting it is made from; setZoom() drops only the view picture, as the painting
 * does not depend on the zoom. viewPicture() makes what is missing when paintEvent() asks for it.
 */
#include "editor/card_canvas.h"

#include "card/card_folder.h"
#include "card/card_renderer.h"
#include "editor/card_zoom.h"
#include "system/file_error.h"
#include "system/file_names.h"
#include "system/file_set_writer.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
// Above this many device pixels the view picture is made at fewer, and stretched.
constexpr qint64 MaxViewPixels = 64LL * 1024 * 1024;
}

CardCanvas::CardCanvas(QWidget* parent)
    : QWidget(parent)
    , m_record(CardRecord::newCard())
    , m_cardSize(m_record.CardWidth(), m_record.CardHeight())
{
    setObjectName(QStringLiteral("canvas"));
    resize(m_cardSize);
}

// Defined here because the unique_ptr needs the complete CardPainting to delete it, and the header
// only declares that class.
CardCanvas::~CardCanvas() = default;

void CardCanvas::setCardRecord(const CardRecord& record)
{
    // Compared before the old record is overwritten. The new one is stored in either case, since
    // records may differ in parts the composition does not use.
    const bool changed = !SameComposition(record, m_record);
    m_record = record;
    if (changed)
        compose();
}

// Only stores the path; the composed picture stays as it is until the next compose().
void CardCanvas::setPicturePath(const QString& path)
{
    const QString trimmed = trimBlanksAndControls(path);
    if (trimmed != m_picPath)
        m_picPath = trimmed;
}

void CardCanvas::compose()
{
    // Composed into a local first: if this throws or yields no picture, the old picture, size and
    // view stay together.
    QImage composed = CardRenderer::compose(m_record, m_picPath);
    if (composed.isNull())
        return;
    m_picture = std::move(composed);
    m_cardSize = m_picture.size();
    m_painting.reset();
    m_view = QImage();
    fitToZoom();
    update();
}

// Puts the kept picture back instead of composing again, so no picture file is needed. The zoom is
// not part of the state; the restored card is shown at the present one.
void CardCanvas::restoreState(const State& state)
{
    m_record = state.record;
    m_picPath = state.picPath;
    m_picture = state.picture;
    m_cardSize = state.size;
    m_painting.reset();
    m_view = QImage();
    fitToZoom();
    update();
}

void CardCanvas::setZoom(qreal zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    m_view = QImage();
    fitToZoom();
    update();
}

void CardCanvas::fitToZoom()
{
    // Nothing composed yet (no card open): nothing to show, nor to scroll to.
    if (m_picture.isNull()) {
        resize(0, 0);
        return;
    }
    resize(int(CardZoom::toView(m_cardSize.width(), m_zoom)), int(CardZoom::toView(m_cardSize.height(), m_zoom)));
}

qreal CardCanvas::viewScale() const { return m_zoom * devicePixelRatioF(); }

QImage CardCanvas::viewPicture()
{
    // At a scale of one the composed picture fits pixel for pixel, for example at zoom 0.5 on a
    // screen with a ratio of 2.
    if (m_picture.isNull() || qFuzzyCompare(viewScale(), 1.0))
        return m_picture;
    const qreal ratio = devicePixelRatioF();
    const QSize device(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    // Checking size and ratio also catches a move to another screen, which goes through none of
    // the setters.
    if (!m_view.isNull() && m_view.size() == device && m_view.devicePixelRatio() == ratio)
        return m_view;
    // The limit is 67,108,864 pixels, or 256 MB at four bytes each; 8192 x 8192 just passes.
    if (device.isEmpty() || qint64(device.width()) * device.height() > MaxViewPixels)
        return m_picture;
    try {
        if (!m_painting)
            m_painting = std::make_unique<CardPainting>(m_record, m_picPath);
        QImage view(device, QImage::Format_RGB32);
        QPainter painter(&view);
        // Scales by the rounded device size rather than viewScale(), so the painting fills the
        // image to its edges: a canvas 333 wide at zoom 1 and ratio 1.25 has 416 device pixels, a
        // factor of 416/333.
        painter.scale(qreal(device.width()) / m_cardSize.width(), qreal(device.height()) / m_cardSize.height());
        m_painting->paint(painter, {});
        // The painter must let go of the image before it is moved into m_view.
        painter.end();
        view.setDevicePixelRatio(ratio);
        m_view = std::move(view);
    } catch (const FileError&) {
        // A picture gone since the card was composed: the composed card, stretched.
        return m_picture;
    }
    return m_view;
}

void CardCanvas::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // Drawing into rect() stretches the picture when viewPicture() fell back to the composed one.
    painter.drawImage(rect(), viewPicture());
}

void CardCanvas::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void CardCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs the left button both pressed and released on the canvas; dragging off it
    // before letting go cancels the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}
