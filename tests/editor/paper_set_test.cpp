/*
 * Drives the paper command of the main window on a card written to a temporary folder and checks
 * what it does to the record, the canvas, the text box and the saved file. SetUp pins the locale
 * and the screen resolution, writes the card and opens it; most tests then go through runPaperSet,
 * which works the modal dialog from inside its own event loop. The expected pixel values rest on
 * 96 pixels per inch and a starting card of 793 x 559. Two tests go round the dialog: one calls
 * changePaper directly on a damaged record, the other triggers the command with no card open.
 */
#include "card/card_document.h"
#include "editor/card_canvas.h"
#include "editor/frame_outline.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "printing/paper_dialog_controls.h"
#include "support/card_builder.h"
#include "support/scripted_prompts.h"
#include "support/temp_program_folder.h"
#include "widgets/selection_handles.h"
#include "widgets/rich_text_box.h"
#include "widgets/scroll_box.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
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

// The Paper Set command on an open card in the main window.
class PaperSetCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialog's fields are compared as text, such as "279.40", so the decimal sign must not
        // depend on the machine's locale.
        QLocale::setDefault(QLocale::c());
        // Card sizes in pixels follow from paper sizes in millimetres: at 96 per inch, Letter's
        // 279.4 mm is 11 inches or 1056 pixels, and its 215.9 mm is 8.5 inches or 816. Another
        // resolution would break the numbers below.
        ReportPage::setScreenPixelsPerInchForTesting(96);
        TestCard card; // A5 landscape, 793 x 559
        card.frame(1, {100, 50, 400, 300}, QStringLiteral("pic1.bmp"))
            .textSlot(0, {100, 50, 400, 300})
            .picture(QStringLiteral("pic1.bmp"), solidImage(60, 40, Qt::red))
            .rtf(0, "{\\rtf1\\ansi Happy birthday\\par}");
        card.record().setTextSlotRect(2, {15, 25, 45, 55}); // not used
        cardFolder = card.writeTo(folder.myCard() + QStringLiteral("Card1"));
        openCard();
    }
    // The setting is static and outlives the fixture, so it must not stay at 96 for tests that run
    // later.
    void TearDown() override { ReportPage::setScreenPixelsPerInchForTesting(0); }

    void openCard()
    {
        window = std::make_unique<MainWindow>(nullptr, false);
        window->resize(500, 400);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
                ASSERT_TRUE(window->openCardAt(cardFolder));
        ASSERT_EQ(textBoxes(*window).size(), 1);
    }

    // Runs the command; act works the dialog while it is shown modally.
    void runPaperSet(const std::function<void(PaperDialog&)>& act)
    {
        // The timer is queued before the command starts because trigger() does not return until
        // the modal dialog closes; it fires in the dialog's event loop. A failed ASSERT in the
        // lambda leaves just the lambda, so shown stays false and the check after trigger() fails
        // as well.
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<PaperDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = true;
            EXPECT_EQ(paperTabs(*dialog)->count(), 1) << "the one page is Paper Set";
            act(*dialog);
            // A dialog left open by act would keep trigger() from returning and hang the test.
            if (dialog->isVisible())
                dialog->reject();
        });
        window->actions().paperSetup->trigger();
        EXPECT_TRUE(shown);
    }

    static void clickRow(PaperDialog& dialog, int row)
    {
        QListWidget* list = paperList(dialog);
        // A row further down may lie outside the visible part of the list, where a click at its
        // centre would miss the viewport.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    const CardRecord& record() const { return window->document().record(); }

    TempProgramFolder folder;
    ScriptedPrompts prompts;
    QString cardFolder;
    // Declared last, so the window is destroyed before the prompts and the folder.
    std::unique_ptr<MainWindow> window;
};

