// A card whose text box holds a long text opens with the text laid out only as
// far as the box shows it, at every zoom and however long the window waits;
// typing, Ctrl+End, undo, saving and the overflow mark work on the whole text.
#include "card_builder.h"
#include "formats/rtf_reader.h"
#include "formats/rtf_writer.h"
#include "main_window_controls.h"
#include "scripted_prompts.h"
#include "temp_program_folder.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

constexpr int kParagraphs = 3000;

QString paragraph(int n)
{
    return QStringLiteral("Paragraph %1 of a long letter, which runs on long enough to wrap in the box.").arg(n);
}

// About 250 KB of rich text as the designer writes it.
QByteArray longRtf()
{
    QTextDocument text;
    QTextCursor cursor(&text);
    for (int n = 0; n < kParagraphs; ++n) {
        if (n > 0)
            cursor.insertBlock();
        cursor.insertText(paragraph(n));
    }
    return RtfWriter::write(text);
}

// The blocks of a text that are laid out, counted from its start.
int laidOutBlocks(const QTextDocument& text)
{
    int count = 0;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
        count += block.layout() && block.layout()->lineCount() > 0;
    return count;
}

class LongTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window->resize(1000, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        TestCard card(400, 300);
        card.textSlot(0, CardRect{20, 20, 220, 120});
        card.rtf(0, original);
        folder = card.writeTo(program.myCard() + QStringLiteral("Long"));
        prompts.answerOpenFile(folder + QStringLiteral("Card.crd"));
        window->actions().open->trigger();
        box = textBoxes(*window).value(0);
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->document()->blockCount(), kParagraphs);
    }

    // Time for Qt to lay out the rest of the text in the background, were it
    // left to do so (a step every 10 ms, each up to 200000 characters).
    static void waitAWhile() { QTest::qWait(400); }

    const QTextBlock lastBlock() const { return box->document()->lastBlock(); }

    TempProgramFolder program;
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
    const QByteArray original = longRtf();
    QString folder;
    RichTextBox* box = nullptr;
};

TEST_F(LongTextTest, OpensLaidOutOnlyAsFarAsTheBoxShows)
{
    waitAWhile();
    const QImage shown = cardScroll(*window)->content()->grab().toImage();
    const int atOpen = laidOutBlocks(*box->document());
    EXPECT_GT(atOpen, 0);
    EXPECT_LT(atOpen, 50) << "of " << kParagraphs;
    EXPECT_TRUE(box->overflows());
    const QRgb mark = RichTextBox::overflowMarkColor().rgb();
    const QPoint markPixel = box->geometry().bottomLeft() + QPoint(box->width() / 2, -2);
    EXPECT_EQ(shown.pixel(markPixel), mark);
    EXPECT_EQ(box->accessibleName(), QStringLiteral("Text box 1: Paragraph 0 of a long letter,…"));

    for (qreal zoom : {2.0, 0.5, 1.0}) {
        window->setZoom(zoom);
        cardScroll(*window)->content()->grab();
        waitAWhile();
        EXPECT_TRUE(box->overflows()) << zoom;
        EXPECT_LT(laidOutBlocks(*box->document()), 50) << zoom;
    }
}

TEST_F(LongTextTest, TypingUndoAndSaveCoverTheWholeText)
{
    box->setFocus();
    waitAWhile();
    QTest::keyClicks(box, QStringLiteral("Dear Ann. "));
    waitAWhile();
    EXPECT_EQ(box->document()->firstBlock().text(), QStringLiteral("Dear Ann. ") + paragraph(0));
    EXPECT_LT(laidOutBlocks(*box->document()), 50);

    // The cursor goes to the end, and the text is laid out as far.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral(" Love."));
    EXPECT_EQ(lastBlock().text(), paragraph(kParagraphs - 1) + QStringLiteral(" Love."));
    EXPECT_GT(lastBlock().layout()->lineCount(), 0);

    window->actions().save->trigger();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Saved OK!")});
    QTextDocument saved;
    RtfReader::readFile(folder + QStringLiteral("0.rtf"), &saved);
    ASSERT_EQ(saved.blockCount(), kParagraphs);
    EXPECT_EQ(saved.firstBlock().text(), QStringLiteral("Dear Ann. ") + paragraph(0));
    EXPECT_EQ(saved.lastBlock().text(), paragraph(kParagraphs - 1) + QStringLiteral(" Love."));

    // Undone, the text saves as it was read, byte for byte.
    while (box->document()->isUndoAvailable())
        box->undo();
    EXPECT_EQ(box->document()->firstBlock().text(), paragraph(0));
    prompts.clear();
    window->actions().save->trigger();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Saved OK!")});
    EXPECT_EQ(readAll(folder + QStringLiteral("0.rtf")), original);
}

} // namespace
