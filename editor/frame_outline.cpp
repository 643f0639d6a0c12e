#include "editor/frame_outline.h"

#include "widgets/selection_handles.h"

#include <QMouseEvent>
#include <QPainter>

FrameOutline::FrameOutline(QWidget* parent)
    : QWidget(parent)
{
    hide();
}

void FrameOutline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(QColor(0, 0, 128));
    pen.setWidth(2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen straddles its path, so the path runs one pixel inside the edge; otherwise half the
    // line would be clipped.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void FrameOutline::takeEdgePressesFrom(QWidget* surface) { surface->installEventFilter(this); }

bool FrameOutline::onEdge(QPoint inParent) const
{
    const QRect outer = geometry().adjusted(-3, -3, 3, 3);
    const QRect inner = geometry().adjusted(5, 5, -5, -5);
    return outer.contains(inParent) && !inner.contains(inParent);
}

bool FrameOutline::eventFilter(QObject* watched, QEvent* event)
{
    auto* surface = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::MouseButtonPress || !surface || isHidden())
        return QWidget::eventFilter(watched, event);
    auto* press = static_cast<QMouseEvent*>(event);
    // The press has already given the box the focus; the box being edited is the selected one.
    const QWidget* box = surface->parentWidget() ? surface->parentWidget() : surface;
    if ((m_handles && m_handles->selected() == box) || !parentWidget()
        || !onEdge(surface->mapTo(parentWidget(), press->position().toPoint())))
        return QWidget::eventFilter(watched, event);
    mousePressEvent(press);
    return true;
}

void FrameOutline::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button());
    if (m_handles && m_handles->selected() == this)
        m_handles->startMove(event);
}

// The frame grabs the mouse once a move has started; these are the events
// sent to the outline itself all the same.
void FrameOutline::mouseMoveEvent(QMouseEvent* event)
{
    if (m_handles && m_handles->dragging())
        m_handles->passOn(event);
}

void FrameOutline::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_handles && m_handles->dragging())
        m_handles->passOn(event);
}
