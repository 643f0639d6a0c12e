/*
 * Keeps a progress pointer and a stop flag for each thread. A scope saves both, starts with a
 * cleared flag and restores them at its end, so a stop inside an inner scope does not reach the
 * outer one.
 */
#include "system/work_progress.h"

#include <QCoreApplication>

namespace {
thread_local WorkProgress* current = nullptr;
thread_local bool cancelled = false;
}

WorkProgressScope::WorkProgressScope(WorkProgress* progress)
    : m_outer(current)
    , m_outerCancelled(cancelled)
{
    current = progress;
    cancelled = false;
}

WorkProgressScope::~WorkProgressScope()
{
    current = m_outer;
    cancelled = m_outerCancelled;
}

bool workGoesOn(qint64 done, qint64 total)
{
    if (!current)
        return true;
    // Once stopped, advance is not called again, so no later answer can restart the work.
    if (!cancelled && !current->advance(done, total))
        cancelled = true;
    return !cancelled;
}

bool workCancelled()
{
    return current && cancelled;
}

WorkCancelled::WorkCancelled()
    : FileError(QCoreApplication::translate("WorkProgress", "The work was cancelled."))
{
}

void continueWork(qint64 done, qint64 total)
{
    if (!workGoesOn(done, total))
        throw WorkCancelled();
}
