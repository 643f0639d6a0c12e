/*
 * Checks what the canvas paints and how large it is for a card read from disk, and what the
 * document writes back. Most tests put a Card.crd into the fixture's folder, call load() and then
 * look at single pixels, sizes or the saved bytes. load() passes the record from the document to
 * the canvas and has it compose, while the picture files are found through the path given to
 * setPicturePath(). The path and the folder loaded therefore have to be changed together.
 */
#include "card_builder.h"
#include "card/card_document.h"
#include "editor/card_canvas.h"
#include "system/file_error.h"
#include "temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A card folder with a 200 x 100 card: a background of red with a black
// window, and optionally a blue frame 1 picture behind that window.
class CardCanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No Card.crd is written, so a test that loads at once meets a card without one. The black
        // window covers x 40 to 119 and y 20 to 59, which the pixel checks rely on.
        folder = TestCard(200, 100)
                     .withoutCardFile()
                     .background(backgroundWithWindow(200, 100, Qt::red, QRect(40, 20, 80, 40)))
                     .picture(QStringLiteral("frame.bmp"), solidImage(10, 10, Qt::blue))
                     .writeTo(program.myCard() + QStringLiteral("Card"));
        canvas.setPicturePath(folder);
    }

    // The frame, when asked for, covers the whole card, so its blue can show wherever the
    // background lets it through.
    CardRecord record(bool withFrame) const
    {
        TestCard card(200, 100);
        if (withFrame)
            card.frame(1, CardRect{0, 0, 200, 100}, QStringLiteral("frame.bmp"));
        return card.record();
    }

    void writeCardFile(const QByteArray& bytes) const { writeFile(folder + QStringLiteral("Card.crd"), bytes); }

    // Opens the card of cardFolder for editing and shows it, as the window does.
    void load(const QString& cardFolder)
    {
        document.open(cardFolder, CardDocument::OpenMode::Edit);
        // This composes by itself only if the composition changed. The explicit compose() after it
        // also picks up picture files that changed under an unchanged record.
        canvas.setCardRecord(document.record());
        canvas.compose();
    }
    void load() { load(folder); }

    TempProgramFolder program;
    QString folder;
    CardDocument document;
    CardCanvas canvas;
};

}

TEST_F(CardCanvasTest, NewCanvasHoldsTheNewCardRecordAndNoPicture)
{
    EXPECT_EQ(canvas.cardRecord().paperConfig(), DefaultPaperConfig());
    EXPECT_EQ(canvas.size(), QSize(793, 559));
    EXPECT_TRUE(canvas.picture().isNull());
}

// White space goes at both ends, tabs and line ends included; the separator at the end of the path
// stays.
TEST_F(CardCanvasTest, PicPathIsStoredTrimmed)
{
    canvas.setPicturePath(QStringLiteral("  \t/cards/a/ \n"));
    EXPECT_EQ(canvas.picturePath(), QStringLiteral("/cards/a/"));
}

TEST_F(CardCanvasTest, MissingCardFileIsCreatedFromTheNewCardRecord)
{
    load();
    const QByteArray bytes = readAll(folder + QStringLiteral("Card.crd"));
    CardRecord expected = CardRecord::newCard();
    // The created record differs from a plain new card only in naming the folder's template.bmp as
    // its background.
    expected.setBackgroundFile(QStringLiteral("template.bmp"));
    EXPECT_EQ(bytes, expected.bytes());
    // The size comes from the record and not from the background picture, which is only 200 x 100.
    EXPECT_EQ(canvas.size(), QSize(793, 559));
    EXPECT_EQ(canvas.picture().pixel(0, 0), qRgb(255, 0, 0));

    // Also after another card was open: its frame and size do not carry over.
    writeCardFile(record(true).bytes());
    // Loads a framed card of 200 x 100 first, so that anything kept from it would show in the
    // fresh card below.
    load();
    const QString fresh = program.makeCard(QStringLiteral("Fresh"));
    // load() does not set the path; without this line the canvas would look for pictures in the
    // previous card's folder.
    canvas.setPicturePath(fresh);
    load(fresh);
    EXPECT_EQ(readAll(fresh + QStringLiteral("Card.crd")), expected.bytes());
    EXPECT_EQ(canvas.cardRecord(), expected);
    EXPECT_EQ(canvas.size(), QSize(793, 559));
}

TEST_F(CardCanvasTest, UnknownBytesSurviveLoadAndSave)
{
    QByteArray bytes = record(true).bytes();
    // Marks six bytes across the record. They survive only if the record is kept whole and not
    // rebuilt from the fields the program knows.
    for (int offset : {4, 92, 181, 1491, 496 + 98, 100 + 20})
        bytes[offset] = char(0xA5);
    writeCardFile(bytes);
    load();
    document.save();
    EXPECT_EQ(readAll(folder + QStringLiteral("Card.crd")), bytes);
}

