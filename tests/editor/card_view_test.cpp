#include "card_builder.h"
#include "editor/card_canvas.h"
#include "editor/frame_outline.h"
#include "editor/main_window.h"
#include "scripted_prompts.h"
#include "temp_program_folder.h"
#include "widgets/selection_handles.h"
#include "widgets/rich_text_box.h"
#include "widgets/scroll_box.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class CardViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window->resize(1000, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    QString makeCard(const QString& name, const CardRecord& record)
    {
        TestCard card(record);
        card.background(backgroundWithWindow(record.CardWidth(), record.CardHeight(), Qt::yellow, QRect(40, 30, 200, 150)))
            .picture(QStringLiteral("pic1.bmp"), solidImage(20, 20, Qt::blue));
        for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
            if (record.TextSlotUsed(slot))
                card.rtf(slot, rtfLine("Slot " + QByteArray::number(slot)));
        }
        return card.writeTo(program.myCard() + name);
    }
    void open(const QString& folder)
    {
        prompts.answerOpenFile(folder + QStringLiteral("Card.crd"));
        window->open();
    }
    QPoint at(QWidget* w, QPoint local) const { return w->mapTo(window.get(), local); }
    void drag(QPoint start, QPoint delta)
    {
        QWindow* handle = window->windowHandle();
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        QTest::mouseMove(handle, start + delta / 2);
        QTest::mouseMove(handle, start + delta);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, start + delta);
    }
    TempProgramFolder program;
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
};

}

// Frame 1 partly under a text box, as a user drags it there.
CardRecord overlappingCard()
{
    TestCard card(800, 600);
    card.transparentColor(0);
    card.frame(1, CardRect{100, 70, 300, 220}, QStringLiteral("pic1.bmp"));
    card.frame(2, CardRect{400, 300, 600, 500}, QStringLiteral("pic1.bmp"));
    card.textSlot(0, CardRect{280, 40, 760, 200});
    return card.record();
}

TEST_F(CardViewTest, AFrameUnderATextBoxIsDraggedByItsOutlineAndWhereTheBoxCoversIt)
{
    open(makeCard(QStringLiteral("Overlap"), overlappingCard()));
    RichTextBox* box = window->textBoxes().value(0);
    ASSERT_NE(box, nullptr);

    // Pressing on the outline selects the frame and drags it at once.
    drag(at(window->frameOutline1, QPoint(1, 50)), QPoint(30, 20));
    EXPECT_EQ(window->canvas->cardRecord().PicRect(1), (CardRect{130, 90, 330, 240}));
    EXPECT_EQ(window->selectionHandles()->selected(), window->frameOutline1);

    // Selected, it is dragged also where the text box lies over it.
    const QPoint underBox = at(window->frameOutline1, QPoint(180, 40));
    ASSERT_TRUE(box->geometry().contains(box->parentWidget()->mapFrom(window.get(), underBox)));
    drag(underBox, QPoint(-20, 10));
    EXPECT_EQ(window->canvas->cardRecord().PicRect(1), (CardRect{110, 100, 310, 250}));
    EXPECT_EQ(window->selectionHandles()->selected(), window->frameOutline1);
    EXPECT_FALSE(box->hasFocus());
}

TEST_F(CardViewTest, APressOnAHandleOverATextBoxResizesAndSelectsNoText)
{
    open(makeCard(QStringLiteral("Overlap"), overlappingCard()));
    RichTextBox* box = window->textBoxes().value(0);
    ASSERT_NE(box, nullptr);
    window->selectFrame();
    QWidget* handle = window->cardScroll->content()->findChild<QWidget*>(QStringLiteral("topRight"));
    ASSERT_NE(handle, nullptr);
    const QPoint start = at(handle, QPoint(1, 1)); // the handle's grab border, over the box's text
    ASSERT_TRUE(box->geometry().contains(box->parentWidget()->mapFrom(window.get(), start)));
    drag(start, QPoint(10, -10));
    EXPECT_EQ(window->canvas->cardRecord().PicRect(1), (CardRect{100, 60, 310, 220}));
    EXPECT_EQ(window->selectionHandles()->selected(), window->frameOutline1);
    EXPECT_FALSE(box->textCursor().hasSelection());
    EXPECT_FALSE(box->hasFocus());
}
