// The undo commands on a document, without any widget: each one's redo and
// undo seen in the record's bytes, the texts and the picture files on disk.
#include "card/card_document.h"
#include "card/card_folder.h"
#include "card/layout_scaling.h"
#include "card_builder.h"
#include "editor/commands/change_paper_command.h"
#include "editor/commands/format_text_command.h"
#include "editor/commands/move_command.h"
#include "editor/commands/replace_picture_command.h"
#include "system/file_error.h"
#include "temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace {

// A 793 x 559 card: frame 1 showing photo.bmp, texts in slots 0 and 3.
class CardCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = TestCard()
                     .frame(1, CardRect{100, 70, 300, 220}, QStringLiteral("photo.bmp"))
                     .picture(QStringLiteral("photo.bmp"), solidImage(40, 30, Qt::red))
                     .textSlot(0, CardRect{280, 40, 760, 200})
                     .rtf(0, rtfLine("Happy Birthday!"))
                     .textSlot(3, CardRect{20, 400, 400, 500})
                     .rtf(3, rtfLine("With love"))
                     .writeTo(program.myCard() + QStringLiteral("Grandma"));
        document.open(folder, CardDocument::OpenMode::Edit);
        opened = document.record().bytes();
    }

    QUndoStack& stack() const { return *document.undoStack(); }
    QByteArray savedRecord() const { return readAll(folder + CardFolder::kCardFile); }

    TempProgramFolder program;
    QString folder;
    CardDocument document;
    QByteArray opened;
};

} // namespace

TEST_F(CardCommands, MovesAndResizesAreStepsThatUndoToTheRecordOpened)
{
    int layoutSignals = 0;
    QObject::connect(&document, &CardDocument::layoutChanged, [&] { ++layoutSignals; });
    document.push(new MoveCommand(document, CardBox::frame(1), CardRect{120, 60, 320, 210}, QStringLiteral("Move")));
    document.push(new MoveCommand(document, CardBox::text(3), CardRect{20, 400, 450, 530}, QStringLiteral("Resize")));
    EXPECT_EQ(stack().count(), 2);
    EXPECT_EQ(layoutSignals, 2);
    EXPECT_EQ(stack().undoText(), QStringLiteral("Resize"));
    EXPECT_EQ(document.record().PicRect(1), (CardRect{120, 60, 320, 210}));
    EXPECT_EQ(document.record().TextSlotRect(3), (CardRect{20, 400, 450, 530}));
    const QByteArray moved = document.record().bytes();
    EXPECT_TRUE(document.isModified());

    stack().undo();
    EXPECT_EQ(document.record().TextSlotRect(3), (CardRect{20, 400, 400, 500}));
    stack().undo();
    EXPECT_EQ(document.record().bytes(), opened);
    EXPECT_FALSE(document.isModified());
    stack().redo();
    stack().redo();
    EXPECT_EQ(document.record().bytes(), moved);

    // A drag that ends where it began is no step and leaves the redo steps.
    stack().undo();
    document.push(new MoveCommand(document, CardBox::frame(1), CardRect{120, 60, 320, 210}, QStringLiteral("Move")));
    EXPECT_EQ(stack().count(), 2);
    EXPECT_TRUE(stack().canRedo());

    // Saved after undoing all, the card is the one opened, byte for byte.
    stack().undo();
    document.save();
    EXPECT_EQ(savedRecord(), opened);
    EXPECT_FALSE(document.isModified());
    stack().redo();
    EXPECT_TRUE(document.isModified());
    document.save();
    EXPECT_EQ(CardRecord::fromBytes(savedRecord()).PicRect(1), (CardRect{120, 60, 320, 210}));
}

// Nudges of one run are one step; a new run (the selection changed) starts another.
TEST_F(CardCommands, NudgesOfOneRunMergeIntoOneStep)
{
    const auto nudge = [&](CardBox box, int dx, int run) {
        CardRect rect = MoveCommand::rectOf(document, box);
        rect.Left += dx;
        rect.Right += dx;
        document.push(new MoveCommand(document, box, rect, QStringLiteral("Move"), run));
    };
    nudge(CardBox::frame(1), 1, 7);
    nudge(CardBox::frame(1), 1, 7);
    nudge(CardBox::frame(1), 10, 7);
    EXPECT_EQ(stack().count(), 1);
    EXPECT_EQ(document.record().PicRect(1).Left, 112);
    nudge(CardBox::frame(1), 1, 8);
    nudge(CardBox::text(0), -1, 8); // another box, whatever the run says
    EXPECT_EQ(stack().count(), 3);

    stack().undo();
    stack().undo();
    EXPECT_EQ(document.record().PicRect(1).Left, 112);
    stack().undo();
    EXPECT_EQ(document.record().bytes(), opened);

    // Nothing merges across a save: the saved state stays a step of its own.
    nudge(CardBox::frame(1), 1, 9);
    document.save();
    nudge(CardBox::frame(1), 1, 9);
    EXPECT_EQ(stack().count(), 2);
}