TEST_F(CardCanvasTest, ShortAndLongCardFiles)
{
    const QByteArray full = record(false).bytes();
    // The surplus 504 bytes are not read into the record, so saving writes the file back at its
    // normal length.
    writeCardFile(full + QByteArray(504, 'x'));
    load();
    document.save();
    EXPECT_EQ(readAll(folder + QStringLiteral("Card.crd")), full);

    // A shorter file leaves the tail of the record as it was.
    QByteArray shorter = full.left(1000);
    shorter[500] = 'S';
    writeCardFile(shorter);
    // Taken before the second load, because the bytes from 1000 on must be those the document
    // already held. The 'S' at 500 proves that the short file was read at all.
    const QByteArray before = canvas.cardRecord().bytes();
    load();
    EXPECT_EQ(canvas.cardRecord().bytes().mid(1000), before.mid(1000));
    EXPECT_EQ(canvas.cardRecord().bytes().at(500), 'S');
}

TEST_F(CardCanvasTest, BackgroundIsOpaqueWithoutFramesAndTransparentWithOne)
{
    writeCardFile(record(false).bytes());
    load();
    ASSERT_EQ(canvas.picture().size(), QSize(200, 100));
    // Without a frame the window is painted as it is, in black.
    EXPECT_EQ(canvas.picture().pixel(50, 30), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.picture().pixel(5, 5), qRgb(255, 0, 0));

    writeCardFile(record(true).bytes());
    load();
    EXPECT_EQ(canvas.picture().pixel(50, 30), qRgb(0, 0, 255));
    // The last pixel of the window, 40 + 80 - 1 and 20 + 40 - 1. Its diagonal neighbour (120, 60)
    // is already background, so the pair pins down the edge.
    EXPECT_EQ(canvas.picture().pixel(119, 59), qRgb(0, 0, 255));
    EXPECT_EQ(canvas.picture().pixel(120, 60), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.picture().pixel(5, 5), qRgb(255, 0, 0));
}

TEST_F(CardCanvasTest, TransparentHoleWithoutPictureBehindShowsWhite)
{
    CardRecord r = record(true);
    r.setPicRect(1, CardRect{0, 0, 0, 100}); // zero width: nothing of the frame is drawn
    writeCardFile(r.bytes());
    load();
    EXPECT_EQ(canvas.picture().pixel(50, 30), qRgb(255, 255, 255));
}

TEST_F(CardCanvasTest, SetCardRecordComposesOnlyWhenTheCompositionChanges)
{
    writeCardFile(record(false).bytes());
    load();
    QFile::remove(folder + QStringLiteral("template.bmp")); // any compose from now on fails

    CardRecord paperOnly = canvas.cardRecord();
    PaperConfig paper = paperOnly.paperConfig();
    paper.setPaperIndex(6);
    paper.setOrientation(0);
    paperOnly.setPaperConfig(paper);
    paperOnly.setTextSlotUsed(3, true);
    // Paper index, orientation and text slots do not affect the composed picture, so template.bmp
    // is not read and its absence goes unnoticed.
    EXPECT_NO_THROW(canvas.setCardRecord(paperOnly));
    EXPECT_EQ(canvas.cardRecord(), paperOnly);

    CardRecord wider = paperOnly;
    paper.setCardWidth(300);
    wider.setPaperConfig(paper);
    EXPECT_THROW(canvas.setCardRecord(wider), FileError);
    // The new record is kept even though composing it failed: it is stored before the pictures are
    // read.
    EXPECT_EQ(canvas.cardRecord(), wider);
}

TEST_F(CardCanvasTest, BlankBackgroundNameLeavesSizeAndPicture)
{
    writeCardFile(record(false).bytes());
    load();
    const QImage before = canvas.picture();
    CardRecord blank = canvas.cardRecord();
    // A name of spaces counts as no background. The width of 50 then has no effect on the canvas,
    // which keeps its earlier size and picture.
    blank.setBackgroundFile(QStringLiteral("   "));
    PaperConfig paper = blank.paperConfig();
    paper.setCardWidth(50);
    blank.setPaperConfig(paper);
    canvas.setCardRecord(blank);
    EXPECT_EQ(canvas.size(), QSize(200, 100));
    EXPECT_EQ(canvas.picture(), before);
}

