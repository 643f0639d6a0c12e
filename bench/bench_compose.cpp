// Composing the card picture against only decoding its three bitmaps with the
// same decoder and holding them, as a composition must, alternately in this
// process: the difference is what scaling, transparency and drawing cost. The
// pictures are photo-like and the frames stretched.
//
//   build/bench/bench_compose
#include "card/card_folder.h"
#include "card/card_renderer.h"
#include "framed_card_fixture.h"
#include "side_by_side.h"

#include <QGuiApplication>
#include <QImage>

#include <memory>
#include <stdexcept>

using namespace SideBySide;

namespace {

void compare(int width, int height, int pairs)
{
    const auto fixture = std::make_shared<FramedCardFixture>(width, height, false);
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    addPairs(
        "compose_vs_decode/" + size, pairs,
        [=] {
            return runHere([&] {
                if (CardRenderer::compose(fixture->record, fixture->folder).isNull())
                    throw std::runtime_error("nothing composed");
            });
        },
        [=] {
            return runHere([&] {
                QImage images[3];
                int i = 0;
                for (const QString& name : {QStringLiteral("pic1.bmp"), QStringLiteral("pic2.bmp"), CardFolder::kBackgroundFile})
                    images[i++] = CardFolder::loadBitmap(fixture->folder + name);
            });
        },
        {{"compose / decode only, " + size + ": time", "", Measure::Time}});
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    compare(793, 559, 15);
    compare(4000, 3000, 5);
    return runFigures(argc, argv);
}
