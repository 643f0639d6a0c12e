// Opening shipped template cards into the designer's main window, whole
// process against whole process: bench_open_child as built today against the
// same program built from 4241e25, the designer before its card became a
// CardDocument (`make bench-baseline` builds it into build/baseline; QC_BENCH_BASELINE
// names another). Both run offscreen on a program folder of the benchmark's,
// with the user's settings in it too:
// - one card opened (start, window, open, shown);
// - twenty opens in one window, two cards in turn, which the start-up does
//   not hide.
//
//   build/bench/bench_open
#include "side_by_side.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace SideBySide;

namespace {

// Copies a built template into folder; stops the benchmark when it is not there.
QString copyTemplate(const QString& name, const QString& folder)
{
    const QString source = QStringLiteral(QC_PROGRAM_DIR "/Template/") + name + QLatin1Char('/');
    if (!QFile::exists(source + QStringLiteral("Card.crd")))
        missingInput("the built template " + source.toStdString());
    QDir().mkpath(folder);
    for (const QString& file : QDir(source).entryList(QDir::Files))
        QFile::copy(source + file, folder + file);
    return folder;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray given = qgetenv("QC_BENCH_BASELINE");
    const std::string baseline = given.isEmpty() ? std::string(QC_BASELINE_CHILD) : given.toStdString();
    if (!QFileInfo(QString::fromStdString(baseline)).isExecutable())
        missingInput(baseline + " (make bench-baseline builds it)");
    const std::string today = programDir() + "bench_open_child";

    const QTemporaryDir program;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString folder = program.filePath(QString::fromLatin1(variable));
        QDir().mkpath(folder);
        qputenv(variable, folder.toLocal8Bit());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString myCard = program.filePath(QStringLiteral("MyCard/"));
    QDir().mkpath(program.filePath(QStringLiteral("Template")));
    const std::string balloons = copyTemplate(QStringLiteral("Birthday Balloons"), myCard + QStringLiteral("Balloons/")).toStdString();
    const std::string rings = copyTemplate(QStringLiteral("Wedding Rings"), myCard + QStringLiteral("Rings/")).toStdString();
    const std::string folder = program.path().toStdString();

    const auto oneCard = [&](const std::string& child) { return runProcess({child, folder, balloons}); };
    addPairs(
        "open/one_card", 9, [&] { return oneCard(today); }, [&] { return oneCard(baseline); },
        {{"a template card into the main window / 4241e25: time", "<= 1.2", Measure::Time},
         {"a template card into the main window / 4241e25: peak", "", Measure::Peak}});
    const auto twentyOpens = [&](const std::string& child) {
        Command command{child, folder};
        for (int i = 0; i < 20; ++i)
            command.push_back(i % 2 ? rings : balloons);
        return runProcess(command);
    };
    addPairs(
        "open/twenty_opens", 5, [&] { return twentyOpens(today); }, [&] { return twentyOpens(baseline); },
        {{"20 template cards into one main window / 4241e25: time", "<= 1.2", Measure::Time}});
    return runFigures(argc, argv);
}
