/*
 * Keeps the content widget reaching to the farthest right and bottom edges of its shown controls,
 * and at least as large as the viewport. An event filter on the content picks up new children and
 * watches them too, so a child's move, resize, show or hide ends in updateContentSize().
 */
#include "widgets/scroll_box.h"

#include "widgets/focus_ring.h"

#include <QChildEvent>
#include <QScrollBar>
#include <QWheelEvent>

ScrollBox::ScrollBox(QWidget* parent)
    : QScrollArea(parent)
{
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ScrollBoxContent"));
    content->installEventFilter(this);
    setWidget(content);
    setWidgetResizable(false);
    new FocusRing(this);
}

int ScrollBox::horzPosition() const { return horizontalScrollBar()->value(); }
int ScrollBox::vertPosition() const { return verticalScrollBar()->value(); }
void ScrollBox::setHorzPosition(int position) { horizontalScrollBar()->setValue(position); }
void ScrollBox::setVertPosition(int position) { verticalScrollBar()->setValue(position); }

void ScrollBox::updateContentSize()
{
    QRect bounds(QPoint(0, 0), viewport()->size());
    for (QObject* child : content()->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // isHidden() rather than isVisible(), so that controls count even while the box itself is
        // not on the screen yet.
        if (control && !control->isHidden())
            bounds |= control->geometry();
    }
    // QRect::right() is the last pixel inside: a control at x 300, 50 wide, gives 349, hence a
    // width of 350.
    content()->resize(bounds.right() + 1, bounds.bottom() + 1);
}

bool ScrollBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (watched == content())
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // The content's own resize comes from updateContentSize() and must not start it again.
        if (watched != content())
            updateContentSize();
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void ScrollBox::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    updateContentSize();
}

void ScrollBox::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    // A notch is 120; fine-grained wheels send less at a time.
    m_zoomDelta += event->angleDelta().y();
    const int steps = m_zoomDelta / 120;
    if (steps == 0)
        return;
    // The rest waits for the next event: 300 gives two steps and leaves 60, -180 gives -1 and
    // leaves -60.
    m_zoomDelta -= steps * 120;
    emit zoomWheel(steps, event->position().toPoint());
}
