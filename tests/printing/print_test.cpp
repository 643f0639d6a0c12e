/*
 * Drives card printing from end to end: a picture with known colours goes through the preview
 * window into a PDF, and pdfinfo and pdftoppm read that file back for its page count, page size
 * and pixels. PaperChoice turns a PaperConfig into a ReportPage, PrintReport works on that page,
 * and printCard shows the report and runs the test's clicks from a timer. Printer set-up is
 * answered by a prompts object that picks the PDF printer, so a test clicks it before Print. The
 * last two tests need no window and call PrintReport directly.
 */
#include "card/paper_choice.h"
#include "card/paper_config.h"
#include "printing/print_preview_controls.h"
#include "printing/print_report.h"
#include "support/scripted_prompts.h"

#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Prompts whose printer set-up chooses the PDF printer, writing to pdfFile,
// and then whatever else the test wants chosen.
class PdfPrinterPrompts : public ScriptedPrompts {
public:
    QString pdfFile;
    // May stay empty; printerSetup calls it only when it is set.
    std::function<void(QPrinter&)> choose;
    int setups = 0;

    // Answers without opening a dialog, so the test never waits for a user. The tests do not hand
    // the object to the window or the report, so it has to exist before a button is clicked.
    bool printerSetup(QPrinter& printer) override
    {
        ++setups;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
        // Runs after the PDF settings, so a test can add to them or override them.
        if (choose)
            choose(printer);
        return true;
    }
};

// The defaults, 0 pages and an invalid size, remain when pdfinfo's output could not be read, and
// the size and count checks then fail.
struct PdfInfo {
    int pages = 0;
    QSizeF points; // first page
};

// Returns the tool's standard output. A tool that is missing, takes longer than 60 seconds,
// crashes or exits with a code other than 0 is recorded as a failure that does not stop the test,
// and the result is then a null string.
QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed (poppler-utils installed?): "
                      << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Picks the numbers out of pdfinfo's text. "Page size: 595 x 420 pts" gives 595 x 420 points, and
// a line that is not found leaves its default in place.
PdfInfo pdfInfo(const QString& pdf)
{
    PdfInfo info;
    const QString text = runTool(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(text);
    if (pages.hasMatch())
        info.pages = pages.captured(1).toInt();
    if (size.hasMatch())
        info.points = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return info;
}

// The first page rendered at 96 pixels per inch.
QImage rasterise(const QString& pdf)
{
    // With -singlefile the tool adds no page number, so the picture is exactly base + ".png". At
    // 96 pixels per inch one page pixel stands for one card pixel, which lets the two be compared
    // directly.
    const QString base = pdf + QStringLiteral("-page");
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, base});
    // A file that was not written loads as a null image and stays null here; the caller tests for
    // that.
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// A card picture whose every region can be told apart: blue at the top-left
// corner, green at the bottom-right one, and bands of red and yellow that
// change every 40 pixels across and 30 down, so a shift or a wrong scale shows.
QImage cardPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Whole-number division makes the bands: (0, 40) gives 0 + 1, odd, so red; (40, 40)
            // gives 1 + 1, even, so yellow.
            QRgb colour = ((x / 40 + y / 30) % 2) ? qRgb(220, 30, 30) : qRgb(240, 220, 20);
            if (x < 30 && y < 30)
                colour = qRgb(20, 40, 220);
            else if (x >= width - 30 && y >= height - 30)
                colour = qRgb(20, 200, 40);
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

// Allows less than 40 of difference in each channel. That absorbs small rendering changes but
// still separates the card's colours: the red and yellow bands are 190 apart in green.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 && std::abs(qBlue(a) - qBlue(b)) < 40;
}

// Pixels of the rendered page that differ from the card at the same place,
// skipping two pixels at every colour edge of the card (anti-aliasing).
int mismatches(const QImage& page, const QImage& card)
{
    // Only the area common to both images is compared, so a null or very small page would give 0.
    // The caller therefore checks for null and measures the size as well.
    int wrong = 0;
    for (int y = 0; y < card.height() && y < page.height(); ++y) {
        for (int x = 0; x < card.width() && x < page.width(); ++x) {
            const QRgb expected = card.pixel(x, y);
            bool edge = false;
            // Looks at the 5 x 5 pixels around (x, y). With a colour change between x = 39 and x =
            // 40, columns 38 to 41 are skipped while 37 and 42 are compared. Neighbours outside
            // the card do not count, so pixels on its border are compared too.
            for (int dy = -2; dy <= 2 && !edge; ++dy)
                for (int dx = -2; dx <= 2 && !edge; ++dx)
                    edge = card.valid(x + dx, y + dy) && card.pixel(x + dx, y + dy) != expected;
            if (!edge && !near(page.pixel(x, y), expected))
                ++wrong;
        }
    }
    return wrong;
}

