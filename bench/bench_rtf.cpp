// Reading and writing rich text of 1 MB and 10 MB, beside unrtf converting the
// same files to text. At the end the ratio unrtf time / our read time is printed.
//
// BM_ProcessAgainstUnrtf compares whole processes: this program started with
// --read-rtf FILE (start, read the file into a document, exit) against
// `unrtf --text FILE`, run in pairs one after the other; it reports the median
// of each and unrtf's median over ours, for the document above and for 1 MB of
// text dense with formatting (a bold, italic, underlined or coloured group
// every few words, one paragraph a line), and for 8000 runs of one paragraph.
#include "formats/rtf_reader.h"
#include "formats/rtf_writer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

QTemporaryDir* tempDir()
{
    static QTemporaryDir dir;
    return &dir;
}

// A document as word processors write them: a font and colour table, paragraphs
// with alignment and spacing, formatted runs, code-page bytes, Unicode escapes,
// bookmarks and now and then a small picture.
QByteArray makeRtf(qsizetype size)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
                     "{\\f1\\fswiss\\fcharset0 Arial;}{\\f2\\fmodern\\fcharset0 Courier New;}{\\f3\\fswiss\\fcharset204 Arial Cyr;}}\n"
                     "{\\colortbl;\\red0\\green0\\blue0;\\red192\\green0\\blue0;\\red0\\green112\\blue192;\\red255\\green255\\blue0;}\n"
                     "{\\stylesheet{\\s0 Normal;}{\\s1\\b\\fs32 heading 1;}}{\\info{\\title Benchmark}}\n";
    rtf.reserve(size + 4096);
    QByteArray picture = "{\\pict\\pngblip\\picw64\\pich64 ";
    for (int i = 0; i < 2048; ++i)
        picture += "89504e470d0a1a0a"[i % 16];
    picture += "}";
    for (int n = 0; rtf.size() < size; ++n) {
        rtf += "\\pard\\plain\\qc\\sb240\\sa120{\\f1\\fs32\\b\\cf3 Chapter " + QByteArray::number(n) + "}\\par\n";
        rtf += "\\pard\\plain\\qj\\li360\\fi-180\\sl276\\slmult1\\f0\\fs24 Dear friend, this is paragraph " + QByteArray::number(n)
            + " with {\\i italic words}, {\\b bold ones}, {\\ul underlined}, {\\cf2 red text} and {\\highlight4 a marker}. "
              "Caf\\'e9 cr\\'e8me br\\'fbl\\'e9e costs \\u8364? 5 \\endash{} {\\f3 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2} "
              "and \\u26085?\\u26412? {\\*\\bkmkstart b" + QByteArray::number(n) + "}{\\*\\bkmkend b" + QByteArray::number(n) + "}"
              "{\\f2\\fs20 code()}\\tab more text follows here to make the line long enough to wrap.\\line Second line.\\par\n";
        if (n % 50 == 49)
            rtf += "\\pard " + picture + "\\par\n";
    }
    rtf += "}\n";
    return rtf;
}

// Text dense with formatting: groups of bold, italic, underline and colour
// every few words, one paragraph a line.
QByteArray makeDenseRtf(qsizetype size)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                     "{\\colortbl;\\red200\\green0\\blue0;\\red0\\green0\\blue200;}\n";
    static const char* const words[] = { "the", "happy", "birthday", "dear", "friend", "with", "love", "from", "all",
                                         "of", "us", "card", "and", "many", "returns", "today" };
    static const char* const groups[] = { "{\\b ", "{\\i ", "{\\ul ", "{\\cf1 ", "{\\cf2\\b " };
    rtf.reserve(size + 256);
    for (int line = 0; rtf.size() < size; ++line) {
        for (int k = 0; k < 12; ++k) {
            const int w = (line * 7 + k * 3) % 16;
            if (k % 2 == 0)
                rtf += QByteArray(groups[(line + k) % 5]) + words[w] + ' ' + words[(w + 5) % 16] + "} ";
            else
                rtf += QByteArray(words[w]) + ' ';
        }
        rtf += "\\par\n";
    }
    rtf += "}\n";
    return rtf;
}

// One paragraph of 8000 pairs of runs, {\b x}{\i y}.
QByteArray makeRunsRtf()
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < 8000; ++i)
        rtf += "{\\b x}{\\i y}";
    return rtf + "}";
}

QString fileOf(const QString& name, const QByteArray& content)
{
    const QString fileName = tempDir()->filePath(name);
    if (!QFile::exists(fileName)) {
        QFile file(fileName);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }
    return fileName;
}

QString rtfFile(qsizetype megabytes)
{
    const QString name = tempDir()->filePath(QStringLiteral("bench_%1mb.rtf").arg(megabytes));
    if (!QFile::exists(name)) {
        QFile file(name);
        if (file.open(QIODevice::WriteOnly))
            file.write(makeRtf(megabytes * 1024 * 1024));
    }
    return name;
}

