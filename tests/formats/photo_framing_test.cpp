/*
 * Checks the framing of photos, from cropping and fitting to a frame, through turning, mirroring
 * and toning, to cutting out a part that may lie partly outside the picture. The pictures are
 * painted in memory, so the tests know which colour or shape belongs at each place. Tests of size
 * and shape go through a JPEG on disk, while those that compare exact pixels hand the picture over
 * directly. Settings stay on a framing object between calls to result(), so later checks in a test
 * build on earlier ones or reset them.
 */
#include "formats/photo_framing.h"
#include "support/spot_picture.h"
#include "support/temp_program_folder.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Four quadrants: red, green / blue, yellow.
QImage quadrants(QSize size)
{
    // The pixels start uninitialised, so the four fills must cover the whole image. The right and
    // bottom quadrants take the odd pixel: a width of 5 splits into 2 and 3.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = size.width() / 2, h = size.height() / 2;
    painter.fillRect(0, 0, w, h, QColor(255, 0, 0));
    painter.fillRect(w, 0, size.width() - w, h, QColor(0, 255, 0));
    painter.fillRect(0, h, w, size.height() - h, QColor(0, 0, 255));
    painter.fillRect(w, h, size.width() - w, size.height() - h, QColor(255, 255, 0));
    return image;
}

// Goes through a real file and a preview requested at 100 x 100. JPEG is lossy even at quality 95,
// so callers compare sizes and proportions, not exact colours.
PhotoFraming photoFile(const QString& name, const QImage& picture)
{
    EXPECT_TRUE(picture.save(name, "JPEG", 95));
    PhotoFraming framing;
    framing.setPhoto(name, ReadPicturePreview(name, QSize(100, 100)));
    return framing;
}

} // namespace

