// Composing the card picture beside only decoding its three bitmaps with the
// same decoder and holding them, as a composition must: the difference is what
// scaling, transparency and drawing cost. The frames are stretched.
#include "card/card_folder.h"
#include "card/card_renderer.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct CardFixture {
    QTemporaryDir dir;
    QString folder;
    CardRecord record = CardRecord::newCard();

    CardFixture(int width, int height)
    {
        folder = dir.path() + QLatin1Char('/');
        QImage background(width, height, QImage::Format_RGB32);
        QPainter painter(&background);
        painter.fillRect(background.rect(), QColor(250, 230, 200));
        painter.fillRect(QRect(width / 10, height / 10, width * 4 / 10, height * 6 / 10), QColor(255, 0, 255));
        painter.fillRect(QRect(width * 6 / 10, height / 10, width * 3 / 10, height * 6 / 10), QColor(255, 0, 255));
        painter.end();
        background.save(folder + QStringLiteral("template.bmp"), "BMP");
        for (const char* name : {"pic1.bmp", "pic2.bmp"}) {
            QImage picture(width / 2, height / 2, QImage::Format_RGB32);
            picture.fill(QColor(40, 120, 200));
            picture.save(folder + QLatin1String(name), "BMP");
        }

        PaperConfig paper = record.paperConfig();
        paper.setCardWidth(width);
        paper.setCardHeight(height);
        record.setPaperConfig(paper);
        record.setBackgroundFile(QStringLiteral("template.bmp"));
        record.setTransparentColor(0x00FF00FF);
        record.setPicUsed(1, true);
        record.setPicRect(1, CardRect{width / 10, height / 10, width / 2, height * 7 / 10});
        record.setPicFile(1, QStringLiteral("pic1.bmp"));
        record.setPicUsed(2, true);
        record.setPicRect(2, CardRect{width * 6 / 10, height / 10, width * 9 / 10, height * 7 / 10});
        record.setPicFile(2, QStringLiteral("pic2.bmp"));
    }
};

void composeCard(benchmark::State& state)
{
    CardFixture fixture(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        const QImage card = CardRenderer::compose(fixture.record, fixture.folder);
        benchmark::DoNotOptimize(card.constBits());
    }
}

void decodeOnly(benchmark::State& state)
{
    CardFixture fixture(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        // All three held at once, as a composition holds them.
        QImage images[3];
        int i = 0;
        for (const char* name : {"pic1.bmp", "pic2.bmp", "template.bmp"}) {
            images[i] = CardFolder::loadBitmap(fixture.folder + QLatin1String(name));
            benchmark::DoNotOptimize(images[i++].constBits());
        }
    }
}

}

BENCHMARK(composeCard)->Args({793, 559})->Args({4000, 3000})->Unit(benchmark::kMillisecond);
BENCHMARK(decodeOnly)->Args({793, 559})->Args({4000, 3000})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
