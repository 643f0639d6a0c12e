/*
 * Drives the Save As command of a real MainWindow from the queued dialog answer to the bytes on
 * disk. The fixture opens a card and makes an empty export folder; its helper queues the file
 * dialog's answer and triggers the action, and the test then reads back the files, messages and
 * status bar. Answers have to be queued before the command runs, and a PNG takes a second one for
 * its resolution. Bitmaps serve as the reference: the canvas checks them, and they check the JPEG
 * and the PDF page. Filters count from 1: BMP, JPEG, PDF, PNG.
 */
#include "editor/card_canvas.h"
#include "editor/frame_outline.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "editor/save_locations.h"
#include "formats/little_endian.h"
#include "jpeg_decode.h"
#include "support/card_builder.h"
#include "support/scripted_prompts.h"
#include "support/temp_program_folder.h"
#include "widgets/selection_handles.h"
#include "widgets/rich_text_box.h"
#include "widgets/scroll_box.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// First line of the message for a failed save; a second line with the file has to follow it, so it
// is compared with the split message, not the whole.
const QString kSaveError = QStringLiteral("Save Error, Please contact technical support or retry later!");

class SaveAs : public ::testing::Test {
protected:
    // Runs before each test on a fresh fixture. A failed ASSERT here keeps the test body from
    // running, so the tests can rely on an open card with two text boxes.
    void SetUp() override
    {
        card = GreetingCard::make(programFolder, QStringLiteral("Greeting"));
        window = std::make_unique<MainWindow>();
                ASSERT_TRUE(window->openCardAt(card.folder));
        // The boxes are those of slots 0 and 2; the tests take the first in this list to be the
        // one at card.box0.
        ASSERT_EQ(textBoxes(*window).size(), 2);
        // Names are appended to path() without a separator, here and for Temp.bmp, so both folder
        // strings have to end in '/'.
        exportDir = programFolder.path() + QStringLiteral("exports/");
        QDir().mkpath(exportDir);
        // Comes last, so that the messages and prompts a test counts are its own and not left from
        // opening the card.
        prompts.clear();
    }

    // Runs Save As, answering the dialog with a typed name and a filter.
    void saveAs(const QString& typed, int filterIndex)
    {
        // The answer must be in the queue before the trigger, because the command asks for the
        // file while trigger() is still running. For filter 4 the caller queues the resolution as
        // well.
        prompts.answerSaveFile(Prompts::SaveChoice{typed, filterIndex});
        window->actions().saveAs->trigger();
    }

    // The known message, then a line naming the file at fault and why.
    void expectSaveError(const QString& file)
    {
        // Exactly one message is allowed. An ASSERT in a helper leaves just the helper, so the
        // calling test goes on with its later checks.
        ASSERT_EQ(prompts.messages().size(), 1) << prompts.messages().join('|').toStdString();
        const QStringList lines = prompts.messages().first().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.first(), kSaveError);
        // Also guards at(1) below, which needs a second line.
        ASSERT_EQ(lines.size(), 2);
        // The callers pass the tail of the path, such as "blocker/card.bmp", in Qt's form; the
        // message shows it with the platform's separators.
        EXPECT_TRUE(lines.at(1).contains(QDir::toNativeSeparators(file))) << lines.at(1).toStdString();
        // A successful save puts "Saved ..." here, so an empty bar shows that the failure was not
        // also announced as a success.
        EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
    }

    // Plain files directly in the export folder, sorted by name so that they compare with a fixed
    // list. Subfolders and what they hold are not listed.
    QStringList exported() const { return QDir(exportDir).entryList(QDir::Files, QDir::Name); }

    // The card without its texts: the tests use it as the background that drawn text must differ
    // from. One common pixel format keeps the comparisons to colours.
    QImage canvas() const { return cardCanvas(*window)->picture().convertToFormat(QImage::Format_RGB32); }

    // Members are destroyed in reverse order, so the window goes first, while the prompts and the
    // program folder it works with still exist.
    TempProgramFolder programFolder;
    ScriptedPrompts prompts;
    GreetingCard card;
    std::unique_ptr<MainWindow> window;
    QString exportDir;
};

} // namespace