TEST(PhotoFraming, ASquarePhotoFillsAFourByThreeFrameWithoutDistortion)
{
    TempProgramFolder folder;
    const QSize frame(336, 260);
    const double frameShape = 336.0 / 260.0;
    struct Case {
        const char* name;
        QRect crop; // empty: none
        // Small enough to survive the trim to the frame's shape: 400 x 400 keeps about 310 rows
        // for a spot of 240, and 200 x 200 about 155 for one of 120.
        int diameter;
    };
    const Case cases[] = {
        { "no crop: the centre at the frame's shape", QRect(), 240 },
        { "a square crop", QRect(100, 100, 200, 200), 120 },
        { "a crop at the frame's shape", QRect(50, 90, 336, 260), 200 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhotoFraming framing = photoFile(folder.path() + QStringLiteral("square.jpg"), spotPicture(QSize(400, 400), c.diameter));
        framing.setFrameSize(frame);
        framing.setCrop(c.crop);
        const QImage result = framing.result();
        ASSERT_FALSE(result.isNull());
        // The tolerance leaves room for whole pixels: 400 x 310 gives 1.290 against 1.292.
        EXPECT_NEAR(double(result.width()) / result.height(), frameShape, 0.01);
        // Stretched into the frame, the spot stays round.
        const QImage inFrame = result.scaled(frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // An untrimmed square would fail here: squeezed into 336 x 260, a spot of 240 would
        // measure about 202 x 156, a ratio of 1.29.
        const QSize extent = spotExtent(inFrame);
        EXPECT_NEAR(double(extent.width()) / extent.height(), 1.0, 0.03) << extent.width() << " x " << extent.height();
    }
}

TEST(PhotoFraming, KeepsThreeHundredDotsPerInchAtMostAndNeverMoreThanThePhotoHas)
{
    TempProgramFolder folder;
    const QSize frame(336, 252); // 3.5 x 2.625 inches printed: 1050 x 788 at 300 dpi
    PhotoFraming large = photoFile(folder.path() + QStringLiteral("large.jpg"), quadrants(QSize(4000, 3000)));
    large.setFrameSize(frame);
    // The size announced beforehand must agree with the image actually produced. Photo and frame
    // are both 4:3, so nothing is trimmed and only the resolution limit acts.
    EXPECT_EQ(large.resultSize(), QSize(1050, 788));
    EXPECT_EQ(large.result().size(), QSize(1050, 788));

    PhotoFraming small = photoFile(folder.path() + QStringLiteral("small.jpg"), quadrants(QSize(400, 300)));
    small.setFrameSize(frame);
    EXPECT_EQ(small.result().size(), QSize(400, 300));
}

TEST(PhotoFraming, TurnsAndFlipsCarryTheCropWithThePicture)
{
    PhotoFraming framing;
    framing.setPicture(quadrants(QSize(80, 60)));
    framing.setCrop(QRect(0, 0, 40, 30)); // the red quadrant
    framing.turnRight();
    EXPECT_EQ(framing.size(), QSize(60, 80));
    // A right turn maps the crop's left edge to height - y - crop height, here 60 - 0 - 30 = 30,
    // and its top to the old x, 0. Width and height swap.
    EXPECT_EQ(framing.crop(), QRect(30, 0, 30, 40));
    QImage result = framing.result();
    EXPECT_EQ(result.size(), QSize(30, 40));
    EXPECT_EQ(result.pixel(15, 20), qRgb(255, 0, 0));

    // An empty crop brings back the whole picture, which the samples in all corners need.
    framing.setCrop(QRect());
    framing.flip(); // turned right, then mirrored: red top left again, blue top right
    result = framing.result();
    EXPECT_EQ(result.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(result.pixel(50, 10), qRgb(0, 0, 255));
    EXPECT_EQ(result.pixel(10, 70), qRgb(0, 255, 0));
    framing.turnLeft();
    framing.turnLeft(); // and half round
    result = framing.result();
    EXPECT_EQ(result.size(), QSize(60, 80));
    // Half round sends (x, y) to (59 - x, 79 - y), so this pixel was at (9, 9), inside the red
    // quadrant.
    EXPECT_EQ(result.pixel(50, 70), qRgb(255, 0, 0));
    // The preview shows the same.
    EXPECT_EQ(framing.shownPreview().pixel(50, 70), qRgb(255, 0, 0));
}

TEST(PhotoFraming, TouchUpsChangeTheTones)
{
    QImage picture(4, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(200, 100, 50));
    picture.setPixel(1, 0, qRgb(128, 128, 128));
    picture.setPixel(2, 0, qRgb(20, 40, 60));
    picture.setPixel(3, 0, qRgb(250, 250, 250));
    PhotoFraming framing;
    framing.setPicture(picture);
    // With the touch-ups at their defaults, the pixels must come through unchanged.
    EXPECT_EQ(framing.result(), picture.convertToFormat(QImage::Format_RGB32));

    framing.tone = PhotoFraming::Tone::BlackAndWhite;
    QImage grey = framing.result();
    for (int x = 0; x < 4; ++x)
        EXPECT_TRUE(qRed(grey.pixel(x, 0)) == qGreen(grey.pixel(x, 0)) && qGreen(grey.pixel(x, 0)) == qBlue(grey.pixel(x, 0)));

    framing.tone = PhotoFraming::Tone::Sepia;
    // Pixel 1 is neutral grey, so any difference between its channels comes from the tone alone.
    const QRgb sepia = framing.result().pixel(1, 0);
    EXPECT_GT(qRed(sepia), qGreen(sepia));
    EXPECT_GT(qGreen(sepia), qBlue(sepia));

    framing.tone = PhotoFraming::Tone::Colour;
    framing.brightness = 50;
    EXPECT_GT(qGray(framing.result().pixel(1, 0)), 128 + 50);
    // Put back to zero first, or the brightening would shift the middle grey that contrast must
    // leave alone.
    framing.brightness = 0;
    framing.contrast = 100;
    const QImage strong = framing.result();
    EXPECT_EQ(strong.pixel(1, 0), qRgb(128, 128, 128)); // the middle stays
    EXPECT_LT(qRed(strong.pixel(2, 0)), 20);
    EXPECT_EQ(qRed(strong.pixel(3, 0)), 255);
}

TEST(PhotoFraming, CutOutKeepsThePixelsAndFillsWhatLiesOutsideWithWhite)
{
    const QImage picture = quadrants(QSize(10, 8));
    struct Case {
        const char* name;
        QRect part;
    };
    // On the 10 x 8 picture, the first part spans all four colours, the second overlaps it by 3 x
    // 3 pixels and the third by 2 x 2; the last must come out entirely white.
    const Case cases[] = {
        { "inside", QRect(2, 1, 5, 4) },
        { "over the bottom right corner", QRect(7, 5, 6, 6) },
        { "over the top left corner", QRect(-3, -2, 5, 4) },
        { "outside", QRect(20, 20, 3, 2) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage cut = cutOutOnWhite(picture, c.part);
        ASSERT_EQ(cut.size(), c.part.size());
        EXPECT_EQ(cut.format(), QImage::Format_RGB32);
        for (int y = 0; y < cut.height(); ++y) {
            for (int x = 0; x < cut.width(); ++x) {
                // Back to picture coordinates: with the part at (-3, -2), cut pixel (3, 2) is
                // picture pixel (0, 0), and anything further left or up must be white.
                const QPoint at = c.part.topLeft() + QPoint(x, y);
                const QRgb expected = picture.rect().contains(at) ? picture.pixel(at) : qRgb(255, 255, 255);
                ASSERT_EQ(cut.pixel(x, y), expected) << x << "," << y;
            }
        }
    }
}
