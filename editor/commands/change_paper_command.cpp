/*
 * Holds two whole records, taken and computed at construction, so redo and undo only swap one for
 * the other and never scale again, which would add up rounding.
 */
#include "editor/commands/change_paper_command.h"

#include "card/card_document.h"
#include "card/layout_scaling.h"

ChangePaperCommand::ChangePaperCommand(CardDocument& document, const PaperConfig& paper, bool relayout,
                                       const QString& text)
    : m_document(document)
    , m_before(document.record())
    , m_after(LayoutScaling::withPaper(document.record(), paper, relayout))
{
    setText(text);
    // The same paper again is no step.
    setObsolete(m_after == m_before);
}

void ChangePaperCommand::redo()
{
    m_document.setRecord(m_after);
}

void ChangePaperCommand::undo()
{
    m_document.setRecord(m_before);
}
