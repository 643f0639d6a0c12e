/*
 * Checks that a card's rectangles and controls are scaled when the paper changes, working upward
 * from two pure scaling functions to a whole command. The first two tests feed numbers to
 * ScaleRect and ScaleControl. RelayoutCardTest then runs RelayoutCard on a record and plain
 * widgets built by hand, where no window or file takes part. PaperSetCommand writes a card to a
 * temporary folder, opens it in a real MainWindow and drives the modal paper dialog from a timer,
 * so that size, picture, text box, frame outline and saved files are checked together.
 */
#include "editor/relayout.h"

#include "editor/card_canvas.h"
#include "editor/frame_outline.h"
#include "editor/main_window.h"
#include "printing/paper_dialog.h"
#include "support/card_builder.h"
#include "support/scripted_prompts.h"
#include "support/temp_program_folder.h"
#include "widgets/selection_handles.h"
#include "widgets/rich_text_box.h"
#include "widgets/scroll_box.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Pixel size of a card before or after scaling, just for the case tables below.
struct Size {
    int width, height;
};

// Each edge is scaled by itself: Left and Right by new width over old width, Top and Bottom by the
// height ratio. For the first case 400 * 1056 / 793 = 532.66, so Right is 533, and 50 * 816 / 559
// = 72.99, so Top is 73. Exact halves go to the even neighbour, also below zero.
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

// A control is scaled as position plus size, not as four edges, so its width is rounded on its
// own: 300 * 1056 / 793 = 399.49 gives 399. The right edge that follows from it can therefore miss
// the right edge of the scaled slot by a pixel.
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
    // The control has no parent and is never shown; setting and reading its geometry needs
    // neither.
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
    // The widgets and the record describe the same places in two forms: slot 0 is {100, 50, 400,
    // 300} as edges and AEdit0 is 100, 50, 300 x 250 as position and size. The box is shown before
    // the tests scroll it. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        box.resize(300, 200);
        canvas = new QWidget(box.content());
        canvas->setGeometry(0, 0, 793, 559);
        mover = new SelectionHandles(&box);
        mover->setContainer(box.content());
        text0 = addControl("AEdit0", QRect(100, 50, 300, 250));
        text3 = addControl("AEdit3", QRect(15, 25, 30, 30));
        // This control and the next start with the same bounds as AEdit0, so if either were scaled
        // by mistake it would land visibly elsewhere.
        lowercase = addControl("aEdit1", QRect(100, 50, 300, 250));
        shape = addControl("frameOutline1", QRect(100, 50, 300, 250));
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

    // Places a plain QWidget on the scrolled content under the given object name, the one thing
    // that tells these controls apart. The content widget is the parent and deletes it, so the
    // pointers kept by the fixture own nothing.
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
    SelectionHandles* mover = nullptr;
    QWidget* text0 = nullptr;
    QWidget* text3 = nullptr;
    QWidget* lowercase = nullptr;
    QWidget* shape = nullptr;
    CardRecord record;
};

