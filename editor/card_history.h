#pragma once
#include "card/card_record.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <optional>

class QUndoStack;

// Where the boxes and frames of the open card are: its record (frames, paper,
// the text slots as last gathered) and each text box's rectangle on the card,
// by slot.
struct CardLayout {
    CardRecord record;
    QMap<int, CardRect> textBoxes;

    bool operator==(const CardLayout& other) const
    {
        return record.bytes() == other.record.bytes() && textBoxes == other.textBoxes;
    }
    bool operator!=(const CardLayout& other) const { return !(*this == other); }
};

// What undoing and redoing a step changes in the open card.
class CardHistoryTarget {
public:
    virtual ~CardHistoryTarget() = default;
    virtual void applyLayout(const CardLayout& layout) = 0;
    virtual void applyTextBoxRtf(int slot, const QByteArray& rtf) = 0;
    // The picture file gets these bytes back (none: it is removed), and the
    // card is composed again.
    virtual void restorePictureFile(const QString& fileName, const std::optional<QByteArray>& bytes) = 0;
};

// The undo history of the open card: one step per change of its layout (a
// drag, a run of arrow-key nudges, a paper change), per replaced frame
// picture and per formatting command. A picture step keeps the file's bytes
// before and after in a temporary folder, so the history holds no pictures in
// memory; the number of steps is bounded.
class CardHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxSteps = 100;

    explicit CardHistory(CardHistoryTarget& target, QObject* parent = nullptr);
    ~CardHistory() override;

    QUndoStack* stack() const { return m_stack; }
    // Forgets every step (another card was opened).
    void clear();

    // A change of the layout that has been made. Steps with the same
    // nudgeRun (not -1) that follow one another become one step.
    void recordLayoutChange(const QString& text, const CardLayout& before, const CardLayout& after, int nudgeRun = -1);
    // A picture file's bytes, or none when there is no such file.
    static std::optional<QByteArray> fileBytes(const QString& fileName);
    // A frame picture file that has been replaced; before holds its bytes
    // from before (none: there was no such file). Throws FileError when the
    // temporary copies cannot be written.
    void recordPictureChange(const QString& fileName, const std::optional<QByteArray>& before);
    // A formatting command applied to a text box: its rich text before and after.
    void recordFormatChange(int slot, const QByteArray& before, const QByteArray& after);

private:
    QString keepBytes(const QByteArray& bytes);

    CardHistoryTarget& m_target;
    QUndoStack* m_stack;
    QTemporaryDir m_pictureCopies;
    int m_copyNumber = 0;
};
