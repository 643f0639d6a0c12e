// quillocard-render on cards made from the built templates, JPEG output,
// whole process against whole process:
// - 400 cards with --jobs 2 against --jobs 1, both run on the same two cores;
// - one run that renders 50 cards against 50 runs of one card each;
// - 50 bare starts of the renderer (--help) against those 50 runs: how much
//   of a run of one card is starting the program.
//
//   build/bench/bench_batch
#include "side_by_side.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace SideBySide;

namespace {

const std::string kProgramDir = QC_PROGRAM_DIR;
const std::string kRenderer = kProgramDir + "/quillocard-render";

struct Cards {
    QTemporaryDir dir;
    std::vector<std::string> folders;

    explicit Cards(int count)
    {
        const QString templates = QString::fromStdString(kProgramDir) + QStringLiteral("/Template/");
        const QStringList names = QDir(templates).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        if (names.isEmpty())
            missingInput("the built templates in " + templates.toStdString());
        for (int i = 0; i < count; ++i) {
            const QString source = templates + names.at(i % names.size()) + QLatin1Char('/');
            const QString folder = dir.filePath(QStringLiteral("card%1/").arg(i));
            QDir().mkpath(folder);
            for (const QString& file : QDir(source).entryList(QDir::Files))
                QFile::copy(source + file, folder + file);
            folders.push_back(folder.toStdString());
        }
    }

    std::string output(size_t i) const { return dir.filePath(QStringLiteral("card%1.jpg").arg(i)).toStdString(); }

    Command all(size_t count, const std::string& jobs) const
    {
        Command command{kRenderer};
        for (size_t i = 0; i < count; ++i) {
            command.push_back(folders.at(i));
            command.push_back(output(i));
        }
        command.push_back("--jobs");
        command.push_back(jobs);
        return command;
    }

    std::vector<Command> oneEach(size_t count) const
    {
        std::vector<Command> commands;
        for (size_t i = 0; i < count; ++i)
            commands.push_back({kRenderer, folders.at(i), output(i)});
        return commands;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const Cards cards(400);
    // Both on the same two cores, the least busy ones of the machine at the
    // time, so that other work on a busy machine takes no core from either.
    addPairs(
        "jobs/400_cards_on_2_cores", 5, onCores(2, [&] { return runProcess(cards.all(400, "2")); }),
        onCores(2, [&] { return runProcess(cards.all(400, "1")); }),
        {{"400 template cards on 2 cores, --jobs 2 / --jobs 1: time", "<= 0.6", Measure::Time}});
    addPairs(
        "one_run_vs_runs/50_cards", 3, [&] { return runProcess(cards.all(50, "1")); },
        [&] { return runProcesses(cards.oneEach(50)); },
        {{"50 cards: one run / 50 runs of one card: time", "", Measure::Time}});
    const std::vector<Command> bareStarts(50, Command{kRenderer, "--help"});
    addPairs(
        "bare_starts_vs_runs/50", 3, [&] { return runProcesses(bareStarts); },
        [&] { return runProcesses(cards.oneEach(50)); },
        {{"50 bare starts / 50 runs of one card: time", "", Measure::Time}});
    return runFigures(argc, argv);
}
