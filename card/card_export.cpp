/*
 * Writes a card to disk in one of four formats. exportCard sends PNG and PDF through a drawing
 * callback that paints at the device's resolution, while BMP and JPEG take finished pixels and go
 * to their writers. PNG and PDF output collects in a QSaveFile, so the target name changes only at
 * the final commitToDisk, and an earlier return leaves the older file in place. Errors from these
 * two paths end in fail(), which fills the caller's error line.
 */
#include "card/card_export.h"

#include "card/paper_choice.h"
#include "card/pdf_picture_page.h"
#include "formats/bmp_writer.h"
#include "formats/image_convert.h"
#include "formats/picture_limits.h"
#include "formats/png_stream_writer.h"
#include "system/atomic_file.h"
#include "system/file_names.h"
#include "system/work_progress.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <new>

namespace {

QString native(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// Returns false in every case, so that a caller can report and leave in one statement; a null
// error drops the text.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

namespace CardExport {

QList<int> pngResolutions()
{
    return {96, 150, 300, 600};
}

// Rounds in 64 bits, so a huge card size is compared with the limit instead of overflowing an int.
// A card 1000 pixels wide at 300 dpi counts as 1000 * 3.125 = 3125 pixels.
bool pngSizeAllowed(const QSize& cardSize, int dpi)
{
    const double scale = dpi / 96.0;
    return pictureSizeAllowed(qRound64(cardSize.width() * scale), qRound64(cardSize.height() * scale));
}

bool writePng(const QSize& cardSize, const CardDrawing& drawCard, int dpi, const QString& fileName, QString* error)
{
    if (dpi < kMinPngResolution || dpi > kMaxPngResolution)
        return fail(error,
                    QCoreApplication::translate("CardExport",
                                                "A PNG picture is written at %1 to %2 pixels per inch, not %3")
                        .arg(kMinPngResolution)
                        .arg(kMaxPngResolution)
                        .arg(dpi));
    const double scale = dpi / 96.0;
    const QSize size(qRound(cardSize.width() * scale), qRound(cardSize.height() * scale));
    // A side can also round away: 1 card pixel at 24 dpi is 0.25, which becomes 0. Past this check
    // neither side of cardSize is zero, which the division for the painter's scale relies on.
    if (size.isEmpty())
        return fail(error,
                    QCoreApplication::translate("CardExport", "Nothing to write to \"%1\": the card is empty")
                        .arg(native(fileName)));
    // Beyond the limit of every picture the program makes, the answer is
    // given at once rather than after drawing gigabytes.
    QImage picture;
    // A size over the limit, a null image from Qt and a bad_alloc all leave picture null, so the
    // one check below answers for the three.
    try {
        if (pngSizeAllowed(cardSize, dpi))
            picture = QImage(size, QImage::Format_RGB32);
    } catch (const std::bad_alloc&) {
    }
    if (picture.isNull())
        return fail(error,
                    QCoreApplication::translate("CardExport",
                                                "The card is too large to write as \"%1\" at %2 pixels per inch")
                        .arg(native(fileName))
                        .arg(dpi));
    {
        // The painter lives in its own block so that it has finished with the picture before the
        // rows are read.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Scaled by the rounded size, not by dpi / 96, so that the card ends exactly at the
        // picture's edge. At 150 dpi, 101 card pixels give 157.8, rounded to 158, and the factor
        // is 158 / 101 instead of 1.5625.
        painter.scale(double(size.width()) / cardSize.width(), double(size.height()) / cardSize.height());
        drawCard(painter);
    }

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error,
                    QCoreApplication::translate("CardExport", "Cannot create PNG file \"%1\": %2")
                        .arg(native(fileName), file.errorString()));
    // The rows go to the encoder a strip at a time, straight from the picture.
    PngStreamWriter writer(&file, size, qRound(dpi / 0.0254));
    // About 1 MiB a strip: at 3125 pixels a row takes 12500 bytes, giving 83 rows. A row longer
    // than 1 MiB still gives one, without which the loop would not advance.
    const int stripHeight = std::max(1, int((1 << 20) / picture.bytesPerLine()));
    bool written = true;
    for (int top = 0; top < size.height() && written; top += stripHeight) {
        const int rows = std::min(stripHeight, size.height() - top);
        // Asked before each strip; a false answer ends the loop and is handled as a failed write.
        // The QImage only wraps the picture's rows without copying them, so picture must outlive
        // the call.
        written = workGoesOn(top, size.height())
            && writer.writeRows(QImage(picture.constScanLine(top), size.width(), rows, picture.bytesPerLine(),
                                       picture.format()));
    }
    QString reason;
    // finish() comes first in the condition, so it runs even after a strip failed.
    if (!writer.finish() || !written) {
        // The reason is taken before cancelWriting, which sets an error of its own on the file.
        reason = file.error() != QFileDevice::NoError
            ? file.errorString()
            : QCoreApplication::translate("CardExport", "the picture could not be written");
        // After cancelWriting, commit discards the temporary file and leaves the target untouched.
        file.cancelWriting();
        file.commit();
    }
    if (!reason.isEmpty() || !commitToDisk(file, &reason))
        return fail(error,
                    QCoreApplication::translate("CardExport", "Cannot write PNG file \"%1\": %2")
                        .arg(native(fileName), reason));
    return true;
}

void drawOnPage(QPainter& painter, const ReportPage& page, const QSize& cardSize, const CardDrawing& drawCard)
{
    const QPaintDevice* device = painter.device();
    const QSizeF paper = page.printedSizeMillimetres();
    painter.save();
    // Set before scaling, so the sheet is measured in device units: 210 mm at 1200 dpi is about
    // 9921.
    painter.setClipRect(QRectF(0, 0, paper.width() / 25.4 * device->logicalDpiX(),
                               paper.height() / 25.4 * device->logicalDpiY()));
    painter.scale(device->logicalDpiX() / page.pixelsPerInchX(), device->logicalDpiY() / page.pixelsPerInchY());
    // Now in card pixels. IntersectClip keeps the sheet's clip as well; the default would replace
    // it and let a large card run past the page.
    painter.setClipRect(QRect(QPoint(0, 0), cardSize), Qt::IntersectClip);
    drawCard(painter);
    painter.restore();
}

bool writePdf(const QPageLayout& layout, const std::function<void(QPainter&)>& drawPage, const QString& fileName,
              QString* error, int maxPictureDpi)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error,
                    QCoreApplication::translate("CardExport", "Cannot create PDF file \"%1\": %2")
                        .arg(native(fileName), file.errorString()));
    // The engine's page, with stand-ins for the card's pictures, is small.
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    PdfPicturePage writer(&page, maxPictureDpi);
    writer.setCreator(QStringLiteral("Quillo Card"));
    // The resolution of a print to the PDF printer.
    writer.setResolution(1200);
    QPageLayout fullPage = layout;
    // The mode goes first because full page mode accepts margins below the layout's minimum. With
    // none left, the painter's origin is the sheet's corner, as drawOnPage expects.
    fullPage.setMode(QPageLayout::FullPageMode);
    fullPage.setMargins(QMarginsF());
    writer.setPageLayout(fullPage);
    {
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(
                error, QCoreApplication::translate("CardExport", "Cannot write PDF file \"%1\"").arg(native(fileName)));
        drawPage(painter);
        // The engine completes its output in the buffer when painting ends, so this must precede
        // page.data().
        painter.end();
    }
    // An empty reason means success; otherwise an error of the file itself, being more exact,
    // takes its place.
    QString reason = writer.writeWithPictures(page.data(), file);
    if (!reason.isEmpty()) {
        if (file.error() != QFileDevice::NoError)
            reason = file.errorString();
        file.cancelWriting();
        file.commit();
    }
    if (!reason.isEmpty() || !commitToDisk(file, &reason))
        return fail(error,
                    QCoreApplication::translate("CardExport", "Cannot write PDF file \"%1\": %2")
                        .arg(native(fileName), reason));
    return true;
}