// Starts from the default settings and replaces the paper and card size. The tests give width and
// length in millimetres, and pass orientation 1 for landscape and 0 for portrait.
PaperConfig paper(int row, double width, double length, int orientation, int cardWidth, int cardHeight)
{
    PaperConfig config = DefaultPaperConfig();
    config.setPaperIndex(row);
    config.setPaperWidth(width);
    config.setPaperLength(length);
    config.setOrientation(orientation);
    config.setUnitsIndex(0);
    config.setCardWidth(cardWidth);
    config.setCardHeight(cardHeight);
    return config;
}

class Printing : public ::testing::Test {
protected:
    // The resolution is a static setting that outlives a test. Fixing it at 96 makes the expected
    // sizes the same on every screen: 210 mm / 25.4 * 96 = 793.7 pixels. TearDown sets it back to
    // 0 so that 96 does not stay behind.
    void SetUp() override { ReportPage::setScreenPixelsPerInchForTesting(96); }
    void TearDown() override { ReportPage::setScreenPixelsPerInchForTesting(0); }

    // Puts the card on its page of the report as Print does and shows the
    // report in a preview window; once the preview has its page, runs steps
    // on it and closes it with its Close button.
    void printCard(PrintReport& report, const QImage& card, const std::function<void(PrintPreviewWindow&)>& steps)
    {
        // The lambda keeps its own copy of the image, so the report can paint it whenever it needs
        // the page, for the preview and again for a print.
        report.placeCard(card.size(), [card](QPainter& painter) { painter.drawImage(0, 0, card); });
        PrintPreviewWindow preview;
        bool ran = false;
        // Queued before showReport, because that call runs the event loop until the window closes;
        // the timer fires inside it. The lambda uses locals of this method by reference, which
        // works since they live until showReport has returned.
        QTimer::singleShot(0, [&] {
            if (QTest::qWaitFor([&] {
                    return preview.isVisible() && pageView(preview) && pageView(preview)->pageCount() == 1;
                })) {
                // The window opens maximised; let it take the screen first.
                (void)QTest::qWaitFor([&] { return preview.size() != QSize(870, 500); }, 1000);
                // The wait above may run out without harm where the window keeps its first size.
                // Pending events are then handled, so that steps meets a settled layout.
                QCoreApplication::processEvents();
                ran = true;
                steps(preview);
            }
            // Clicked even when no page appeared; otherwise showReport would not return and the
            // test would hang instead of failing at the check of ran.
            previewButton(preview, "closeButton")->click();
        });
        preview.showReport(report);
        EXPECT_TRUE(ran) << "the preview did not show a page";
    }

    // Google Test builds a new fixture for each test, so the folder starts empty and is removed
    // with its PDFs afterwards.
    QTemporaryDir dir;
};

struct PaperCase {
    const char* name;
    PaperConfig config;
    QSizeF points; // the PDF page, width x height
};

