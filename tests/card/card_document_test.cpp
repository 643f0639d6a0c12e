/*
 * Follows a card document through opening, editing, saving, discarding and recovery, using real
 * card folders below a temporary program folder. Most tests start from the card of writeCard() and
 * then compare the document in memory with the files on disk. That difference matters because a
 * replaced picture reaches the folder at once, while texts and layout wait for save().
 */
#include "card/card_document.h"

#include "card/card_folder.h"
#include "card/layout_scaling.h"
#include "card/paper_catalogue.h"
#include "formats/rtf_writer.h"
#include "system/file_error.h"
#include "card_builder.h"
#include "temp_program_folder.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// A 793 x 559 card with frame 1 showing photo.bmp and texts in slots 0 and 3.
QString writeCard(const TempProgramFolder& program)
{
    // The bitmap has the frame's 4:3 shape: 40 x 30 for a frame of 200 x 150.
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::red);
    return TestCard()
        .frame(1, CardRect{100, 70, 300, 220}, QStringLiteral("photo.bmp"))
        .picture(QStringLiteral("photo.bmp"), photo)
        .textSlot(0, CardRect{280, 40, 760, 200})
        .rtf(0, rtfLine("Happy Birthday!"))
        .textSlot(3, CardRect{20, 400, 400, 500})
        .rtf(3, rtfLine("With love"))
        .writeTo(program.myCard() + QStringLiteral("Grandma"));
}

} // namespace

TEST(CardDocument, OpensTheRecordAndTheTextsOfTheUsedSlots)
{
    TempProgramFolder program;
    const QString folder = writeCard(program);
    CardDocument document;
    int opened = 0;
    // Connected before open(), so the signal sent during opening is counted.
    QObject::connect(&document, &CardDocument::opened, [&] { ++opened; });
    document.open(folder);

    EXPECT_EQ(opened, 1);
    EXPECT_EQ(document.folder(), folder);
    EXPECT_EQ(document.record().bytes(), readAll(folder + CardFolder::kCardFile));
    ASSERT_NE(document.text(0), nullptr);
    EXPECT_EQ(document.text(0)->toPlainText(), QStringLiteral("Happy Birthday!"));
    // A slot the card does not use has no text document at all, rather than an empty one. Callers
    // must check for null.
    EXPECT_EQ(document.text(1), nullptr);
    EXPECT_EQ(document.text(3)->toPlainText(), QStringLiteral("With love"));
    EXPECT_FALSE(document.isModified());
}

TEST(CardDocument, ReadingWritesNothingWhileEditingCreatesAMissingRecord)
{
    TempProgramFolder program;
    const QString folder = TestCard().withoutCardFile().writeTo(program.myCard() + QStringLiteral("New"));

    CardDocument reader;
    // Opening to read must fail on a missing record instead of making one, and must leave the
    // document closed.
    EXPECT_THROW(reader.open(folder, CardDocument::OpenMode::Read), FileError);
    EXPECT_FALSE(reader.isOpen());
    EXPECT_FALSE(QFile::exists(folder + CardFolder::kCardFile));

    CardDocument editor;
    editor.open(folder, CardDocument::OpenMode::Edit);
    // The created record is a new card's with one change, the name of the background file. Both
    // the bytes on disk and the record in memory have to match it.
    CardRecord expected = CardRecord::newCard();
    expected.setBackgroundFile(CardFolder::kBackgroundFile);
    EXPECT_EQ(readAll(folder + CardFolder::kCardFile), expected.bytes());
    EXPECT_EQ(editor.record(), expected);
}

