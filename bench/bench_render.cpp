// A card written by quillocard-render as a PNG at 300 dpi (8125 x 5625, 45.7
// megapixels) beside the JPEG export of the same pixels: a card of that many
// card pixels with the same pictures, as Save As JPEG writes it. Whole process
// against whole process: time and peak memory. And the peak of a small
// card's JPEG export over a bare start of the renderer, which is what the
// card itself takes.
//
//   build/bench/bench_render
#include "framed_card_fixture.h"
#include "side_by_side.h"

#include <QGuiApplication>

using namespace SideBySide;

namespace {

const std::string kRenderer = QC_PROGRAM_DIR "/quillocard-render";

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // 2600 x 1800 card pixels are 8125 x 5625 at 300 dpi; the large card has
    // those pixels as its own, with pictures of the same size.
    const FramedCardFixture png(2600, 1800, true, 300 / 96.0);
    const FramedCardFixture jpeg(8125, 5625, true, 1);
    const FramedCardFixture small(793, 559, true, 1);
    const std::string dir = png.dir.path().toStdString() + "/";
    // Both on the same four cores: the PNG is compressed on every core it
    // has, so its figure would follow the other work of the machine.
    addPairs(
        "png_vs_jpeg/45mp", 3,
        onCores(4, [&] { return runProcess({kRenderer, png.folder.toStdString(), dir + "card.png", "--dpi", "300"}); }),
        onCores(4, [&] { return runProcess({kRenderer, jpeg.folder.toStdString(), dir + "card.jpg"}); }),
        {{"PNG 300 dpi / JPEG export, 45.7 MP, on 4 cores: time", "<= 3", Measure::Time},
         {"PNG 300 dpi / JPEG export, 45.7 MP, on 4 cores: peak", "<= 1.5", Measure::Peak}});
    addPairs(
        "small_card_peak", 5, [&] { return runProcess({kRenderer, small.folder.toStdString(), dir + "small.jpg"}); },
        [&] { return runProcess({kRenderer, "--help"}); },
        {{"JPEG export of a 793 x 559 card / bare start: peak", "", Measure::Peak}});
    return runFigures(argc, argv);
}
