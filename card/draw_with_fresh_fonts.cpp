/*
 * Runs a drawing on a new thread while the caller sleeps in a loop that serves the tasks the
 * drawing sends back. The two threads meet in a CallingThread on the caller's stack, guarded by
 * its mutex, and the drawing thread finds it through a thread-local pointer. Failures cross in
 * both directions as exception pointers and are rethrown on the side that asked for the work.
 */
#include "card/draw_with_fresh_fonts.h"

#include <QThread>

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace {

// Between the calling thread and the drawing thread: the one task the
// drawing waits for, and whether the drawing is done.
struct CallingThread {
    std::mutex mutex;
    std::condition_variable changed;
    // Borrowed from the argument of onCallingThread, which stays alive because that call blocks
    // until this is null again.
    const std::function<void()>* task = nullptr;
    std::exception_ptr taskFailure;
    bool drawingDone = false;
};

thread_local CallingThread* callingThread = nullptr;

} // namespace

void drawWithFreshFonts(const std::function<void()>& drawing)
{
    CallingThread caller;
    std::exception_ptr failure;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        callingThread = &caller;
        try {
            drawing();
        } catch (...) {
            failure = std::current_exception();
        }
        callingThread = nullptr;
        const std::lock_guard<std::mutex> lock(caller.mutex);
        caller.drawingDone = true;
        caller.changed.notify_all();
    }));
    thread->start();
    // Without a thread of its own (the system would make none), the drawing
    // is done here rather than left undone.
    if (!thread->isRunning() && !thread->isFinished()) {
        drawing();
        return;
    }
    {
        std::unique_lock<std::mutex> lock(caller.mutex);
        for (;;) {
            caller.changed.wait(lock, [&] { return caller.task || caller.drawingDone; });
            if (caller.drawingDone)
                break;
            try {
                (*caller.task)();
            } catch (...) {
                caller.taskFailure = std::current_exception();
            }
            // Null is the signal that the task is over: it ends the wait in onCallingThread and
            // keeps this loop from running the task twice.
            caller.task = nullptr;
            caller.changed.notify_all();
        }
    }
    // The join comes before failure is read, as the other thread writes it without the mutex.
    thread->wait();
    if (failure)
        std::rethrow_exception(failure);
}

void onCallingThread(const std::function<void()>& task)
{
    CallingThread* caller = callingThread;
    if (!caller) {
        task();
        return;
    }
    std::exception_ptr failure;
    {
        std::unique_lock<std::mutex> lock(caller->mutex);
        caller->task = &task;
        caller->taskFailure = nullptr;
        caller->changed.notify_all();
        caller->changed.wait(lock, [&] { return !caller->task; });
        failure = caller->taskFailure;
    }
    if (failure)
        std::rethrow_exception(failure);
}
