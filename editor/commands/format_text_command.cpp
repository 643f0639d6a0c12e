/*
 * Swaps a slot's rich text between two versions, refreshing them from the document as steps are
 * undone and redone.
 */
#include "editor/commands/format_text_command.h"

#include "card/card_document.h"

#include <QCoreApplication>

FormatTextCommand::FormatTextCommand(CardDocument& document, int slot, QByteArray before, QByteArray after)
    : m_document(document)
    , m_slot(slot)
    , m_before(std::move(before))
    , m_after(std::move(after))
{
    // The context the translations keep the step names under.
    setText(QCoreApplication::translate("CardCommands", "Formatting"));
    setObsolete(m_after == m_before);
}

void FormatTextCommand::redo()
{
    // Pushing the command calls redo at once, when the text normally equals m_after already. After
    // an undo it equals m_before and is replaced; any other text stays and becomes what the next
    // undo writes.
    const QByteArray current = m_document.textRtf(m_slot);
    if (current == m_after)
        return;
    if (current == m_before)
        m_document.setTextRtf(m_slot, m_after);
    else
        m_before = current;
}

void FormatTextCommand::undo()
{
    // Must be read before the text is overwritten: if B was formatted and then typed into C, redo
    // brings back C.
    m_after = m_document.textRtf(m_slot);
    m_document.setTextRtf(m_slot, m_before);
}
