// Print: the card on a page of its paper, through the print preview.
#include "editor/frm_main.h"

#include "card/card_renderer.h"
#include "editor/Card_Edit.h"
#include "printing/frm_print_image.h"
#include "printing/print_report.h"
#include "system/program_folder.h"
#include "widgets/rich_text_box.h"

#include <QPainter>

#include <memory>

void Tfrmmain::BitBtn6Click()
{
    if (!requireCard())
        return;
    const QString FileName = programFolder() + QStringLiteral("Temp.bmp");
    if (!RenderCard(FileName)) {
        prompts().message(QStringLiteral("Save Error, Please contact technical support or retry later!"));
        return;
    }
    // The paper-set dialog is not shown: its report prints the picture on the
    // card's paper, and its preview window is where the user prints. The
    // picture is drawn there by the card renderer at the printer's own
    // resolution, the texts as outlines; Temp.bmp gives its size.
    auto dialog = std::make_unique<TFrmprint>();
    dialog->LoadPaperConfig(Card_Edit1->cardRecord().paperConfig());
    reportingErrors([&] {
        const auto painting = std::make_shared<CardPainting>(Card_Edit1->cardRecord(), Card_Edit1->Pic_Path());
        const QList<CardText> texts = cardTexts();
        const QList<RichTextBox*> boxes = textBoxes();
        const QPalette palette = boxes.isEmpty() ? QPalette() : boxes.first()->palette();
        const int textDpi = Card_Edit1->logicalDpiX();
        dialog->QuickRep1().setPictureDrawing(
            [painting, texts, textDpi, palette](QPainter& painter) { painting->paint(painter, texts, textDpi, palette); });
        dialog->PrintPicture(FileName);
    });
}
