#include "card/draw_with_fresh_fonts.h"

#include <QThread>

#include <exception>
#include <memory>

void drawWithFreshFonts(const std::function<void()>& drawing)
{
    std::exception_ptr failure;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            drawing();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    thread->start();
    thread->wait();
    if (failure)
        std::rethrow_exception(failure);
}
