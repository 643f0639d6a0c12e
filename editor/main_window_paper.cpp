// Paper Set: the paper of the card, its layout scaled with the card size or
// kept at its pixels, as one step.
#include "editor/main_window.h"

#include "card/card_document.h"
#include "editor/commands/change_paper_command.h"
#include "printing/paper_dialog.h"
#include "widgets/selection_handles.h"

void MainWindow::paperSetup()
{
    if (!requireCard())
        return;
    PaperDialog dialog(this);
    dialog.loadPaperConfig(m_document->record().paperConfig());
    dialog.exec();
    if (!dialog.wasAccepted())
        return;
    PaperConfig New;
    // A width or length that cannot be read ends the command; the card stays as it was.
    if (!reportingErrors([&] { dialog.savePaperConfig(New); }))
        return;
    changePaper(New, dialog.autoAdjust());
}

void MainWindow::changePaper(const PaperConfig& paper, bool relayout)
{
    const CardRecord& record = m_document->record();
    // A new card size moves everything: the selection ends.
    if (m_handles && m_handles->selected()
        && (paper.CardWidth() != record.CardWidth() || paper.CardHeight() != record.CardHeight()))
        m_handles->unselect();
    reportingErrors([&] { m_document->push(new ChangePaperCommand(*m_document, paper, relayout, tr("Paper Change"))); });
    endNudgeRun();
}
