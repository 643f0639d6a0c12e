// Print: the card on a page of its paper, through the print preview.
#include "editor/frm_main.h"

#include "editor/Card_Edit.h"
#include "printing/frm_print_image.h"
#include "printing/print_report.h"
#include "system/user_places.h"

#include <memory>

void Tfrmmain::BitBtn6Click()
{
    if (!requireCard())
        return;
    const QString FileName = UserPlaces::tempBitmapFile();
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
        dialog->QuickRep1().setPictureDrawing(cardDrawing());
        dialog->PrintPicture(FileName);
    });
}