void BM_RtfRead(benchmark::State& state)
{
    const QString file = rtfFile(state.range(0));
    for (auto _ : state) {
        QTextDocument document;
        RtfReader::readFile(file, &document);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * QFile(file).size());
}

void BM_RtfWrite(benchmark::State& state)
{
    QTextDocument document;
    RtfReader::readFile(rtfFile(state.range(0)), &document);
    qsizetype written = 0;
    for (auto _ : state) {
        const QByteArray rtf = RtfWriter::write(document);
        written = rtf.size();
        benchmark::DoNotOptimize(rtf.constData());
    }
    state.SetBytesProcessed(state.iterations() * written);
}

void BM_Unrtf(benchmark::State& state)
{
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty()) {
        state.SkipWithError("unrtf is not installed");
        return;
    }
    const QString file = rtfFile(state.range(0));
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(unrtf, { QStringLiteral("--text"), file });
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError("unrtf failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * QFile(file).size());
}

// One format run after another in one paragraph: linear, not quadratic.
void BM_RtfReadRunsOfOneParagraph(benchmark::State& state)
{
    const QByteArray rtf = makeRunsRtf();
    for (auto _ : state) {
        QTextDocument document;
        RtfReader::read(rtf, &document);
        benchmark::DoNotOptimize(document.characterCount());
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One run of a program to its end: wall-clock and processor (user + system)
// milliseconds; negative when it failed.
struct ProcessTimes {
    double wallMs = -1;
    double cpuMs = -1;
};

ProcessTimes runProcess(const QString& program, const QStringList& arguments)
{
    std::vector<QByteArray> args { QFile::encodeName(program) };
    for (const QString& a : arguments)
        args.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ProcessTimes times;
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started)
        return times;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return times;
    times.wallMs = timer.nsecsElapsed() / 1e6;
    times.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return times;
}

// Whole process against whole process, in pairs: this program reading the file
// (--read-rtf) and unrtf converting it to text. Wall-clock times on a busy
// machine wait for the processor; the processor times do not.
void BM_ProcessAgainstUnrtf(benchmark::State& state)
{
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty()) {
        state.SkipWithError("unrtf is not installed");
        return;
    }
    QString file;
    switch (state.range(0)) {
    case 0: file = rtfFile(1); break;
    case 1: file = fileOf(QStringLiteral("dense_1mb.rtf"), makeDenseRtf(1024 * 1024)); break;
    default: file = fileOf(QStringLiteral("runs_8000.rtf"), makeRunsRtf()); break;
    }
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> oursWall, unrtfWall, oursCpu, unrtfCpu;
    for (auto _ : state) {
        const ProcessTimes ours = runProcess(self, { QStringLiteral("--read-rtf"), file });
        const ProcessTimes theirs = runProcess(unrtf, { QStringLiteral("--text"), file });
        if (ours.wallMs < 0 || theirs.wallMs < 0) {
            state.SkipWithError("a process failed");
            return;
        }
        oursWall.push_back(ours.wallMs);
        unrtfWall.push_back(theirs.wallMs);
        oursCpu.push_back(ours.cpuMs);
        unrtfCpu.push_back(theirs.cpuMs);
    }
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
    state.counters["ours_ms"] = median(oursWall);
    state.counters["unrtf_ms"] = median(unrtfWall);
    state.counters["unrtf_over_ours"] = ratio(median(unrtfWall), median(oursWall));
    state.counters["ours_cpu_ms"] = median(oursCpu);
    state.counters["unrtf_cpu_ms"] = median(unrtfCpu);
    state.counters["unrtf_over_ours_cpu"] = ratio(median(unrtfCpu), median(oursCpu));
    state.SetLabel(state.range(0) == 0 ? "benchmark document 1 MB" : state.range(0) == 1 ? "dense formatting 1 MB" : "8000 runs");
}

BENCHMARK(BM_RtfRead)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RtfReadRunsOfOneParagraph)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProcessAgainstUnrtf)->DenseRange(0, 2)->Iterations(11)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RtfWrite)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Unrtf)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// Console output as usual, plus the ratio of unrtf's time to our read time per size.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    void printRatios() const
    {
        for (const char* size : { "1", "10" }) {
            const auto read = m_times.find(std::string("BM_RtfRead/") + size + "/real_time");
            const auto unrtf = m_times.find(std::string("BM_Unrtf/") + size + "/real_time");
            if (read != m_times.end() && unrtf != m_times.end() && read->second > 0)
                std::printf("%s MB: unrtf --text takes %.2f times as long as RtfReader::readFile\n", size,
                    unrtf->second / read->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--read-rtf") {
        // One whole process reading one file, as BM_ProcessAgainstUnrtf runs it.
        QTextDocument document;
        try {
            RtfReader::readFile(QString::fromLocal8Bit(argv[2]), &document);
        } catch (...) {
            return 1;
        }
        return document.isEmpty() ? 1 : 0;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
