/*
 * Drives a RichTextBox through its public calls, its menu actions and synthetic mouse, key, wheel
 * and drag events, then checks the text, the character formats and the painted pixels. The fixture
 * gives every test a fresh red window, so bare background can be told from a frame line or text by
 * colour. Dialog answers are queued in ScriptedPrompts before the action that opens the dialog is
 * triggered. For zoom, a test sets the box's geometry to the scaled size and passes setZoom the
 * unscaled size on the card; positions from cursorRect are multiplied by the zoom before they are
 * sent to the viewport as mouse or drag points.
 */
#include "widgets/rich_text_box.h"

#include "support/scripted_prompts.h"
#include "system/file_error.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Command = RichTextBox::Command;

// A red card under a box at (10, 10), 100 x 60, with a line edit beside it to
// take the focus away.
class RichTextBoxTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test grabs or clicks a window
    // that never reached the screen.
    void SetUp() override
    {
        window.resize(300, 200);
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, Qt::red);
        window.setPalette(pal);
        // The window owns both children and deletes them with itself, which is why the fixture
        // holds plain pointers and has no TearDown.
        box = new RichTextBox(&window);
        box->setGeometry(10, 10, 100, 60);
        other = new QLineEdit(&window);
        other->setGeometry(150, 10, 100, 20);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // A widget reports focus only while its window is active, so tests that depend on focus call
    // this first. The ASSERT leaves only this helper: the failure is recorded, but the calling
    // test goes on.
    void focusWindow()
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The order matters: setPlainText replaces the document's contents and drops the undo history,
    // so a selection made before it would be lost.
    void setTextAndSelectAll(const QString& text)
    {
        box->setPlainText(text);
        box->selectAll();
    }

    // The format of character i of the text.
    QTextCharFormat charAt(int i) const
    {
        // A cursor's charFormat describes the character before its position. Selecting from i to i
        // + 1 leaves the position at i + 1, so charAt(0) reads the first character.
        QTextCursor cursor(box->document());
        cursor.setPosition(i);
        cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
        return cursor.charFormat();
    }

    QWidget window;
    RichTextBox* box = nullptr;
    QLineEdit* other = nullptr;
};

// The margins let a slightly blended red through, while a grey, black or white pixel fails on at
// least one channel.
bool isRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }

TEST_F(RichTextBoxTest, CardShowsThroughAndFrameShowsOnlyWithFocus)
{
    focusWindow();
    // Without text, no glyph can cover one of the sampled points.
    box->setPlainText(QString());
    other->setFocus();
    QImage picture = window.grab().toImage();
    // The points are in window coordinates. The box starts at (10, 10) and is 100 x 60, so its
    // last column is 10 + 100 - 1 = 109 and its last row 10 + 60 - 1 = 69.
    for (const QPoint p : {QPoint(60, 40), QPoint(10, 10), QPoint(109, 40), QPoint(60, 69), QPoint(10, 69)})
        EXPECT_TRUE(isRed(picture.pixel(p))) << p.x() << "," << p.y();

    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    picture = window.grab().toImage();
    EXPECT_TRUE(isRed(picture.pixel(60, 40)));
    // Every side of the box has its frame line.
    for (const QPoint p : {QPoint(60, 10), QPoint(60, 69), QPoint(10, 40), QPoint(109, 40)})
        EXPECT_FALSE(isRed(picture.pixel(p))) << p.x() << "," << p.y();

    other->setFocus();
    picture = window.grab().toImage();
    EXPECT_TRUE(isRed(picture.pixel(60, 10)));
    EXPECT_TRUE(isRed(picture.pixel(109, 40)));
}

TEST_F(RichTextBoxTest, LongTextNeitherScrollBarsNorGrowth)
{
    // Too much in both directions: 60 short lines for the height, and 400 letters without a space,
    // which cannot wrap between words, for the width.
    box->setPlainText(QString("line\n").repeated(60) + QString("x").repeated(400));
    // Lets the event loop run, so that a scroll bar or resize requested with a delay would have
    // happened before the checks.
    QTest::qWait(10);
    EXPECT_FALSE(box->verticalScrollBar()->isVisible());
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    EXPECT_EQ(box->geometry(), QRect(10, 10, 100, 60));
}

