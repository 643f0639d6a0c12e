// Reading and drawing a clip-art metafile into a 1000 × 1000 bitmap, beside Qt
// decoding a PNG of the same size. Clip art comes from the shared corpora when
// present (a butterfly WMF and a cartoon EMF), else from the test fixtures.

#include "formats/metafile_player.h"
#include "qt_benchmark_main.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

QByteArray readFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray clipArt(const char* corpusFile, const char* fixture)
{
    const QByteArray fromCorpus = readFile(QStringLiteral(QC_SOURCE_DIR "/../shared/corpora/") + corpusFile);
    return fromCorpus.isEmpty() ? readFile(QStringLiteral(QC_SOURCE_DIR "/tests/fixtures/metafile/") + fixture)
                                : fromCorpus;
}

const QSize kSize(1000, 1000);

void drawMetafile(benchmark::State& state, const QByteArray& data)
{
    if (data.isEmpty()) {
        state.SkipWithError("no clip art");
        return;
    }
    for (auto _ : state) {
        const MetafilePlayer player(data);
        QImage image(kSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        player.draw(painter, QRectF(QPointF(0, 0), QSizeF(kSize)));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_WmfClipArt(benchmark::State& state)
{
    drawMetafile(state, clipArt("wmf/libwmf/anim0002.wmf", "shapes.wmf"));
}

void BM_EmfClipArt(benchmark::State& state)
{
    drawMetafile(state, clipArt("emf/libemf2svg/emf/test-179.emf", "shapes.emf"));
}

// The PNG is the WMF clip art itself, drawn at 1000 × 1000 and encoded once.
void BM_PngDecode(benchmark::State& state)
{
    const MetafilePlayer player(clipArt("wmf/libwmf/anim0002.wmf", "shapes.wmf"));
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    player.draw(painter, QRectF(QPointF(0, 0), QSizeF(kSize)));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    for (auto _ : state) {
        QImage decoded = QImage::fromData(png, "PNG");
        benchmark::DoNotOptimize(decoded.constBits());
    }
    state.counters["png_bytes"] = double(png.size());
}

BENCHMARK(BM_WmfClipArt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmfClipArt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngDecode)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks<QGuiApplication>(argc, argv);
}
