// One pointer move of a drag with the selection handles, from the window's mouse
// event to the repainted card: moving the frame, and resizing it by a corner
// handle. The card is a plain 793 x 559 canvas under a text box.
#include "widgets/selection_handles.h"
#include "widgets/rich_text_box.h"
#include "qt_benchmark_main.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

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
    SelectionHandles* mover = nullptr;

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
        mover = new SelectionHandles(&window);
        mover->setContainer(box);
        window.show();
        QCoreApplication::processEvents();
        mover->select(text);
        QCoreApplication::processEvents();
    }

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
    const SelectionRect moved = f.mover->frameRect();
    f.send(QEvent::MouseButtonRelease, start + QPoint(50, 50), Qt::NoButton);
    if (moved == SelectionRect::fromBounds(196, 196, 308, 128))
        state.SkipWithError("the pointer moves did not reach the handles");
}

void moveFrame(benchmark::State& state) { drag(state, "moveFrame"); }
void resizeByCorner(benchmark::State& state) { drag(state, "bottomRight"); }

} // namespace

BENCHMARK(moveFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(resizeByCorner)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return runQtBenchmarks<QApplication>(argc, argv);
}
