// Save As: rendering the card with its texts into a BMP or JPEG file.
#include "editor/frm_main.h"

#include "card/card_export.h"
#include "card/card_renderer.h"
#include "editor/Card_Edit.h"
#include "formats/bmp_writer.h"
#include "formats/image_convert.h"
#include "system/reporting_errors.h"
#include "system/file_names.h"
#include "system/user_places.h"
#include "widgets/rich_text_box.h"

#include <QPainter>

#include <memory>

#include <new>

namespace {
const QString kSaveErrorMessage = QStringLiteral("Save Error, Please contact technical support or retry later!");
}

// Entries come in the order of textBoxes(). ControlRectOnCard measures each rectangle with the
// scroll box at zero, so the result does not depend on how far the user has scrolled.
QList<CardText> Tfrmmain::cardTexts()
{
    QList<CardText> texts;
    for (RichTextBox* box : textBoxes())
        texts << CardText{box->document(), ControlRectOnCard(box)};
    return texts;
}

// Draws one box into a bitmap the caller supplies, at that bitmap's own resolution and with that
// box's palette; RenderCard instead draws all boxes with the palette of the first. A null box, a
// null bitmap, a painter that cannot start and a standard exception all give false.
bool Tfrmmain::DrawTextBox(RichTextBox* Box, QImage& Bitmap)
{
    if (!Box || Bitmap.isNull())
        return false;
    try {
        QPainter painter(&Bitmap);
        if (!painter.isActive())
            return false;
        CardRenderer::drawText(painter, CardText{Box->document(), ControlRectOnCard(Box)}, Bitmap.logicalDpiX(),
                               Bitmap.logicalDpiY(), Box->palette());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Tfrmmain::RenderCard(const QString& FileName)
{
    // Only running out of memory is turned into false here; any other exception goes on to the
    // caller.
    try {
        // The canvas's picture when it shows the whole card; white otherwise.
        QImage bitmap = Card_Edit1->picture();
        // A null QImage has size 0 x 0, so a canvas without a picture also takes this branch when
        // it has a size of its own.
        if (bitmap.size() != Card_Edit1->size()) {
            bitmap = QImage(Card_Edit1->size(), QImage::Format_RGB32);
            bitmap.fill(Qt::white);
        }
        // QImage does not throw when it cannot allocate its pixels; it becomes null, as it does
        // for an empty size. Both cases end here, before anything is drawn.
        if (bitmap.isNull())
            return false;
        // Text is measured at the resolution of the screen the boxes show on.
        bitmap.setDotsPerMeterX(qRound(Card_Edit1->logicalDpiX() / 0.0254));
        bitmap.setDotsPerMeterY(qRound(Card_Edit1->logicalDpiY() / 0.0254));
        // Only the picture and the texts: frame outlines, the picture button
        // and the mover's shapes are widgets that are never drawn here.
        CardRenderer::drawTexts(bitmap, cardTexts(), textPalette());
        return WriteBmp24(bitmap, FileName);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// The chosen filter decides the format, not the typed extension: 1 is BMP, 3 PDF, 4 PNG, and
// whatever remains is written as JPEG. With filter 1, "card.png" therefore becomes "card.png.bmp".
void Tfrmmain::BitBtn4Click()
{
    if (!requireCard())
        return;
    Prompts::SaveChoice choice;
    choice.filterIndex = m_savePictureFilterIndex;
    if (!prompts().saveFile(QStringLiteral("Save As"), QString(),
                            QStringLiteral("Bitmaps (*.bmp);;JPEG Image File (*.jpg);;PDF document (*.pdf);;"
                                           "PNG picture (*.png)"),
                            choice)
        || choice.fileName.isEmpty())
        return;
    // Stored only after the dialog was accepted with a file name, so a cancelled dialog leaves the
    // remembered filter alone.
    m_savePictureFilterIndex = choice.filterIndex;

    QString name = choice.fileName;
    const QString ext = asciiUpper(fileExtension(name));
    if (choice.filterIndex == 1) {
        if (ext != QLatin1String(".BMP"))
            name += QStringLiteral(".bmp");
        if (!RenderCard(name))
            prompts().message(kSaveErrorMessage);
        return;
    }
    if (choice.filterIndex == 3) {
        SaveAsPdf(ext == QLatin1String(".PDF") ? name : name + QStringLiteral(".pdf"));
        return;
    }
    if (choice.filterIndex == 4) {
        SaveAsPng(ext == QLatin1String(".PNG") ? name : name + QStringLiteral(".png"));
        return;
    }
    // Both usual spellings are accepted in any case, so "card.JPEG" stays as typed while "card"
    // becomes "card.jpg".
    if (ext != QLatin1String(".JPG") && ext != QLatin1String(".JPEG"))
        name += QStringLiteral(".jpg");
    // JPEG takes two steps: the card is rendered to a temporary BMP, which is then converted. If
    // the first step fails the conversion must not run, as it would read an unfinished or older
    // file.
    const QString temp = UserPlaces::tempBitmapFile();
    if (!RenderCard(temp)) {
        prompts().message(kSaveErrorMessage);
        return;
    }
    if (!ConvertBmpToJpeg(temp, name, kFinestJpegQuality))
        prompts().message(kSaveErrorMessage);
}

QPalette Tfrmmain::textPalette() const
{
    const QList<RichTextBox*> boxes = textBoxes();
    return boxes.isEmpty() ? QPalette() : boxes.first()->palette();
}

CardExport::CardDrawing Tfrmmain::cardDrawing()
{
    // The returned function captures by value and does not use the window. Its copies share one
    // CardPainting, which lives until the last of them is gone; the rectangles and the palette are
    // those of this moment.
    const auto painting = std::make_shared<CardPainting>(Card_Edit1->cardRecord(), Card_Edit1->Pic_Path());
    const QList<CardText> texts = cardTexts();
    const QPalette palette = textPalette();
    // Text is measured at the resolution of the screen the boxes show on.
    const int textDpi = Card_Edit1->logicalDpiX();
    return [painting, texts, textDpi, palette](QPainter& painter) { painting->paint(painter, texts, textDpi, palette); };
}

void Tfrmmain::SaveAsPdf(const QString& FileName)
{
    // cardDrawing() is called inside the lambda so that an error while it is built is reported in
    // the same way as a failed write.
    reportingErrors([&] {
        QString error;
        if (!CardExport::writeCardPdf(Card_Edit1->cardRecord().paperConfig(), Card_Edit1->size(), cardDrawing(),
                                      FileName, &error))
            throw FileError(error);
    });
}

void Tfrmmain::SaveAsPng(const QString& FileName)
{
    QStringList resolutions;
    for (int dpi : CardExport::pngResolutions())
        resolutions << QString::number(dpi);
    int chosen = int(CardExport::pngResolutions().indexOf(CardExport::kProposedPngResolution));
    if (!prompts().chooseItem(QStringLiteral("Save As"), QStringLiteral("Resolution of the PNG picture (pixels per inch):"),
                              resolutions, chosen))
        return;
    // The index falls back to the proposed resolution when it lies outside the list, which also
    // covers the -1 that indexOf gives for a value it does not find.
    const int dpi = CardExport::pngResolutions().value(chosen, CardExport::kProposedPngResolution);
    reportingErrors([&] {
        QString error;
        if (!CardExport::writePng(Card_Edit1->size(), cardDrawing(), dpi, FileName, &error))
            throw FileError(error);
    });
}
