/*
 * Checks how card rectangles are carried over to another paper size, with expected values worked
 * out by hand. The first two tests feed tables of rectangles to the two rounding rules, one for
 * frames and one for text boxes. The last runs a whole record through withPaper, which has to
 * apply the right rule to each kind of rectangle.
 */
#include "card/layout_scaling.h"

#include <gtest/gtest.h>

namespace {

struct Size {
    int width, height;
};

} // namespace

// Each edge is rounded alone, so equal sides can part: the 30 x 30 square at 15,25 halves to 22 -
// 8 = 14 wide and 28 - 12 = 16 high.
TEST(LayoutScaling, FramesScaleEdgeByEdgeHalvesToEven)
{
    struct Case {
        CardRect in;
        Size from, to;
        CardRect out;
    };
    const Case cases[] = {
        {{100, 50, 400, 300}, {793, 559}, {1056, 816}, {133, 73, 533, 438}}, // A5 to Letter, landscape
        {{100, 50, 400, 300}, {793, 559}, {559, 793}, {70, 71, 282, 426}},   // landscape to portrait
        {{15, 25, 45, 55}, {800, 600}, {400, 300}, {8, 12, 22, 28}},         // 7.5 -> 8, 12.5 -> 12
        {{-10, -3, 0, 5}, {100, 100}, {50, 50}, {-5, -2, 0, 2}},             // -1.5 -> -2, 2.5 -> 2
        {{0, 0, 793, 559}, {793, 559}, {1056, 816}, {0, 0, 1056, 816}},      // the whole card stays whole
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayoutScaling::scaleEdges(c.in, c.from.width, c.from.height, c.to.width, c.to.height), c.out)
            << c.in.Left << "," << c.in.Top << " to " << c.to.width;
    }
}

// Left, top, width and height are rounded, then added up: 300 * 1056 / 793 = 399.49 gives 399. The
// halved 30 x 30 square stays square at 15 x 15.
TEST(LayoutScaling, TextBoxesScaleByPositionAndSize)
{
    struct Case {
        CardRect in;
        Size from, to;
        CardRect out;
    };
    const Case cases[] = {
        {{100, 50, 400, 300}, {793, 559}, {1056, 816}, {133, 73, 532, 438}},
        {{15, 25, 45, 55}, {800, 600}, {400, 300}, {8, 12, 23, 27}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayoutScaling::scaleBox(c.in, c.from.width, c.from.height, c.to.width, c.to.height), c.out);
    // The box's right edge (133 + 399 = 532) and a frame's (533) differ by one.
    EXPECT_EQ(LayoutScaling::scaleEdges({100, 50, 400, 300}, 793, 559, 1056, 816).Right, 533);
}

// Only the used frames and slots move; every other byte stays, the paper is the new one.
TEST(LayoutScaling, ANewPaperScalesOnlyTheUsedFramesAndSlots)
{
    CardRecord record = CardRecord::newCard();
    record.setPicUsed(1, true);
    record.setPicRect(1, {100, 50, 400, 300});
    record.setPicUsed(2, false);
    record.setPicRect(2, {15, 25, 45, 55});
    record.setTextSlotUsed(0, true);
    // Same rectangle as frame 1, so right edges of 532 here and 533 there show which rule was
    // used.
    record.setTextSlotRect(0, {100, 50, 400, 300});
    record.setTextSlotUsed(1, false);
    record.setTextSlotRect(1, {100, 50, 400, 300});
    PaperConfig letter = record.paperConfig();
    letter.setCardWidth(1056);
    letter.setCardHeight(816);
    ASSERT_EQ(record.CardWidth(), 793);

    const CardRecord scaled = LayoutScaling::withPaper(record, letter, true);
    CardRecord expected = record;
    expected.setPaperConfig(letter);
    expected.setPicRect(1, {133, 73, 533, 438});
    expected.setTextSlotRect(0, {133, 73, 532, 438});
    EXPECT_EQ(scaled, expected);

    // A card below a pixel is never scaled from.
    PaperConfig none = record.paperConfig();
    // Only the width is zero, yet the heights must stay unscaled too.
    none.setCardWidth(0);
    record.setPaperConfig(none);
    EXPECT_EQ(LayoutScaling::withPaper(record, letter, true).PicRect(1), (CardRect{100, 50, 400, 300}));
}
