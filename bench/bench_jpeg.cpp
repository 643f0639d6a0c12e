// The JPEG export against the way round it: the BMP export followed by
// libjpeg-turbo's cjpeg (-quality 100 -sample 1x1: the same all-ones tables
// and 1 x 1 sampling). Each side is whole processes (quillocard-render, then
// cjpeg), on a card-sized and a 24-megapixel card with photo-like pictures:
// time, CPU time and peak memory.
//
//   build/bench/bench_jpeg
#include "framed_card_fixture.h"
#include "side_by_side.h"

#include <QGuiApplication>
#include <QStandardPaths>

using namespace SideBySide;

namespace {

const std::string kRenderer = QC_PROGRAM_DIR "/quillocard-render";

void compare(const char* name, const FramedCardFixture& card, const std::string& cjpeg, int pairs)
{
    const std::string folder = card.folder.toStdString();
    const std::string out = card.dir.path().toStdString() + "/";
    const std::string label = std::string("JPEG export / BMP export + cjpeg, ") + name;
    addPairs(
        std::string("jpeg_vs_bmp_cjpeg/") + name, pairs, [=] { return runProcess({kRenderer, folder, out + "ours.jpg"}); },
        [=] {
            return runProcesses({{kRenderer, folder, out + "card.bmp"},
                                 {cjpeg, "-quality", "100", "-sample", "1x1", "-outfile", out + "cjpeg.jpg", out + "card.bmp"}});
        },
        {{label + ": time", "<= 1", Measure::Time},
         {label + ": CPU", "<= 1", Measure::Cpu},
         {label + ": peak", "", Measure::Peak}});
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string cjpeg = QStandardPaths::findExecutable(QStringLiteral("cjpeg")).toStdString();
    if (cjpeg.empty())
        missingInput("cjpeg on the PATH (package libjpeg-turbo-progs)");
    const FramedCardFixture small(793, 559, true);
    const FramedCardFixture large(6000, 4000, true);
    compare("793 x 559", small, cjpeg, 7);
    compare("6000 x 4000", large, cjpeg, 3);
    return runFigures(argc, argv);
}
