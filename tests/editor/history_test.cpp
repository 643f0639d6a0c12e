// Undo and redo of the card's changes in the main window.
#include "card_builder.h"
#include "card/card_document.h"
#include "card/paper_choice.h"
#include "formats/bitmap_file.h"
#include "editor/card_canvas.h"
#include "editor/frame_outline.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "scripted_prompts.h"
#include "temp_program_folder.h"
#include "widgets/selection_handles.h"
#include "widgets/rich_text_box.h"
#include "widgets/scroll_box.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <functional>

namespace {

// What a step must put back: the record's bytes and where the controls are.
struct Screen {
    QByteArray record;
    QList<QRect> geometry;
    bool operator==(const Screen& o) const { return record == o.record && geometry == o.geometry; }
};

class UndoRedoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = writeEditingCard(program.myCard() + QStringLiteral("Steps"));
        window->resize(900, 700);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        open(folder);
        ASSERT_EQ(textBoxes(*window).size(), 2);
    }

    void open(const QString& cardFolder)
    {
        prompts.answerOpenFile(cardFolder + QStringLiteral("Card.crd"));
        window->actions().open->trigger();
    }

    Screen screen()
    {
        Screen s{window->document().record().bytes(), {frameOutline(*window, 1)->geometry()}};
        for (RichTextBox* box : textBoxes(*window))
            s.geometry << box->geometry();
        return s;
    }

    // Keys go to the card view, as after a click on the card.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        cardScroll(*window)->setFocus();
        QTest::keyClick(cardScroll(*window), k, modifiers);
    }

    void dragMoverFrame(QPoint by)
    {
        QWidget* frame = cardScroll(*window)->content()->findChild<QWidget*>(QStringLiteral("moveFrame"));
        ASSERT_NE(frame, nullptr);
        QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseMove(frame, QPoint(2, 2) + by);
        QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(2, 2) + by);
    }

    void dragHandle(const char* name, QPoint by)
    {
        QWidget* handle = cardScroll(*window)->content()->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(handle, nullptr);
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseMove(handle, QPoint(3, 3) + by);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(3, 3) + by);
    }

    QUndoStack* stack() const { return window->document().undoStack(); }

    TempProgramFolder program;
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
    QString folder;
};

} // namespace

// Every change of the layout is one step: Ctrl+Z puts the record and the
// controls back as they were, Ctrl+Shift+Z and Ctrl+Y do it again.
TEST_F(UndoRedoTest, LayoutStepsUndoAndRedoRecordAndGeometry)
{
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"dragging frame 1",
         [&] {
             window->selectFrame();
             dragMoverFrame({17, -8});
         }},
        {"resizing a text box",
         [&] {
             window->selectTextBox(textBoxes(*window).first());
             dragHandle("bottomRight", {25, 12});
         }},
        {"a run of nudges",
         [&] {
             window->selectFrame();
             key(Qt::Key_Right);
             key(Qt::Key_Right);
             key(Qt::Key_Down, Qt::ShiftModifier);
         }},
        {"a paper change",
         [&] {
             window->changePaper(PaperChoice::ofRow(2, PageOrientation::Landscape)->config(QPointF(96, 96)));
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        window->clearSelection();
        const Screen before = screen();
        const int count = stack()->count();
        step.change();
        const Screen after = screen();
        ASSERT_FALSE(after == before);
        EXPECT_EQ(stack()->count(), count + 1) << "one step";

        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(screen() == before);
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(screen() == after);
        key(Qt::Key_Z, Qt::ControlModifier);
        key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_TRUE(screen() == after);
    }
    // All four undone, the saved card is the one opened.
    const QByteArray opened = readAll(folder + QStringLiteral("Card.crd"));
    while (stack()->canUndo())
        key(Qt::Key_Z, Qt::ControlModifier);
    window->actions().save->trigger();
    EXPECT_EQ(readAll(folder + QStringLiteral("Card.crd")), opened);
}

// Replacing frame 1's picture is undone by writing the old file back, byte
// for byte, and the card shows it again.
TEST_F(UndoRedoTest, PictureStepRestoresTheFileBytes)
{
    const QString frameFile = folder + QStringLiteral("pic1.bmp");
    const QByteArray original = readAll(frameFile);
    const QString photo = program.path() + QStringLiteral("photo.bmp");
    writeBmp(photo, solidImage(30, 20, Qt::red));
    ASSERT_TRUE(window->replaceFramePicture(photo));
    const QByteArray replaced = readAll(frameFile);
    EXPECT_EQ(replaced, convertPictureFileToBitmap(photo));
    EXPECT_EQ(cardCanvas(*window)->picture().pixel(100, 100), qRgb(255, 0, 0));

    window->actions().undo->trigger();
    EXPECT_EQ(readAll(frameFile), original);
    EXPECT_EQ(cardCanvas(*window)->picture().pixel(100, 100), qRgb(0, 0, 255));
    window->actions().redo->trigger();
    EXPECT_EQ(readAll(frameFile), replaced);
    EXPECT_EQ(cardCanvas(*window)->picture().pixel(100, 100), qRgb(255, 0, 0));
}