// An extension that belongs to the filter is kept as typed, whatever its case, and .jpeg counts
// for JPEG too. Any other ending is part of the name: "card.jpg" with filter 1 becomes
// "card.jpg.bmp".
TEST_F(SaveAs, NameGetsTheExtensionOfTheChosenFilter)
{
    struct Case {
        const char* typed;
        int filter;
        const char* written; // relative to the export folder
    };
    const Case cases[] = {
        {"card", 1, "card.bmp"},
        {"card.BMP", 1, "card.BMP"},
        {"card.bmp", 1, "card.bmp"},
        {"card.jpg", 1, "card.jpg.bmp"},
        {"card", 2, "card.jpg"},
        {"card.jpeg", 2, "card.jpeg"},
        {"CARD.JPEG", 2, "CARD.JPEG"},
        {"card.Jpg", 2, "card.Jpg"},
        {"card.bmp", 2, "card.bmp.jpg"},
        {"my.cards/x", 1, "my.cards/x.bmp"}, // a dot in the folder part only
        {"my.cards/x", 2, "my.cards/x.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " with filter " << c.filter);
        // Each row starts empty; otherwise the card.bmp written for the first row would satisfy
        // the third even if nothing were saved.
        QDir(exportDir).removeRecursively();
        // mkpath makes the export folder again along with the subfolder. The dot in "my.cards"
        // must not be taken for the start of an extension.
        QDir().mkpath(exportDir + QStringLiteral("my.cards"));
        saveAs(exportDir + QLatin1String(c.typed), c.filter);
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(QLatin1Char('|')).toStdString();
        const QString written = exportDir + QLatin1String(c.written);
        const QByteArray bytes = readAll(written);
        ASSERT_FALSE(bytes.isEmpty()) << "missing " << c.written;
        // The contents have to match the filter, not just the name: a bitmap starts with "BM", a
        // JPEG with the bytes FF D8.
        EXPECT_EQ(bytes.left(2), c.filter == 1 ? QByteArray("BM") : QByteArray("\xFF\xD8", 2));
        // Nothing else in the folder (case-sensitive file system assumed).
        QStringList files = exported() + QDir(exportDir + QStringLiteral("my.cards")).entryList(QDir::Files);
        EXPECT_EQ(files.size(), 1) << files.join(QLatin1Char(',')).toStdString();
    }
}

// lastSaveFilterIndex() tells which filter the dialog started on, not which one was answered. The
// first save is answered with 2 and still reports 1; the second then starts on 2.
TEST_F(SaveAs, DialogOffersTheFourFiltersAndRemembersTheLastChoice)
{
    saveAs(exportDir + QStringLiteral("a"), 2);
    EXPECT_EQ(prompts.lastDialogFilter(), QStringLiteral("Bitmaps (*.bmp);;JPEG Image File (*.jpg);;"
                                                         "PDF document (*.pdf);;PNG picture (*.png)"));
    EXPECT_EQ(prompts.lastSaveFilterIndex(), 1); // the first Save As starts on bitmaps

    saveAs(exportDir + QStringLiteral("b"), 2);
    EXPECT_EQ(prompts.lastSaveFilterIndex(), 2);
    // This dialog is answered with 1, so the cancelled one after it must start on 1.
    saveAs(exportDir + QStringLiteral("c"), 1);
    prompts.answerSaveFile(std::nullopt); // cancelled: nothing written, no message
    window->actions().saveAs->trigger();
    EXPECT_EQ(prompts.lastSaveFilterIndex(), 1);
    EXPECT_EQ(exported(), QStringList({"a.jpg", "b.jpg", "c.bmp"}));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(SaveAs, BmpIsTheCanvasPictureWithTheTextsInsideTheirBoxes)
{
    // Something selected and frame 1's outline and picture button showing:
    // none of it may reach the picture.
    ASSERT_TRUE(frameOutline(*window, 1)->isVisibleTo(window.get()));
    window->selectTextBox(textBoxes(*window).first());
    ASSERT_EQ(selectedControl(*window), textBoxes(*window).first());

    saveAs(exportDir + QStringLiteral("card"), 1);
    const QByteArray bytes = readAll(exportDir + QStringLiteral("card.bmp"));
    // A 14-byte file header and a 40-byte info header make 54 bytes, which keeps the fixed offsets
    // read below inside the data.
    ASSERT_GE(bytes.size(), 54);
    const QImage picture = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    const QImage expected = canvas();
    ASSERT_EQ(picture.size(), expected.size());
    // Offset 28 holds the bits per pixel, offset 14 the size of the info header, and offset 22 the
    // height, where a positive value means that the bottom row is stored first.
    EXPECT_EQ(LittleEndian::read16(bytes.constData() + 28), 24);
    EXPECT_EQ(LittleEndian::read32(bytes.constData() + 14), 40u);
    EXPECT_GT(qint32(LittleEndian::read32(bytes.constData() + 22)), 0) << "rows bottom-up";

    // Each comparison adds 0 or 1, so this counts pixels. The boxes are skipped because the canvas
    // picture lacks their texts.
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!card.box0.contains(x, y) && !card.box2.contains(x, y))
                differing += picture.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels outside the text boxes differ from the canvas";

    // Both lines of box 0; of box 2 only the line that fits: the blue line
    // below it, partly inside the box, is left out whole.
    EXPECT_GT(countPixels(picture, card.box0.adjusted(0, 0, 0, -card.box0.height() / 2), isRedText), 30);
    EXPECT_GT(countPixels(picture, card.box0.adjusted(0, card.box0.height() / 4, 0, 0), isRedText), 30);
    EXPECT_GT(countPixels(picture, card.box2, isRedText), 30);
    // Searches the whole picture, as blue occurs nowhere else on the card: one blue pixel anywhere
    // means that part of the cut-off line was drawn.
    EXPECT_EQ(countPixels(picture, picture.rect(), isBlueText), 0);

    // The same picture with nothing selected.
    selectionHandles(*window)->unselect();
    saveAs(exportDir + QStringLiteral("unselected"), 1);
    // Equal to the last byte, so the selection left no trace in the first file.
    EXPECT_EQ(readAll(exportDir + QStringLiteral("unselected.bmp")), bytes);
}

TEST_F(SaveAs, JpegGoesThroughTempBmpInTheProgramFolder)
{
    window->selectFrame(); // frame 1 selected
    // The bitmap is saved first as the reference. Both saves use the name "card" and differ by the
    // extension added.
    saveAs(exportDir + QStringLiteral("card"), 1);
    saveAs(exportDir + QStringLiteral("card"), 2);
    EXPECT_TRUE(prompts.messages().isEmpty());

    const QByteArray bmp = readAll(exportDir + QStringLiteral("card.bmp"));
    // The intermediate file stays in the program folder after the JPEG is done, and must equal
    // what a bitmap save writes.
    EXPECT_EQ(readAll(programFolder.path() + QStringLiteral("Temp.bmp")), bmp) << "Temp.bmp holds the same picture";

    const DecodedJpeg jpeg = DecodedJpeg::decode(readAll(exportDir + QStringLiteral("card.jpg")));
    ASSERT_TRUE(jpeg.ok) << jpeg.error.toStdString();
    EXPECT_EQ(jpeg.components, 3);
    // Sampling factors of 1 by 1 for every component mean that colour is stored at full
    // resolution.
    for (const auto& component : jpeg.componentInfo)
        EXPECT_TRUE(component.h == 1 && component.v == 1);
    // All 64 divisors of each quantisation table are 1, the finest setting, so little more than
    // rounding is lost; the limits below leave room for that.
    for (const auto& table : jpeg.tables)
        EXPECT_EQ(std::count(table.begin(), table.end(), 1), 64);
    const PixelDifference diff = compareImages(jpeg.image, QImage::fromData(bmp, "BMP"));
    EXPECT_LE(diff.max, 12);
    EXPECT_LT(diff.mean, 1.0);
}

TEST_F(SaveAs, ExistingFilesAreReplacedWithoutAQuestion)
{
    writeFile(exportDir + QStringLiteral("card.bmp"), "old");
    writeFile(exportDir + QStringLiteral("card.jpg"), "old");
    // The names are typed with their extensions, so they hit the old files exactly.
    saveAs(exportDir + QStringLiteral("card.bmp"), 1);
    saveAs(exportDir + QStringLiteral("card.jpg"), 2);
    // A question about overwriting would be a third entry here.
    EXPECT_TRUE(prompts.shown().size() == 2) << "only the two save dialogs";
    EXPECT_TRUE(readAll(exportDir + QStringLiteral("card.bmp")).startsWith("BM"));
    EXPECT_TRUE(readAll(exportDir + QStringLiteral("card.jpg")).startsWith("\xFF\xD8"));
}

TEST_F(SaveAs, ProposesTheCardNameInTheUsersFolderThenTheFolderUsedLast)
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Cancelling writes nothing but still records what the dialog proposed, so the default can be
    // read before any folder has been used.
    prompts.answerSaveFile(std::nullopt);
    window->actions().saveAs->trigger();
    EXPECT_EQ(prompts.lastDialogFolder(), QDir::toNativeSeparators(pictures + QStringLiteral("/Greeting.bmp")));
    // Asked directly, since the dialog above started on bitmaps. A PDF is proposed in the
    // documents folder, a bitmap in the pictures folder.
    EXPECT_EQ(SaveLocations::proposedFile(3, QStringLiteral("Greeting")),
              QDir::toNativeSeparators(documents + QStringLiteral("/Greeting.pdf")));

    const struct {
        int filterIndex;
        QString written;
    } kinds[] = {{1, QStringLiteral("card.bmp")}, {2, QStringLiteral("card.jpg")}, {3, QStringLiteral("card.pdf")}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.filterIndex);
        // Drops the earlier rounds' messages, so that the check below speaks for this save alone.
        prompts.clear();
        saveAs(exportDir + kind.written, kind.filterIndex);
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
        EXPECT_EQ(window->statusBar()->currentMessage(),
                  QStringLiteral("Saved ") + QDir::toNativeSeparators(exportDir + kind.written));
        prompts.answerSaveFile(std::nullopt);
        window->actions().saveAs->trigger();
        // The folder is remembered but the typed name is not: mid(4) cuts "card" from "card.pdf",
        // leaving ".pdf", so "Greeting.pdf" is expected in the export folder.
        EXPECT_EQ(prompts.lastDialogFolder(),
                  QDir::toNativeSeparators(exportDir + QStringLiteral("Greeting") + kind.written.mid(4)));
    }
    // A later window: the folders are the user's settings.
    MainWindow later;
        ASSERT_TRUE(later.openCardAt(card.folder));
    prompts.answerSaveFile(std::nullopt);
    later.actions().saveAs->trigger();
    // The last filter used in the first window was PDF, yet this one proposes a .bmp: the folder
    // carries over to a new window, the filter choice does not.
    EXPECT_EQ(prompts.lastDialogFolder(), QDir::toNativeSeparators(exportDir + QStringLiteral("Greeting.bmp")));
}

