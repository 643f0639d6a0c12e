#pragma once
#include "card/card_record.h"
#include "editor/commands/card_box.h"

#include <QUndoCommand>

class CardDocument;

// Moves or resizes a frame or a text box of the document. The nudges of one
// run (arrow keys while the selection stays the same) merge into one step.
class MoveCommand : public QUndoCommand {
public:
    // text names the step ("Move", "Resize"); a nudgeRun of 0 or more makes
    // the command a nudge of that run.
    MoveCommand(CardDocument& document, CardBox box, const CardRect& to, const QString& text, int nudgeRun = -1);

    // The box's rectangle in the document's record.
    static CardRect rectOf(const CardDocument& document, CardBox box);

    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    void place(const CardRect& rect);

    CardDocument& m_document;
    CardBox m_box;
    CardRect m_from;
    CardRect m_to;
    int m_nudgeRun;
};
