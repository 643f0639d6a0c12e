// Reading rich text with our reader against unrtf --text on the same files,
// whole process against whole process (this program started with --read-rtf
// FILE reads one file and ends): the benchmark document of 1 MB and 10 MB,
// 1 MB of text dense with formatting (a bold, italic, underlined or coloured
// group every few words, one paragraph a line) and 8000 runs of one paragraph.
// And quillocard-render of a card (a built template) whose first text is the
// dense 1 MB against unrtf --text of that file: what a user waits for to see
// such a card. And, in this process, writing the 10 MB document against reading it. unrtf
// runs in a folder of its own, where it leaves the pictures it finds
// (pict*.png); that folder goes at the end.
//
//   build/bench/bench_rtf
#include "formats/rtf_reader.h"
#include "formats/rtf_writer.h"
#include "side_by_side.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstring>
#include <stdexcept>
#include <tuple>

using namespace SideBySide;

namespace {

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

std::string writeRtf(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString fileName = dir.filePath(name);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0)
        missingInput("a writable temporary folder for " + fileName.toStdString());
    return fileName.toStdString();
}

// A copy of the first built template with a text in its first slot, in
// folder, that text replaced by rtf.
std::string cardHolding(const QTemporaryDir& dir, const QString& rtfFile)
{
    const QString templates = QStringLiteral(QC_PROGRAM_DIR "/Template/");
    const QStringList names = QDir(templates).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        const QString source = templates + name + QLatin1Char('/');
        if (!QFile::exists(source + QStringLiteral("0.rtf")))
            continue;
        const QString folder = dir.filePath(QStringLiteral("card/"));
        QDir().mkpath(folder);
        for (const QString& file : QDir(source).entryList(QDir::Files))
            QFile::copy(source + file, folder + file);
        QFile::remove(folder + QStringLiteral("0.rtf"));
        if (!QFile::copy(rtfFile, folder + QStringLiteral("0.rtf")))
            missingInput("a writable temporary folder for " + folder.toStdString());
        return folder.toStdString();
    }
    missingInput("a built template with a text in its first slot in " + templates.toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--read-rtf") == 0) {
        QTextDocument document;
        RtfReader::readFile(QString::fromLocal8Bit(argv[2]), &document);
        return document.characterCount() > 1 ? 0 : 1;
    }
    const std::string unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf")).toStdString();
    if (unrtf.empty())
        missingInput("unrtf on the PATH (package unrtf)");
    const QTemporaryDir files;
    const QTemporaryDir unrtfFolder;
    const std::string self = programDir() + "bench_rtf";
    const std::string oneMb = writeRtf(files, QStringLiteral("bench_1mb.rtf"), makeRtf(1 << 20));
    const std::string tenMb = writeRtf(files, QStringLiteral("bench_10mb.rtf"), makeRtf(10 << 20));
    const std::string dense = writeRtf(files, QStringLiteral("dense_1mb.rtf"), makeDenseRtf(1 << 20));
    const std::string runs = writeRtf(files, QStringLiteral("runs_8000.rtf"), makeRunsRtf());
    // Goals: at least 5 times as fast as unrtf on the benchmark document, and
    // no slower on 1 MB dense with formatting. The 8000 runs (100 KB) show
    // that one long paragraph reads in linear time; the start-up of a Qt
    // program is most of it, so it has no goal against unrtf.
    for (const auto& [label, file, pairs, goal] :
         {std::tuple{"1 MB", oneMb, 7, "<= 0.2"}, std::tuple{"10 MB", tenMb, 3, "<= 0.2"},
          std::tuple{"dense formatting 1 MB", dense, 7, "<= 1"}, std::tuple{"8000 runs of a paragraph", runs, 7, ""}}) {
        const std::string name = std::string("RTF read / unrtf --text, ") + label + ": time";
        addPairs(
            std::string("read_vs_unrtf/") + label, pairs, [=] { return runProcess({self, "--read-rtf", file}); },
            [=, folder = unrtfFolder.path().toStdString()] { return runProcess({unrtf, "--text", file}, folder); },
            {{name, goal, Measure::Time}});
    }
    // At least twice as fast as unrtf: the card drawn with its text.
    const std::string renderer = QC_PROGRAM_DIR "/quillocard-render";
    const std::string denseCard = cardHolding(files, QString::fromStdString(dense));
    const std::string picture = files.filePath(QStringLiteral("card.jpg")).toStdString();
    addPairs(
        "render_vs_unrtf/dense_1mb", 7, [=] { return runProcess({renderer, denseCard, picture}); },
        [=, folder = unrtfFolder.path().toStdString()] { return runProcess({unrtf, "--text", dense}, folder); },
        {{"card with dense 1 MB rendered / unrtf --text: time", "<= 0.5", Measure::Time}});
    QTextDocument document;
    RtfReader::readFile(QString::fromStdString(tenMb), &document);
    addPairs(
        "write_vs_read/10mb", 3, [&] {
            return runHere([&] {
                const QByteArray rtf = RtfWriter::write(document);
                if (rtf.isEmpty())
                    throw std::runtime_error("RtfWriter wrote nothing");
            });
        },
        [&] {
            return runHere([&] {
                QTextDocument read;
                RtfReader::readFile(QString::fromStdString(tenMb), &read);
            });
        },
        {{"RTF write / read, 10 MB, in this process: time", "", Measure::Time}});
    return runFigures(argc, argv);
}