TEST_F(Printing, PrintsTheCardOnOnePageOfItsPaperAtTrueSize)
{
    // Points are millimetres / 25.4 * 72: 210 mm is 595.28 and 148 mm is 419.53. Row 6 is given as
    // 148.5 x 210 and landscape turns it, so its page is expected 595.28 wide.
    const PaperCase cases[] = {
        {"A5 landscape", paper(0, 210, 148, 1, 793, 559), QSizeF(595.28, 419.53)},
        {"row 6 landscape", paper(6, 148.5, 210, 1, 793, 561), QSizeF(595.28, 420.94)},
        {"letter portrait", paper(1, 215.9, 279.4, 0, 816, 1056), QSizeF(612, 792)},
    };
    for (const PaperCase& c : cases) {
        SCOPED_TRACE(c.name);
        PdfPrinterPrompts prompts;
        // Spaces become underscores, as in "A5_landscape.pdf", and each case writes a file of its
        // own.
        prompts.pdfFile = dir.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(c.name)).replace(' ', '_'));
        const PaperChoice choice(c.config);
        EXPECT_EQ(choice.cardSize(), QSize(c.config.CardWidth(), c.config.CardHeight()));
        ReportPage sheet = choice.page();
        PrintReport report(sheet);
        printCard(report, cardPicture(c.config.CardWidth(), c.config.CardHeight()), [&](PrintPreviewWindow& preview) {
            EXPECT_EQ(preview.windowTitle(), QStringLiteral("Print Preview"));
            EXPECT_TRUE(preview.isMaximized());
            EXPECT_EQ(preview.zoom(), 100);
            previewButton(preview, "printerSetupButton")->click(); // Printer Setup: the PDF printer
            previewButton(preview, "printButton")->click(); // Print
        });
        // One click on the set-up button asks once, and Print does not ask again.
        EXPECT_EQ(prompts.setups, 1);
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
        EXPECT_EQ(sheet.topMargin(), 0);
        EXPECT_EQ(sheet.leftMargin(), 0);

        const PdfInfo info = pdfInfo(prompts.pdfFile);
        EXPECT_EQ(info.pages, 1);
        // PDF pages are whole points.
        EXPECT_NEAR(info.points.width(), c.points.width(), 0.5);
        EXPECT_NEAR(info.points.height(), c.points.height(), 0.5);

        const QImage page = rasterise(prompts.pdfFile);
        const QImage card = cardPicture(c.config.CardWidth(), c.config.CardHeight());
        // Stops here on a null image, since the pixel checks below could not mean anything.
        ASSERT_FALSE(page.isNull());
        // The picture covers the page to within one pixel at the right and
        // bottom, pixel for pixel from the top-left corner.
        EXPECT_LE(page.width() - card.width(), 1);
        EXPECT_LE(page.height() - card.height(), 1);
        EXPECT_EQ(mismatches(page, card), 0);
        EXPECT_TRUE(near(page.pixel(0, 0), qRgb(20, 40, 220)));
        EXPECT_TRUE(near(page.pixel(card.width() - 1, card.height() - 1), qRgb(20, 200, 40)));
    }
}

TEST_F(Printing, PreviewOpensAt100AndAClickOnThePageTogglesFit)
{
    ScriptedPrompts prompts;
    ReportPage page = PaperChoice(paper(0, 210, 148, 1, 793, 559)).page();
    PrintReport report(page);
    printCard(report, cardPicture(793, 559), [&](PrintPreviewWindow& preview) {
        EXPECT_EQ(preview.zoom(), 100);
        auto* view = pageView(preview)->findChild<QGraphicsView*>();
        // A failed ASSERT leaves only this lambda; printCard then goes on to click Close.
        ASSERT_NE(view, nullptr);
        QWidget* viewport = view->viewport();
        // At 100 % the page has its size on screen, 210 x 148 mm at 96 dpi.
        const QRect shown = view->mapFromScene(view->scene()->itemsBoundingRect()).boundingRect();
        EXPECT_NEAR(preview.pageSizeOnScreen().width(), 793.7, 0.5);
        EXPECT_NEAR(preview.pageSizeOnScreen().height(), 559.4, 1.0);
        EXPECT_GE(shown.width(), 793);

        QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->rect().center());
        EXPECT_EQ(preview.zoomState(), PrintPreviewWindow::ZoomState::WholePage);
        const QSizeF page = preview.pageSizeOnScreen();
        // Works out the fit independently: 95 % of the view, in whole per cent, for the tighter
        // direction. The page size has to be the one at 100 %. A view 760 pixels wide gives 95 *
        // 760 / 793.7, rounded to 91.
        const int expected = int(std::min(std::lround(95.0 * pageView(preview)->width() / page.width()),
                                          std::lround(95.0 * pageView(preview)->height() / page.height())));
        EXPECT_EQ(preview.zoom(), expected);
        // Holds only while the view is narrower than about 831 pixels or lower than about 586, so
        // the test depends on the size of the screen it runs on.
        EXPECT_LT(preview.zoom(), 100);
        QCoreApplication::processEvents();
        // The whole page shows: no scroll bar is needed.
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(view->verticalScrollBar()->isVisible());

        QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->rect().center());
        EXPECT_EQ(preview.zoom(), 100);
        EXPECT_EQ(preview.zoomState(), PrintPreviewWindow::ZoomState::Other);

        previewButton(preview, "wholePageButton")->click();
        EXPECT_EQ(preview.zoom(), expected);
        // Zooms of 1 and 2001 are expected to be ignored, not moved to the nearest limit: the zoom
        // stays at the fitted value.
        preview.setZoom(1);
        preview.setZoom(2001);
        EXPECT_EQ(preview.zoom(), expected);
        previewButton(preview, "actualSizeButton")->click();
        EXPECT_EQ(preview.zoom(), 100);
    });
    EXPECT_TRUE(prompts.shown().empty());
    // Closing the preview prints nothing.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