TEST_F(CardCanvasTest, MissingOrBrokenPicturesStopComposeWithTheFileName)
{
    CardRecord r = record(true);
    r.setPicFile(1, QStringLiteral("missing.bmp"));
    writeCardFile(r.bytes());
    // Caught by hand and not with EXPECT_THROW, because the message has to be examined too.
    try {
        load();
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("missing.bmp")));
    }

    QFile broken(folder + QStringLiteral("frame.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file exists and starts like a bitmap but cannot be decoded, which must fail in the same
    // way as a missing one.
    broken.write("BM not really a bitmap");
    broken.close();
    writeCardFile(record(true).bytes());
    EXPECT_THROW(load(), FileError);
}

TEST_F(CardCanvasTest, SaveIntoAFolderThatIsGoneFails)
{
    load();
    // load() created the card file in this folder; with the folder gone, save() must report the
    // failure to its caller.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_THROW(document.save(), FileError);
}

TEST_F(CardCanvasTest, ACardTooLargeToDrawIsRefusedAndTheOldPictureStays)
{
    writeCardFile(record(false).bytes());
    load();
    const QImage before = canvas.picture();
    // The first size has only 400,000 pixels but one very long side; the second has 400 million
    // pixels, about 1.6 GB at four bytes each.
    for (const QSize& size : {QSize(40000, 10), QSize(20000, 20000)}) {
        CardRecord huge = record(false);
        PaperConfig paper = huge.paperConfig();
        paper.setCardWidth(size.width());
        paper.setCardHeight(size.height());
        huge.setPaperConfig(paper);
        writeCardFile(huge.bytes());
        EXPECT_THROW(load(), FileError);
        // The refusal has to come before the canvas changes, so picture and size still belong to
        // the earlier card and fit each other.
        EXPECT_EQ(canvas.picture(), before);
        EXPECT_EQ(canvas.size(), QSize(200, 100));
    }
}

namespace {
// Vertical stripes one pixel wide, dark and white in turn.
QImage stripes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 40));
    }
    return image;
}

// Whether the pixels from x on along row y alternate, as the stripes do.
bool stripesAt(const QImage& image, int x, int y)
{
    // Compares ten neighbouring pairs, so it reads up to x + 10, which must lie inside the image.
    for (int i = x; i < x + 10; ++i) {
        // The dark stripe has a grey of 6 and white has 255, a difference of 249. Scaling that
        // blends neighbours brings it down below 150.
        if (qAbs(qGray(image.pixel(i, y)) - qGray(image.pixel(i + 1, y))) < 150)
            return false;
    }
    return true;
}
} // namespace

// Zoomed, the canvas is the card's size times the zoom, and its picture is
// painted from the card's own pictures at that many pixels: a frame picture
// finer than the card shows its own pixels at 400 %.
TEST_F(CardCanvasTest, AZoomedCanvasPaintsTheCardFromItsOwnPictures)
{
    // 800 x 400 on a card of 200 x 100 gives four picture pixels for each card pixel, so at zoom 4
    // each one gets a canvas pixel of its own.
    ASSERT_TRUE(stripes(800, 400).save(folder + QStringLiteral("frame.bmp"), "BMP"));
    writeCardFile(record(true).bytes());
    load();
    EXPECT_EQ(canvas.viewPicture(), canvas.picture()) << "at 100 % the composed card";

    canvas.setZoom(4.0);
    EXPECT_EQ(canvas.size(), QSize(800, 400));
    const QImage view = canvas.viewPicture();
    ASSERT_EQ(view.size(), QSize(800, 400));
    // At zoom 4 the window spans x 160 to 479 and y 80 to 239, so the ten pairs from 240 lie well
    // inside it.
    EXPECT_TRUE(stripesAt(view, 240, 120)) << "inside the background's window, where the frame shows";
    // This is card pixel (5, 5), in the red part of the background.
    EXPECT_EQ(view.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.picture().size(), QSize(200, 100)) << "the composed card stays at the card's size";

    canvas.setZoom(0.5);
    EXPECT_EQ(canvas.size(), QSize(100, 50));
    EXPECT_EQ(canvas.viewPicture().size(), QSize(100, 50));
    canvas.setZoom(1.0);
    EXPECT_EQ(canvas.size(), QSize(200, 100));
    EXPECT_EQ(canvas.viewPicture(), canvas.picture());
}

// On a screen of two device pixels per pixel (ctest runs this with
// QT_SCALE_FACTOR=2) the canvas paints every device pixel from the card's own
// pictures, at 100 % too.
TEST_F(CardCanvasTest, OnAScreenOfTwoDevicePixelsPerPixelThePictureHasThemAll)
{
    // The scale factor is read when the application starts, so a test cannot set it for itself.
    if (canvas.devicePixelRatioF() != 2.0)
        GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    ASSERT_TRUE(stripes(400, 200).save(folder + QStringLiteral("frame.bmp"), "BMP"));
    writeCardFile(record(true).bytes());
    load();
    EXPECT_EQ(canvas.size(), QSize(200, 100));
    const QImage view = canvas.viewPicture();
    EXPECT_EQ(view.size(), QSize(400, 200));
    // The ratio of 2 makes the 400 x 200 pixels count as 200 x 100 when painted, which matches the
    // widget's size.
    EXPECT_EQ(view.devicePixelRatio(), 2.0);
    EXPECT_TRUE(stripesAt(view, 120, 60));
    // grab() goes through the widget's own painting, so this checks what reaches the screen and
    // not just the prepared picture.
    const QImage shown = canvas.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(400, 200));
    EXPECT_TRUE(stripesAt(shown, 120, 60));
}
