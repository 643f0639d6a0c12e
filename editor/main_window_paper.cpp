// Paper Set: the paper of the card and the relayout when its size changes.
#include "editor/main_window.h"

#include "editor/card_canvas.h"
#include "editor/relayout.h"
#include "printing/paper_dialog.h"

void MainWindow::paperSetup()
{
    if (!requireCard())
        return;
    PaperDialog dialog(this);
    dialog.setReportTabVisible(false);
    dialog.loadPaperConfig(canvas->cardRecord().paperConfig());
    dialog.exec();
    if (!dialog.wasAccepted())
        return;
    PaperConfig New;
    // A width or length that cannot be read ends the command; the card stays as it was.
    if (!reportingErrors([&] { dialog.savePaperConfig(New); }))
        return;
    changePaper(New);
}

void MainWindow::changePaper(const PaperConfig& paper)
{
    reportingErrors([&] { ApplyPaperConfig(*this, paper); });
    commitLayoutChange(tr("Paper Change"));
}

void ApplyPaperConfig(MainWindow& window, const PaperConfig& New)
{
    CardRecord Rec = window.canvas->cardRecord();
    const int oldWidth = Rec.CardWidth();
    const int oldHeight = Rec.CardHeight();
    const bool sizeChanged = New.CardWidth() != oldWidth || New.CardHeight() != oldHeight;
    if (sizeChanged && oldWidth >= 1 && oldHeight >= 1)
        RelayoutCard(Rec, window.cardScroll, window.selectionHandles(), oldWidth, oldHeight, New.CardWidth(), New.CardHeight());
    Rec.setPaperConfig(New);
    window.canvas->setCardRecord(Rec);
    window.showPictureFrames();
}
