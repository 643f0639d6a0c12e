// Paper Set: the paper of the card and the relayout when its size changes.
#include "editor/frm_main.h"

#include "editor/Card_Edit.h"
#include "editor/relayout.h"
#include "printing/frm_print_image.h"

void Tfrmmain::BitBtn5Click()
{
    if (!requireCard())
        return;
    TFrmprint dialog(this);
    dialog.setReportTabVisible(false);
    dialog.LoadPaperConfig(Card_Edit1->cardRecord().paperConfig());
    dialog.exec();
    if (!dialog.Accepted())
        return;
    PaperConfig New;
    // A width or length that cannot be read ends the command; the card stays as it was.
    if (!reportingErrors([&] { dialog.SavePaperConfig(New); }))
        return;
    ChangePaper(New);
}

void Tfrmmain::ChangePaper(const PaperConfig& paper)
{
    reportingErrors([&] { ApplyPaperConfig(*this, paper); });
    commitLayoutChange(QStringLiteral("Paper Change"));
}

void ApplyPaperConfig(Tfrmmain& window, const PaperConfig& New)
{
    CardRecord Rec = window.Card_Edit1->cardRecord();
    const int oldWidth = Rec.CardWidth();
    const int oldHeight = Rec.CardHeight();
    const bool sizeChanged = New.CardWidth() != oldWidth || New.CardHeight() != oldHeight;
    if (sizeChanged && oldWidth >= 1 && oldHeight >= 1)
        RelayoutCard(Rec, window.ScrollBox1, window.mover(), oldWidth, oldHeight, New.CardWidth(), New.CardHeight());
    Rec.setPaperConfig(New);
    window.Card_Edit1->SetCardRecord(Rec);
    window.ShowPictureFrames();
}
