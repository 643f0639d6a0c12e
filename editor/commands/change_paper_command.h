#pragma once
#include "card/card_record.h"

#include <QUndoCommand>

class CardDocument;

// Gives the document a new paper, its frames and texts scaled with the card
// size (relayout) or kept at their pixels on the new card.
class ChangePaperCommand : public QUndoCommand {
public:
    ChangePaperCommand(CardDocument& document, const PaperConfig& paper, bool relayout, const QString& text);

    void redo() override;
    void undo() override;

private:
    CardDocument& m_document;
    CardRecord m_before;
    CardRecord m_after;
};