TEST_F(RichTextBoxTest, ClickedOnLeftPressAndReleaseInside)
{
    QSignalSpy spy(box, &RichTextBox::clicked);
    QWidget* surface = box->viewport();
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(spy.count(), 1);
    QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(spy.count(), 1);
    // The release goes to the same viewport, but at x = 150, beyond the box's width of 100, so the
    // count has to stay at 1.
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(150, 20)); // let go outside
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(RichTextBoxTest, CharacterFormatsToggleOnTheSelection)
{
    const struct {
        Command command;
        std::function<bool(const QTextCharFormat&)> has;
    } cases[] = {
        {Command::Bold, [](const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold; }},
        {Command::Italic, [](const QTextCharFormat& f) { return f.fontItalic(); }},
        {Command::Underline, [](const QTextCharFormat& f) { return f.fontUnderline(); }},
        {Command::StrikeOut, [](const QTextCharFormat& f) { return f.fontStrikeOut(); }},
    };
    // Each round sets new text, turns the format on and then off again, so the next command starts
    // from text without it.
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(box->action(c.command)->text()));
        setTextAndSelectAll(QStringLiteral("Happy birthday"));
        std::unique_ptr<QMenu> menu(box->createFormatMenu());
        EXPECT_FALSE(box->action(c.command)->isChecked());
        box->action(c.command)->trigger();
        EXPECT_TRUE(c.has(charAt(0)));
        // "Happy birthday" has 14 characters, so 0 and 13 are the first and the last: the whole
        // selection took the format, not just one end.
        EXPECT_TRUE(c.has(charAt(13)));
        // The check mark is read after a menu has been built for the changed selection, as a user
        // opening the menu would see it. reset also deletes the previous menu.
        menu.reset(box->createFormatMenu());
        EXPECT_TRUE(box->action(c.command)->isChecked());
        box->action(c.command)->trigger();
        EXPECT_FALSE(c.has(charAt(6)));
    }

    // With nothing selected, the word at the cursor takes the format.
    box->setPlainText(QStringLiteral("Happy birthday"));
    // Position 8 lies inside "birthday", which covers 6 to 13. Characters 6 and 8 must turn bold,
    // while 2, in "Happy", must not.
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(8);
    box->setTextCursor(cursor);
    box->setBold(true);
    EXPECT_EQ(charAt(8).fontWeight(), QFont::Bold);
    EXPECT_EQ(charAt(6).fontWeight(), QFont::Bold);
    EXPECT_NE(charAt(2).fontWeight(), QFont::Bold);
}

TEST_F(RichTextBoxTest, KeysToggleBoldItalicUnderlineAndUndoTyping)
{
    focusWindow();
    box->setFocus();
    // Four key presses, but one undo step: the last undo below has to take back the whole word.
    QTest::keyClicks(box, QStringLiteral("Dear"));
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Dear"));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(charAt(1).fontWeight(), QFont::Bold);
    EXPECT_TRUE(charAt(1).fontItalic());
    EXPECT_TRUE(charAt(1).fontUnderline());
    QTest::keyClick(box, Qt::Key_B, Qt::ControlModifier);
    EXPECT_NE(charAt(1).fontWeight(), QFont::Bold);

    // Undo and redo through the menu.
    box->action(Command::Undo)->trigger(); // the second Ctrl+B
    EXPECT_EQ(charAt(1).fontWeight(), QFont::Bold);
    // Four format changes followed the typing: bold, italic, underline, bold. The first undo took
    // back the last of them; these three take back underline, italic and the first bold, leaving
    // only the typing.
    box->action(Command::Undo)->trigger();
    box->action(Command::Undo)->trigger();
    box->action(Command::Undo)->trigger();
    EXPECT_FALSE(charAt(1).fontItalic());
    box->action(Command::Undo)->trigger(); // the typing
    EXPECT_EQ(box->toPlainText(), QString());
    box->action(Command::Redo)->trigger();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Dear"));
}

