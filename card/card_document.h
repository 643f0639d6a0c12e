#pragma once
#include "card/card_record.h"
#include "card/card_recovery.h"
#include "card/card_renderer.h"

#include <QImage>
#include <QMap>
#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QTextDocument;
class QUndoCommand;
class QUndoStack;

// The open card, without any widget: its folder, its record, the rich text of
// each used slot, the frame pictures replaced since the last save and the
// undo stack of the commands that change it. The editor, the batch renderer,
// the template generator and the recovery restore all open cards through it;
// views follow its signals and commands change it.
//
// Folders are given and kept ending in a separator. Every failure throws
// FileError naming the file at fault; a failed open leaves the document as it was.
class CardDocument : public QObject {
    Q_OBJECT
public:
    enum class OpenMode {
        // Writes nothing: a missing Card.crd is an error, an interrupted save is left alone.
        Read,
        // Finishes or rolls back a save that a crash cut short, and writes a
        // Card.crd from the new card record when the folder has none.
        Edit,
        // As Read, for drawing the card only: each text is read and checked
        // whole, but its document holds only the start of a long text (what
        // a box can show); texts() hands the renderer the rest to read on.
        Draw,
    };

    static constexpr int kMaxUndoSteps = 100;

    explicit CardDocument(QObject* parent = nullptr);
    ~CardDocument() override;

    // Reads the card of folder. The record read starts from the record held
    // (a new document holds the new card record), so that a short Card.crd
    // keeps the rest of it.
    void open(const QString& folder, OpenMode mode = OpenMode::Read);
    bool isOpen() const { return !m_folder.isEmpty(); }
    const QString& folder() const { return m_folder; }
    const CardRecord& record() const { return m_record; }

    // The text of a used slot, or null; the document keeps it.
    QTextDocument* text(int slot) const;
    // The texts of the used slots with their rectangles, in slot order.
    QList<CardText> texts() const;
    // The card with its texts, measured at dpi logical pixels per inch, one
    // card pixel an image pixel. Throws FileError as CardRenderer::compose does.
    QImage render(int dpi = 96) const;
    // The card of folder, opened to be read and rendered so.
    static QImage renderFolder(const QString& folder, int dpi = 96);

    // Changes of the layout. Each emits layoutChanged when something changed.
    void setRecord(const CardRecord& record);
    void setFrameRect(int frame, const CardRect& rect);
    void setTextRect(int slot, const CardRect& rect);
    // The new paper. With relayout, frames and texts scale with the card
    // (frames edge by edge, texts by position and size, each to the nearest
    // pixel with halves to even); without, they keep their pixels, held
    // within the new card. A card below a pixel is never scaled from.
    void setPaper(const PaperConfig& paper, bool relayout = true);

    // The rich text of a used slot as Save writes it; empty for an unused slot.
    QByteArray textRtf(int slot) const;
    // Reads rtf into a used slot's text (its own undo forgotten) and emits textReplaced.
    void setTextRtf(int slot, const QByteArray& rtf);

    // A frame's picture file, inside the card's folder (links resolved), or
    // empty when the record names a place outside it.
    QString framePictureFile(int frame) const;
    // The bytes of a frame's picture file; none when there is no such file.
    std::optional<QByteArray> framePictureBytes(int frame) const;
    // Writes bytes as a frame's picture file (or removes it for none); the
    // bytes of the last save are kept to be put back by discardChanges. The
    // document is the only writer of frame pictures.
    void replaceFramePicture(int frame, const std::optional<QByteArray>& bytes);
    // The picture files written since the last save, by plain name.
    QStringList replacedPictures() const { return m_savedPictures.keys(); }

    // The files save writes, in order: each used slot's rich text, then Card.crd.
    QList<NamedFile> cardFiles() const;
    // Writes the card's files as one set; the changes are then saved.
    void save();
    // Gives up the unsaved changes on disk: the picture files written since
    // the last save get their saved bytes back.
    void discardChanges();
    bool isModified() const;
    // Marks unsaved changes that no step of the undo stack holds (a restored recovery copy).
    void setModified();

    // The steps of the open card, at most kMaxUndoSteps; cleared by open and
    // restore, clean after save.
    QUndoStack* undoStack() const { return m_undoStack; }
    // Does command and keeps it as a step (merged into the step before when
    // it can be). A command that changes nothing (obsolete from the start) or
    // whose redo throws is dropped, the stack left as it was.
    void push(QUndoCommand* command);

    // The unsaved state for the recovery copy; without a folder when nothing is unsaved.
    RecoveryCopy recoveryCopy() const;
    // Opens the copy's card and puts its unsaved state back. Everything is
    // checked before anything changes.
    void restore(const RecoveryCopy& copy);

signals:
    // The card was opened or restored: everything may have changed.
    void opened();
    void layoutChanged();
    void pictureChanged(int frame);
    void textReplaced(int slot);
    // isModified() may have changed.
    void modificationChanged();

private:
    void watchTexts();

    QString m_folder;
    CardRecord m_record;
    std::array<std::unique_ptr<QTextDocument>, CardRecord::TextSlotCount> m_texts;
    // Opened to draw: the RTF of each text whose document holds only its start.
    std::array<QByteArray, CardRecord::TextSlotCount> m_textsToReadOn;
    // The bytes of each picture file as the last save left it (none: no file), by plain name.
    QMap<QString, std::optional<QByteArray>> m_savedPictures;
    bool m_restoredUnsaved = false;
    QUndoStack* m_undoStack;
};
