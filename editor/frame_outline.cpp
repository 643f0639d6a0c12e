/*
 * Paints a frame's border inside its own widget and turns presses into a signal; it stays hidden
 * until shown.
 */
#include "editor/frame_outline.h"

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

void FrameOutline::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button());
}
