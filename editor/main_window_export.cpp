// Save As: the card with its texts exported as a BMP, JPEG, PDF or PNG file.
#include "editor/main_window.h"

#include "card/card_document.h"
#include "card/card_export.h"
#include "card/card_renderer.h"
#include "editor/card_canvas.h"
#include "editor/save_locations.h"
#include "system/reporting_errors.h"
#include "system/user_places.h"
#include "widgets/rich_text_box.h"
#include "widgets/work_progress_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QStatusBar>

#include <memory>
#include <new>

namespace {
QString saveErrorMessage()
{
    return QCoreApplication::translate("MainWindow", "Save Error, Please contact technical support or retry later!");
}

// The card's size in card pixels, as its record gives it: the canvas shows it
// times the zoom, and the exports and Print never take it from a widget.
QSize cardSizeOf(const CardDocument& document)
{
    return QSize(document.record().CardWidth(), document.record().CardHeight());
}

} // namespace

// The open card as Save As and Print export it: the canvas's picture with the
// document's texts, or drawn at any resolution from its pictures and texts.
class MainWindow::OpenCard : public CardExport::ExportedCard {
public:
    explicit OpenCard(MainWindow& window)
        : m_window(window)
    {
    }

    PaperConfig paper() const override { return m_window.document().record().paperConfig(); }

    QImage pixels(QString&) const override
    {
        // The canvas's composed picture when it is the whole card; white otherwise.
        const CardCanvas* canvas = m_window.canvas;
        const QSize cardSize = cardSizeOf(m_window.document());
        QImage bitmap = canvas->picture();
        if (bitmap.size() != cardSize) {
            bitmap = QImage(cardSize, QImage::Format_RGB32);
            bitmap.fill(Qt::white);
        }
        if (bitmap.isNull())
            return bitmap;
        // Text is measured at the resolution of the screen the boxes show on.
        bitmap.setDotsPerMeterX(qRound(canvas->logicalDpiX() / 0.0254));
        bitmap.setDotsPerMeterY(qRound(canvas->logicalDpiY() / 0.0254));
        // Only the picture and the texts: frame outlines, the picture button
        // and the selection handles are widgets that are never drawn here.
        CardRenderer::drawTexts(bitmap, m_window.document().texts(), m_window.textPalette());
        return bitmap;
    }

    CardExport::ScalableCard drawing() const override { return m_window.cardDrawing(); }

private:
    MainWindow& m_window;
};

namespace {

// The filters of the save dialog, from 1: bitmaps, JPEG, PDF, PNG; any other
// index is JPEG.
CardExport::Format formatOfFilter(int filterIndex)
{
    switch (filterIndex) {
    case 1:
        return CardExport::Format::Bmp;
    case 3:
        return CardExport::Format::Pdf;
    case 4:
        return CardExport::Format::Png;
    default:
        return CardExport::Format::Jpeg;
    }
}

// The progress dialog's text while a file is written.
QString writingLabel(const QString& fileName)
{
    return QCoreApplication::translate("MainWindow", "Writing \"%1\"…").arg(QDir::toNativeSeparators(fileName));
}

// BMP and JPEG, whose failures Save As and Print report as a save error.
bool exportPicture(const CardExport::ExportedCard& card, CardExport::Format format, const QString& fileName,
                   const CardExport::Options& options, QString* error)
{
    try {
        return CardExport::exportCard(card, format, fileName, options, error);
    } catch (const std::bad_alloc&) {
        if (error)
            *error = QCoreApplication::translate("MainWindow", "Not enough memory to draw the card.");
        return false;
    }
}
}

bool MainWindow::renderCard(const QString& fileName, QString* error)
{
    return exportPicture(OpenCard(*this), CardExport::Format::Bmp, fileName, {}, error);
}

