// Opening the template gallery: every built template read with its
// thumbnail, laid out in the grid and painted once. The gallery must be up in
// under 300 ms.
#include "dialogs/template_gallery.h"
#include "qt_benchmark_main.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <benchmark/benchmark.h>

namespace {

const QString kTemplates = QStringLiteral(QC_PROGRAM_DIR "/Template/");

void BM_OpenGallery(benchmark::State& state)
{
    const int templates = int(QDir(kTemplates).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    if (templates == 0) {
        state.SkipWithError("no templates built");
        return;
    }
    for (auto _ : state) {
        TemplateGallery gallery;
        gallery.resize(560, 600);
        gallery.load(kTemplates, QString());
        gallery.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(gallery.grid->count());
    }
    state.counters["templates"] = templates;
}
BENCHMARK(BM_OpenGallery)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks<QApplication>(argc, argv);
}