bool writeCardPdf(const PaperConfig& paper, const QSize& cardSize, const CardDrawing& drawCard,
                  const QString& fileName, QString* error, int maxPictureDpi)
{
    // One ReportPage supplies both the PDF layout and the drawing scale, so the two agree.
    const ReportPage page = PaperChoice(paper).page();
    return writePdf(
        page.pageLayout(), [&](QPainter& painter) { drawOnPage(painter, page, cardSize, drawCard); }, fileName, error,
        maxPictureDpi);
}

std::optional<Format> formatOfFile(const QString& fileName)
{
    // Compared with its dot and in capitals: "card.Jpeg" gives ".JPEG" and so Format::Jpeg.
    const QString ext = asciiUpper(fileExtension(fileName));
    if (ext == QLatin1String(".BMP"))
        return Format::Bmp;
    if (ext == QLatin1String(".JPG") || ext == QLatin1String(".JPEG"))
        return Format::Jpeg;
    if (ext == QLatin1String(".PNG"))
        return Format::Png;
    if (ext == QLatin1String(".PDF"))
        return Format::Pdf;
    return std::nullopt;
}

QString extension(Format format)
{
    switch (format) {
    case Format::Bmp:
        return QStringLiteral(".bmp");
    case Format::Jpeg:
        return QStringLiteral(".jpg");
    case Format::Png:
        return QStringLiteral(".png");
    case Format::Pdf:
        // Leaves the switch for the return below, which also serves a value without a case.
        break;
    }
    return QStringLiteral(".pdf");
}

bool exportCard(const ExportedCard& card, Format format, const QString& fileName, const Options& options,
                QString* error)
{
    if (format == Format::Png || format == Format::Pdf) {
        const ScalableCard drawn = card.drawing();
        if (format == Format::Png)
            return writePng(drawn.size, drawn.draw, options.pngDpi, fileName, error);
        return writeCardPdf(card.paper(), drawn.size, drawn.draw, fileName, error, options.maxPictureDpi);
    }
    QString reason;
    const QImage pixels = card.pixels(reason);
    if (pixels.isNull())
        return fail(error, reason);
    if (format == Format::Bmp)
        return WriteBmp24(pixels, fileName, error);
    // The scratch BMP is written first; if that fails, no JPEG is attempted.
    if (!options.scratchBitmap.isEmpty() && !WriteBmp24(pixels, options.scratchBitmap, error))
        return false;
    // The bytes ConvertBmpToJpeg writes from that BMP.
    return WriteJpeg(pixels, fileName, options.jpegQuality, error);
}

} // namespace CardExport
