#pragma once
#include <QByteArray>
#include <QUndoCommand>

#include <optional>

class CardDocument;

// Replaces a frame's picture file with new bytes. The bytes before are kept
// in memory: a frame picture holds at most the pixels of 300 dpi at the
// frame's printed size, and the stack's steps are bounded.
class ReplacePictureCommand : public QUndoCommand {
public:
    // redo and undo throw FileError when the file cannot be written or the
    // frame's picture lies outside the card's folder.
    ReplacePictureCommand(CardDocument& document, int frame, QByteArray bytes);

    void redo() override;
    void undo() override;

private:
    CardDocument& m_document;
    int m_frame;
    std::optional<QByteArray> m_before; // none: there was no file
    QByteArray m_after;
};