TEST_F(RichTextBoxTest, ParagraphAlignmentFromTheMenu)
{
    // AlignLeft comes last because a paragraph starts out left-aligned: the row proves something
    // only after another alignment was set.
    const struct {
        Command command;
        Qt::Alignment alignment;
    } cases[] = {
        {Command::AlignCenter, Qt::AlignHCenter},
        {Command::AlignRight, Qt::AlignRight},
        {Command::AlignJustify, Qt::AlignJustify},
        {Command::AlignLeft, Qt::AlignLeft},
    };
    box->setPlainText(QStringLiteral("one\ntwo\nthree"));
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(5); // in "two"
    box->setTextCursor(cursor);
    // Kept for comparison: the commands may change only the cursor's paragraph, so block 0 must
    // still have this value after every round.
    const Qt::Alignment first = box->document()->findBlockByNumber(0).blockFormat().alignment();
    for (const auto& c : cases) {
        box->action(c.command)->trigger();
        const QTextBlock two = box->document()->findBlockByNumber(1);
        // The mask drops any vertical alignment bits, so only the horizontal part is compared.
        EXPECT_EQ(two.blockFormat().alignment() & Qt::AlignHorizontal_Mask, c.alignment);
        EXPECT_EQ(box->document()->findBlockByNumber(0).blockFormat().alignment(), first);
        EXPECT_TRUE(box->action(c.command)->isChecked());
    }
}

TEST_F(RichTextBoxTest, FontAndColourComeFromTheirDialogs)
{
    // The box is never handed this object; it only has to exist before the actions are triggered.
    // Answers are used up in order, so each dialog first gets a value and then a cancellation.
    ScriptedPrompts prompts;
    setTextAndSelectAll(QStringLiteral("Hello"));
    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPointSize(20);
    chosen.setItalic(true);
    prompts.answerFont(chosen);
    prompts.answerFont(std::nullopt); // cancelled
    prompts.answerColor(QColor(0, 0, 200));
    prompts.answerColor(std::nullopt);

    box->action(Command::Font)->trigger();
    EXPECT_EQ(charAt(2).font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(charAt(2).font().pointSize(), 20);
    EXPECT_TRUE(charAt(2).fontItalic());
    // This trigger uses up the cancelled answer, and the size has to stay at the 20 points chosen
    // before.
    box->action(Command::Font)->trigger();
    EXPECT_EQ(charAt(2).font().pointSize(), 20);

    box->action(Command::TextColor)->trigger();
    EXPECT_EQ(charAt(4).foreground().color(), QColor(0, 0, 200));
    box->action(Command::TextColor)->trigger();
    EXPECT_EQ(charAt(4).foreground().color(), QColor(0, 0, 200));

    // Cancelled dialogs count as shown too: entries 0 and 1 are the font dialogs, 2 and 3 the
    // colour dialogs.
    ASSERT_EQ(prompts.shown().size(), 4u);
    EXPECT_EQ(prompts.shown()[0].kind, QStringLiteral("font"));
    EXPECT_EQ(prompts.shown()[2].kind, QStringLiteral("color"));
}

TEST_F(RichTextBoxTest, MenuOffersEditingAndFormattingCommands)
{
    box->setPlainText(QStringLiteral("Hello world"));
    std::unique_ptr<QMenu> menu(box->createFormatMenu());
    QStringList texts;
    // Separators are left out, so the list compares only the commands, in order and with their &
    // shortcut marks.
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator())
            texts << a->text();
    }
    EXPECT_EQ(texts, QStringList({"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Select &All", "&Font...", "&Bold",
                                  "&Italic", "&Underline", "&Strike Out", "Text &Colour...", "Align &Left",
                                  "C&entre", "Align &Right", "&Justify"}));
    // A right click on the box pops up the same menu.
    QStringList popped;
    // The timer has to be set before the right click: the popup is handled while sendEvent is
    // still running. The callback then fires there, notes the entries and closes the menu, which
    // lets sendEvent return.
    QTimer::singleShot(0, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : popup->actions()) {
                if (!a->isSeparator())
                    popped << a->text();
            }
            popup->close();
        }
    });
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), box->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box->viewport(), &rightClick);
    EXPECT_EQ(popped, texts);

    EXPECT_FALSE(box->action(Command::Copy)->isEnabled()); // nothing selected
    EXPECT_FALSE(box->action(Command::Undo)->isEnabled());

    // Copy "world", paste it at the end; cut it back out.
    QTextCursor cursor = box->textCursor();
    // In "Hello world", positions 6 to 11 enclose "world".
    cursor.setPosition(6);
    cursor.setPosition(11, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    ASSERT_TRUE(box->action(Command::Copy)->isEnabled());
    box->action(Command::Copy)->trigger();
    // Moving the cursor also drops the selection; otherwise the paste would replace "world"
    // instead of adding to the end.
    box->moveCursor(QTextCursor::End);
    ASSERT_TRUE(box->action(Command::Paste)->isEnabled());
    box->action(Command::Paste)->trigger();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Hello worldworld"));
    box->action(Command::SelectAll)->trigger();
    box->action(Command::Cut)->trigger();
    EXPECT_EQ(box->toPlainText(), QString());
}

