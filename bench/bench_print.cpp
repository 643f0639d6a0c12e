// An A4 card whose pictures are at 600 dpi (a 4956 x 7013 background and two
// frame pictures of a quarter of it, photo-like) written by quillocard-render
// as a PDF and as a JPEG (the bytes Save As JPEG writes), whole process
// against whole process: the PDF's time and peak memory over the JPEG's.
//
//   build/bench/bench_print
#include "card/paper_catalogue.h"
#include "framed_card_fixture.h"
#include "side_by_side.h"

#include <QGuiApplication>

using namespace SideBySide;

namespace {

const std::string kRenderer = QC_PROGRAM_DIR "/quillocard-render";

// A4 portrait on the paper list's own-size row: 210 x 297 mm, 793 x 1122 pixels.
struct A4Card : FramedCardFixture {
    A4Card()
        : FramedCardFixture(793, 1122, true, 600 / 96.0)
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const A4Card card;
    const std::string folder = card.folder.toStdString();
    const std::string out = card.dir.path().toStdString() + "/";
    // Both on the same four cores: the PDF's pictures are compressed on every
    // core it has, so its figure would follow the other work of the machine.
    addPairs(
        "pdf_vs_jpeg/a4_600dpi", 5, onCores(4, [&] { return runProcess({kRenderer, folder, out + "card.pdf"}); }),
        onCores(4, [&] { return runProcess({kRenderer, folder, out + "card.jpg"}); }),
        {{"PDF / JPEG export, A4, 600 dpi pictures, on 4 cores: time", "<= 3", Measure::Time},
         {"PDF / JPEG export, A4, 600 dpi pictures, on 4 cores: peak", "<= 1.5", Measure::Peak}});
    return runFigures(argc, argv);
}