TEST_F(PaperSetCommand, LetterLandscapeGrowsTheCardAndIsKeptOnReopening)
{
    RichTextBox* box = textBoxes(*window).front();
    const QRect boxBefore = box->geometry();
    runPaperSet([](PaperDialog& dialog) {
        EXPECT_EQ(paperList(dialog)->currentRow(), 0);
        EXPECT_EQ(directionBox(dialog)->currentIndex(), 1);
        clickRow(dialog, 1);
        EXPECT_EQ(widthField(dialog)->text(), QStringLiteral("279.40"));
        QTest::mouseClick(paperDialogButton(dialog, "okButton"), Qt::LeftButton);
    });
    EXPECT_EQ(record().CardWidth(), 1056);
    EXPECT_EQ(record().CardHeight(), 816);
    EXPECT_EQ(cardCanvas(*window)->size(), QSize(1056, 816));
    EXPECT_EQ(cardCanvas(*window)->picture().size(), QSize(1056, 816));
    // A picture's edges are scaled and rounded one by one: right is 400 * 1056 / 793 = 532.7, so
    // 533. The text slot below rounds its width instead, 300 * 1056 / 793 = 399.49 to 399, and
    // adds it to the left edge 133, which gives 532.
    EXPECT_EQ(record().PicRect(1), (CardRect{133, 73, 533, 438}));
    // A text slot scales by its position and size, as its box does.
    EXPECT_EQ(record().TextSlotRect(0), (CardRect{133, 73, 532, 438}));
    // Slot 2 has a rectangle but no text, so scaling must pass it by; scaled, its left edge would
    // be 20.
    EXPECT_EQ(record().TextSlotRect(2), (CardRect{15, 25, 45, 55}));
    const double fx = 1056.0 / 793, fy = 816.0 / 559;
    // box was fetched before the command, so this also relies on the same widget being kept rather
    // than rebuilt.
    EXPECT_EQ(box->geometry(), QRect(qRound(boxBefore.x() * fx), qRound(boxBefore.y() * fy),
                                     qRound(boxBefore.width() * fx), qRound(boxBefore.height() * fy)));
    EXPECT_EQ(window->placement().rectOf(frameOutline(*window, 1)).Right, 533) << "the frame outline follows the record";
    EXPECT_TRUE(prompts.shown().empty());

    window->actions().save->trigger();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Saved OK!")});
    // The old window goes first, so that what openCard reads can come from nothing but the saved
    // file.
    window.reset();
    openCard();
    const PaperConfig paper = record().paperConfig();
    EXPECT_EQ(paper.PaperIndex(), 1);
    EXPECT_EQ(paper.Orientation(), 1);
    EXPECT_DOUBLE_EQ(paper.PaperWidth(), 279.4);
    EXPECT_DOUBLE_EQ(paper.PaperLength(), 215.9);
    EXPECT_EQ(record().CardWidth(), 1056);
    EXPECT_EQ(record().PicRect(1), (CardRect{133, 73, 533, 438}));
    EXPECT_EQ(record().TextSlotRect(0), (CardRect{133, 73, 532, 438}));
    EXPECT_EQ(cardCanvas(*window)->size(), QSize(1056, 816));
}

// Auto Adjust unticked: the new card size, every frame and box at its pixels,
// as one step that Undo takes back whole.
TEST_F(PaperSetCommand, WithoutAutoAdjustTheLayoutKeepsItsPixels)
{
    const QByteArray before = record().bytes();
    const QRect boxBefore = textBoxes(*window).front()->geometry();
    runPaperSet([](PaperDialog& dialog) {
        EXPECT_TRUE(autoAdjustBox(dialog)->isChecked());
        autoAdjustBox(dialog)->setChecked(false);
        clickRow(dialog, 1);
        QTest::mouseClick(paperDialogButton(dialog, "okButton"), Qt::LeftButton);
    });
    EXPECT_EQ(record().CardWidth(), 1056);
    EXPECT_EQ(cardCanvas(*window)->size(), QSize(1056, 816));
    EXPECT_EQ(record().PicRect(1), (CardRect{100, 50, 400, 300}));
    EXPECT_EQ(record().TextSlotRect(0), (CardRect{100, 50, 400, 300}));
    EXPECT_EQ(textBoxes(*window).front()->geometry(), boxBefore);
    EXPECT_EQ(window->actions().undo->text(), QStringLiteral("Undo Paper Change"));

    window->actions().undo->trigger();
    EXPECT_EQ(record().bytes(), before);
    EXPECT_EQ(cardCanvas(*window)->size(), QSize(793, 559));
    // The new size and paper were taken back by one Undo; a leftover step would keep the action
    // enabled.
    EXPECT_FALSE(window->actions().undo->isEnabled());
}

