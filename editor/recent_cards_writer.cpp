/*
 * Gathers folders in m_used and passes them on in one call, when the timer runs out, when
 * writeNow() is called or on destruction.
 */
#include "editor/recent_cards_writer.h"

#include "editor/recent_cards.h"

#include <utility>

RecentCardsWriter::RecentCardsWriter(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        QString error;
        if (!writeNow(&error))
            emit writeFailed(error);
    });
}

RecentCardsWriter::~RecentCardsWriter()
{
    writeNow();
}

void RecentCardsWriter::cardUsed(const QString& folder)
{
    m_used << folder;
    // Not restarted: a run of opens still writes once a delay.
    if (!m_timer.isActive())
        m_timer.start();
}

bool RecentCardsWriter::writeNow(QString* error)
{
    // Stopped on an early write too, so that the next use starts a full delay of its own.
    m_timer.stop();
    if (m_used.isEmpty())
        return true;
    const QStringList used = std::exchange(m_used, {});
    return RecentCards::add(used, error);
}