TEST_F(RelayoutCardTest, ScalesUsedFramesSlotsAndTextBoxesOnly)
{
    // Something has to be selected first, or the later check that the selection is gone would pass
    // without proof.
    ASSERT_TRUE(mover->select(text0));
    const QByteArray before = record.bytes();
    RelayoutCard(record, &box, mover, 793, 559, 1056, 816);

    EXPECT_EQ(mover->selected(), nullptr);
    EXPECT_EQ(record.PicRect(1), (CardRect{133, 73, 533, 438}));
    // Worked out, this is {20, 36, 60, 80}: 15 gives 19.97, 25 gives 36.49, 45 gives 59.92 and 55
    // gives 80.29.
    EXPECT_EQ(record.PicRect(2), ScaleRect({15, 25, 45, 55}, 793, 559, 1056, 816));
    EXPECT_EQ(record.TextSlotRect(0), (CardRect{133, 73, 533, 438}));
    EXPECT_EQ(record.TextSlotRect(3), ScaleRect({15, 25, 45, 55}, 793, 559, 1056, 816));
    EXPECT_EQ(record.TextSlotRect(1), (CardRect{100, 50, 400, 300})) << "unused slot";
    EXPECT_EQ(text0->geometry(), QRect(133, 73, 399, 365));
    EXPECT_EQ(lowercase->geometry(), QRect(100, 50, 300, 250)) << "the prefix is case-sensitive";
    EXPECT_EQ(shape->geometry(), QRect(100, 50, 300, 250));
    // Nothing but the rectangles changed: the paper configuration is the caller's.
    CardRecord expected = CardRecord::fromBytes(before);
    // The old bytes get just the four rectangles that may change, and the whole records are then
    // compared. A change to any other field, such as the card size, would show up here.
    expected.setPicRect(1, record.PicRect(1));
    expected.setPicRect(2, record.PicRect(2));
    expected.setTextSlotRect(0, record.TextSlotRect(0));
    expected.setTextSlotRect(3, record.TextSlotRect(3));
    EXPECT_EQ(record, expected);
}

// Frame 2 and text slot 3 hold the same rectangle, so the used flag alone decides that one stays
// and the other is halved. Slot 3 goes from 45 to 22.5 and so to 22 on the right, while its box is
// 8 + 15 = 23, the one-pixel difference again.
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
    // Asserted before the relayout because a scroll box may clamp a position to its range; at
    // another position the checks below would compare the wrong numbers.
    ASSERT_EQ(box.horzPosition(), 200);
    ASSERT_EQ(box.vertPosition(), 150);
    RelayoutCard(record, &box, mover, 793, 559, 1056, 816);
    EXPECT_EQ(box.horzPosition(), 200);
    EXPECT_EQ(box.vertPosition(), 150);
    EXPECT_EQ(text0->geometry(), QRect(133, 73, 399, 365));
    EXPECT_EQ(record.PicRect(1), (CardRect{133, 73, 533, 438}));
}

// The Paper Set command on an open card in the main window.
class PaperSetCommand : public ::testing::Test {
protected:
    // The C locale fixes the decimal point that the width field is compared with. At 96 pixels per
    // inch A5's 210 mm come to 793.7 pixels and the card is 793 wide, while Letter's 11 by 8.5
    // inches give exactly 1056 by 816.
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        ReportPage::setScreenPixelsPerInchForTesting(96);
        TestCard card; // A5 landscape, 793 x 559
        card.frame(1, {100, 50, 400, 300}, QStringLiteral("pic1.bmp"))
            .textSlot(0, {100, 50, 400, 300})
            .picture(QStringLiteral("pic1.bmp"), solidImage(60, 40, Qt::red))
            .rtf(0, "{\\rtf1\\ansi Happy birthday\\par}");
        // Slot 2 gets a rectangle but no text, so it must come through a paper change as it is.
        card.record().setTextSlotRect(2, {15, 25, 45, 55}); // not used
        cardFolder = card.writeTo(folder.myCard() + QStringLiteral("Card1"));
        openCard();
    }
    // The resolution is a static setting that outlives the fixture, so the 96 must not stay in
    // force for later tests.
    void TearDown() override { ReportPage::setScreenPixelsPerInchForTesting(0); }

    // Builds a new window and loads the card from its files, both at the start and again when a
    // test wants to see what was really saved. cardFolder has to end with a separator, as the file
    // name is simply appended. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void openCard()
    {
        window = std::make_unique<MainWindow>(nullptr, false);
        window->resize(500, 400);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->currentCardPath = cardFolder + QStringLiteral("template.bmp");
        ASSERT_TRUE(window->loadCurrentCard());
        ASSERT_EQ(window->textBoxes().size(), 1);
    }

    // Runs the command; act works the dialog while it is shown modally.
    void runPaperSet(const std::function<void(PaperDialog&)>& act)
    {
        bool shown = false;
        // paperSetup blocks in the dialog's own event loop, so the work is queued beforehand and
        // runs once that loop starts. The captured references stay valid because this function is
        // still waiting. If no dialog ever opens, shown stays false and the last check fails.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<PaperDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = true;
            EXPECT_FALSE(dialog->tabs->isTabVisible(1)) << "the Report tab is hidden";
            act(*dialog);
            // If act leaves the dialog open, it is rejected here; otherwise paperSetup would not
            // return and the test would hang.
            if (dialog->isVisible())
                dialog->reject();
        });
        window->paperSetup();
        EXPECT_TRUE(shown);
    }

    // Clicks like a user, so the list reacts as it does to a real choice. The row is scrolled into
    // view first, because a row outside the viewport cannot be hit, and the click goes to the
    // viewport because visualItemRect is in its coordinates.
    static void clickRow(PaperDialog& dialog, int row)
    {
        QListWidget* list = dialog.paperList;
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    // Looks the record up through the current window each time, so after openCard has replaced the
    // window it gives the reopened card's record.
    const CardRecord& record() const { return window->canvas->cardRecord(); }

    // Members are destroyed in reverse order, so the window goes first, while its folder and the
    // scripted prompts still exist.
    TempProgramFolder folder;
    ScriptedPrompts prompts;
    QString cardFolder;
    std::unique_ptr<MainWindow> window;
};