TEST_F(PaperSetCommand, CancelLeavesTheRecordByteForByte)
{
    const QByteArray before = record().bytes();
    const QRect boxBefore = textBoxes(*window).front()->geometry();
    runPaperSet([](PaperDialog& dialog) {
        // Another row is picked first, so that Cancel has a choice to drop.
        clickRow(dialog, 2);
        QTest::mouseClick(paperDialogButton(dialog, "cancelButton"), Qt::LeftButton);
    });
    EXPECT_EQ(record().bytes(), before);
    EXPECT_EQ(textBoxes(*window).front()->geometry(), boxBefore);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(PaperSetCommand, SameCardSizeStoresThePaperAndScalesNothing)
{
    RichTextBox* box = textBoxes(*window).front();
    ASSERT_TRUE(selectionHandles(*window)->select(box));
    const QRect boxBefore = box->geometry();
    // QImage shares its data between copies, and cacheKey() changes when the pixels are written or
    // a new image is made. Comparing keys tells a picture left alone from one composed again with
    // equal pixels.
    const QImage pictureBefore = cardCanvas(*window)->picture();
    runPaperSet([](PaperDialog& dialog) {
        clickRow(dialog, 4); // A5 as row 0, same orientation
        QTest::mouseClick(paperDialogButton(dialog, "okButton"), Qt::LeftButton);
    });
    EXPECT_EQ(record().paperConfig().PaperIndex(), 4);
    EXPECT_EQ(record().CardWidth(), 793);
    EXPECT_EQ(selectedControl(*window), box);
    EXPECT_EQ(box->geometry(), boxBefore);
    EXPECT_EQ(record().PicRect(1), (CardRect{100, 50, 400, 300}));
    EXPECT_EQ(cardCanvas(*window)->picture().cacheKey(), pictureBefore.cacheKey()) << "not composed again";
}

TEST_F(PaperSetCommand, UnreadableWidthOnOkLeavesTheCard)
{
    const QByteArray before = record().bytes();
    runPaperSet([](PaperDialog& dialog) {
        clickRow(dialog, 10);
        // A lone point is no number, so OK has to report it and store nothing. If the dialog stays
        // open after the message, runPaperSet rejects it.
        widthField(dialog)->setText(QStringLiteral("."));
        QTest::mouseClick(paperDialogButton(dialog, "okButton"), Qt::LeftButton);
    });
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("'.' is not a valid floating point value")});
    EXPECT_EQ(record().bytes(), before);
}

TEST_F(PaperSetCommand, CardOfZeroSizeTakesTheNewSizeUnscaled)
{
    CardRecord damaged = record();
    PaperConfig paper = damaged.paperConfig();
    // The scale is new size over old size, so a width of 0 would divide by zero; the frames must
    // then keep their pixels.
    paper.setCardWidth(0);
    damaged.setPaperConfig(paper);
    window->document().setRecord(damaged);
    window->changePaper(DefaultPaperConfig());
    EXPECT_EQ(record().CardWidth(), 793);
    EXPECT_EQ(record().PicRect(1), (CardRect{100, 50, 400, 300}));
}

// This does without the fixture, whose SetUp would open a card. No timer waits to close a dialog
// here, so the command has to stop at the message.
TEST(PaperSetNoCard, ShowsTheMessage)
{
    ScriptedPrompts prompts;
    MainWindow window(nullptr, false);
    window.actions().paperSetup->trigger();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Please Create a new card or open a card first!")});
}

} // namespace