TEST_F(SaveAs, FailuresShowSaveErrorAndKeepOlderFiles)
{
    writeFile(exportDir + QStringLiteral("old.jpg"), "older picture");
    // A path that runs through a plain file cannot be created whatever rights the user has, so
    // these saves fail under every account.
    writeFile(exportDir + QStringLiteral("blocker"), "a file, not a folder");

    // A BMP whose folder cannot exist.
    saveAs(exportDir + QStringLiteral("blocker/card"), 1);
    expectSaveError(QStringLiteral("blocker/card.bmp"));

    // Temp.bmp cannot be written where a folder of that name stands: the JPEG is never written.
    prompts.clear();
    const QString temp = programFolder.path() + QStringLiteral("Temp.bmp");
    // mkdir fails if the name is taken, so this also shows that the failed bitmap save above left
    // no Temp.bmp.
    ASSERT_TRUE(QDir().mkdir(temp));
    saveAs(exportDir + QStringLiteral("old.jpg"), 2);
    // The message has to name the intermediate file that failed, not the JPEG the user asked for.
    expectSaveError(QStringLiteral("Temp.bmp"));
    EXPECT_EQ(readAll(exportDir + QStringLiteral("old.jpg")), "older picture");
    // Removed so that the next save gets past Temp.bmp and fails on its own folder.
    ASSERT_TRUE(QDir().rmdir(temp));

    // A JPEG whose folder cannot exist.
    prompts.clear();
    saveAs(exportDir + QStringLiteral("blocker/card"), 2);
    expectSaveError(QStringLiteral("blocker/card.jpg"));
    EXPECT_EQ(exported(), QStringList({"blocker", "old.jpg"}));
}

