// Opening the new-card dialog on the built templates: every template read
// with its thumbnail, laid out in the gallery with the first one's preview,
// and painted once. It must be up in under 300 ms.
#include "dialogs/new_card_dialog.h"
#include "dialogs/template_gallery.h"
#include "qt_benchmark_main.h"
#include "system/program_folder.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_OpenNewCardDialog(benchmark::State& state)
{
    const QString program = QStringLiteral(QC_PROGRAM_DIR);
    const int templates = int(QDir(program + QStringLiteral("/Template")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    if (templates == 0) {
        state.SkipWithError("no templates built");
        return;
    }
    // The user's own templates (none) in a folder of the benchmark's.
    QTemporaryDir userData;
    qputenv("XDG_DATA_HOME", userData.path().toLocal8Bit());
    setProgramFolder(program);
    const QString workingFolder = QDir::currentPath();
    for (auto _ : state) {
        NewCardDialog dialog;
        dialog.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog.findChild<TemplateGallery*>()->shownNames().size());
    }
    QDir::setCurrent(workingFolder);
    state.counters["templates"] = templates;
}
BENCHMARK(BM_OpenNewCardDialog)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks<QApplication>(argc, argv);
}