// Goes from row 0, A5 landscape, to row 1, Letter in the same direction, then saves and reopens to
// show that the paper and the scaled layout are in the files and not just on screen.
TEST_F(PaperSetCommand, LetterLandscapeGrowsTheCardAndIsKeptOnReopening)
{
    RichTextBox* box = window->textBoxes().front();
    const QRect boxBefore = box->geometry();
    runPaperSet([](PaperDialog& dialog) {
        EXPECT_EQ(dialog.paperList->currentRow(), 0);
        EXPECT_EQ(dialog.directionBox->currentIndex(), 1);
        clickRow(dialog, 1);
        EXPECT_EQ(dialog.widthField->text(), QStringLiteral("279.40"));
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    });
    EXPECT_EQ(record().CardWidth(), 1056);
    EXPECT_EQ(record().CardHeight(), 816);
    EXPECT_EQ(window->canvas->size(), QSize(1056, 816));
    EXPECT_EQ(window->canvas->picture().size(), QSize(1056, 816));
    EXPECT_EQ(record().PicRect(1), (CardRect{133, 73, 533, 438}));
    EXPECT_EQ(record().TextSlotRect(0), (CardRect{133, 73, 533, 438}));
    EXPECT_EQ(record().TextSlotRect(2), (CardRect{15, 25, 45, 55}));
    const double fx = 1056.0 / 793, fy = 816.0 / 559;
    // The expected box is scaled from its real bounds on screen. qRound treats halves differently
    // from halves-to-even, but no half can occur here: 793 and 559 are odd while 1056 and 816 are
    // even.
    EXPECT_EQ(box->geometry(), QRect(qRound(boxBefore.x() * fx), qRound(boxBefore.y() * fy),
                                     qRound(boxBefore.width() * fx), qRound(boxBefore.height() * fy)));
    EXPECT_EQ(window->controlRectOnCard(window->frameOutline1).Right, 533) << "the frame outline follows the record";
    EXPECT_TRUE(prompts.shown().empty());

    window->save();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Saved OK!")});
    // The old window is destroyed first, so what follows can come only from disk; box points into
    // that window and must not be used after this.
    window.reset();
    openCard();
    const PaperConfig paper = record().paperConfig();
    EXPECT_EQ(paper.PaperIndex(), 1);
    EXPECT_EQ(paper.Orientation(), 1);
    EXPECT_DOUBLE_EQ(paper.PaperWidth(), 279.4);
    EXPECT_DOUBLE_EQ(paper.PaperLength(), 215.9);
    EXPECT_EQ(record().CardWidth(), 1056);
    EXPECT_EQ(record().PicRect(1), (CardRect{133, 73, 533, 438}));
    // Saving takes the slot from the box, whose width was scaled, not its right edge.
    EXPECT_EQ(record().TextSlotRect(0), (CardRect{133, 73, 532, 438}));
    EXPECT_EQ(window->canvas->size(), QSize(1056, 816));
}

