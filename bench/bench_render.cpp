// Rendering a card with its texts into a JPEG file, as quillocard-render does,
// at 793 x 559 and 6000 x 4000 pixels. Besides the time, each run reports the
// peak memory the render adds to the process (Linux: VmHWM after resetting it
// through /proc/self/clear_refs, less the resident size before), beside the
// bytes of one 32-bit image of the card plus its decoded frame pictures, and
// their ratio ("peak_ratio").
//
//   build/bench/bench_render
#include "card/card_document.h"
#include "formats/image_convert.h"
#include "framed_card_fixture.h"
#include "qt_benchmark_main.h"

#include <QFile>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// Starts a new peak of resident memory at the present size.
void resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

void renderToJpeg(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const FramedCardFixture card(width, height, true);
    const QString output = card.dir.filePath(QStringLiteral("card.jpg"));
    double peakKb = 0;
    for (auto _ : state) {
        resetPeak();
        const long before = statusKb("VmRSS:");
        {
            const QImage rendered = CardDocument::renderFolder(card.folder);
            if (!WriteJpeg(rendered, output, kFinestJpegQuality))
                state.SkipWithError("the card could not be written");
        }
        peakKb = std::max(peakKb, double(statusKb("VmHWM:") - before));
    }
    const double imageMb = double(width) * height * 4 / 1e6;
    const double picturesMb = double(card.framePictureBytes) / 1e6;
    state.counters["peak_MB"] = peakKb * 1024 / 1e6;
    state.counters["image_and_frames_MB"] = imageMb + picturesMb;
    state.counters["peak_ratio"] = peakKb * 1024 / 1e6 / (imageMb + picturesMb);
}

} // namespace

BENCHMARK(renderToJpeg)->Args({793, 559})->Args({6000, 4000})->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return runQtBenchmarks<QGuiApplication>(argc, argv);
}
