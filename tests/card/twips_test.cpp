/*
 * Checks pixel-to-twip conversion and the rounding to whole numbers against tables of exact
 * results, where a half goes to the even neighbour, zero dpi gives 0, doubles beyond 32 bits clamp
 * and NaN gives 0.
 */
#include "card/rounding.h"
#include "card/twips.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Twips, RoundsHalvesToEvenAtTheDeviceResolution)
{
    struct Case {
        int dpi, pixels, twips;
    };
    const Case cases[] = {
        // A box at (10, 20) of 200 x 50 at 96 dpi: (150, 300, 3150, 1050).
        {96, 10, 150}, {96, 20, 300}, {96, 210, 3150}, {96, 70, 1050},
        // 7.5 twips per pixel: 22.5 goes down to 22, 37.5 up to 38, 7.5 up to 8.
        {192, 3, 22}, {192, 5, 38}, {192, 1, 8}, {192, -3, -22}, {192, 0, 0},
        {120, 7, 84}, {0, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PixelsToTwips(c.dpi, c.pixels), c.twips) << c.dpi << " dpi, " << c.pixels << " px";

    QImage image(4, 4, QImage::Format_RGB32);
    // QImage keeps whole dots per metre, so 192 dpi is stored as 7559, or 191.9986 dpi. The
    // expected 22 needs that taken back to 192 first: 22.5002 would round to 23.
    image.setDotsPerMeterX(qRound(192 / 0.0254));
    image.setDotsPerMeterY(qRound(96 / 0.0254));
    EXPECT_EQ(PixelsToTwipsX(image, 3), 22);
    EXPECT_EQ(PixelsToTwipsY(image, 3), 45);
}

TEST(Rounding, HalvesGoToTheEvenNeighbourWithinTheRangeOfInt32)
{
    const struct {
        double value;
        qint32 rounded;
    } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {0.0, 0},
        {1e12, std::numeric_limits<qint32>::max()}, {-1e12, std::numeric_limits<qint32>::min()},
        {std::nan(""), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}
