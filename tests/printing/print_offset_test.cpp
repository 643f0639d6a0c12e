#include "printing/calibration_page.h"
#include "printing/print_preview_controls.h"
#include "printing/print_offset.h"
#include "printing/print_report.h"
#include "support/scripted_prompts.h"
#include "support/temp_program_folder.h"
#include "support/small_disk.h"
#include "system/install_registry.h"
#include "system/user_settings.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const QRgb kBlue = qRgb(20, 40, 220);

// Accepts kBlue with room to spare but not its blend with white: half and half has a red of about
// 137, above the limit of 100. The box found therefore ends at pixels that are nearly full blue.
bool isBlue(QRgb c)
{
    return qBlue(c) > 150 && qRed(c) < 100 && qGreen(c) < 120;
}

bool isDark(QRgb c)
{
    return qGray(c) < 128;
}

// The bounding box of the pixels that pass the test; empty when none does.
QRect boxOf(const QImage& image, bool (*test)(QRgb))
{
    // A default QRect is null, and uniting it with another rectangle gives that rectangle, so the
    // first hit starts the box without a special case.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Makes an image of the paper's size at the given resolution: 148 mm at 300 dpi are 1748 pixels.
QImage whitePage(const QSizeF& millimetres, double dpi)
{
    QImage image(int(std::lround(millimetres.width() * dpi / 25.4)),
                 int(std::lround(millimetres.height() * dpi / 25.4)), QImage::Format_RGB32);
    // An image reports its resolution to painting code through dots per metre, 11811 for 300 dpi.
    // Without this the image would have the size for one resolution and claim another.
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    return image;
}

// Returns the tool's standard output. On failure it records a test failure and returns an empty
// string, so callers run on and their own checks fail as well.
QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is also false when the program could not be started, so a missing tool
    // ends here too.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // ADD_FAILURE() is used because gtest's fatal assertions need a function that returns
        // void.
        ADD_FAILURE() << program.toStdString()
                      << " failed (poppler-utils installed?): " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QImage rasterise(const QString& pdf, int dpi)
{
    const QString base = pdf + QStringLiteral("-page");
    // With -singlefile pdftoppm writes one page and adds no page number, so the file name is
    // simply base plus ".png". If the tool fails, the image returned is null.
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
             base});
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// A5 portrait, no margins; the band covers the page and holds a 60 x 40
// blue picture 100 screen pixels from its corner.
class OffsetFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the page is built, so that page, band and picture position are all worked
        // out at 96 pixels per inch.
        ReportPage::setScreenPixelsPerInchForTesting(96);
        page = std::make_unique<ReportPage>();
        report = std::make_unique<PrintReport>(*page);
        report->setCard(QSize(60, 40), [](QPainter& painter) { painter.fillRect(0, 0, 60, 40, kBlue); });
        report->setCardPos(QPoint(100, 100));
        report->setBandHeight(page->length());
    }
    void TearDown() override { ReportPage::setScreenPixelsPerInchForTesting(0); }

    // Takes the image by value: the caller's page stays white and can be used again for the next
    // measurement. The painter is ended before the pixels are read.
    QRect pictureOn(QImage image)
    {
        QPainter painter(&image);
        report->paintPage(painter);
        painter.end();
        return boxOf(image, isBlue);
    }

    QTemporaryDir dir;
    // Declared before the report, which is built on it, so that the report is destroyed first.
    std::unique_ptr<ReportPage> page;
    std::unique_ptr<PrintReport> report;
};

