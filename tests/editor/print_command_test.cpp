#include "card_builder.h"
#include "editor/card_canvas.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "printing/paper_dialog.h"
#include "printing/print_preview_controls.h"
#include "card/report_page.h"
#include "scripted_prompts.h"
#include "temp_program_folder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Prompts whose printer set-up picks the PDF printer writing pdfFile.
class PdfPrinterPrompts : public ScriptedPrompts {
public:
    QString pdfFile;
    bool printerSetup(QPrinter& printer) override
    {
        ScriptedPrompts::answerPrinterSetup(true);
        ScriptedPrompts::printerSetup(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
        return true;
    }
};

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed (poppler-utils installed?)";
        return QString();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

class PrintCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ReportPage::setScreenPixelsPerInchForTesting(96);
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        window.reset();
        ReportPage::setScreenPixelsPerInchForTesting(0);
    }

    // An A5 landscape card (793 x 559): yellow, a blue square at the top-left
    // corner, a green one at the bottom-right, and a text box with black
    // capitals in the middle.
    void openCard(ScriptedPrompts& prompts)
    {
        QImage background = solidImage(793, 559, Qt::yellow);
        QPainter painter(&background);
        painter.fillRect(0, 0, 40, 40, QColor(0, 0, 255));
        painter.fillRect(793 - 40, 559 - 40, 40, 40, QColor(0, 160, 0));
        painter.end();
        const QString folder = TestCard()
                                   .textSlot(0, CardRect{300, 250, 600, 330})
                                   .background(background)
                                   .rtf(0, rtfLine("\\b WWWWWW", 36))
                                   .writeTo(program.myCard() + QStringLiteral("Card1"));
        prompts.answerOpenFile(folder + QStringLiteral("Card.crd"));
        window->actions().open->trigger();
        ASSERT_FALSE(window->document().folder().isEmpty());
        cardFile = folder + QStringLiteral("Card.crd");
    }

    // Presses Print; while the preview is open, runs steps on it and closes
    // it. Returns whether a preview was shown.
    bool print(const std::function<void(PrintPreviewWindow&)>& steps)
    {
        bool shown = false;
        std::function<void()> watch = [&] {
            auto* preview = qobject_cast<PrintPreviewWindow*>(QApplication::activeModalWidget());
            if (!preview) {
                QTimer::singleShot(10, watch);
                return;
            }
            shown = true;
            if (QTest::qWaitFor([&] { return pageView(*preview) && pageView(*preview)->pageCount() == 1; }))
                steps(*preview);
            previewButton(*preview, "closeButton")->click();
        };
        QTimer::singleShot(0, watch);
        window->actions().print->trigger();
        // Let a watcher that found nothing stop looking.
        watch = [] {};
        QCoreApplication::processEvents();
        return shown;
    }

    TempProgramFolder program;
    std::unique_ptr<MainWindow> window;
    QString cardFile;
};

