// Rendering a card with its texts into a JPEG file, as quillocard-render does,
// at 793 x 559 and 6000 x 4000 pixels. Besides the time, each run reports the
// peak memory the render adds to the process (Linux: VmHWM after resetting it
// through /proc/self/clear_refs, less the resident size before), beside the
// bytes of one 32-bit image of the card plus its decoded frame pictures, and
// their ratio ("peak_ratio").
//
//   build/bench/bench_render
#include "card/card_content.h"
#include "card/card_folder.h"
#include "formats/bmp_writer.h"
#include "formats/image_convert.h"
#include "formats/rtf_writer.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// A card of the given size: a background with two windows in the transparent
// colour, two frame pictures of a quarter of the card each, three texts.
struct LargeCard {
    QTemporaryDir dir;
    QString folder;
    qint64 framePictureBytes = 0;

    LargeCard(int width, int height)
    {
        folder = dir.path() + QLatin1Char('/');
        QImage background(width, height, QImage::Format_RGB32);
        {
            QPainter painter(&background);
            painter.fillRect(background.rect(), QColor(250, 230, 200));
            painter.fillRect(QRect(width / 10, height / 10, width * 4 / 10, height * 6 / 10), QColor(255, 0, 255));
            painter.fillRect(QRect(width * 6 / 10, height / 10, width * 3 / 10, height * 6 / 10), QColor(255, 0, 255));
        }
        WriteBmp24(background, CardFolder::backgroundFile(folder));
        for (const char* name : {"pic1.bmp", "pic2.bmp"}) {
            QImage picture(width / 2, height / 2, QImage::Format_RGB32);
            picture.fill(QColor(40, 120, 200));
            WriteBmp24(picture, folder + QLatin1String(name));
            framePictureBytes += picture.sizeInBytes();
        }
        CardRecord record = CardRecord::newCard();
        PaperConfig paper = record.paperConfig();
        paper.setCardWidth(width);
        paper.setCardHeight(height);
        record.setPaperConfig(paper);
        record.setBackgroundFile(CardFolder::kBackgroundFile);
        record.setTransparentColor(0x00FF00FF);
        record.setPicUsed(1, true);
        record.setPicRect(1, CardRect{width / 10, height / 10, width / 2, height * 7 / 10});
        record.setPicFile(1, QStringLiteral("pic1.bmp"));
        record.setPicUsed(2, true);
        record.setPicRect(2, CardRect{width * 6 / 10, height / 10, width * 9 / 10, height * 7 / 10});
        record.setPicFile(2, QStringLiteral("pic2.bmp"));
        for (int slot = 0; slot < 3; ++slot) {
            QTextDocument text;
            QTextCharFormat format;
            format.setFontPointSize(18 + slot * 6);
            QTextCursor(&text).insertText(QStringLiteral("Happy birthday, dear friend! Many happy returns."), format);
            RtfWriter::writeFile(folder + CardFolder::rtfFileName(slot), text);
            record.setTextSlotUsed(slot, true);
            const int top = height * 7 / 10 + slot * height / 12;
            record.setTextSlotRect(slot, CardRect{width / 10, top, width * 9 / 10, top + height / 12});
            record.setTextSlotRtfFile(slot, CardFolder::rtfFileName(slot));
        }
        CardFolder::writeRecord(folder, record);
    }
};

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
    const LargeCard card(width, height);
    const QString output = card.dir.filePath(QStringLiteral("card.jpg"));
    double peakKb = 0;
    for (auto _ : state) {
        resetPeak();
        const long before = statusKb("VmRSS:");
        {
            const QImage rendered = CardContent::load(card.folder).render();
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
