/*
 * Checks the zoom arithmetic alone, with plain numbers and no window. Stepping and fitting work on
 * the same factors, so a fitted zoom between two steps must still lead back onto them.
 */
#include "editor/card_zoom.h"

#include <QList>
#include <gtest/gtest.h>

TEST(CardZoom, TheKeysStepThroughTheZoomsFromAQuarterToFourTimes)
{
    QList<int> in{CardZoom::percent(CardZoom::Minimum)};
    // Stepping in from the maximum returns the maximum, which ends the loop; 33 and 67 are the
    // rounded thirds.
    for (qreal zoom = CardZoom::Minimum; zoom != CardZoom::stepIn(zoom); zoom = CardZoom::stepIn(zoom))
        in << CardZoom::percent(CardZoom::stepIn(zoom));
    EXPECT_EQ(in, QList<int>({25, 33, 50, 67, 75, 100, 125, 150, 200, 300, 400}));
    EXPECT_EQ(CardZoom::stepOut(1.0), 0.75);
    EXPECT_EQ(CardZoom::stepOut(CardZoom::Minimum), CardZoom::Minimum);
    EXPECT_EQ(CardZoom::stepIn(CardZoom::Maximum), CardZoom::Maximum);
    // From a zoom between the steps (a fitted one), to the steps beside it.
    EXPECT_EQ(CardZoom::stepIn(0.3), 1.0 / 3);
    EXPECT_EQ(CardZoom::stepOut(0.3), 0.25);
    // Below the steps (a huge card fitted) zooming out stays.
    EXPECT_EQ(CardZoom::stepOut(0.1), 0.1);
    EXPECT_EQ(CardZoom::stepIn(0.1), 0.25);
}

TEST(CardZoom, FittingShowsTheWholeCard)
{
    EXPECT_DOUBLE_EQ(CardZoom::fitting(QSize(4000, 3000), QSize(1000, 900)), 0.25);
    // The tighter side decides: 408 / 816 is 0.5, while the width would allow about 1.21.
    EXPECT_DOUBLE_EQ(CardZoom::fitting(QSize(1056, 816), QSize(1280, 408)), 0.5);
    EXPECT_DOUBLE_EQ(CardZoom::fitting(QSize(100, 50), QSize(1000, 1000)), 4.0);
    // 800 / 16000 is 0.05: fitting is capped at 4.0 but may go below the smallest step.
    EXPECT_DOUBLE_EQ(CardZoom::fitting(QSize(16000, 1000), QSize(800, 800)), 0.05);
    EXPECT_DOUBLE_EQ(CardZoom::fitting(QSize(0, 0), QSize(800, 800)), 1.0);
}

TEST(CardZoom, EdgesRoundToTheNearestPixelAndBack)
{
    EXPECT_EQ(CardZoom::toView(101, 0.5), 51);
    EXPECT_EQ(CardZoom::toView(-3, 1.0 / 3), -1);
    EXPECT_EQ(CardZoom::toView(2000000000, 4.0), 8000000000LL);
    for (const qreal zoom : {1.0, 1.25, 1.5, 2.0, 3.0, 4.0}) {
        // Only zooms from 1.0 up, since below that several card pixels share one view pixel.
        for (const qint64 card : {0, 1, 7, 99, 1055, -40})
            EXPECT_EQ(CardZoom::toCard(CardZoom::toView(card, zoom), zoom), card) << zoom << " " << card;
    }
}
