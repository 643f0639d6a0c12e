#include "card/card_export.h"

#include "system/atomic_file.h"

#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <new>

namespace {

QString native(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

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

bool writePng(const QSize& cardSize, const CardDrawing& drawCard, int dpi, const QString& fileName, QString* error)
{
    if (dpi < kMinPngResolution || dpi > kMaxPngResolution)
        return fail(error, QStringLiteral("A PNG picture is written at %1 to %2 pixels per inch, not %3")
                               .arg(kMinPngResolution)
                               .arg(kMaxPngResolution)
                               .arg(dpi));
    const double scale = dpi / 96.0;
    const QSize size(qRound(cardSize.width() * scale), qRound(cardSize.height() * scale));
    QImage picture;
    if (size.isEmpty())
        return fail(error, QStringLiteral("Nothing to write to \"%1\": the card is empty").arg(native(fileName)));
    try {
        picture = QImage(size, QImage::Format_RGB32);
    } catch (const std::bad_alloc&) {
    }
    if (picture.isNull())
        return fail(error, QStringLiteral("The card is too large to write as \"%1\" at %2 pixels per inch")
                               .arg(native(fileName))
                               .arg(dpi));
    const int dotsPerMeter = qRound(dpi / 0.0254);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(double(size.width()) / cardSize.width(), double(size.height()) / cardSize.height());
        drawCard(painter);
    }

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, QStringLiteral("Cannot create PNG file \"%1\": %2").arg(native(fileName), file.errorString()));
    QImageWriter writer(&file, "png");
    QString reason;
    if (!writer.write(picture)) {
        reason = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        file.commit();
    }
    if (!reason.isEmpty() || !commitToDisk(file, &reason))
        return fail(error, QStringLiteral("Cannot write PNG file \"%1\": %2").arg(native(fileName), reason));
    return true;
}

void drawOnPage(QPainter& painter, const ReportPage& page, const QSize& cardSize, const CardDrawing& drawCard)
{
    const QPaintDevice* device = painter.device();
    const QSizeF paper = page.printedSizeMillimetres();
    painter.save();
    painter.setClipRect(QRectF(0, 0, paper.width() / 25.4 * device->logicalDpiX(),
                               paper.height() / 25.4 * device->logicalDpiY()));
    painter.scale(device->logicalDpiX() / page.pixelsPerInchX(), device->logicalDpiY() / page.pixelsPerInchY());
    painter.setClipRect(QRect(QPoint(0, 0), cardSize), Qt::IntersectClip);
    drawCard(painter);
    painter.restore();
}

bool writePdf(const QPageLayout& layout, const std::function<void(QPainter&)>& drawPage, const QString& fileName,
              QString* error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, QStringLiteral("Cannot create PDF file \"%1\": %2").arg(native(fileName), file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Quillo Card"));
        // The resolution of a print to the PDF printer.
        writer.setResolution(1200);
        QPageLayout fullPage = layout;
        fullPage.setMode(QPageLayout::FullPageMode);
        fullPage.setMargins(QMarginsF());
        writer.setPageLayout(fullPage);
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(error, QStringLiteral("Cannot write PDF file \"%1\"").arg(native(fileName)));
        drawPage(painter);
        painter.end();
    }
    QString reason;
    if (!commitToDisk(file, &reason))
        return fail(error, QStringLiteral("Cannot write PDF file \"%1\": %2").arg(native(fileName), reason));
    return true;
}

bool writeCardPdf(const PaperConfig& paper, const QSize& cardSize, const CardDrawing& drawCard,
                  const QString& fileName, QString* error)
{
    const ReportPage page = cardPage(paper);
    return writePdf(
        page.pageLayout(), [&](QPainter& painter) { drawOnPage(painter, page, cardSize, drawCard); }, fileName, error);
}

} // namespace CardExport