TEST_F(SaveAs, NoCardOpenShowsTheMessageAndNoDialog)
{
    MainWindow empty;
    // Uses a second window because the fixture's own already has a card open.
    empty.actions().saveAs->trigger();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Please Create a new card or open a card first!")});
    // Temp.bmp would appear if a picture had been made before the check for an open card.
    EXPECT_FALSE(QFile::exists(programFolder.path() + QStringLiteral("Temp.bmp")));
}

TEST_F(SaveAs, RenderCardPutsTheScrollPositionsBack)
{
    // Smaller than the 793 by 559 card in both directions, so that both scroll bars have a range.
    window->resize(420, 320);
    window->show();
    // The layout has to settle before the positions are set, as the scroll ranges depend on it.
    QApplication::processEvents();
    cardScroll(*window)->setHorzPosition(120);
    cardScroll(*window)->setVertPosition(90);
    ASSERT_EQ(cardScroll(*window)->horzPosition(), 120) << "the card must be larger than the view";
    ASSERT_EQ(cardScroll(*window)->vertPosition(), 90);

    EXPECT_TRUE(window->renderCard(exportDir + QStringLiteral("scrolled.bmp")));
    EXPECT_EQ(cardScroll(*window)->horzPosition(), 120);
    EXPECT_EQ(cardScroll(*window)->vertPosition(), 90);

    writeFile(exportDir + QStringLiteral("blocker"), "x");
    // The failing path must restore the positions as well, not just the successful one.
    EXPECT_FALSE(window->renderCard(exportDir + QStringLiteral("blocker/x.bmp")));
    EXPECT_EQ(cardScroll(*window)->horzPosition(), 120);
    EXPECT_EQ(cardScroll(*window)->vertPosition(), 90);

    // Scrolled or not, the picture is the same.
    cardScroll(*window)->setHorzPosition(0);
    cardScroll(*window)->setVertPosition(0);
    EXPECT_TRUE(window->renderCard(exportDir + QStringLiteral("unscrolled.bmp")));
    // Both files come from the same card, so any shift caused by the scroll position would show as
    // differing bytes.
    EXPECT_EQ(readAll(exportDir + QStringLiteral("scrolled.bmp")), readAll(exportDir + QStringLiteral("unscrolled.bmp")));
}