TEST(CardDocument, AFailedOpenKeepsTheCardThatWasOpen)
{
    TempProgramFolder program;
    const QString folder = writeCard(program);
    const QString broken = TestCard().textSlot(2, CardRect{0, 0, 10, 10}).writeTo(program.myCard() + "Broken");
    // The record still says that slot 2 is in use, so the missing text file makes the opening fail
    // after the record itself could be read.
    QFile::remove(broken + CardFolder::rtfFileName(2));

    CardDocument document;
    document.open(folder);
    try {
        document.open(broken);
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("2.rtf"))) << error.message().toStdString();
    }
    // Folder and text both still belong to the first card, so a failed opening must not replace
    // the document's state piece by piece.
    EXPECT_EQ(document.folder(), folder);
    EXPECT_EQ(document.text(0)->toPlainText(), QStringLiteral("Happy Birthday!"));
}

TEST(CardDocument, SaveWritesTheTextsAndTheRecordWithTheNewLayout)
{
    TempProgramFolder program;
    const QString folder = writeCard(program);
    CardDocument document;
    document.open(folder);
    int layoutChanges = 0;
    QObject::connect(&document, &CardDocument::layoutChanged, [&] { ++layoutChanges; });

    document.setFrameRect(1, CardRect{70, 50, 270, 200});
    document.setTextRect(3, CardRect{30, 410, 410, 510});
    // A new cursor stands at the start of the text, so the words go in front of the old ones.
    QTextCursor(document.text(0)).insertText(QStringLiteral("Dear Grandma, "));
    // Each of the two moved boxes signals once. The typed text adds nothing to the count, though
    // it does modify the card.
    EXPECT_EQ(layoutChanges, 2);
    EXPECT_TRUE(document.isModified());
    document.save();
    EXPECT_FALSE(document.isModified());

    // A second document reads the folder afresh, so these checks see what was written and not what
    // the first one holds in memory.
    CardDocument again;
    again.open(folder);
    EXPECT_EQ(again.record(), document.record());
    EXPECT_EQ(again.record().PicRect(1), (CardRect{70, 50, 270, 200}));
    EXPECT_EQ(again.record().TextSlotRect(3), (CardRect{30, 410, 410, 510}));
    EXPECT_EQ(again.text(0)->toPlainText(), QStringLiteral("Dear Grandma, Happy Birthday!"));
    EXPECT_EQ(readAll(folder + CardFolder::rtfFileName(0)), RtfWriter::write(*document.text(0)));
}

TEST(CardDocument, PaperChangeScalesTheLayoutOrKeepsItsPixelsOnTheCard)
{
    TempProgramFolder program;
    const QString folder = writeCard(program);
    CardDocument document;
    document.open(folder);
    const CardRecord before = document.record();
    PaperConfig half = before.paperConfig();
    // Whole-number division: 793 / 2 gives 396 and 559 / 2 gives 279, the sizes expected below.
    half.setCardWidth(before.CardWidth() / 2); // 396
    half.setCardHeight(before.CardHeight() / 2); // 279

    document.setPaper(half, true);
    EXPECT_EQ(document.record().CardWidth(), 396);
    // Frames and texts are scaled by different rules, scaleEdges for a frame and scaleBox for a
    // text, so the two calls are not interchangeable.
    EXPECT_EQ(document.record().PicRect(1),
              LayoutScaling::scaleEdges(before.PicRect(1), 793, 559, 396, 279));
    EXPECT_EQ(document.record().TextSlotRect(0),
              LayoutScaling::scaleBox(before.TextSlotRect(0), 793, 559, 396, 279));

    // Puts the full-size paper and layout back. Otherwise the second change would start from the
    // boxes already scaled.
    document.setRecord(before);
    document.setPaper(half, false);
    EXPECT_EQ(document.record().PicRect(1), before.PicRect(1)) << "it fits: it stays";
    // The box runs from 280 to 760, 480 pixels on a card of 396, so it is cut to the full width.
    // Its top and bottom fit and stay.
    EXPECT_EQ(document.record().TextSlotRect(0), (CardRect{0, 40, 396, 200})) << "wider than the card";
    // At 380 x 100 this box fits the card, so it keeps its size and only moves: left by 4 (400 to
    // 396) and up by 221 (500 to 279).
    EXPECT_EQ(document.record().TextSlotRect(3), (CardRect{16, 179, 396, 279})) << "moved onto the card";
}

