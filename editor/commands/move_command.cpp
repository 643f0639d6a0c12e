/*
 * Places a box at its old or new rectangle, through the document's setter for its kind.
 */
#include "editor/commands/move_command.h"

#include "card/card_document.h"

namespace {
const int kNudgeId = 1;
}

// The old rectangle is read from the document here, so build the command before the document
// changes.
MoveCommand::MoveCommand(CardDocument& document, CardBox box, const CardRect& to, const QString& text, int nudgeRun)
    : m_document(document)
    , m_box(box)
    , m_from(rectOf(document, box))
    , m_to(to)
    , m_nudgeRun(nudgeRun)
{
    setText(text);
    // A drag that ends where it began is no step.
    setObsolete(m_from == m_to);
}

CardRect MoveCommand::rectOf(const CardDocument& document, CardBox box)
{
    const CardRecord& record = document.record();
    return box.kind == CardBox::Kind::Frame ? record.PicRect(box.index) : record.TextSlotRect(box.index);
}

void MoveCommand::place(const CardRect& rect)
{
    if (m_box.kind == CardBox::Kind::Frame)
        m_document.setFrameRect(m_box.index, rect);
    else
        m_document.setTextRect(m_box.index, rect);
}

void MoveCommand::redo()
{
    place(m_to);
}

void MoveCommand::undo()
{
    place(m_from);
}

int MoveCommand::id() const
{
    // QUndoStack tries to merge only commands with equal ids other than -1, so a drag stays a step
    // of its own.
    return m_nudgeRun < 0 ? -1 : kNudgeId;
}

bool MoveCommand::mergeWith(const QUndoCommand* other)
{
    // The cast relies on no other command class in the same stack returning kNudgeId.
    const auto* next = static_cast<const MoveCommand*>(other);
    if (next->m_nudgeRun != m_nudgeRun || next->m_box != m_box)
        return false;
    // m_from stays, so nudges from 10 to 11 and 11 to 12 undo straight to 10. The stack has
    // already run next's redo, so nothing is placed here.
    m_to = next->m_to;
    return true;
}