TEST_F(SaveAs, TypedGreetingReachesTheJpeg)
{
    // The whole path a user takes: open the card, type, press Save As.
    prompts.answerOpenFile(card.folder + QStringLiteral("Card.crd"));
    window->actions().open->trigger();
    // Fetched after the open, so that it is a box of the card just loaded.
    RichTextBox* box = textBoxes(*window).first();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    // The card with the box emptied is the blank reference for the greeting saved below.
    saveAs(exportDir + QStringLiteral("empty"), 2);

    QTest::keyClicks(box, QStringLiteral("Happy Birthday"));
    ASSERT_TRUE(box->toPlainText().contains(QStringLiteral("Happy Birthday")));
    // Queued by hand, because the toolbar button is clicked here instead of going through the
    // helper.
    prompts.answerSaveFile(Prompts::SaveChoice{exportDir + QStringLiteral("card"), 2});
    QTest::mouseClick(commandButton(*window, "saveAsButton"), Qt::LeftButton);
    EXPECT_TRUE(prompts.messages().isEmpty());

    const DecodedJpeg typed = DecodedJpeg::decode(readAll(exportDir + QStringLiteral("card.jpg")));
    const DecodedJpeg blank = DecodedJpeg::decode(readAll(exportDir + QStringLiteral("empty.jpg")));
    ASSERT_TRUE(typed.ok && blank.ok);
    // Equal sizes are needed for the copied areas below to cover the same part of the card.
    ASSERT_EQ(typed.image.size(), cardCanvas(*window)->size());
    // A largest difference below 16 passes as JPEG loss; drawn text has to exceed 100 at some
    // pixel, so the two cannot be confused.
    EXPECT_LT(compareImages(blank.image.copy(card.box0), canvas().copy(card.box0)).max, 16) << "the emptied box draws nothing";
    EXPECT_GT(compareImages(typed.image.copy(card.box0), canvas().copy(card.box0)).max, 100) << "the greeting is drawn";
    // QRect::right() is the last column inside the box, so adding 1 starts this patch just past
    // it. Typing must not change anything there.
    const QRect outside(card.box0.right() + 1, 0, 60, 40);
    EXPECT_LT(compareImages(typed.image.copy(outside), canvas().copy(outside)).max, 16);
}