TEST_F(PrintCommand, PrintsTheOpenCardWithItsTextsOnItsPaper)
{
    PdfPrinterPrompts prompts;
    prompts.pdfFile = program.path() + QStringLiteral("card.pdf");
    openCard(prompts);
    const bool shown = print([&](PrintPreviewWindow& preview) {
        EXPECT_EQ(preview.zoom(), 100);
        auto* view = pageView(preview)->findChild<QGraphicsView*>();
        ASSERT_NE(view, nullptr);
        QWidget* viewport = view->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->rect().center());
        EXPECT_EQ(preview.zoomState(), PrintPreviewWindow::ZoomState::WholePage);
        previewButton(preview, "printerSetupButton")->click();
        previewButton(preview, "printButton")->click();
    });
    ASSERT_TRUE(shown);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
    EXPECT_EQ(QImage(program.path() + QStringLiteral("Temp.bmp")).size(), QSize(793, 559));

    const QString info = run(QStringLiteral("pdfinfo"), {prompts.pdfFile});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    ASSERT_TRUE(size.hasMatch());
    EXPECT_NEAR(size.captured(1).toDouble(), 595.28, 0.5); // A5 landscape
    EXPECT_NEAR(size.captured(2).toDouble(), 419.53, 0.5);

    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), prompts.pdfFile, program.path() + QStringLiteral("page")});
    const QImage page(program.path() + QStringLiteral("page.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_LE(std::abs(page.width() - 793), 1);
    EXPECT_LE(std::abs(page.height() - 559), 1);
    // The card fills the page from its corner: its blue and green corners are
    // where the card has them, and yellow reaches to the last card pixel. The
    // PDF may hold the picture compressed: colours are compared loosely.
    const auto near = [&page](int x, int y, QRgb expected) {
        const QRgb got = page.pixel(x, y);
        return std::abs(qRed(got) - qRed(expected)) < 40 && std::abs(qGreen(got) - qGreen(expected)) < 40
            && std::abs(qBlue(got) - qBlue(expected)) < 40;
    };
    EXPECT_TRUE(near(1, 1, qRgb(0, 0, 255)));
    EXPECT_TRUE(near(35, 35, qRgb(0, 0, 255)));
    EXPECT_TRUE(near(45, 45, qRgb(255, 255, 0)));
    EXPECT_TRUE(near(758, 524, qRgb(0, 160, 0)));
    EXPECT_TRUE(near(792, 558, qRgb(0, 160, 0)));
    EXPECT_TRUE(near(792, 1, qRgb(255, 255, 0)));
    EXPECT_TRUE(near(1, 558, qRgb(255, 255, 0)));
    // The text box's text is printed too.
    int dark = 0;
    for (int y = 250; y < 330; ++y)
        for (int x = 300; x < 600; ++x)
            dark += qGray(page.pixel(x, y)) < 80;
    EXPECT_GT(dark, 500);
}

TEST_F(PrintCommand, WithoutACardShowsTheMessageAndLeavesTempBmp)
{
    ScriptedPrompts prompts;
    const QString temp = program.path() + QStringLiteral("Temp.bmp");
    for (bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "Temp.bmp present" : "no Temp.bmp");
        if (existing)
            writeBmp(temp, solidImage(3, 2, Qt::red));
        const QByteArray before = readAll(temp);
        prompts.clear();
        EXPECT_FALSE(print([](PrintPreviewWindow&) {}));
        EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Please Create a new card or open a card first!")});
        EXPECT_EQ(QFile::exists(temp), existing);
        EXPECT_EQ(readAll(temp), before);
    }
}

TEST_F(PrintCommand, CardThatCannotBeRenderedShowsNoPreview)
{
    ScriptedPrompts prompts;
    openCard(prompts);
    // Temp.bmp cannot be written where a folder of that name stands.
    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("Temp.bmp")));
    prompts.clear();
    EXPECT_FALSE(print([](PrintPreviewWindow&) {}));
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("Save Error, Please contact technical support or retry later!")});
}

// A picture of the card that can no longer be read when Print draws the card:
// the error names it, and no preview is shown.
TEST_F(PrintCommand, PictureThatCannotBeReadShowsNoPreview)
{
    ScriptedPrompts prompts;
    openCard(prompts);
    writeFile(QFileInfo(cardFile).path() + QStringLiteral("/template.bmp"), "BM not a picture");
    prompts.clear();
    EXPECT_FALSE(print([](PrintPreviewWindow&) {}));
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains(QStringLiteral("template.bmp"))) << prompts.texts().first().toStdString();
}

