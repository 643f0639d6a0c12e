#include "card_builder.h"
#include "card/card_document.h"
#include "editor/card_canvas.h"
#include "editor/card_zoom.h"
#include "editor/frame_outline.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "scripted_prompts.h"
#include "temp_program_folder.h"
#include "widgets/selection_handles.h"
#include "widgets/rich_text_box.h"
#include "widgets/scroll_box.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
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
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())) << "the keys are the active window's";
    }
    QString makeCard(const QString& name, const CardRecord& record)
    {
        return writeSlotCard(program.myCard() + name, record);
    }
    void open(const QString& folder)
    {
        prompts.answerOpenFile(folder + QStringLiteral("Card.crd"));
        window->actions().open->trigger();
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
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        cardScroll(*window)->setFocus();
        QTest::keyClick(cardScroll(*window), k, modifiers);
    }
    // Ctrl and notches of the wheel at a point of the card view's viewport,
    // where the platform's wheel events arrive once the card and the boxes under
    // the pointer have left them.
    void ctrlWheel(QPoint viewportPos, int notches)
    {
        QWheelEvent event(QPointF(viewportPos), QPointF(cardScroll(*window)->viewport()->mapToGlobal(viewportPos)), QPoint(),
                          QPoint(0, 120 * notches), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(cardScroll(*window)->viewport(), &event);
        EXPECT_TRUE(event.isAccepted());
    }
    // Drags the ring of the selection's frame by delta, on the screen.
    void dragRing(QPoint delta)
    {
        QWidget* frame = cardScroll(*window)->content()->findChild<QWidget*>(QStringLiteral("moveFrame"));
        ASSERT_NE(frame, nullptr);
        drag(at(frame, QPoint(frame->width() / 4, 3)), delta); // the top of the ring, off the handles
    }
    // Where a card rectangle lies in the content of the card view at the present zoom.
    QRect onScreen(const CardRect& r) const
    {
        const qreal z = window->zoom();
        return QRect(QPoint(qRound(r.Left * z), qRound(r.Top * z)), QPoint(qRound(r.Right * z) - 1, qRound(r.Bottom * z) - 1));
    }
    CardRecord savedRecord() const { return CardRecord::fromBytes(readAll(folder + QStringLiteral("Card.crd"))); }

    TempProgramFolder program;
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
    QString folder;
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
    RichTextBox* box = textBoxes(*window).value(0);
    ASSERT_NE(box, nullptr);

    // Pressing on the outline selects the frame and drags it at once.
    drag(at(frameOutline(*window, 1), QPoint(1, 50)), QPoint(30, 20));
    EXPECT_EQ(window->document().record().PicRect(1), (CardRect{130, 90, 330, 240}));
    EXPECT_EQ(selectedControl(*window), frameOutline(*window, 1));

    // Selected, it is dragged also where the text box lies over it.
    const QPoint underBox = at(frameOutline(*window, 1), QPoint(180, 40));
    ASSERT_TRUE(box->geometry().contains(box->parentWidget()->mapFrom(window.get(), underBox)));
    drag(underBox, QPoint(-20, 10));
    EXPECT_EQ(window->document().record().PicRect(1), (CardRect{110, 100, 310, 250}));
    EXPECT_EQ(selectedControl(*window), frameOutline(*window, 1));
    EXPECT_FALSE(box->hasFocus());

    // Not selected, its edge under the box is still its own: the line shows through the box.
    window->clearSelection();
    const QPoint edgeUnderBox = at(frameOutline(*window, 1), QPoint(frameOutline(*window, 1)->width() - 2, 40));
    ASSERT_TRUE(box->geometry().contains(box->parentWidget()->mapFrom(window.get(), edgeUnderBox)));
    drag(edgeUnderBox, QPoint(10, 10));
    EXPECT_EQ(window->document().record().PicRect(1), (CardRect{120, 110, 320, 260}));
    EXPECT_EQ(selectedControl(*window), frameOutline(*window, 1));
    EXPECT_FALSE(box->hasFocus());

    // Away from the edge the box takes the press.
    window->clearSelection();
    const QPoint inBox = at(box, QPoint(200, 20));
    drag(inBox, QPoint(0, 0));
    EXPECT_EQ(selectedControl(*window), box);
    EXPECT_EQ(window->document().record().PicRect(1), (CardRect{120, 110, 320, 260}));
    // The box selected, its text is edited there, the frame's edge too.
    const QPoint edgeNow = at(frameOutline(*window, 1), QPoint(frameOutline(*window, 1)->width() - 2, 40));
    drag(edgeNow, QPoint(10, 10));
    EXPECT_EQ(selectedControl(*window), box);
    EXPECT_EQ(window->document().record().PicRect(1), (CardRect{120, 110, 320, 260}));
    EXPECT_TRUE(box->hasFocus()) << "the press went to the text";
}

