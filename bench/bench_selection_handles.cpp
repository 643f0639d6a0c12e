// One pointer move of a drag with the selection handles, from the window's mouse
// event to the repainted card: moving the frame, and resizing it by a corner
// handle, on a plain 793 x 559 canvas under a text box; and dragging frame 1
// of a 4000 x 3000 card in the designer's window at the zoom that fits the
// card, with the median and the 95th percentile of the moves (goal: 16 ms).
#include "card/card_document.h"
#include "editor/frame_outline.h"
#include "editor/main_window.h"
#include "framed_card_fixture.h"
#include "system/program_folder.h"
#include "widgets/rich_text_box.h"
#include "widgets/scroll_box.h"
#include "widgets/selection_handles.h"
#include "qt_benchmark_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// One flat fill, so that painting the card adds little to the time of a move.
class Canvas : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(250, 230, 200));
    }
};

struct DragFixture {
    QWidget window;
    QWidget* box = nullptr;
    RichTextBox* text = nullptr;
    SelectionHandles* selection = nullptr;

    DragFixture()
    {
        window.resize(820, 580);
        box = new QWidget(&window);
        box->setGeometry(0, 0, 820, 580);
        auto* canvas = new Canvas(box);
        canvas->setGeometry(10, 10, 793, 559);
        text = new RichTextBox(box);
        text->setGeometry(200, 200, 300, 120);
        text->setPlainText(QStringLiteral("Happy birthday, dear friend!"));
        selection = new SelectionHandles(&window);
        selection->setContainer(box);
        window.show();
        QCoreApplication::processEvents();
        selection->select(text);
        QCoreApplication::processEvents();
    }

    // Goes to the QWindow, not to a widget, so that Qt picks the widget under the pointer as it
    // does for real input. That QWindow exists once the constructor has shown the window. A move
    // names no button as its cause; buttons tells which are held.
    void send(QEvent::Type type, QPoint windowPos, Qt::MouseButtons buttons)
    {
        const QPointF local(windowPos);
        const QPointF global(window.mapToGlobal(windowPos));
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &event);
    }
};

void drag(benchmark::State& state, const char* shapeName)
{
    DragFixture f;
    QWidget* shape = f.box->findChild<QWidget*>(QLatin1String(shapeName));
    const QPoint start = shape->mapTo(&f.window, QPoint(2, 2));
    f.send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 40;
        f.send(QEvent::MouseMove, start + QPoint(step, step / 2), Qt::LeftButton);
        QCoreApplication::processEvents(); // paints
    }
    f.send(QEvent::MouseMove, start + QPoint(50, 50), Qt::LeftButton);
    const SelectionRect moved = f.selection->frameRect();
    f.send(QEvent::MouseButtonRelease, start + QPoint(50, 50), Qt::NoButton);
    if (moved == SelectionRect::fromBounds(196, 196, 308, 128))
        state.SkipWithError("the pointer moves did not reach the handles");
}

void moveFrame(benchmark::State& state) { drag(state, "moveFrame"); }
void resizeByCorner(benchmark::State& state) { drag(state, "bottomRight"); }

void sendTo(QWidget& window, QEvent::Type type, QPoint windowPos, Qt::MouseButtons buttons)
{
    const QPointF local(windowPos);
    const QPointF global(window.mapToGlobal(windowPos));
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}

// Frame 1 of a 4000 x 3000 card with two photo-like frames and three texts,
// in the designer's window at the zoom that shows the whole card: pressed on
// its outline and dragged, each move timed until the window has repainted.
void dragFrameOnALargeCardAtFit(benchmark::State& state)
{
    const FramedCardFixture card(4000, 3000, true);
    QTemporaryDir programDir;
    setProgramFolder(programDir.path() + QLatin1Char('/'));
    MainWindow window(nullptr, false);
    window.show();
    QCoreApplication::processEvents();
    if (!window.openCardAt(card.folder)) {
        state.SkipWithError("the card did not open");
        return;
    }
    window.zoomToFit();
    QCoreApplication::processEvents();
    const auto* frame = window.findChild<FrameOutline*>(QStringLiteral("frameOutline1"));
    const QPoint start = frame->mapTo(&window, QPoint(1, frame->height() / 2));
    sendTo(window, QEvent::MouseButtonPress, start, Qt::LeftButton);
    QCoreApplication::processEvents();
    std::vector<double> moves;
    int step = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        step = (step + 1) % 60;
        timer.start();
        sendTo(window, QEvent::MouseMove, start + QPoint(step, step / 2), Qt::LeftButton);
        QCoreApplication::processEvents(); // paints
        moves.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const CardRect before = window.document().record().PicRect(1);
    sendTo(window, QEvent::MouseMove, start + QPoint(40, 20), Qt::LeftButton);
    sendTo(window, QEvent::MouseButtonRelease, start + QPoint(40, 20), Qt::NoButton);
    if (window.document().record().PicRect(1) == before)
        state.SkipWithError("the pointer moves did not move the frame");
    std::sort(moves.begin(), moves.end());
    state.counters["zoom_percent"] = window.zoom() * 100;
    state.counters["median_ms"] = moves[moves.size() / 2];
    state.counters["p95_ms"] = moves[std::min(moves.size() - 1, moves.size() * 95 / 100)];
    state.counters["goal_ms"] = 16;
}

} // namespace

BENCHMARK(moveFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(resizeByCorner)->Unit(benchmark::kMicrosecond);
BENCHMARK(dragFrameOnALargeCardAtFit)->Unit(benchmark::kMillisecond)->Iterations(300);

int main(int argc, char** argv)
{
    return runQtBenchmarks<QApplication>(argc, argv);
}