TEST_F(RichTextBoxTest, SavesAndLoadsRichTextFiles)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("2.rtf"));
    setTextAndSelectAll(QStringLiteral("Happy day"));
    box->setBold(true);
    box->setParagraphAlignment(Qt::AlignHCenter);
    box->saveToFile(fileName);
    ASSERT_TRUE(QFile::exists(fileName));

    // Being local, this box is destroyed before the fixture's window, and it then leaves the
    // window's list of children, so it is not deleted twice.
    RichTextBox loaded(&window);
    // Typing first gives the box both content and an undo step. Without it, the check below that
    // no undo is available would prove nothing about loading.
    QTest::keyClicks(&loaded, QStringLiteral("typed"));
    loaded.loadFromFile(fileName);
    EXPECT_EQ(loaded.toPlainText(), QStringLiteral("Happy day"));
    QTextCursor cursor(loaded.document());
    cursor.setPosition(1);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(loaded.document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_FALSE(loaded.document()->isUndoAvailable()) << "loading is not an edit to undo";

    // A missing file: the error names it and the box is left empty.
    try {
        // Caught by hand rather than with EXPECT_THROW because the message is examined too.
        // ADD_FAILURE is reached only if nothing was thrown.
        loaded.loadFromFile(dir.filePath(QStringLiteral("3.rtf")));
        ADD_FAILURE() << "no error for a missing file";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("3.rtf"))) << qPrintable(e.message());
    }
    // The box held "Happy day" before the failed load, so empty text shows that the old content
    // was not left behind.
    EXPECT_EQ(loaded.toPlainText(), QString());

    // The folder does not exist, so the file cannot be created, and saving must report that rather
    // than return quietly.
    EXPECT_THROW(box->saveToFile(dir.filePath(QStringLiteral("no such folder/0.rtf"))), FileError);
}

} // namespace

namespace {

// The first character of every line of the box's text.
QList<int> lineStarts(const RichTextBox& box)
{
    // A line's textStart counts from its own paragraph, so the paragraph's position is added to
    // get a place in the document. For "ab\ncd" on two lines the result is 0 and 3.
    QList<int> starts;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            starts << block.position() + block.layout()->lineAt(i).textStart();
    }
    return starts;
}

