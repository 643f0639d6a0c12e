#include "card/card_export.h"
#include "card/card_renderer.h"
#include "card_builder.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Pixels of every value, so that any change of one shows.
QImage noisePicture(int width, int height, uint seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, qRgb(int(seed >> 24), int(seed >> 16) & 255, (x + y) & 255));
        }
    }
    return image;
}

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " failed (package poppler-utils installed?)";
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The pictures of the PDF's page as "image 600 450" or "mask 600 450", in order.
QStringList pictureSizes(const QString& pdf)
{
    QStringList sizes;
    for (const QString& line : runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'))) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        if (columns.size() > 4 && columns.at(0) == QLatin1String("1"))
            sizes << QStringLiteral("%1 %2 %3").arg(columns.at(2), columns.at(3), columns.at(4));
    }
    return sizes;
}

// A 200 x 150 card whose pictures are three times as fine as the card: a
// background with a window in the transparent colour over frame 1.
struct FineCard {
    QTemporaryDir dir;
    QImage background = noisePicture(600, 450, 1);
    QImage frame = noisePicture(300, 220, 2);
    QRect window{60, 60, 240, 300};
    QString folder;
    TestCard card{200, 150};

    FineCard()
    {
        QPainter(&background).fillRect(window, QColor(255, 0, 255));
        card.transparentColor(0xFF00FF).frame(1, CardRect{20, 20, 100, 120}, QStringLiteral("pic1.bmp"));
        card.background(background).picture(QStringLiteral("pic1.bmp"), frame);
        folder = card.writeTo(dir.filePath(QStringLiteral("card")));
    }

    QString write(const QString& name, int maxDpi)
    {
        const CardPainting painting(card.record(), folder);
        const QString pdf = dir.filePath(name);
        QString error;
        EXPECT_TRUE(CardExport::writeCardPdf(
            card.record().paperConfig(), painting.size(), [&](QPainter& painter) { painting.paint(painter, {}); }, pdf,
            &error, maxDpi))
            << error.toStdString();
        return pdf;
    }
};

} // namespace

// The pictures go into the PDF pixel for pixel, the background with a mask
// that clears its window and nothing else.
TEST(CardPdfPictures, KeepEveryPixelAndTheWindowMask)
{
    FineCard card;
    const QString pdf = card.write(QStringLiteral("card.pdf"), 0);
    ASSERT_EQ(pictureSizes(pdf), QStringList({QStringLiteral("image 300 220"), QStringLiteral("image 600 450"),
                                              QStringLiteral("mask 600 450")}));
    const QString prefix = card.dir.filePath(QStringLiteral("picture"));
    runTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, prefix});
    const QImage frame = QImage(prefix + QStringLiteral("-000.png")).convertToFormat(QImage::Format_RGB32);
    const QImage background = QImage(prefix + QStringLiteral("-001.png")).convertToFormat(QImage::Format_RGB32);
    const QImage mask = QImage(prefix + QStringLiteral("-002.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(frame, card.frame);
    ASSERT_EQ(background.size(), card.background.size());
    ASSERT_EQ(mask.size(), card.background.size());
    const QRgb shown = mask.pixel(0, 0);
    int wrong = 0;
    for (int y = 0; y < background.height(); ++y) {
        for (int x = 0; x < background.width(); ++x) {
            const bool inWindow = card.window.contains(x, y);
            // A cleared pixel keeps no colour.
            wrong += background.pixel(x, y) != (inWindow ? qRgb(0, 0, 0) : card.background.pixel(x, y));
            wrong += (mask.pixel(x, y) == shown) == inWindow;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// With a most pixels per inch, finer pictures are resampled to it and
// coarser ones kept.
TEST(CardPdfPictures, MostPixelsPerInchResamplesFinerPictures)
{
    FineCard card;
    // The card's pixel is 1/96 inch: at 192 pixels per inch the background
    // takes 400 x 300 and the frame (80 x 100 card pixels) 160 x 200.
    EXPECT_EQ(pictureSizes(card.write(QStringLiteral("192.pdf"), 192)),
              QStringList({QStringLiteral("image 160 200"), QStringLiteral("image 400 300"),
                           QStringLiteral("mask 400 300")}));
    EXPECT_EQ(pictureSizes(card.write(QStringLiteral("1200.pdf"), 1200)),
              pictureSizes(card.write(QStringLiteral("own.pdf"), 0)));
}
