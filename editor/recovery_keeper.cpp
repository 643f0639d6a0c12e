/*
 * Writes a card's unsaved changes to its recovery copy after a delay. A change starts a
 * single-shot timer, whose timeout gathers the copy, locks it, writes it and restarts the clock
 * that the next delay is counted from. Discarding stops the timer first, so that a pending write
 * cannot bring the copy back.
 */
#include "editor/recovery_keeper.h"

#include "system/file_error.h"

#include <QDir>
#include <QLockFile>

namespace {
// A burst of typing is written as one copy.
constexpr int kShortestDelayMs = 1000;
}

QString recoveryLockFileOf(const QString& copyFile)
{
    return copyFile + QStringLiteral(".lock");
}

RecoveryKeeper::RecoveryKeeper(std::function<RecoveryCopy()> gather, QObject* parent)
    : QObject(parent)
    , m_gather(std::move(gather))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // An exception must not escape into Qt's event loop, so here it becomes a signal; direct
        // callers of writeNow get it thrown.
        try {
            writeNow();
        } catch (const FileError& error) {
            emit failed(error.message());
        }
    });
}

RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::noteChange()
{
    // A running timer is not restarted, or steady typing would put the write off for ever.
    if (m_timer.isActive())
        return;
    // Before the first write the interval counts as already over. With 30000 ms, a write 12000 ms
    // ago gives a delay of 18000, one 40000 ms ago the shortest, 1000.
    const qint64 since = m_sinceWrite.isValid() ? m_sinceWrite.elapsed() : m_intervalMs;
    const int shortest = qMin(kShortestDelayMs, m_intervalMs);
    m_timer.start(int(qMax<qint64>(shortest, m_intervalMs - since)));
}

void RecoveryKeeper::writeNow()
{
    m_timer.stop();
    RecoveryCopy copy = m_gather();
    if (copy.cardFolder.isEmpty())
        return;
    lockCopyOf(copy.cardFolder);
    copy.written = QDateTime::currentDateTime();
    CardRecovery::write(copy);
    m_sinceWrite.start();
    emit written(CardRecovery::copyFileOf(copy.cardFolder));
}

void RecoveryKeeper::discard(const QString& cardFolder)
{
    m_timer.stop();
    CardRecovery::discard(cardFolder);
    if (m_lock && QDir::cleanPath(m_lockedFolder) == QDir::cleanPath(cardFolder)) {
        m_lock.reset();
        m_lockedFolder.clear();
    }
}

void RecoveryKeeper::lockCopyOf(const QString& cardFolder)
{
    if (m_lock && QDir::cleanPath(m_lockedFolder) == QDir::cleanPath(cardFolder))
        return;
    QDir().mkpath(CardRecovery::folder());
    auto lock = std::make_unique<QLockFile>(recoveryLockFileOf(CardRecovery::copyFileOf(cardFolder)));
    lock->setStaleLockTime(0);
    // A lock left by a designer that crashed is taken over; one held by a
    // running designer is not, but the copy is still written.
    if (lock->tryLock(0)) {
        // Replacing the old lock object releases the previous card's lock; when tryLock fails,
        // that lock stays held.
        m_lock = std::move(lock);
        m_lockedFolder = cardFolder;
    }
}