TEST_F(Printing, PrinterSetupChoicesLastForTheNextPrint)
{
    // Portrait and two copies chosen once: the page turns, the preview
    // returns to 100 % with the new page, and both prints keep the choices.
    PdfPrinterPrompts prompts;
    prompts.pdfFile = dir.filePath(QStringLiteral("setup.pdf"));
    prompts.choose = [](QPrinter& printer) {
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setCopyCount(2);
    };
    ReportPage page = PaperChoice(paper(0, 210, 148, 1, 793, 559)).page();
    PrintReport report(page);
    printCard(report, cardPicture(793, 559), [&](PrintPreviewWindow& preview) {
        // Leaves 100 % first, so that the return to 100 % after the set-up can be noticed.
        previewButton(preview, "wholePageButton")->click();
        previewButton(preview, "printerSetupButton")->click();
        // The set-up changes the caller's own ReportPage, so the report refers to that object,
        // which must live as long as the report.
        EXPECT_EQ(page.orientation(), PageOrientation::Portrait);
        EXPECT_TRUE(QTest::qWaitFor([&] { return preview.zoom() == 100; }));
        previewButton(preview, "printButton")->click();
        const PdfInfo first = pdfInfo(prompts.pdfFile);
        // The report has one page; two copies make two pages in the PDF.
        EXPECT_EQ(first.pages, 2);
        EXPECT_NEAR(first.points.width(), 419.53, 0.5);
        EXPECT_NEAR(first.points.height(), 595.28, 0.5);
        // Without this the second check could read the first print's file and pass although
        // nothing was printed.
        QFile::remove(prompts.pdfFile);
        previewButton(preview, "printButton")->click();
        EXPECT_EQ(pdfInfo(prompts.pdfFile).pages, 2);
    });
    EXPECT_EQ(prompts.setups, 1);
}

TEST_F(Printing, PrintThatCannotStartIsReported)
{
    PdfPrinterPrompts prompts;
    // The folder is never created, so the PDF cannot be opened for writing.
    prompts.pdfFile = dir.filePath(QStringLiteral("no/such/folder/card.pdf"));
    ReportPage page = PaperChoice(paper(0, 210, 148, 1, 793, 559)).page();
    PrintReport report(page);
    printCard(report, cardPicture(793, 559), [&](PrintPreviewWindow& preview) {
        previewButton(preview, "printerSetupButton")->click();
        previewButton(preview, "printButton")->click();
    });
    // An ASSERT, because first() must not be called on an empty list.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().contains(QStringLiteral("could not print")));
}

TEST_F(Printing, CancelledPrintWritesNothing)
{
    ReportPage page;
    PrintReport report(page);
    report.placeCard(QSize(10, 10), [](QPainter& painter) { painter.fillRect(0, 0, 10, 10, Qt::blue); });
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("cancelled.pdf")));
    // The callback refuses at its first call, which must end the print as Cancelled and leave no
    // file behind.
    EXPECT_EQ(report.print(printer, [](int, int) { return false; }), PrintReport::PrintResult::Cancelled);
    EXPECT_FALSE(QFile::exists(printer.outputFileName()));
}

// Landscape is set to show that turning the page does not change the paper's identity. LetterSmall
// shares Qt's Letter, and B5 means the JIS size, not the ISO one.
TEST_F(Printing, StandardPapersUseQtPageSizes)
{
    const struct {
        int size;
        QPageSize::PageSizeId id;
    } cases[] = {{PaperSizes::A5, QPageSize::A5},
                 {PaperSizes::LetterSmall, QPageSize::Letter},
                 {PaperSizes::Legal, QPageSize::Legal},
                 {PaperSizes::Executive, QPageSize::Executive},
                 {PaperSizes::B5, QPageSize::JisB5}};
    for (const auto& c : cases) {
        ReportPage page;
        page.setPaperSize(c.size);
        page.setOrientation(PageOrientation::Landscape);
        EXPECT_EQ(PrintReport::pageSizeOf(page).id(), c.id) << c.size;
    }
}

} // namespace
