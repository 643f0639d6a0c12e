#include "widgets/layout_on_demand.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTimerEvent>

void LayoutOnDemand::follow(QTextDocument* document)
{
    QAbstractTextDocumentLayout* layout = document ? document->documentLayout() : nullptr;
    if (layout == m_layout)
        return;
    if (m_layout)
        m_layout->removeEventFilter(this);
    m_layout = layout;
    if (m_layout)
        m_layout->installEventFilter(this);
}

bool LayoutOnDemand::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_layout || event->type() != QEvent::Timer)
        return false;
    // The layout has two timers: the one that steps through the rest of the
    // text repeats; the other, which tells the views a new size once, does
    // not (0 ms) and goes through.
    const int id = static_cast<QTimerEvent*>(event)->timerId();
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(watched->thread());
    if (!dispatcher)
        return false;
    for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(watched)) {
        if (timer.timerId == id)
            return timer.interval > 0;
    }
    return false;
}