void MainWindow::saveAs()
{
    if (!requireCard())
        return;
    Prompts::SaveChoice choice;
    choice.filterIndex = m_savePictureFilterIndex;
    const QString cardName = QDir(canvas->picturePath()).dirName();
    if (!prompts().saveFile(tr("Save As"), SaveLocations::proposedFile(choice.filterIndex, cardName),
                            tr("Bitmaps (*.bmp);;JPEG Image File (*.jpg);;PDF document (*.pdf);;"
                                           "PNG picture (*.png)"),
                            choice)
        || choice.fileName.isEmpty())
        return;
    m_savePictureFilterIndex = choice.filterIndex;

    // The filter's format; a name that does not end in one of its extensions gets its own.
    const CardExport::Format format = formatOfFilter(choice.filterIndex);
    QString name = choice.fileName;
    if (CardExport::formatOfFile(name) != format)
        name += CardExport::extension(format);
    bool written = false;
    QString error;
    switch (format) {
    case CardExport::Format::Bmp: {
        const WorkProgressDialog progress(this, writingLabel(name));
        written = renderCard(name, &error);
        if (progress.cancelled())
            return;
        break;
    }
    case CardExport::Format::Jpeg: {
        // The card is also left in Temp.bmp, as a BMP.
        CardExport::Options options;
        options.scratchBitmap = UserPlaces::tempBitmapFile();
        const WorkProgressDialog progress(this, writingLabel(name));
        written = exportPicture(OpenCard(*this), format, name, options, &error);
        if (progress.cancelled())
            return;
        break;
    }
    case CardExport::Format::Pdf:
        if (!saveAsPdf(name))
            return;
        written = true;
        break;
    case CardExport::Format::Png:
        if (!saveAsPng(name))
            return;
        written = true;
        break;
    }
    if (!written) {
        // The message says which file and why under the words users know.
        prompts().message(error.isEmpty() ? saveErrorMessage() : saveErrorMessage() + QLatin1Char('\n') + error);
        return;
    }
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(name)));
    QString settingsError;
    if (!SaveLocations::remember(choice.filterIndex, name, &settingsError))
        prompts().message(settingsError, QString(), Prompts::Icon::Warning);
}

QPalette MainWindow::textPalette() const
{
    // One palette serves all texts, taken from the first box; a card without text boxes gets the
    // default one.
    const QList<RichTextBox*> boxes = textBoxes();
    return boxes.isEmpty() ? QPalette() : boxes.first()->palette();
}

CardExport::ScalableCard MainWindow::cardDrawing()
{
    const auto painting = std::make_shared<CardPainting>(m_document->record(), m_document->folder());
    const QList<CardText> texts = m_document->texts();
    const QPalette palette = textPalette();
    // Text is measured at the resolution of the screen the boxes show on.
    const int textDpi = canvas->logicalDpiX();
    return {painting->size(), [painting, texts, textDpi, palette](QPainter& painter) {
                painting->paint(painter, texts, textDpi, palette);
            }};
}

bool MainWindow::saveAsPdf(const QString& fileName)
{
    const WorkProgressDialog progress(this, writingLabel(fileName));
    return reportingErrors([&] {
        QString error;
        if (!CardExport::exportCard(OpenCard(*this), CardExport::Format::Pdf, fileName, {}, &error))
            throw FileError(error);
    });
}

bool MainWindow::saveAsPng(const QString& fileName)
{
    // Only the resolutions at which the card stays within the picture limit;
    // a card too large for the others says so.
    QList<int> offered;
    for (int dpi : CardExport::pngResolutions()) {
        if (CardExport::pngSizeAllowed(cardSizeOf(*m_document), dpi))
            offered << dpi;
    }
    if (offered.isEmpty())
        offered << CardExport::pngResolutions().first();
    QStringList resolutions;
    for (int dpi : offered)
        resolutions << QString::number(dpi);
    QString label = tr("Resolution of the PNG picture (pixels per inch):");
    if (offered.size() < CardExport::pngResolutions().size())
        label = tr("The card \"%1\" is too large for a PNG picture of more than %2 pixels per inch.")
                    .arg(QDir(canvas->picturePath()).dirName())
                    .arg(offered.last())
            + QLatin1Char('\n') + label;
    int chosen = offered.contains(CardExport::kProposedPngResolution)
        ? int(offered.indexOf(CardExport::kProposedPngResolution))
        : int(offered.size()) - 1;
    if (!prompts().chooseItem(tr("Save As"), label, resolutions, chosen))
        return false;
    CardExport::Options options;
    options.pngDpi = offered.value(chosen, offered.last());
    const WorkProgressDialog progress(this, writingLabel(fileName));
    return reportingErrors([&] {
        QString error;
        if (!CardExport::exportCard(OpenCard(*this), CardExport::Format::Png, fileName, options, &error))
            throw FileError(error);
    });
}
