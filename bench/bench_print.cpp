// Printing an A4 card into a PDF (the page drawn by the card renderer at the
// PDF printer's resolution, as quillocard-render writes it) beside writing the
// same card as a JPEG, each in a process of its own. Reports the time of each
// and the peak resident memory of its process ("peak_MB"), and of a process
// that only starts ("baseline_MB"), so the pair can be compared above it.
// POSIX.
//
//   build/bench/bench_print
#include "card/card_folder.h"
#include "card/paper_catalogue.h"
#include "framed_card_fixture.h"
#include "qt_benchmark_main.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

const std::string kRenderer = QC_PROGRAM_DIR "/quillocard-render";

// A4 portrait on the paper list's own-size row: 210 x 297 mm, 793 x 1122 pixels.
struct A4Card : FramedCardFixture {
    A4Card()
        : FramedCardFixture(793, 1122, true)
    {
        PaperConfig paper = record.paperConfig();
        paper.setPaperIndex(PaperRows::OwnSize);
        paper.setPaperWidth(210);
        paper.setPaperLength(297);
        paper.setOrientation(0);
        paper.setUnitsIndex(0);
        record.setPaperConfig(paper);
        CardFolder::writeRecord(folder, record);
    }
};

// Runs the renderer with arguments; returns its peak resident memory in kB,
// or -1 when it failed.
long runRenderer(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv{const_cast<char*>(kRenderer.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Its help text goes nowhere.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, kRenderer.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void render(benchmark::State& state, const char* output)
{
    const A4Card card;
    const std::string folder = card.folder.toStdString();
    const std::string file = card.dir.filePath(QString::fromLatin1(output)).toStdString();
    long peakKb = 0;
    for (auto _ : state) {
        const long kb = runRenderer({folder, file});
        if (kb < 0)
            state.SkipWithError("quillocard-render failed");
        peakKb = std::max(peakKb, kb);
    }
    state.counters["peak_MB"] = peakKb / 1000.0;
    state.counters["baseline_MB"] = runRenderer({"--help"}) / 1000.0;
}

void jpeg(benchmark::State& state)
{
    render(state, "card.jpg");
}

void pdf(benchmark::State& state)
{
    render(state, "card.pdf");
}

} // namespace

// Real time: the work is done in the child processes.
BENCHMARK(jpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(pdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

int main(int argc, char** argv)
{
    return runQtBenchmarks<QGuiApplication>(argc, argv);
}
