#include "editor/relayout.h"

#include "editor/mover.h"
#include "platform/scroll_box.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Size {
    int width, height;
};

TEST(Relayout, ScaleRectScalesEdgesHalvesToEven)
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
        EXPECT_EQ(ScaleRect(c.in, c.from.width, c.from.height, c.to.width, c.to.height), c.out)
            << c.in.Left << "," << c.in.Top << " to " << c.to.width;
    }
}

TEST(Relayout, ScaleControlScalesWidthAndHeight)
{
    struct Case {
        QRect in;
        Size from, to;
        QRect out;
    };
    const Case cases[] = {
        {QRect(100, 50, 300, 250), {793, 559}, {1056, 816}, QRect(133, 73, 399, 365)},
        {QRect(15, 25, 30, 30), {800, 600}, {400, 300}, QRect(8, 12, 15, 15)},
    };
    for (const Case& c : cases) {
        QWidget control;
        control.setGeometry(c.in);
        ScaleControl(&control, c.from.width, c.from.height, c.to.width, c.to.height);
        EXPECT_EQ(control.geometry(), c.out);
    }
    // The box's right edge (133 + 399 = 532) and its slot's (533) differ by one.
    EXPECT_EQ(ScaleRect({100, 50, 400, 300}, 793, 559, 1056, 816).Right, 533);
}

// A scroll box holding a card-sized canvas, text boxes and other controls,
// with a mover on it, shown smaller than the card so it can scroll.
class RelayoutCardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        box.resize(300, 200);
        canvas = new QWidget(box.content());
        canvas->setGeometry(0, 0, 793, 559);
        mover = new TMover(&box);
        mover->SetContainer(box.content());
        text0 = addControl("AEdit0", QRect(100, 50, 300, 250));
        text3 = addControl("AEdit3", QRect(15, 25, 30, 30));
        lowercase = addControl("aEdit1", QRect(100, 50, 300, 250));
        shape = addControl("Shape1", QRect(100, 50, 300, 250));
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

        record = CardRecord::newCard();
        record.setPicUsed(1, true);
        record.setPicRect(1, {100, 50, 400, 300});
        record.setPicUsed(2, true);
        record.setPicRect(2, {15, 25, 45, 55});
        record.setTextSlotUsed(0, true);
        record.setTextSlotRect(0, {100, 50, 400, 300});
        record.setTextSlotUsed(3, true);
        record.setTextSlotRect(3, {15, 25, 45, 55});
        record.setTextSlotRect(1, {100, 50, 400, 300}); // not used
    }

    QWidget* addControl(const char* name, const QRect& bounds)
    {
        auto* control = new QWidget(box.content());
        control->setObjectName(QLatin1String(name));
        control->setGeometry(bounds);
        control->show();
        return control;
    }

    ScrollBox box;
    QWidget* canvas = nullptr;
    TMover* mover = nullptr;
    QWidget* text0 = nullptr;
    QWidget* text3 = nullptr;
    QWidget* lowercase = nullptr;
    QWidget* shape = nullptr;
    CardRecord record;
};

TEST_F(RelayoutCardTest, ScalesUsedFramesSlotsAndTextBoxesOnly)
{
    ASSERT_TRUE(mover->Select(text0));
    const QByteArray before = record.bytes();
    RelayoutCard(record, &box, mover, 793, 559, 1056, 816);

    EXPECT_EQ(mover->SelectedControl(), nullptr);
    EXPECT_EQ(record.PicRect(1), (CardRect{133, 73, 533, 438}));
    EXPECT_EQ(record.PicRect(2), ScaleRect({15, 25, 45, 55}, 793, 559, 1056, 816));
    EXPECT_EQ(record.TextSlotRect(0), (CardRect{133, 73, 533, 438}));
    EXPECT_EQ(record.TextSlotRect(3), ScaleRect({15, 25, 45, 55}, 793, 559, 1056, 816));
    EXPECT_EQ(record.TextSlotRect(1), (CardRect{100, 50, 400, 300})) << "unused slot";
    EXPECT_EQ(text0->geometry(), QRect(133, 73, 399, 365));
    EXPECT_EQ(lowercase->geometry(), QRect(100, 50, 300, 250)) << "the prefix is case-sensitive";
    EXPECT_EQ(shape->geometry(), QRect(100, 50, 300, 250));
    // Nothing but the rectangles changed: the paper configuration is the caller's.
    CardRecord expected = CardRecord::fromBytes(before);
    expected.setPicRect(1, record.PicRect(1));
    expected.setPicRect(2, record.PicRect(2));
    expected.setTextSlotRect(0, record.TextSlotRect(0));
    expected.setTextSlotRect(3, record.TextSlotRect(3));
    EXPECT_EQ(record, expected);
}

TEST_F(RelayoutCardTest, UnusedSecondFrameKeepsItsRectangle)
{
    record.setPicUsed(2, false);
    RelayoutCard(record, &box, mover, 800, 600, 400, 300);
    EXPECT_EQ(record.PicRect(2), (CardRect{15, 25, 45, 55}));
    EXPECT_EQ(record.TextSlotRect(3), (CardRect{8, 12, 22, 28}));
    EXPECT_EQ(text3->geometry(), QRect(8, 12, 15, 15));
}

TEST_F(RelayoutCardTest, ScrolledCardKeepsItsScrollPositionAndScalesTheSame)
{
    box.setHorzPosition(200);
    box.setVertPosition(150);
    ASSERT_EQ(box.horzPosition(), 200);
    ASSERT_EQ(box.vertPosition(), 150);
    RelayoutCard(record, &box, mover, 793, 559, 1056, 816);
    EXPECT_EQ(box.horzPosition(), 200);
    EXPECT_EQ(box.vertPosition(), 150);
    EXPECT_EQ(text0->geometry(), QRect(133, 73, 399, 365));
    EXPECT_EQ(record.PicRect(1), (CardRect{133, 73, 533, 438}));
}

} // namespace