TEST_F(PrintCommand, ClosingThePreviewPrintsNothingAndKeepsTheCard)
{
    ScriptedPrompts prompts;
    openCard(prompts);
    const QByteArray record = window->document().record().bytes();
    const QByteArray file = readAll(cardFile);
    prompts.clear();
    EXPECT_TRUE(print([](PrintPreviewWindow& preview) {
        EXPECT_EQ(preview.zoom(), 100);
        // The preview is the only window Print makes: no paper dialog behind it.
        for (QWidget* widget : QApplication::allWidgets())
            EXPECT_EQ(qobject_cast<PaperDialog*>(widget), nullptr);
    }));
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(window->document().record().bytes(), record);
    EXPECT_EQ(readAll(cardFile), file);
    EXPECT_EQ(window->document().folder(), QFileInfo(cardFile).path() + QLatin1Char('/'));
    EXPECT_TRUE(QDir(program.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

} // namespace

// The card reaches the PDF as the printer's own drawing: the texts as text a
// reader finds, sharp at any resolution, and the pictures with their pixels.
TEST_F(PrintCommand, PrintsTextsAsTextAndPicturesLosslessly)
{
    PdfPrinterPrompts prompts;
    prompts.pdfFile = program.path() + QStringLiteral("card.pdf");
    openCard(prompts);
    ASSERT_TRUE(print([&](PrintPreviewWindow& preview) {
        previewButton(preview, "printerSetupButton")->click();
        previewButton(preview, "printButton")->click();
    }));
    // The box shows the first line of its text; the wrapped rest, hidden by
    // the box, is not in the PDF either.
    const QString text = run(QStringLiteral("pdftotext"), {prompts.pdfFile, QStringLiteral("-")});
    EXPECT_EQ(text.simplified(), QStringLiteral("WWWWW"));

    // pdfimages -list: a header of two lines, then a line an image; its
    // encoding is the ninth column.
    const QStringList images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), prompts.pdfFile})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                   .mid(2);
    ASSERT_FALSE(images.isEmpty());
    for (const QString& line : images)
        EXPECT_NE(line.simplified().split(QLatin1Char(' ')).value(8), QStringLiteral("jpeg")) << line.toStdString();

    // Across a stroke of the text at 300 dpi, the step from paper to ink takes
    // a pixel or two, not the three or more of a 96 dpi picture stretched.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), prompts.pdfFile, program.path() + QStringLiteral("fine")});
    const QImage page(program.path() + QStringLiteral("fine.png"));
    ASSERT_FALSE(page.isNull());
    const double scale = 300.0 / 96.0;
    int widestStep = 0;
    int steps = 0;
    for (int y = int(255 * scale); y < int(325 * scale); y += 7) {
        int run = 0;
        for (int x = int(300 * scale); x < int(600 * scale); ++x) {
            const int gray = qGray(page.pixel(x, y));
            if (gray > 60 && gray < 200) {
                ++run;
            } else if (run > 0) {
                widestStep = std::max(widestStep, run);
                ++steps;
                run = 0;
            }
        }
    }
    EXPECT_GT(steps, 20) << "the text is drawn";
    EXPECT_LE(widestStep, 2);
}

// The card's size on the page comes from its paper, never from the canvas,
// which is the card's size times the zoom: at any zoom Print writes the page
// it writes at 100 % (but for the time a PDF records).
TEST_F(PrintCommand, PrintsTheSamePageAtAnyZoom)
{
    PdfPrinterPrompts prompts;
    openCard(prompts);
    const auto printInto = [&](const QString& name) {
        prompts.pdfFile = program.path() + name;
        EXPECT_TRUE(print([&](PrintPreviewWindow& preview) {
            previewButton(preview, "printerSetupButton")->click();
            previewButton(preview, "printButton")->click();
        }));
        const QByteArray bytes = readAll(prompts.pdfFile);
        EXPECT_FALSE(bytes.isEmpty());
        return QString::fromLatin1(bytes)
            .replace(QRegularExpression(QStringLiteral("/CreationDate \\(D:\\d+Z\\)")), QStringLiteral("/CreationDate ()"))
            .toLatin1();
    };
    const QByteArray atFull = printInto(QStringLiteral("100.pdf"));
    for (const qreal zoom : {2.0, 0.5}) {
        SCOPED_TRACE(zoom);
        window->setZoom(zoom);
        ASSERT_EQ(cardCanvas(*window)->size(), (QSizeF(793, 559) * zoom).toSize());
        EXPECT_TRUE(printInto(QString::number(zoom) + QStringLiteral(".pdf")) == atFull);
    }
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
}