TEST_F(CardViewTest, APressOnAHandleOverATextBoxResizesAndSelectsNoText)
{
    open(makeCard(QStringLiteral("Overlap"), overlappingCard()));
    RichTextBox* box = textBoxes(*window).value(0);
    ASSERT_NE(box, nullptr);
    window->selectFrame();
    QWidget* handle = cardScroll(*window)->content()->findChild<QWidget*>(QStringLiteral("topRight"));
    ASSERT_NE(handle, nullptr);
    const QPoint start = at(handle, QPoint(1, 1)); // the handle's grab border, over the box's text
    ASSERT_TRUE(box->geometry().contains(box->parentWidget()->mapFrom(window.get(), start)));
    drag(start, QPoint(10, -10));
    EXPECT_EQ(window->document().record().PicRect(1), (CardRect{100, 60, 310, 220}));
    EXPECT_EQ(selectedControl(*window), frameOutline(*window, 1));
    EXPECT_FALSE(box->textCursor().hasSelection());
    EXPECT_FALSE(box->hasFocus());
}

// A Letter card with frame 1 and two text boxes.
CardRecord letterCard()
{
    TestCard card(1056, 816);
    card.transparentColor(0);
    card.frame(1, CardRect{40, 30, 240, 180}, QStringLiteral("pic1.bmp"));
    card.textSlot(0, CardRect{300, 100, 700, 220});
    card.textSlot(3, CardRect{301, 401, 555, 603});
    return card.record();
}

TEST_F(CardViewTest, TheZoomKeysAndTheWheelZoomTheCardItsFramesAndBoxes)
{
    folder = makeCard(QStringLiteral("Letter"), letterCard());
    open(folder);
    const CardRecord record = window->document().record();
    const auto expectShownAt = [&](qreal zoom) {
        EXPECT_DOUBLE_EQ(window->zoom(), zoom);
        EXPECT_EQ(cardCanvas(*window)->size(), QSize(qRound(1056 * zoom), qRound(816 * zoom)));
        EXPECT_EQ(frameOutline(*window, 1)->geometry(), onScreen(record.PicRect(1)));
        EXPECT_EQ(textBoxes(*window).at(1)->geometry(), onScreen(record.TextSlotRect(3)));
        EXPECT_EQ(textBoxes(*window).at(1)->sizeOnCard(), QSize(254, 202));
    };
    expectShownAt(1.0);
    const struct {
        Qt::Key key;
        qreal zoom;
    } steps[] = {{Qt::Key_Equal, 1.25}, {Qt::Key_Plus, 1.5}, {Qt::Key_Minus, 1.25}, {Qt::Key_Minus, 1.0},
                 {Qt::Key_Minus, 0.75}, {Qt::Key_Minus, 2.0 / 3}, {Qt::Key_0, 1.0}};
    for (const auto& step : steps) {
        key(step.key, Qt::ControlModifier);
        expectShownAt(step.zoom);
    }
    for (int i = 0; i < 12; ++i)
        key(Qt::Key_Plus, Qt::ControlModifier);
    expectShownAt(4.0);
    for (int i = 0; i < 12; ++i)
        key(Qt::Key_Minus, Qt::ControlModifier);
    expectShownAt(0.25);
    key(Qt::Key_0, Qt::ControlModifier);

    // The wheel zooms about the pointer: the point of the card under it stays there.
    QWidget* viewport = cardScroll(*window)->viewport();
    const QPoint pointer(300, 200);
    const auto cardPointUnder = [&] { return QPointF(cardCanvas(*window)->mapFrom(viewport, pointer)) / window->zoom(); };
    const QPointF before = cardPointUnder();
    ctrlWheel(pointer, 1);
    expectShownAt(1.25);
    EXPECT_NEAR(cardPointUnder().x(), before.x(), 1);
    EXPECT_NEAR(cardPointUnder().y(), before.y(), 1);
    ctrlWheel(pointer, -1);
    expectShownAt(1.0);
    EXPECT_NEAR(cardPointUnder().x(), before.x(), 1.5);
    EXPECT_NEAR(cardPointUnder().y(), before.y(), 1.5);
    ctrlWheel(pointer, -2); // two notches: two steps
    expectShownAt(2.0 / 3);
    EXPECT_EQ(window->document().record(), record) << "zooming changes nothing of the card";

    // The next card opens at the zoom chosen.
    open(makeCard(QStringLiteral("Second"), letterCard()));
    expectShownAt(2.0 / 3);
}

