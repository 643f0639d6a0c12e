// Print: the card on a page of its paper, through the print preview.
#include "editor/main_window.h"

#include "editor/card_canvas.h"
#include "printing/paper_dialog.h"
#include "printing/print_report.h"
#include "system/user_places.h"

#include <memory>

void MainWindow::print()
{
    if (!requireCard())
        return;
    const QString FileName = UserPlaces::tempBitmapFile();
    if (!renderCard(FileName)) {
        prompts().message(tr("Save Error, Please contact technical support or retry later!"));
        return;
    }
    // The paper-set dialog is not shown: its report prints the picture on the
    // card's paper, and its preview window is where the user prints. The
    // picture is drawn there by the card renderer at the printer's own
    // resolution, the texts as outlines; Temp.bmp gives its size.
    auto dialog = std::make_unique<PaperDialog>();
    dialog->loadPaperConfig(canvas->cardRecord().paperConfig());
    reportingErrors([&] {
        dialog->report().setPictureDrawing(cardDrawing());
        dialog->printPicture(FileName);
    });
}
