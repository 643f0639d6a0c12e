// Print: the card on a page of its paper, through the print preview.
#include "editor/main_window.h"

#include "card/paper_choice.h"
#include "card/card_document.h"
#include "printing/print_preview_window.h"
#include "printing/print_report.h"
#include "system/user_places.h"
#include "widgets/work_progress_dialog.h"

void MainWindow::print()
{
    if (!requireCard())
        return;
    // Print leaves the card in Temp.bmp, as it always has; nothing reads it back.
    {
        const WorkProgressDialog progress(this, tr("Preparing the card for printing…"));
        if (!renderCard(UserPlaces::tempBitmapFile())) {
            if (!progress.cancelled())
                prompts().message(tr("Save Error, Please contact technical support or retry later!"));
            return;
        }
    }
    // The card's paper gives the page and the card's size on it; the card is
    // drawn there by the card renderer at the printer's own resolution, the
    // texts as outlines. The preview window is where the user prints.
    const PaperChoice paper(m_document->record().paperConfig());
    ReportPage page = paper.page();
    PrintReport report(page);
    reportingErrors([&] {
        report.placeCard(paper.cardSize(), cardDrawing().draw);
        PrintPreviewWindow preview;
        preview.showReport(report);
    });
}
