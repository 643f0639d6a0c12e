// Reading and writing rich text of 1 MB and 10 MB, beside unrtf converting the
// same files to text. At the end the ratio unrtf time / our read time is printed.
#include "formats/rtf_reader.h"
#include "formats/rtf_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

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

BENCHMARK(BM_RtfRead)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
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
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