TEST_F(CardCommands, APaperChangeScalesOrKeepsThePixelsAsOneStep)
{
    PaperConfig half = document.record().paperConfig();
    half.setCardWidth(396);
    half.setCardHeight(279);
    for (const bool relayout : {true, false}) {
        SCOPED_TRACE(relayout ? "relayout" : "pixels kept");
        const CardRecord expected = LayoutScaling::withPaper(document.record(), half, relayout);
        document.push(new ChangePaperCommand(document, half, relayout, QStringLiteral("Paper Change")));
        EXPECT_EQ(stack().count(), 1);
        EXPECT_EQ(document.record(), expected);
        EXPECT_EQ(document.record().CardWidth(), 396);
        stack().undo();
        EXPECT_EQ(document.record().bytes(), opened);
        stack().clear();
    }
    const CardRecord pixelsKept = LayoutScaling::withPaper(document.record(), half, false);
    EXPECT_EQ(pixelsKept.PicRect(1), (CardRect{100, 70, 300, 220})) << "it fits: it stays";
    EXPECT_EQ(pixelsKept.TextSlotRect(3), (CardRect{16, 179, 396, 279})) << "moved onto the card";

    // The same paper again is no step.
    document.push(new ChangePaperCommand(document, document.record().paperConfig(), true, QStringLiteral("Paper Change")));
    EXPECT_EQ(stack().count(), 0);
}

TEST_F(CardCommands, APictureReplacementPutsTheFileBytesBackAndForth)
{
    const QString file = folder + QStringLiteral("photo.bmp");
    const QByteArray original = readAll(file);
    writeBmp(program.path() + QStringLiteral("blue.bmp"), solidImage(8, 6, Qt::blue));
    const QByteArray blue = readAll(program.path() + QStringLiteral("blue.bmp"));
    int pictureSignals = 0;
    QObject::connect(&document, &CardDocument::pictureChanged, [&](int frame) { pictureSignals += frame; });

    document.push(new ReplacePictureCommand(document, 1, blue));
    EXPECT_EQ(readAll(file), blue);
    EXPECT_EQ(pictureSignals, 1);
    EXPECT_EQ(stack().undoText(), QStringLiteral("Picture Change"));
    stack().undo();
    EXPECT_EQ(readAll(file), original);
    stack().redo();
    EXPECT_EQ(readAll(file), blue);
    EXPECT_EQ(pictureSignals, 3);

    // "No" at "Save the Card?": the picture of the last save comes back.
    document.discardChanges();
    EXPECT_EQ(readAll(file), original);

    // A frame whose picture file was missing loses it again on undo.
    QFile::remove(file);
    document.push(new ReplacePictureCommand(document, 1, blue));
    stack().undo();
    EXPECT_FALSE(QFile::exists(file));
}

// A picture file that cannot be written is an error, and no step.
TEST_F(CardCommands, APictureThatCannotBeWrittenLeavesNoStep)
{
    const QString file = folder + QStringLiteral("photo.bmp");
    QFile::remove(file);
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("photo.bmp"))); // a folder where the file goes
    EXPECT_THROW(document.push(new ReplacePictureCommand(document, 1, QByteArray("BM"))), FileError);
    EXPECT_EQ(stack().count(), 0);
    EXPECT_FALSE(document.isModified());
}

TEST_F(CardCommands, AFormatStepPutsTheRichTextBackAndForth)
{
    QTextDocument* text = document.text(0);
    const QByteArray plain = document.textRtf(0);
    int replaced = 0;
    QObject::connect(&document, &CardDocument::textReplaced, [&](int slot) { replaced += slot + 1; });

    // The text box formats the text itself; the step records it as it is.
    QTextCursor cursor(text);
    cursor.select(QTextCursor::Document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);
    const QByteArray formatted = document.textRtf(0);
    ASSERT_NE(formatted, plain);
    document.push(new FormatTextCommand(document, 0, plain, formatted));
    EXPECT_EQ(replaced, 0) << "the first redo finds the text formatted";
    EXPECT_EQ(stack().undoText(), QStringLiteral("Formatting"));

    stack().undo();
    EXPECT_EQ(document.textRtf(0), plain);
    EXPECT_EQ(document.text(0), text) << "the same text, read again";
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Happy Birthday!"));
    stack().redo();
    EXPECT_EQ(document.textRtf(0), formatted);
    EXPECT_EQ(replaced, 2);

    document.save();
    EXPECT_EQ(readAll(folder + CardFolder::rtfFileName(0)), formatted);
    stack().undo();
    document.save();
    EXPECT_EQ(readAll(folder + CardFolder::rtfFileName(0)), plain);
}