// The bounds of the dark pixels (the text) of an image.
QRect inkBounds(const QImage& image)
{
    // Starts out null, and uniting it with the first dark pixel gives just that pixel; an image
    // without text returns an empty rectangle. Pure red has a qGray of 255 * 11 / 32 = 87, above
    // the limit of 80, so the window's colour is not taken for text.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 80)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

// Zoomed, the text is laid out at the box's size on the card: the same line
// breaks, painted scaled.
TEST_F(RichTextBoxTest, AtAnyZoomTheLinesBreakAsOnTheCardAndThePaintScales)
{
    box->setPlainText(QStringLiteral("The quick brown fox jumps over the lazy dog"));
    const QList<int> starts = lineStarts(*box);
    // With a single line there would be no break to compare, and the zoomed checks would pass
    // without showing anything.
    ASSERT_GT(starts.size(), 1);
    const QRect ink = inkBounds(box->grab().toImage());
    ASSERT_FALSE(ink.isEmpty());

    for (const qreal zoom : {0.5, 2.0}) {
        SCOPED_TRACE(zoom);
        // At 0.5 the box is 50 x 30 and at 2.0 it is 200 x 120, while the size on the card stays
        // 100 x 60.
        box->setGeometry(10, 10, int(100 * zoom), int(60 * zoom));
        box->setZoom(zoom, QSize(100, 60));
        EXPECT_EQ(box->sizeOnCard(), QSize(100, 60));
        EXPECT_EQ(lineStarts(*box), starts);
        const QRect zoomed = inkBounds(box->grab().toImage());
        // Ink of 90 x 40 at (4, 3), for example, is expected as 180 x 80 at (8, 6) at zoom 2. The
        // few pixels of tolerance allow for glyphs that are not drawn as exact multiples.
        const QRectF expected(QPointF(ink.topLeft()) * zoom, QSizeF(ink.size()) * zoom);
        EXPECT_NEAR(zoomed.left(), expected.left(), 3);
        EXPECT_NEAR(zoomed.top(), expected.top(), 3);
        EXPECT_NEAR(zoomed.width(), expected.width(), 4);
        EXPECT_NEAR(zoomed.height(), expected.height(), 4);
    }
    // Back at 1.0 the bounds must match exactly, without tolerance: zooming may leave no rounding
    // behind.
    box->setGeometry(10, 10, 100, 60);
    box->setZoom(1.0, QSize(100, 60));
    EXPECT_EQ(lineStarts(*box), starts);
    EXPECT_EQ(inkBounds(box->grab().toImage()), ink);
}

// Zoomed, a click and a drag with the mouse reach the text under the pointer,
// and typing goes on there.
TEST_F(RichTextBoxTest, AZoomedBoxTakesClicksAndSelectionsWhereItShowsTheText)
{
    box->setPlainText(QStringLiteral("alpha beta gamma"));
    const qreal zoom = 2.0;
    box->setGeometry(10, 10, 200, 120);
    box->setZoom(zoom, QSize(100, 60));
    const auto screenPointOf = [&](int position) {
        QTextCursor cursor(box->document());
        cursor.setPosition(position);
        return (QPointF(box->cursorRect(cursor).center()) * zoom).toPoint(); // the rectangle is on the card
    };
    QWidget* surface = box->viewport();
    QTest::mouseClick(surface, Qt::LeftButton, {}, screenPointOf(3));
    EXPECT_EQ(box->textCursor().position(), 3);

    // "beta" covers positions 6 to 10, so a drag between those two points must select exactly that
    // word.
    QTest::mousePress(surface, Qt::LeftButton, {}, screenPointOf(6));
    QTest::mouseMove(surface, screenPointOf(8));
    QTest::mouseMove(surface, screenPointOf(10));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, screenPointOf(10));
    EXPECT_EQ(box->textCursor().selectedText(), QStringLiteral("beta"));

    // The first letter replaces the selection and the others follow it.
    QTest::keyClicks(box, QStringLiteral("BETA"));
    EXPECT_EQ(box->toPlainText(), QStringLiteral("alpha BETA gamma"));

    // Ctrl and the wheel are left to the card view around the box, which zooms.
    QWheelEvent wheel(QPointF(20, 20), QPointF(surface->mapToGlobal(QPoint(20, 20))), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    // Qt offers an ignored wheel event to the parent widgets in turn, so it ends up unaccepted
    // only if no widget it reached took it.
    QCoreApplication::sendEvent(surface, &wheel);
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_EQ(box->zoom(), zoom);
}

// Text taller than the box shows the mark at the middle of its bottom edge,
// at every zoom; text that fits shows none.
TEST_F(RichTextBoxTest, TextThatDoesNotFitShowsTheOverflowMark)
{
    // Scans the bottom 6 rows and 13 columns around the middle: rows 54 to 59 and columns 44 to 56
    // of a 100 x 60 box. Only exact matches of the mark's colour count, so blended edge pixels are
    // missed; 10 of the 78 are enough.
    const auto markShown = [&] {
        const QImage picture = box->grab().toImage();
        int marked = 0;
        for (int y = box->height() - 6; y < box->height(); ++y) {
            for (int x = box->width() / 2 - 6; x <= box->width() / 2 + 6; ++x)
                marked += picture.pixel(x, y) == RichTextBox::overflowMarkColor().rgb();
        }
        return marked >= 10;
    };
    box->setPlainText(QStringLiteral("one line"));
    EXPECT_FALSE(box->overflows());
    EXPECT_FALSE(markShown());

    box->setPlainText(QStringLiteral("line\n").repeated(8));
    EXPECT_TRUE(box->overflows());
    EXPECT_TRUE(markShown());
    box->setGeometry(10, 10, 50, 30);
    box->setZoom(0.5, QSize(100, 60));
    EXPECT_TRUE(markShown());

    // The box is still at half size here, so this also shows the mark going away while zoomed.
    box->setPlainText(QStringLiteral("fits"));
    EXPECT_FALSE(box->overflows());
    EXPECT_FALSE(markShown());
}

// Zoomed or not, text dragged over the box and dropped goes in where the
// pointer shows, as a drag from another program or another box brings it.
TEST_F(RichTextBoxTest, DroppedTextGoesInWhereThePointerShows)
{
    focusWindow();
    other->setFocus(); // the box shows no cursor of its own
    for (const qreal zoom : {1.0, 2.0, 0.5}) {
        SCOPED_TRACE(zoom);
        box->setPlainText(QStringLiteral("alpha beta gamma"));
        // The box measures 160 x 60, 320 x 120 and 80 x 30 in turn, always standing for 160 x 60
        // on the card.
        box->setGeometry(10, 10, qRound(160 * zoom), qRound(60 * zoom));
        box->setZoom(zoom, QSize(160, 60));
        QTextCursor at(box->document());
        at.setPosition(6); // before "beta"
        const QPoint onScreen = (QPointF(box->cursorRect(at).center()) * zoom).toPoint(); // the rectangle is on the card

        // The drag events only point to this object, so it has to outlive all of them, including
        // the drop.
        QMimeData data;
        data.setText(QStringLiteral("dear "));
        QWidget* surface = box->viewport();
        // The reference for the pixel comparisons. The box has no focus, so a blinking cursor or
        // the focus frame cannot add differences of its own.
        const QImage before = box->grab().toImage();
        QDragEnterEvent enter(onScreen, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDragMoveEvent move(onScreen, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &move);
        EXPECT_TRUE(move.isAccepted());
        // While the drag is over the box, a cursor shows where the text would go.
        const QImage during = box->grab().toImage();
        // Grows to enclose every pixel that differs from the picture taken before the drag.
        QRect changed;
        for (int y = 0; y < during.height(); ++y) {
            for (int x = 0; x < during.width(); ++x) {
                if (during.pixel(x, y) != before.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
            }
        }
        ASSERT_FALSE(changed.isEmpty()) << "a drop cursor shows";
        // The drag point is in viewport coordinates, but the picture is of the whole box, so it is
        // mapped before the two are compared.
        const QPoint caretOnScreen = surface->mapTo(box, onScreen);
        EXPECT_LE(std::abs(changed.left() - caretOnScreen.x()), 3);
        EXPECT_LE(changed.width(), 4) << "a cursor, not the text moved";
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(surface, &leave);
        EXPECT_EQ(box->grab().toImage(), before) << "the cursor goes with the drag";
        // The leave event ended the first drag, so a new one has to enter and move before the
        // drop.
        QCoreApplication::sendEvent(surface, &enter);
        QCoreApplication::sendEvent(surface, &move);
        QDropEvent drop(onScreen, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &drop);
        EXPECT_TRUE(drop.isAccepted());
        // A copy, so the source of the drag keeps its text.
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
        EXPECT_EQ(box->toPlainText().toStdString(), "alpha dear beta gamma");
        // "dear " has 5 characters and went in at 6, so the cursor belongs at 6 + 5 = 11, just
        // before "beta".
        EXPECT_EQ(box->textCursor().position(), 11) << "typing goes on after the dropped text";
    }
}
