#pragma once
#include <QByteArray>
#include <QUndoCommand>

class CardDocument;

// A formatting command on a text slot, as its rich text before and after.
// The text box formats the document's text itself; the command's first redo
// finds the text formatted and leaves it, cursor and all. Typing is the text
// box's own undo, not a card step: text typed since the step is kept by taking
// the text as it stands, at an undo, as the text its redo brings back, and by
// a redo that leaves text typed after the undo as it is.
class FormatTextCommand : public QUndoCommand {
public:
    FormatTextCommand(CardDocument& document, int slot, QByteArray before, QByteArray after);

    void redo() override;
    void undo() override;

private:
    CardDocument& m_document;
    int m_slot;
    QByteArray m_before;
    QByteArray m_after;
};
