// quillocard-render on 100 cards made from the shipped templates: one run that
// renders them all beside 100 runs of one card each, JPEG output. The time of
// each is per 100 cards; "cards_per_second" says the same as a rate.
//
//   build/bench/bench_batch
#include "qt_benchmark_main.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString kProgramDir = QStringLiteral(QC_PROGRAM_DIR);
constexpr int kCards = 100;

struct Cards {
    QTemporaryDir dir;
    QStringList folders;

    Cards()
    {
        const QString templates = kProgramDir + QStringLiteral("/Template/");
        const QStringList names = QDir(templates).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (int i = 0; i < kCards && !names.isEmpty(); ++i) {
            const QString source = templates + names.at(i % names.size()) + QLatin1Char('/');
            const QString folder = dir.filePath(QStringLiteral("card%1/").arg(i));
            QDir().mkpath(folder);
            for (const QString& file : QDir(source).entryList(QDir::Files))
                QFile::copy(source + file, folder + file);
            folders << folder;
        }
    }

    QString output(int i) const { return dir.filePath(QStringLiteral("card%1.jpg").arg(i)); }
};

bool run(const QStringList& arguments)
{
    QProcess process;
    process.start(kProgramDir + QStringLiteral("/quillocard-render"), arguments);
    return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void oneRunForAllCards(benchmark::State& state)
{
    const Cards cards;
    if (cards.folders.isEmpty())
        return state.SkipWithError("no templates built");
    QStringList arguments;
    for (int i = 0; i < cards.folders.size(); ++i)
        arguments << cards.folders.at(i) << cards.output(i);
    for (auto _ : state) {
        if (!run(arguments))
            state.SkipWithError("quillocard-render failed");
    }
    state.counters["cards_per_second"] = benchmark::Counter(double(kCards), benchmark::Counter::kIsIterationInvariantRate);
}

void oneRunPerCard(benchmark::State& state)
{
    const Cards cards;
    if (cards.folders.isEmpty())
        return state.SkipWithError("no templates built");
    for (auto _ : state) {
        for (int i = 0; i < cards.folders.size(); ++i) {
            if (!run({cards.folders.at(i), cards.output(i)}))
                state.SkipWithError("quillocard-render failed");
        }
    }
    state.counters["cards_per_second"] = benchmark::Counter(double(kCards), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

// Real time: the work is done in the child processes.
BENCHMARK(oneRunForAllCards)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);
BENCHMARK(oneRunPerCard)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    return runQtBenchmarks<QGuiApplication>(argc, argv);
}
