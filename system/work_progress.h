#pragma once
#include "system/file_error.h"

#include <QtGlobal>

// Long work (composing, drawing and writing a large card) tells how far it
// is, and learns whether to go on, through the progress in scope on its
// thread: the designer shows a dialog with Cancel there, other programs have
// none and the work always goes on. Work that is told to stop ends as a
// failure does, leaving nothing half written.
class WorkProgress {
public:
    virtual ~WorkProgress() = default;
    // done of total steps are done; false when the work is to stop.
    virtual bool advance(qint64 done, qint64 total) = 0;
};

// Makes progress the one that work on this thread reports to, as long as the
// scope lives; scopes nest.
class WorkProgressScope {
public:
    explicit WorkProgressScope(WorkProgress* progress);
    ~WorkProgressScope();
    WorkProgressScope(const WorkProgressScope&) = delete;
    WorkProgressScope& operator=(const WorkProgressScope&) = delete;

private:
    WorkProgress* m_outer;
    bool m_outerCancelled;
};

// Reports done of total to the progress in scope. False, from then on until
// the scope ends, once it has said stop; true when there is none, and on
// other threads than the one that made the scope.
bool workGoesOn(qint64 done, qint64 total);

// Whether the work in scope was told to stop: its failure is the user's
// choice and is not reported.
bool workCancelled();

// Thrown where stopped work cannot return a failure; a FileError, so that
// it ends a step as any failure does.
class WorkCancelled : public FileError {
public:
    WorkCancelled();
};

// Throws WorkCancelled unless the work goes on.
void continueWork(qint64 done, qint64 total);