namespace {

// Returns what the program prints. A failure is recorded without stopping the test, and the empty
// result then fails the caller's checks on the text.
QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished is also false when the program cannot be started or takes over a minute; the
    // exit code has meaning only once it has finished.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed (poppler-utils installed?)";
        return QString();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

} // namespace

// PDF: one page of the card's paper with the card from its corner, its texts
// as text, its pictures as their pixels; the name gets ".pdf" as the others do.
TEST_F(SaveAs, PdfIsThePrintedPage)
{
    saveAs(exportDir + QStringLiteral("card"), 3);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(QLatin1Char('|')).toStdString();
    const QString pdf = exportDir + QStringLiteral("card.pdf");
    ASSERT_EQ(exported(), QStringList{QStringLiteral("card.pdf")});

    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    // Points are 1/72 inch: 210 mm / 25.4 * 72 = 595.28 and 148 mm / 25.4 * 72 = 419.53.
    EXPECT_NEAR(size.captured(1).toDouble(), 595.28, 0.5); // A5 landscape
    EXPECT_NEAR(size.captured(2).toDouble(), 419.53, 0.5);
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // simplified() turns line breaks and the page's form feed into single spaces, so the order of
    // the words counts and not their layout.
    EXPECT_EQ(text.simplified(), QStringLiteral("HELLO WORLD FITS")) << "the line the box cuts off is left out";
    // pdfimages lists each picture's encoding; "jpeg" there would mean the pixels had been
    // compressed with loss.
    EXPECT_FALSE(runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).contains(QStringLiteral(" jpeg ")));

    // At 96 dpi the page is the card as Save As BMP draws it, but for the
    // texts' antialiasing.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, exportDir + QStringLiteral("page")});
    // Saved only now, since the check above expects the PDF to be alone in the folder.
    saveAs(exportDir + QStringLiteral("card"), 1);
    const QImage page = QImage(exportDir + QStringLiteral("page.png")).convertToFormat(QImage::Format_RGB32);
    const QImage bmp = QImage(exportDir + QStringLiteral("card.bmp")).convertToFormat(QImage::Format_RGB32);
    // A5 at 96 dpi is 793.7 by 559.4 pixels, so rounding up or down can differ by one. The loops
    // stop one short of the edge for the same reason.
    ASSERT_LE(std::abs(page.width() - bmp.width()), 1);
    ASSERT_LE(std::abs(page.height() - bmp.height()), 1);
    int differing = 0;
    for (int y = 0; y < bmp.height() - 1; y += 3)
        for (int x = 0; x < bmp.width() - 1; x += 3)
            differing += qAbs(qGray(page.pixel(x, y)) - qGray(bmp.pixel(x, y))) > 40;
    // Every third pixel each way is a ninth of them all, and a fiftieth of those is 2 %: 793 * 559
    // / 9 / 50 gives 985 points.
    EXPECT_LT(differing, bmp.width() * bmp.height() / 9 / 50) << "more than 2 % of the page differs";
}

// PNG: at the resolution chosen from the list (300 proposed), recorded in the
// file, with 300/96 of the card's pixels each way; cancelling writes nothing.
TEST_F(SaveAs, PngAtTheChosenResolution)
{
    // The file dialog is answered with a name and the resolution question is then cancelled, so
    // the save ends at its second prompt.
    prompts.answerChoice(std::nullopt);
    saveAs(exportDir + QStringLiteral("cancelled"), 4);
    EXPECT_TRUE(exported().isEmpty());
    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_TRUE(prompts.shown().back().text.contains(QStringLiteral("[300] of 96|150|300|600")))
        << prompts.shown().back().text.toStdString();

    prompts.answerChoice(QStringLiteral("300"));
    saveAs(exportDir + QStringLiteral("card.PNG"), 4);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(QLatin1Char('|')).toStdString();
    QImageReader reader(exportDir + QStringLiteral("card.PNG"));
    EXPECT_EQ(reader.format(), "png");
    const QImage png = reader.read();
    ASSERT_FALSE(png.isNull());
    // 793 * 3.125 = 2478.125 and 559 * 3.125 = 1746.875, so the picture is 2478 by 1747.
    EXPECT_EQ(png.size(), QSize(qRound(793 * 300 / 96.0), qRound(559 * 300 / 96.0)));
    // PNG records whole pixels per metre: 300 dpi is about 11811, and times 0.0254 that gives
    // 299.999, hence the tolerance.
    EXPECT_NEAR(png.dotsPerMeterX() * 0.0254, 300, 0.5);
    // Where the card is flat, the PNG shows what the canvas shows.
    const QImage shown = canvas();
    // Samples 72 by 50 points, 11 card pixels apart; card x = 5 is looked up at PNG x = 17. The
    // canvas has no texts, so up to 59 of the 3600 points may differ.
    int differing = 0;
    for (int y = 5; y < 559 - 5; y += 11)
        for (int x = 5; x < 793 - 5; x += 11)
            differing += qAbs(qGray(png.pixel(qRound(x * 3.125 + 1), qRound(y * 3.125 + 1))) - qGray(shown.pixel(x, y))) > 40;
    EXPECT_LT(differing, 60);
}

