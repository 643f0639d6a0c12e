// A card whose first text box holds a long text (50 MB of rich text;
// QC_BENCH_TEXT_MB sets another size) in the designer's main window,
// offscreen, in this process:
// - open: Open to the card on the screen, its boxes painted;
// - longest wait: the longest the window takes over one turn of its event
//   loop in the two seconds after the card opened (what a user feels while
//   the box lays out the rest of its text in the background);
// - typing: a letter typed into the long text, to the box painted again.
//
//   build/bench/bench_big_text
//   /usr/bin/time build/bench/bench_big_text --benchmark_filter=open
#include "editor/main_window.h"
#include "system/program_folder.h"
#include "widgets/rich_text_box.h"
#include "qt_benchmark_main.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// Paragraphs of a long letter, a few formatted runs each (well within the
// reader's limits of paragraphs and runs), to size bytes.
QByteArray longRtf(qsizetype size)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 Sans Serif;}"
                     "{\\f1\\fnil\\fcharset0 DejaVu Serif;}}{\\colortbl ;\\red224\\green69\\blue107;}\n";
    rtf.reserve(size + 2048);
    const QByteArray sentence = "Dear friend, this is a long letter that runs on and on, long enough to wrap in the box. ";
    for (int n = 0; rtf.size() < size; ++n) {
        rtf += "\\pard\\qc\\f1\\fs28 Paragraph " + QByteArray::number(n) + ": {\\b bold words}, {\\cf1 a red line}. ";
        for (int i = 0; i < 10; ++i)
            rtf += sentence;
        rtf += "\\par\n";
    }
    return rtf + "}\n";
}

struct BigTextCard {
    QTemporaryDir program;
    QString folder;

    BigTextCard()
    {
        const QString source = QStringLiteral(QC_PROGRAM_DIR "/Template/Birthday Balloons/");
        if (!QFile::exists(source + QStringLiteral("0.rtf")))
            qFatal("bench_big_text needs the built template %s", qPrintable(source));
        QDir().mkpath(program.filePath(QStringLiteral("Template")));
        folder = program.filePath(QStringLiteral("MyCard/Long/"));
        QDir().mkpath(folder);
        for (const QString& file : QDir(source).entryList(QDir::Files))
            QFile::copy(source + file, folder + file);
        const int megabytes = qEnvironmentVariableIsSet("QC_BENCH_TEXT_MB") ? qEnvironmentVariableIntValue("QC_BENCH_TEXT_MB") : 50;
        QFile rtf(folder + QStringLiteral("0.rtf"));
        if (!rtf.open(QIODevice::WriteOnly | QIODevice::Truncate) || rtf.write(longRtf(qsizetype(megabytes) << 20)) < 0)
            qFatal("bench_big_text cannot write %s", qPrintable(rtf.fileName()));
        setProgramFolder(program.path() + QLatin1Char('/'));
    }
};

BigTextCard& card()
{
    static BigTextCard c;
    return c;
}

RichTextBox* firstBox(MainWindow& window)
{
    return window.findChild<RichTextBox*>(QStringLiteral("textBox0"));
}

void open(benchmark::State& state)
{
    const QString folder = card().folder;
    for (auto _ : state) {
        MainWindow window(nullptr, false);
        window.show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        if (!window.openCardAt(folder) || !firstBox(window))
            state.SkipWithError("the card did not open");
        QApplication::processEvents();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(open)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void longestWait(benchmark::State& state)
{
    const QString folder = card().folder;
    for (auto _ : state) {
        MainWindow window(nullptr, false);
        window.show();
        window.openCardAt(folder);
        QElapsedTimer since;
        since.start();
        qint64 longest = 0;
        while (since.elapsed() < 2000) {
            QElapsedTimer turn;
            turn.start();
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            longest = std::max(longest, turn.nsecsElapsed());
        }
        state.SetIterationTime(longest / 1e9);
    }
}
BENCHMARK(longestWait)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void typing(benchmark::State& state)
{
    const QString folder = card().folder;
    MainWindow window(nullptr, false);
    window.show();
    window.openCardAt(folder);
    QApplication::processEvents();
    RichTextBox* box = firstBox(window);
    box->setFocus();
    QApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(box, Qt::Key_A);
        QApplication::processEvents();
    }
}
BENCHMARK(typing)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks<QApplication>(argc, argv);
}