// A row is chosen before Cancel, so the dialog does hold a different paper when it is dismissed.
TEST_F(PaperSetCommand, CancelLeavesTheRecordByteForByte)
{
    const QByteArray before = record().bytes();
    const QRect boxBefore = window->textBoxes().front()->geometry();
    runPaperSet([](PaperDialog& dialog) {
        clickRow(dialog, 2);
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    });
    EXPECT_EQ(record().bytes(), before);
    EXPECT_EQ(window->textBoxes().front()->geometry(), boxBefore);
    EXPECT_TRUE(prompts.shown().empty());
}

// Row 4 has another index but the same pixel size, so the paper is stored and the layout left
// alone. The selection is the witness: RelayoutCard clears it, so a box that is still selected
// shows that no relayout took place.
TEST_F(PaperSetCommand, SameCardSizeStoresThePaperAndScalesNothing)
{
    RichTextBox* box = window->textBoxes().front();
    ASSERT_TRUE(window->selectionHandles()->select(box));
    const QRect boxBefore = box->geometry();
    const QImage pictureBefore = window->canvas->picture();
    runPaperSet([](PaperDialog& dialog) {
        clickRow(dialog, 4); // A5 as row 0, same orientation
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    });
    EXPECT_EQ(record().paperConfig().PaperIndex(), 4);
    EXPECT_EQ(record().CardWidth(), 793);
    EXPECT_EQ(window->selectionHandles()->selected(), box);
    EXPECT_EQ(box->geometry(), boxBefore);
    EXPECT_EQ(record().PicRect(1), (CardRect{100, 50, 400, 300}));
    // A QImage copy shares its cache key with the source until one of them changes, so equal keys
    // mean the very same picture and not merely equal pixels.
    EXPECT_EQ(window->canvas->picture().cacheKey(), pictureBefore.cacheKey()) << "not composed again";
}

// A lone point has no digits and cannot become a number, so OK ends in one message and nothing
// reaches the record.
TEST_F(PaperSetCommand, UnreadableWidthOnOkLeavesTheCard)
{
    const QByteArray before = record().bytes();
    runPaperSet([](PaperDialog& dialog) {
        clickRow(dialog, 10);
        dialog.widthField->setText(QStringLiteral("."));
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    });
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("'.' is not a valid floating point value")});
    EXPECT_EQ(record().bytes(), before);
}

// With an old width of 0 the ratio of new to old width has no value. The new size is taken all the
// same, and the rectangles keep their numbers.
TEST_F(PaperSetCommand, CardOfZeroSizeTakesTheNewSizeUnscaled)
{
    CardRecord damaged = record();
    PaperConfig paper = damaged.paperConfig();
    paper.setCardWidth(0);
    damaged.setPaperConfig(paper);
    // Put straight into the canvas, and the paper is applied without the dialog, so only the
    // handling of the zero width is under test.
    window->canvas->setCardRecord(damaged);
    ApplyPaperConfig(*window, DefaultPaperConfig());
    EXPECT_EQ(record().CardWidth(), 793);
    EXPECT_EQ(record().PicRect(1), (CardRect{100, 50, 400, 300}));
}

// The message has to come before any dialog: nothing here would close a modal one, and the test
// would wait for ever.
TEST(PaperSetNoCard, ShowsTheMessage)
{
    ScriptedPrompts prompts;
    MainWindow window(nullptr, false);
    window.paperSetup();
    EXPECT_EQ(prompts.texts(), QStringList{MainWindow::noCardMessage()});
}

} // namespace