TEST_F(OffsetFixture, PageMovesByTheOffsetInDevicePixels)
{
    // At 300 dpi, 5.0 mm are 5 * 300 / 25.4 = 59 pixels. The largest shift to the left, 20 mm or
    // 236 pixels, still leaves the picture on the page, as it starts at pixel 312.
    const struct {
        double dpi;
        QPointF offset;
    } cases[] = {{300, {0, 0}},     {300, {5.0, -3.2}},  {300, {-20.0, 20.0}},
                 {150, {0.1, 0.1}}, {600, {12.7, -7.5}}, {96, {-1.0, 2.5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.offset.x() << ", " << c.offset.y() << " mm");
        // This local image hides the fixture's page, hence this->page. Both measurements start
        // from the same white image.
        const QImage page = whitePage(this->page->printedSizeMillimetres(), c.dpi);
        report->setPrintOffset(QPointF());
        const QRect plain = pictureOn(page);
        report->setPrintOffset(c.offset);
        const QRect shifted = pictureOn(page);
        ASSERT_FALSE(plain.isEmpty());
        // 100 screen pixels at 96 per inch, then the shift.
        EXPECT_NEAR(plain.left(), 100 * c.dpi / 96, 1);
        EXPECT_NEAR(shifted.left() - plain.left(), c.offset.x() * c.dpi / 25.4, 1);
        EXPECT_NEAR(shifted.top() - plain.top(), c.offset.y() * c.dpi / 25.4, 1);
        // A shift by a part of a pixel may round the edges apart by one.
        EXPECT_NEAR(shifted.width(), plain.width(), 1);
        EXPECT_NEAR(shifted.height(), plain.height(), 1);
    }
    // The painter is as it was: a second page on it is not shifted twice.
    QImage image = whitePage(page->printedSizeMillimetres(), 300);
    QPainter painter(&image);
    // The report still holds the last case's offset here, so an identity transform afterwards
    // shows that the shift was undone and not merely absent.
    report->paintPage(painter);
    EXPECT_TRUE(painter.transform().isIdentity());
}

TEST_F(OffsetFixture, FilePrintersTakeNoOffset)
{
    report->setPrintOffset(QPointF(6.0, 4.0));

    // A real print into a PDF: the picture stays where the unshifted page has it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("shifted.pdf")));
    ASSERT_EQ(report->print(printer), PrintReport::PrintResult::Printed);
    // Rasterised at 96 dpi, so that PDF pixels equal the screen pixels the picture was placed in.
    // Were the 6 mm applied, the left edge would lie near 123 instead of 100.
    const QRect printed = boxOf(rasterise(printer.outputFileName(), 96), isBlue);
    EXPECT_NEAR(printed.left(), 100, 1);
    EXPECT_NEAR(printed.top(), 100, 1);
    EXPECT_NEAR(printed.width(), 60, 1);

    // A PDF writer is a file too; an output file named .pdf makes one.
    QPdfWriter writer(dir.filePath(QStringLiteral("writer.pdf")));
    EXPECT_FALSE(PrintOffset::appliesTo(writer));
    EXPECT_EQ(PrintOffset::inDevicePixels(QPointF(6, 4), writer), QPointF());
    QPrinter named(QPrinter::HighResolution);
    // QPrinter switches to PDF by the file name's ending, whatever its case, without
    // setOutputFormat() being called.
    named.setOutputFileName(dir.filePath(QStringLiteral("card.PDF")));
    EXPECT_TRUE(PrintOffset::isFilePrinter(named));
    // An image counts as a device to be shifted, which is what lets the tests above measure the
    // offset without a printer.
    QImage image(10, 10, QImage::Format_RGB32);
    EXPECT_TRUE(PrintOffset::appliesTo(image));
}

// Offsets typed into the preview window of a stand-in printer.
class OffsetWindow : public OffsetFixture {
protected:
    void SetUp() override
    {
        OffsetFixture::SetUp();
        // The function reads printerName each time it is called, so a test changes the printer by
        // assigning that member. It captures this and must not outlive the fixture.
        PrintPreviewWindow::setPrinterIdentityForTesting([this](const QPrinter&) {
            return PrintPreviewWindow::PrinterIdentity{printerName, true};
        });
    }
    void TearDown() override
    {
        // Removed before the fixture goes away, because the function refers to it.
        PrintPreviewWindow::setPrinterIdentityForTesting({});
        OffsetFixture::TearDown();
    }

    // Types text into a spin box as a user does: select all, type, Enter.
    static void type(QDoubleSpinBox* box, const QString& text)
    {
        // Selecting all makes the first accepted key replace the old value, and Enter commits the
        // text.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    TempProgramFolder program;
    QString printerName;
};

TEST_F(OffsetWindow, OffsetsAreRememberedPerPrinterName)
{
    ScriptedPrompts prompts;
    {
        // The slash and the backslash are deliberate: both are special in QSettings keys, so the
        // name cannot serve as a key unchanged.
        printerName = QStringLiteral("Office Laser/2nd floor\\A");
        PrintPreviewWindow preview;
        preview.setReport(report.get());
        preview.show();
        EXPECT_TRUE(shiftRightBox(preview)->isEnabled());
        EXPECT_EQ(shiftRightBox(preview)->value(), 0.0);
        previewButton(preview, "wholePageButton")->click();
        // Noted before the offsets are typed, to show later that redrawing for them does not
        // change the zoom.
        const int fit = preview.zoom();
        type(shiftRightBox(preview), QStringLiteral("1.5"));
        type(shiftDownBox(preview), QStringLiteral("-2.3"));
        EXPECT_EQ(report->printOffset(), QPointF(1.5, -2.3));
        // The page is drawn again for the shift, but the view keeps its zoom.
        EXPECT_EQ(preview.zoom(), fit);
        EXPECT_EQ(preview.zoomState(), PrintPreviewWindow::ZoomState::WholePage);

        // Another printer chosen in the set-up starts at no shift and keeps its own.
        printerName = QStringLiteral("Label Printer");
        // The answer has to be waiting before the click, which opens the printer set-up and needs
        // it at once.
        prompts.answerPrinterSetup(true);
        previewButton(preview, "printerSetupButton")->click();
        EXPECT_EQ(preview.offsetPrinter().name, printerName);
        EXPECT_EQ(shiftRightBox(preview)->value(), 0.0);
        EXPECT_EQ(shiftDownBox(preview)->value(), 0.0);
        EXPECT_EQ(report->printOffset(), QPointF(0, 0));
        type(shiftRightBox(preview), QStringLiteral("-0.4"));
        type(shiftDownBox(preview), QStringLiteral("0.7"));
    }

    // A new run: new report, new window.
    const struct {
        const char* name;
        QPointF offset;
    } expected[] = {{"Office Laser/2nd floor\\A", {1.5, -2.3}}, {"Label Printer", {-0.4, 0.7}}, {"Other", {0, 0}}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        printerName = QString::fromUtf8(e.name);
        // A fresh report starts without the offsets typed above, so what it holds after
        // setReport() must have come from the settings.
        PrintReport fresh(*page);
        PrintPreviewWindow preview;
        preview.setReport(&fresh);
        EXPECT_DOUBLE_EQ(preview.offset().x(), e.offset.x());
        EXPECT_DOUBLE_EQ(preview.offset().y(), e.offset.y());
        EXPECT_EQ(fresh.printOffset(), e.offset);
    }

    // Both live in the user's settings, one entry per printer.
    QSettings settings(UserSettings::location(), QSettings::IniFormat);
    // Makes sure the settings read here are those in the temporary folder and not the real user's.
    EXPECT_TRUE(UserSettings::location().startsWith(program.userConfig()));
    settings.beginGroup(QStringLiteral("PrintOffsets"));
    // Two printers were given offsets. Merely opening a window for "Other" must not leave an
    // entry.
    EXPECT_EQ(settings.childGroups().size(), 2) << settings.childGroups().join(' ').toStdString();
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(OffsetWindow, AUserKeepsOffsetsWhenTheMachineWideStoreIsReadOnly)
{
    // The machine-wide store holds Install_Path and the shift an earlier
    // version kept there, and cannot be written.
    // Root writes through permissions, so then the store is a read-only mount.
    SmallDisk machineStore;
    // Uses the small disk if it could be mounted, and otherwise a folder protected by permissions,
    // which is enough for an ordinary user.
    const QString machineFolder = machineStore.mounted() ? machineStore.path() : program.systemConfig() + QLatin1Char('/');
    const QString machineFile = machineFolder + QStringLiteral("QuilloCard.ini");
    {
        // The block matters: QSettings writes the file when it is destroyed, and that has to
        // happen before the store is made read-only.
        QSettings earlier(machineFile, QSettings::IniFormat);
        earlier.setValue(QStringLiteral("QuilloCard/Install_Path"), QStringLiteral("/opt/QuilloCard/"));
        // The blank in "Old Printer" is stored as %20 in the key; loading by the plain name has to
        // find this entry.
        earlier.setValue(QStringLiteral("PrintOffsets/Old%20Printer/X"), 1.2);
        earlier.setValue(QStringLiteral("PrintOffsets/Old%20Printer/Y"), -0.5);
    }
    if (machineStore.mounted())
        ASSERT_TRUE(machineStore.makeReadOnly());
    else
        ASSERT_TRUE(QFile::setPermissions(machineFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther)
                    && QFile::setPermissions(machineFolder, QFile::ReadOwner | QFile::ExeOwner));
    // Proves that the protection works; without it the rest of the test would show nothing.
    ASSERT_FALSE(QFile(machineFile).open(QIODevice::Append));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(machineFolder));
    // Kept to check that not a byte of the store changed.
    const QByteArray machineBytes = readAll(machineFile);

    ScriptedPrompts prompts;
    {
        printerName = QStringLiteral("Office Laser");
        PrintPreviewWindow preview;
        preview.setReport(report.get());
        type(shiftRightBox(preview), QStringLiteral("1.5"));
        type(shiftDownBox(preview), QStringLiteral("-2.3"));
    }
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
    EXPECT_EQ(readAll(machineFile), machineBytes);
    // The first offset was typed above and can only come from the user's own settings. The second
    // exists only in the machine-wide store, so reading has to fall back to it.
    const struct {
        const char* name;
        QPointF offset;
    } expected[] = {{"Office Laser", {1.5, -2.3}}, {"Old Printer", {1.2, -0.5}}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        printerName = QString::fromUtf8(e.name);
        PrintReport fresh(*page);
        PrintPreviewWindow preview;
        preview.setReport(&fresh);
        EXPECT_DOUBLE_EQ(preview.offset().x(), e.offset.x());
        EXPECT_DOUBLE_EQ(preview.offset().y(), e.offset.y());
    }
}

TEST_F(OffsetWindow, AnOffsetThatCannotBeKeptIsReportedOnce)
{
    // The user's configuration folder lies below a plain file.
    writeFile(program.path() + QStringLiteral("plain"), "x");
    // No folder can be created below a plain file, so saving fails even for root, who is not held
    // back by permissions.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(program.path() + QStringLiteral("plain/config")));
    ScriptedPrompts prompts;
    printerName = QStringLiteral("Office Laser");
    PrintPreviewWindow preview;
    preview.setReport(report.get());
    type(shiftRightBox(preview), QStringLiteral("1.5"));
    type(shiftDownBox(preview), QStringLiteral("-2.3"));
    // Each of the two entries has to be saved and neither can be, yet the user sees one message.
    // It names the settings file and the printer.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().contains(QDir::toNativeSeparators(UserSettings::location())));
    EXPECT_TRUE(prompts.messages().first().contains(QStringLiteral("Office Laser")));
    // The shift still applies to this print.
    EXPECT_EQ(report->printOffset(), QPointF(1.5, -2.3));
}

TEST_F(OffsetWindow, SpinBoxesRefuseValuesOutsideTheRange)
{
    printerName = QStringLiteral("Office Laser");
    PrintPreviewWindow preview;
    preview.setReport(report.get());
    preview.show();
    for (QDoubleSpinBox* box : {shiftRightBox(preview), shiftDownBox(preview)}) {
        EXPECT_EQ(box->minimum(), -20.0);
        EXPECT_EQ(box->maximum(), 20.0);
        EXPECT_DOUBLE_EQ(box->singleStep(), 0.1);
        EXPECT_EQ(box->decimals(), 1);
    }
    // The box refuses a key that would take the text out of range, so what was typed before it
    // counts: of "25" the 2 remains, of "-21" the -2. "3.14" loses its second decimal. "99.9"
    // loses its second 9 and becomes 9.9. No key of "abc" is taken, so the previous case's 9.9
    // stays; the order of the cases matters.
    const struct {
        const char* typed;
        double value;
    } cases[] = {{"20", 20.0}, {"-20", -20.0}, {"25", 2.0}, {"-21", -2.0}, {"3.14", 3.1}, {"99.9", 9.9}, {"abc", 9.9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(shiftRightBox(preview), QString::fromLatin1(c.typed));
        EXPECT_DOUBLE_EQ(shiftRightBox(preview)->value(), c.value);
        EXPECT_DOUBLE_EQ(report->printOffset().x(), c.value);
    }
    // Stepping stops at the ends.
    shiftDownBox(preview)->setValue(19.95);
    // setValue() rounds to one decimal, so the box starts at 19.9 or 20.0. Two steps reach the end
    // from either and must not pass it.
    QTest::keyClick(shiftDownBox(preview), Qt::Key_Up);
    QTest::keyClick(shiftDownBox(preview), Qt::Key_Up);
    EXPECT_DOUBLE_EQ(shiftDownBox(preview)->value(), 20.0);
    // Read from the settings while the window is still open: stepping stores the value without
    // Enter or closing.
    EXPECT_DOUBLE_EQ(PrintOffset::load(printerName).y(), 20.0);
    // Values stored out of range by hand load clamped.
    {
        // Written by hand past the spin box. The block ends before load() so that the file is on
        // disk by then. 35 is clamped to 20, and text that is no number counts as 0.
        QSettings settings(UserSettings::location(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("PrintOffsets/Office%20Laser/X"), 35);
        settings.setValue(QStringLiteral("PrintOffsets/Office%20Laser/Y"), QStringLiteral("nonsense"));
    }
    EXPECT_EQ(PrintOffset::load(printerName), QPointF(20.0, 0.0));
}

TEST_F(OffsetFixture, PdfPrinterShowsTheOffsetIsNotInEffect)
{
    TempProgramFolder program;
    PrintPreviewWindow preview;
    preview.setReport(report.get());
    // No printer identity is set in this fixture, so the window judges the report's own printer.
    // The checks below only make sense if that one prints to a file.
    ASSERT_TRUE(PrintOffset::isFilePrinter(report->printer()));
    EXPECT_FALSE(shiftRightBox(preview)->isEnabled());
    EXPECT_FALSE(shiftDownBox(preview)->isEnabled());
    EXPECT_TRUE(shiftRightBox(preview)->toolTip().contains(QStringLiteral("not shifted")));
    EXPECT_EQ(report->printOffset(), QPointF());
}

// Where the dark line crossing the scan lies: the middle of the dark run
// between from and to (device pixels) along a row or a column.
double lineCentre(const QImage& image, bool alongRow, int fixed, int from, int to)
{
    // Finds the first and last dark pixel of the stretch and takes everything between as one line,
    // so the stretch must not reach a second line.
    int first = -1;
    int last = -1;
    for (int i = from; i <= to; ++i) {
        const QRgb c = alongRow ? image.pixel(i, fixed) : image.pixel(fixed, i);
        if (isDark(c)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // Pixel i covers i to i + 1, hence the added 1: dark pixels 10 to 12 have their middle at
    // 11.5. With no dark pixel the result is -1000, far from every expected position, so the check
    // fails.
    return first < 0 ? -1000 : (first + last + 1) / 2.0;
}

// Checks both crosshairs of a calibration page rendered at dpi, shifted by
// offset millimetres.
void expectCrosses(const QImage& image, double dpi, const QPointF& offset)
{
    const double perMm = dpi / 25.4;
    for (double d : CalibrationPage::CrossAt) {
        SCOPED_TRACE(testing::Message() << "cross at " << d << " mm");
        const double cx = (d + offset.x()) * perMm;
        const double cy = (d + offset.y()) * perMm;
        // Searches 2.5 mm to each side of the expected centre, 29 pixels at 300 dpi. A cross that
        // is further off is not found at all.
        const int window = int(2.5 * perMm);
        // The horizontal arm, scanned down a column left of the centre; the
        // vertical arm, scanned across a row below it.
        EXPECT_NEAR(lineCentre(image, false, int(cx - 2 * perMm), int(cy) - window, int(cy) + window), cy, 1);
        // Both scans run 2 mm away from the centre, so that each crosses one arm and does not run
        // along the other.
        EXPECT_NEAR(lineCentre(image, true, int(cy + 2 * perMm), int(cx) - window, int(cx) + window), cx, 1);
    }
}

TEST(CalibrationPage, CrosshairsLieAtTheStatedDistancesFromTheCorner)
{
    const QSizeF a5(148, 210);
    const struct {
        double dpi;
        QPointF offset;
    } cases[] = {{300, {0, 0}}, {300, {2.0, -1.5}}, {600, {-3.3, 4.4}}, {150, {0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.offset.x() << ", " << c.offset.y() << " mm");
        QImage image = whitePage(a5, c.dpi);
        QPainter painter(&image);
        // The offset goes straight to the calibration page, without a report or a printer in
        // between.
        CalibrationPage::paint(painter, a5, c.offset);
        painter.end();
        expectCrosses(image, c.dpi, c.offset);
        // The rulers' 5 cm ticks, scanned where only centimetre ticks reach
        // and on the side away from their numbers.
        const double perMm = c.dpi / 25.4;
        // Looks for the tick at 50 mm between 48.5 and 50.5 mm: at 300 dpi without offset, pixels
        // 572 to 596 of row 49, with the tick expected at 590.55. With the offset of -3.3 mm the
        // vertical ruler's scan lies only 0.9 mm from the edge, which is still on the page.
        EXPECT_NEAR(lineCentre(image, true, int((c.offset.y() + 4.2) * perMm), int((c.offset.x() + 48.5) * perMm),
                               int((c.offset.x() + 50.5) * perMm)),
                    (c.offset.x() + 50) * perMm, 1);
        EXPECT_NEAR(lineCentre(image, false, int((c.offset.x() + 4.2) * perMm), int((c.offset.y() + 48.5) * perMm),
                               int((c.offset.y() + 50.5) * perMm)),
                    (c.offset.y() + 50) * perMm, 1);
    }
}

TEST_F(OffsetFixture, CalibrationButtonPrintsOnePageOfThePaperUnshiftedOnAPdfPrinter)
{
    TempProgramFolder program;
    ScriptedPrompts prompts;
    report->setPrintOffset(QPointF(3, 3)); // left over; the PDF printer ignores it
    PrintPreviewWindow preview;
    preview.setReport(report.get());
    // Set on the report's own printer, the one the calibration button prints to.
    report->printer().setOutputFileName(dir.filePath(QStringLiteral("calibration.pdf")));
    previewButton(preview, "calibrationButton")->click();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();

    const QString info = runTool(QStringLiteral("pdfinfo"), {report->printer().outputFileName()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    // 595 points are the long side of A5: 210 / 25.4 * 72 = 595.3.
    EXPECT_TRUE(info.contains(QStringLiteral("595 pts (A5)"))) << info.toStdString();
    const QImage page = rasterise(report->printer().outputFileName(), 300);
    ASSERT_FALSE(page.isNull());
    // Measured against no offset. Were the 3 mm left in the report applied, the crosses would be
    // 35 pixels off at 300 dpi, outside the stretch that is searched.
    expectCrosses(page, 300, QPointF());
    // The "-" makes pdftotext write to standard output, which runTool() returns.
    const QString text = runTool(QStringLiteral("pdftotext"),
                                 {report->printer().outputFileName(), QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("negative"))) << text.toStdString();
}

TEST_F(OffsetFixture, CancelledCalibrationPrintWritesNothing)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("cancelled.pdf")));
    // The callback answers false the first time it is asked, which cancels the print. Cancelling
    // has its own result and must not leave a file behind, not even an empty one.
    EXPECT_EQ(CalibrationPage::print(*report, printer, [](int, int) { return false; }),
              PrintReport::PrintResult::Cancelled);
    EXPECT_FALSE(QFile::exists(printer.outputFileName()));
}

} // namespace