// Before a card is open the view has nothing to scroll, whatever the zoom.
TEST_F(CardViewTest, WithoutACardTheViewHasNothingToScrollAtAnyZoom)
{
    for (int step = 0; step < 4; ++step)
        key(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_GT(cardCanvas(*window)->zoom(), 1.9);
    EXPECT_EQ(cardScroll(*window)->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(cardScroll(*window)->verticalScrollBar()->maximum(), 0);

    // A card then shows at that zoom.
    open(makeCard(QStringLiteral("Zoomed"), letterCard()));
    ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(u'|').toStdString();
    EXPECT_EQ(cardCanvas(*window)->size(), QSize(int(CardZoom::toView(window->document().record().CardWidth(),
                                                                         cardCanvas(*window)->zoom())),
                                                   int(CardZoom::toView(window->document().record().CardHeight(),
                                                                         cardCanvas(*window)->zoom()))));
    EXPECT_GT(cardScroll(*window)->horizontalScrollBar()->maximum(), 0);
}

TEST_F(CardViewTest, FitShowsTheWholeCard)
{
    folder = makeCard(QStringLiteral("Letter"), letterCard());
    open(folder);
    QWidget* viewport = cardScroll(*window)->viewport();
    ASSERT_TRUE(cardCanvas(*window)->width() > viewport->width() || cardCanvas(*window)->height() > viewport->height());
    key(Qt::Key_9, Qt::ControlModifier);
    EXPECT_LT(window->zoom(), 1.0);
    EXPECT_LE(cardCanvas(*window)->width(), viewport->width());
    EXPECT_LE(cardCanvas(*window)->height(), viewport->height());
    EXPECT_GE(qMax(cardCanvas(*window)->width() - viewport->width(), cardCanvas(*window)->height() - viewport->height()), -2)
        << "as large as fits";
    EXPECT_FALSE(cardScroll(*window)->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(cardScroll(*window)->verticalScrollBar()->isVisible());
    EXPECT_EQ(cardCanvas(*window)->mapTo(viewport, QPoint(0, 0)), QPoint(0, 0));
}

// A frame down to the card's bottom edge has its picture button below the
// card: fitting leaves room for it, so no scroll bar covers part of the card.
TEST_F(CardViewTest, FitLeavesRoomForThePictureButtonBelowTheCard)
{
    TestCard card(1056, 816);
    card.transparentColor(0);
    card.frame(1, CardRect{40, 416, 440, 816}, QStringLiteral("pic1.bmp"));
    card.textSlot(0, CardRect{500, 100, 900, 220});
    folder = makeCard(QStringLiteral("Low frame"), card.record());
    open(folder);
    key(Qt::Key_9, Qt::ControlModifier);
    QWidget* viewport = cardScroll(*window)->viewport();
    QApplication::processEvents();
    EXPECT_EQ(cardScroll(*window)->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(cardScroll(*window)->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(cardCanvas(*window)->height(), viewport->height());
    EXPECT_LE(cardCanvas(*window)->width(), viewport->width());
}

// At 50 % and at 200 % a drag moves by the card pixels the pointer covers,
// a nudge by one card pixel; the saved record has them.
TEST_F(CardViewTest, DragsAndNudgesMoveByCardPixelsAtEveryZoom)
{
    folder = makeCard(QStringLiteral("Letter"), letterCard());
    open(folder);
    for (const qreal zoom : {0.5, 2.0}) {
        SCOPED_TRACE(zoom);
        window->setZoom(zoom);
        const CardRecord start = window->document().record();
        cardScroll(*window)->ensureWidgetVisible(frameOutline(*window, 1), 60, 60);
        window->selectFrame();
        dragRing(QPoint(20, 10));
        const CardRect frame = window->document().record().PicRect(1);
        EXPECT_EQ(frame, (CardRect{start.PicRect(1).Left + qRound(20 / zoom), start.PicRect(1).Top + qRound(10 / zoom),
                                   start.PicRect(1).Right + qRound(20 / zoom), start.PicRect(1).Bottom + qRound(10 / zoom)}));
        EXPECT_EQ(frameOutline(*window, 1)->geometry(), onScreen(frame));
        key(Qt::Key_Right);
        EXPECT_EQ(window->document().record().PicRect(1).Left, frame.Left + 1);

        RichTextBox* box = textBoxes(*window).at(1);
        cardScroll(*window)->ensureWidgetVisible(box, 60, 60);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_EQ(selectedControl(*window), box);
        dragRing(QPoint(-30, 40));
        const CardRect text = window->document().record().TextSlotRect(3);
        EXPECT_EQ(text.Left, start.TextSlotRect(3).Left - qRound(30 / zoom));
        EXPECT_EQ(text.Top, start.TextSlotRect(3).Top + qRound(40 / zoom));
        EXPECT_EQ(text.width(), 254) << "the size on the card stays";
        EXPECT_EQ(text.height(), 202);
        EXPECT_EQ(box->sizeOnCard(), QSize(254, 202));

        window->actions().save->trigger();
        EXPECT_EQ(savedRecord().PicRect(1), window->document().record().PicRect(1));
        EXPECT_EQ(savedRecord().TextSlotRect(3), text);
        window->clearSelection();
    }
}

// At 100 % the card view shows the card as it always did: zooming away and
// back gives the same pixels, and the canvas shows the composed card itself.
TEST_F(CardViewTest, AtOneHundredPercentTheViewIsUnchanged)
{
    folder = makeCard(QStringLiteral("Letter"), letterCard());
    open(folder);
    cardScroll(*window)->setHorzPosition(0);
    cardScroll(*window)->setVertPosition(0);
    const QImage before = cardScroll(*window)->viewport()->grab().toImage();
    EXPECT_EQ(cardCanvas(*window)->grab().toImage().convertToFormat(QImage::Format_RGB32),
              cardCanvas(*window)->picture().convertToFormat(QImage::Format_RGB32));
    window->setZoom(2.0);
    window->setZoom(0.25);
    window->setZoom(1.0);
    cardScroll(*window)->setHorzPosition(0);
    cardScroll(*window)->setVertPosition(0);
    EXPECT_EQ(cardScroll(*window)->viewport()->grab().toImage(), before);
}

// A text that does not fit its box shows the mark on the screen, never in what is exported.
TEST_F(CardViewTest, TheOverflowMarkIsOnTheScreenOnly)
{
    TestCard card(400, 300);
    card.textSlot(0, CardRect{20, 20, 220, 70});
    card.rtf(0, rtfLine("one\\par two\\par three\\par four\\par five"));
    folder = card.writeTo(program.myCard() + QStringLiteral("Long"));
    open(folder);
    RichTextBox* box = textBoxes(*window).value(0);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->overflows());
    const QRgb mark = RichTextBox::overflowMarkColor().rgb();
    const QRect markArea(box->x() + box->width() / 2 - 6, box->y() + box->height() - 6, 13, 6);
    const auto markPixels = [&](const QImage& image) {
        int n = 0;
        for (int y = markArea.top(); y <= markArea.bottom(); ++y) {
            for (int x = markArea.left(); x <= markArea.right(); ++x)
                n += image.pixel(x, y) == mark;
        }
        return n;
    };
    EXPECT_GE(markPixels(cardScroll(*window)->content()->grab().toImage()), 10);

    const QString exported = program.path() + QStringLiteral("card.bmp");
    ASSERT_TRUE(window->renderCard(exported));
    const QImage picture(exported);
    ASSERT_EQ(picture.size(), QSize(400, 300));
    EXPECT_EQ(markPixels(picture.convertToFormat(QImage::Format_RGB32)), 0);
}

// The zoom control at the right end of the command bar shows the zoom, however
// it was chosen, and zooms with clicks: out, in, and a step or Fit from its list.
TEST_F(CardViewTest, TheZoomControlShowsTheZoomAndClicksOnItZoom)
{
    folder = makeCard(QStringLiteral("Letter"), letterCard());
    open(folder);
    auto* zoomOut = findControl<QToolButton>(*window, QStringLiteral("zoomOutButton"));
    auto* zoomIn = findControl<QToolButton>(*window, QStringLiteral("zoomInButton"));
    auto* percent = findControl<QToolButton>(*window, QStringLiteral("zoomButton"));
    const auto expectShown = [&](qreal zoom, const char* text) {
        EXPECT_DOUBLE_EQ(window->zoom(), zoom);
        EXPECT_EQ(percent->text(), QLatin1String(text));
        EXPECT_EQ(percent->accessibleName(), QStringLiteral("Zoom: ") + QLatin1String(text));
    };
    expectShown(1.0, "100%");
    EXPECT_EQ(zoomIn->toolTip(), QStringLiteral("Zoom in (Ctrl++)"));
    EXPECT_EQ(zoomOut->toolTip(), QStringLiteral("Zoom out (Ctrl+-)"));
    for (const char* named : {"Ctrl+0", "Ctrl+9", "mouse wheel"})
        EXPECT_TRUE(percent->toolTip().contains(QLatin1String(named))) << named;
    EXPECT_FALSE(zoomIn->accessibleName().isEmpty());
    EXPECT_FALSE(zoomOut->accessibleName().isEmpty());
    // At the right of the last button, and the command bar as high as its buttons make it.
    EXPECT_GT(zoomOut->mapTo(window.get(), QPoint(0, 0)).x(),
              commandButton(*window, "helpButton")->geometry().right());
    EXPECT_EQ(findControl<QWidget>(*window, QStringLiteral("commandBar"))->height(), 57 + 2 * 8);
    const QByteArray help = readAll(QStringLiteral(QC_SOURCE_DIR "/data/quillo_card.html"));
    for (const char* named : {"<b>Ctrl+Plus</b>", "<b>Ctrl+Minus</b>", "<b>Ctrl+0</b>", "<b>Ctrl+9</b>", "<b>Fit the Whole Card</b>"})
        EXPECT_TRUE(help.contains(named)) << "the help names " << named;

    // A text box being typed in keeps the typing across a click on the control.
    RichTextBox* box = textBoxes(*window).at(0);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(box->hasFocus());
    QTest::mouseClick(zoomIn, Qt::LeftButton);
    expectShown(1.25, "125%");
    EXPECT_TRUE(box->hasFocus());
    QTest::keyClicks(box, QStringLiteral("x"));
    EXPECT_TRUE(box->toPlainText().contains(QLatin1Char('x')));
    // The zoom keys work there too, as the help says.
    QTest::keyClick(box, Qt::Key_Minus, Qt::ControlModifier);
    expectShown(1.0, "100%");
    QTest::keyClick(box, Qt::Key_Equal, Qt::ControlModifier);
    expectShown(1.25, "125%");
    EXPECT_TRUE(box->hasFocus());
    window->clearSelection();

    // The keys and the wheel show on it too.
    key(Qt::Key_Minus, Qt::ControlModifier);
    key(Qt::Key_Minus, Qt::ControlModifier);
    expectShown(0.75, "75%");
    ctrlWheel(QPoint(300, 200), 1);
    expectShown(1.0, "100%");

    // Out to the first step, where zooming out is off; in to the last.
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(zoomOut, Qt::LeftButton);
    expectShown(0.25, "25%");
    EXPECT_FALSE(zoomOut->isEnabled());
    EXPECT_TRUE(zoomIn->isEnabled());
    QTest::mouseClick(zoomOut, Qt::LeftButton);
    expectShown(0.25, "25%");
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(zoomIn, Qt::LeftButton);
    expectShown(4.0, "400%");
    EXPECT_FALSE(zoomIn->isEnabled());

    // The list: a click on the percentage opens it, a click on a step takes it.
    const auto chooseFromList = [&](const QString& item) {
        QString ticked;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "the list shows";
            for (QAction* action : menu->actions()) {
                if (action->isChecked())
                    ticked = action->text();
            }
            for (QAction* action : menu->actions()) {
                if (action->text().section(QLatin1Char('\t'), 0, 0) == item) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    return;
                }
            }
            menu->close();
            ADD_FAILURE() << "no " << item.toStdString() << " in the list";
        });
        QTest::mouseClick(percent, Qt::LeftButton);
        return ticked;
    };
    EXPECT_EQ(chooseFromList(QStringLiteral("50%")), QStringLiteral("400%")) << "the zoom shown is ticked";
    expectShown(0.5, "50%");
    EXPECT_TRUE(zoomOut->isEnabled());
    EXPECT_EQ(chooseFromList(QStringLiteral("Fit the Whole Card")), QStringLiteral("50%"));
    const qreal fit = CardZoom::fitting(QSize(1056, 816), cardScroll(*window)->maximumViewportSize());
    EXPECT_DOUBLE_EQ(window->zoom(), fit);
    EXPECT_EQ(percent->text(), QString::number(CardZoom::percent(fit)) + QLatin1Char('%'));
    EXPECT_EQ(chooseFromList(QStringLiteral("100%")), QString()) << "a zoom between the steps ticks none";
    expectShown(1.0, "100%");
    EXPECT_EQ(window->document().record(), CardRecord::fromBytes(readAll(folder + QStringLiteral("Card.crd"))))
        << "zooming changes nothing of the card";
}
