// Reading and drawing a clip-art metafile into a 1000 x 1000 bitmap against
// Qt decoding a PNG of the same picture, alternately in this process. The clip
// art is a butterfly WMF and a cartoon EMF of the shared corpora
// (../shared/corpora beside the source); without them the program stops and
// says which file is missing.
//
//   build/bench/bench_metafile
#include "formats/metafile_player.h"
#include "side_by_side.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <stdexcept>

using namespace SideBySide;

namespace {

const QSize kSize(1000, 1000);

QByteArray clipArt(const char* corpusFile)
{
    const QString name = QStringLiteral(QC_SOURCE_DIR "/../shared/corpora/") + QLatin1String(corpusFile);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        missingInput(name.toStdString() + " (the shared corpora beside the source)");
    return file.readAll();
}

QImage draw(const QByteArray& metafile)
{
    const MetafilePlayer player(metafile);
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    player.draw(painter, QRectF(QPointF(0, 0), QSizeF(kSize)));
    return image;
}

void compare(const char* name, const QByteArray& metafile)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    draw(metafile).save(&buffer, "PNG");
    const int repeat = 10;
    addPairs(
        std::string("metafile_vs_png/") + name, 9,
        [=] { return runHere([&] { for (int i = 0; i < repeat; ++i) draw(metafile); }); },
        [=] {
            return runHere([&] {
                for (int i = 0; i < repeat; ++i)
                    if (QImage::fromData(png, "PNG").isNull())
                        throw std::runtime_error("the PNG does not decode");
            });
        },
        {{std::string(name) + " clip art drawn / its PNG decoded, 1000 x 1000: time", "", Measure::Time}});
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    compare("WMF", clipArt("wmf/libwmf/anim0002.wmf"));
    compare("EMF", clipArt("emf/libemf2svg/emf/test-179.emf"));
    return runFigures(argc, argv);
}
