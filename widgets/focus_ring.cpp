/*
 * Draws a focus mark as a child widget laid over its control. An event filter on the control calls
 * follow() on focus and size changes, and follow() alone decides whether the ring shows and where.
 */
#include "widgets/focus_ring.h"

#include <QEvent>
#include <QPainter>

FocusRing::FocusRing(QWidget* control)
    : QWidget(control)
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    control->installEventFilter(this);
    hide();
}

void FocusRing::follow()
{
    auto* control = parentWidget();
    // Qt sets this attribute on the window once the focus has been moved by keyboard.
    const bool shown = control->hasFocus() && control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
    if (shown) {
        setGeometry(control->rect());
        raise();
    }
    setVisible(shown);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget()) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Resize:
            follow();
            break;
        case QEvent::ChildAdded:
            // A child added later is stacked above the ring and would cover it.
            if (isVisible())
                raise();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on its path, so half its width is taken off each side: in a 100 x 30
    // control the path is 98 x 28 and the outer edge stays inside.
    const qreal inset = Width / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