// A formatting command of the right-click menu is one card step; typing in
// a box keeps the box's own undo while it has the focus.
TEST_F(UndoRedoTest, FormattingIsAStepAndTypingKeepsTheBoxUndo)
{
    RichTextBox* box = textBoxes(*window).first();
    const QByteArray plain = box->rtf();
    box->selectAll();
    box->action(RichTextBox::Command::Bold)->trigger();
    const QByteArray bold = box->rtf();
    ASSERT_NE(bold, plain);
    EXPECT_EQ(window->actions().undo->text(), QStringLiteral("Undo Formatting"));

    window->selectFrame();
    key(Qt::Key_Right);
    const CardRect moved = window->document().record().PicRect(1);

    // Typing, then Ctrl+Z inside the box: the typing goes, the frame stays.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClicks(box, "xyz");
    ASSERT_TRUE(box->toPlainText().contains(QStringLiteral("xyz")));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(box->toPlainText().contains(QStringLiteral("xyz")));
    EXPECT_EQ(window->document().record().PicRect(1), moved);

    // Outside the box, Ctrl+Z undoes the card's steps: the nudge, then the bold.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->document().record().PicRect(1), (CardRect{40, 30, 240, 180}));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->rtf(), plain);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(box->rtf(), bold);
}

// Text typed after a formatting step is not lost by the card's undo and redo
// of that step: redo brings back the text as it was at the undo, and a redo
// after typing keeps what was typed.
TEST_F(UndoRedoTest, UndoAndRedoOfFormattingKeepWhatWasTypedSince)
{
    RichTextBox* box = textBoxes(*window).first();
    const QByteArray plain = box->rtf();
    box->selectAll();
    box->action(RichTextBox::Command::Bold)->trigger();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box, "xyz");
    const QByteArray typed = box->rtf();
    ASSERT_TRUE(box->toPlainText().endsWith(QStringLiteral("xyz")));

    window->clearSelection();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->rtf(), plain);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(box->rtf(), typed);

    // Typing after the undo, a redo keeps it.
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(box->rtf(), plain);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box, "q");
    const QByteArray typedAfterUndo = box->rtf();
    window->clearSelection();
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(box->rtf(), typedAfterUndo);
    EXPECT_TRUE(box->toPlainText().endsWith(QStringLiteral("q")));
}

TEST_F(UndoRedoTest, MenusOfferUndoAndRedoWithTheirKeys)
{
    window->selectFrame();
    key(Qt::Key_Left);
    RichTextBox* box = textBoxes(*window).first();
    std::unique_ptr<QMenu> menu(box->createFormatMenu());
    // The box's own undo and redo, of its typing, are named apart from the card's.
    QStringList texts;
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator())
            texts << a->text();
    }
    EXPECT_EQ(texts.mid(0, 2), QStringList({"&Undo Typing", "&Redo Typing"}));
    EXPECT_EQ(texts.mid(texts.size() - 2), QStringList({"Undo Move", "Redo"}));
    EXPECT_TRUE(menu->actions().contains(window->actions().undo));
    EXPECT_TRUE(menu->actions().contains(window->actions().redo));
    EXPECT_EQ(window->actions().undo->text(), QStringLiteral("Undo Move"));
    EXPECT_EQ(window->actions().undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_TRUE(window->actions().redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    for (QWidget* widget : {static_cast<QWidget*>(cardCanvas(*window)), static_cast<QWidget*>(frameOutline(*window, 1))}) {
        EXPECT_EQ(widget->contextMenuPolicy(), Qt::ActionsContextMenu);
        EXPECT_TRUE(widget->actions().contains(window->actions().undo));
    }
}

// Escape in a text box being typed in keeps it selected without the caret,
// so the arrow keys move it; a second Escape ends the selection.
TEST_F(UndoRedoTest, EscapeLeavesTypingSoArrowKeysMoveTheBox)
{
    RichTextBox* box = textBoxes(*window).first();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(box->hasFocus());
    const CardRect before = window->placement().rectOf(box);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(selectedControl(*window), box);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, box);
    QTest::keyClick(focused, Qt::Key_Up);
    EXPECT_EQ(window->placement().rectOf(box).Top, before.Top - 1);
    QTest::keyClick(focused, Qt::Key_Escape);
    EXPECT_EQ(selectedControl(*window), nullptr);
}

TEST_F(UndoRedoTest, HistoryIsClearedOnLoadAndBounded)
{
    window->selectFrame();
    for (int i = 0; i < CardDocument::kMaxUndoSteps + 20; ++i) {
        window->clearSelection(); // each nudge its own run
        window->selectFrame();
        key(i % 2 ? Qt::Key_Left : Qt::Key_Right);
    }
    EXPECT_EQ(stack()->count(), CardDocument::kMaxUndoSteps);

    prompts.answerQuestion(false); // "Save the Card?" before another card
    open(folder);
    EXPECT_FALSE(stack()->canUndo());
    EXPECT_FALSE(window->actions().undo->isEnabled());
    EXPECT_FALSE(window->document().isModified());
}
