#include "editor/main_window.h"
#include "main_window_controls.h"
#include "support/card_builder.h"
#include "support/scripted_prompts.h"
#include "support/temp_program_folder.h"
#include "widgets/rich_text_box.h"

#include <QApplication>
#include <QDir>
#include <QGlyphRun>
#include <QProcess>
#include <QRawFont>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A greeting that wraps into several lines of a 300-pixel box (no ligatures,
// which a PDF's text would give back as one character).
const QByteArray kGreeting = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\\f0\\fs28 "
                             "Dear Anna, many happy returns on your birthday! May the year ahead bring you "
                             "health, laughter and long summer evenings with the people you love.\\par}";

// The lines of a laid-out document, as text with single spaces.
QStringList linesOf(const QTextDocument& document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength()).simplified();
        }
    }
    lines.removeAll(QString());
    return lines;
}

// The text lines of a PDF's page, as pdftotext reads them.
QStringList linesOfPdf(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdf.toStdString();
        return {};
    }
    QStringList lines;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    return lines;
}

} // namespace

// The designer's text box, the PDF that Save As writes and the batch
// renderer's PDF lay a greeting in "Times New Roman" out with the same face
// (its metric-compatible one) and break its lines in the same places.
TEST(TextLayout, TimesNewRomanBreaksAlikeInTheBoxThePdfAndTheBatchRenderer)
{
    TempProgramFolder programFolder;
    ScriptedPrompts prompts;
    TestCard files;
    files.textSlot(0, CardRect{40, 50, 340, 250}).rtf(0, kGreeting);
    const QString folder = files.writeTo(programFolder.myCard() + QStringLiteral("Greeting"));

    MainWindow window(nullptr, false);
        ASSERT_TRUE(window.openCardAt(folder));
    window.show();
    QApplication::processEvents();
    ASSERT_FALSE(textBoxes(window).isEmpty());
    const QTextDocument& shown = *textBoxes(window).first()->document();
    const QStringList designer = linesOf(shown);
    ASSERT_GE(designer.size(), 3) << designer.join(QLatin1Char('|')).toStdString();
    const QTextBlock first = shown.begin();
    for (const QGlyphRun& run : first.layout()->glyphRuns(0, first.length()))
        EXPECT_EQ(run.rawFont().familyName().toLower(), QStringLiteral("liberation serif"));

    const QString exports = programFolder.path() + QStringLiteral("exports/");
    QDir().mkpath(exports);
    prompts.answerSaveFile(Prompts::SaveChoice{exports + QStringLiteral("card"), 3});
    window.actions().saveAs->trigger();
    ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(linesOfPdf(exports + QStringLiteral("card.pdf")), designer);

    QProcess renderer;
    renderer.start(QStringLiteral(QC_PROGRAM_DIR "/quillocard-render"), {folder, exports + QStringLiteral("batch.pdf")});
    ASSERT_TRUE(renderer.waitForFinished(60000));
    ASSERT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
    EXPECT_EQ(linesOfPdf(exports + QStringLiteral("batch.pdf")), designer);
}