TEST_F(SaveAs, PdfOrPngThatCannotBeWrittenIsReportedAndLeavesNothing)
{
    writeFile(exportDir + QStringLiteral("blocker"), "a file, not a folder");
    saveAs(exportDir + QStringLiteral("blocker/card"), 3);
    // Gets the PNG past its resolution question, so that it fails at writing the file.
    prompts.answerChoice(QStringLiteral("96"));
    saveAs(exportDir + QStringLiteral("blocker/card"), 4);
    const QStringList messages = prompts.messages();
    // One message for each format; neither failure may pass silently or be reported twice.
    ASSERT_EQ(messages.size(), 2) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(messages.at(0).contains(QStringLiteral("card.pdf"))) << messages.at(0).toStdString();
    EXPECT_TRUE(messages.at(1).contains(QStringLiteral("card.png"))) << messages.at(1).toStdString();
    EXPECT_EQ(exported(), QStringList{QStringLiteral("blocker")});
}

// The card's size comes from its record, never from the canvas, which is the
// card's size times the zoom: at any zoom every format holds the bytes it has
// at 100 % (a PDF but for the time it records).
TEST_F(SaveAs, EveryFormatIsTheSameAtAnyZoom)
{
    // Latin-1 maps every byte to one character and back, so the PDF's binary parts survive the
    // round trip and only the date is blanked.
    const auto withoutTime = [](const QByteArray& bytes) {
        return QString::fromLatin1(bytes)
            .replace(QRegularExpression(QStringLiteral("/CreationDate \\(D:\\d+Z\\)")), QStringLiteral("/CreationDate ()"))
            .toLatin1();
    };
    const struct {
        const char* name;
        int filter;
    } formats[] = {{"card.bmp", 1}, {"card.jpg", 2}, {"card.png", 4}, {"card.pdf", 3}};
    const auto saveAll = [&](const QString& folder) {
        QDir().mkpath(folder);
        for (const auto& f : formats) {
            // PNG alone asks for a resolution, so an answer is queued for no other format.
            if (f.filter == 4)
                prompts.answerChoice(QStringLiteral("96"));
            saveAs(folder + QLatin1String(f.name), f.filter);
        }
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(QLatin1Char('|')).toStdString();
    };
    // The reference set has to be saved before the zoom is first changed.
    saveAll(exportDir + QStringLiteral("100/"));
    for (const qreal zoom : {2.0, 0.25}) {
        SCOPED_TRACE(zoom);
        window->setZoom(zoom);
        // Shows that the zoom really took effect: toSize() rounds, so 0.25 gives 198 by 140 and 2
        // gives 1586 by 1118.
        ASSERT_EQ(cardCanvas(*window)->size(), (QSizeF(793, 559) * zoom).toSize());
        const QString folder = exportDir + QString::number(zoom) + QLatin1Char('/');
        saveAll(folder);
        for (const auto& f : formats) {
            SCOPED_TRACE(f.name);
            const QByteArray atFull = withoutTime(readAll(exportDir + QStringLiteral("100/") + QLatin1String(f.name)));
            // Without this, two missing files would compare as equal.
            ASSERT_FALSE(atFull.isEmpty());
            // Compared inside EXPECT_TRUE, so a mismatch does not print two whole files.
            EXPECT_TRUE(withoutTime(readAll(folder + QLatin1String(f.name))) == atFull);
        }
    }
}