TEST(CardDocument, DiscardingChangesPutsBackThePictureOfTheLastSave)
{
    TempProgramFolder program;
    const QString folder = writeCard(program);
    const QByteArray saved = readAll(folder + "photo.bmp");
    CardDocument document;
    document.open(folder);

    document.replaceFramePicture(1, QByteArray("new picture"));
    // Replaced twice on purpose: what is put back must be the picture of the last save, not the
    // one the second call overwrote. The name must also be listed just once.
    document.replaceFramePicture(1, QByteArray("newer picture"));
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(readAll(folder + "photo.bmp"), QByteArray("newer picture"));
    EXPECT_EQ(document.replacedPictures(), QStringList{"photo.bmp"});

    document.discardChanges();
    EXPECT_EQ(readAll(folder + "photo.bmp"), saved);
    EXPECT_FALSE(document.isModified());

    // After a save, the saved picture is the one put back.
    document.replaceFramePicture(1, QByteArray("kept"));
    // Saving makes "kept" the picture to return to, so the discard below must not go back to the
    // original photo.
    document.save();
    document.replaceFramePicture(1, QByteArray("dropped"));
    document.discardChanges();
    EXPECT_EQ(readAll(folder + "photo.bmp"), QByteArray("kept"));
}

TEST(CardDocument, AFramePictureOutsideTheFolderIsNeverWritten)
{
    TempProgramFolder program;
    const QString folder = writeCard(program);
    CardDocument document;
    document.open(folder);
    CardRecord record = document.record();
    // Seen from the card's folder this name leads to outside.bmp in the folder above, the place
    // checked at the end.
    record.setPicFile(1, QStringLiteral("../outside.bmp"));
    document.setRecord(record);

    EXPECT_TRUE(document.framePictureFile(1).isEmpty());
    // The write is refused with an error, so the caller learns that the picture was not replaced.
    EXPECT_THROW(document.replaceFramePicture(1, QByteArray("x")), FileError);
    EXPECT_FALSE(QFile::exists(program.myCard() + "outside.bmp"));
}

TEST(CardDocument, RecoveryCopyRestoresTheUnsavedCard)
{
    TempProgramFolder program;
    const QString folder = writeCard(program);
    const QByteArray savedPicture = readAll(folder + "photo.bmp");
    RecoveryCopy copy;
    {
        CardDocument document;
        document.open(folder);
        document.setTextRect(0, CardRect{200, 30, 700, 190});
        QTextCursor(document.text(3)).insertText(QStringLiteral("All "));
        document.replaceFramePicture(1, QByteArray("the new photo"));
        // Taken before the discard, while the new photo is still in the folder and the edits are
        // in the document.
        copy = document.recoveryCopy();
        document.discardChanges(); // as a crash would leave the folder: the last save
    }
    EXPECT_EQ(readAll(folder + "photo.bmp"), savedPicture);

    CardDocument restored;
    restored.restore(copy);
    // The restored card counts as modified because its changes are not yet saved, even though
    // nothing was edited since.
    EXPECT_TRUE(restored.isModified());
    EXPECT_EQ(restored.record().TextSlotRect(0), (CardRect{200, 30, 700, 190}));
    EXPECT_EQ(restored.text(3)->toPlainText(), QStringLiteral("All With love"));
    EXPECT_EQ(readAll(folder + "photo.bmp"), QByteArray("the new photo"));

    // Giving the restored changes up leaves the last saved card.
    restored.discardChanges();
    EXPECT_EQ(readAll(folder + "photo.bmp"), savedPicture);

    // Without the card file the copy has no record to restore. A separate document takes the
    // damaged copy, so the failure does not touch the one above.
    RecoveryCopy damaged = copy;
    damaged.files.removeIf([](const NamedFile& file) { return file.name == CardFolder::kCardFile; });
    EXPECT_THROW(CardDocument().restore(damaged), FileError);
}
