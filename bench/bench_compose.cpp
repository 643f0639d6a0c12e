// Composing the card picture beside only decoding its three bitmaps with the
// same decoder and holding them, as a composition must: the difference is what
// scaling, transparency and drawing cost. The frames are stretched.
#include "card/card_folder.h"
#include "card/card_renderer.h"
#include "framed_card_fixture.h"
#include "qt_benchmark_main.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

void composeCard(benchmark::State& state)
{
    const FramedCardFixture fixture(int(state.range(0)), int(state.range(1)), false);
    for (auto _ : state) {
        const QImage card = CardRenderer::compose(fixture.record, fixture.folder);
        benchmark::DoNotOptimize(card.constBits());
    }
}

void decodeOnly(benchmark::State& state)
{
    const FramedCardFixture fixture(int(state.range(0)), int(state.range(1)), false);
    for (auto _ : state) {
        // All three held at once, as a composition holds them.
        QImage images[3];
        int i = 0;
        for (const QString& name : {QStringLiteral("pic1.bmp"), QStringLiteral("pic2.bmp"), CardFolder::kBackgroundFile}) {
            images[i] = CardFolder::loadBitmap(fixture.folder + name);
            benchmark::DoNotOptimize(images[i++].constBits());
        }
    }
}

}

BENCHMARK(composeCard)->Args({793, 559})->Args({4000, 3000})->Unit(benchmark::kMillisecond);
BENCHMARK(decodeOnly)->Args({793, 559})->Args({4000, 3000})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runQtBenchmarks<QGuiApplication>(argc, argv);
}
