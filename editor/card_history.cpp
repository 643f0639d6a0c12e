/*
 * Keeps the undo and redo steps of a card for changes that have already been made. The record
 * functions push a command holding the state before and after, and undoing or redoing hands one of
 * the two to the CardHistoryTarget. Layouts and text are kept in memory, pictures as numbered
 * files in a temporary folder.
 */
#include "editor/card_history.h"

#include "system/atomic_file.h"
#include "system/file_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QUndoCommand>
#include <QUndoStack>

namespace {

enum CommandId { NudgeId = 1 };

// A step that has already been done when it is recorded: the stack's first
// redo() does nothing.
class DoneCommand : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;
    // QUndoStack::push() calls redo() at once. Skipping that first call avoids applying the change
    // twice; later calls come from a real redo.
    void redo() final
    {
        if (m_done)
            redoAgain();
        m_done = true;
    }

protected:
    virtual void redoAgain() = 0;

private:
    bool m_done = false;
};

class LayoutCommand : public DoneCommand {
public:
    LayoutCommand(CardHistoryTarget& target, const QString& text, CardLayout before, CardLayout after, int nudgeRun)
        : m_target(target), m_before(std::move(before)), m_after(std::move(after)), m_nudgeRun(nudgeRun)
    {
        setText(text);
    }
    void undo() override { m_target.applyLayout(m_before); }
    // Qt does not try to merge commands whose id is -1, so a layout change with a negative
    // nudgeRun remains a step of its own.
    int id() const override { return m_nudgeRun < 0 ? -1 : NudgeId; }
    // Qt offers only commands with an equal id, and NudgeId is used by this class alone, so the
    // cast holds. Nudges of one run become one step: A to B followed by B to C is kept as A to C,
    // and a single undo returns to A. Run 3 does not merge with run 4.
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const LayoutCommand*>(other);
        if (next->m_nudgeRun != m_nudgeRun)
            return false;
        m_after = next->m_after;
        return true;
    }

protected:
    void redoAgain() override { m_target.applyLayout(m_after); }

private:
    CardHistoryTarget& m_target;
    CardLayout m_before;
    CardLayout m_after;
    int m_nudgeRun;
};

// The picture's bytes before and after live in files of the history's
// temporary folder; the command removes them when it is dropped.
class PictureCommand : public DoneCommand {
public:
    PictureCommand(CardHistoryTarget& target, QString fileName, QString before, QString after)
        : m_target(target), m_fileName(std::move(fileName)), m_before(std::move(before)), m_after(std::move(after))
    {
        setText(QCoreApplication::translate("CardHistory", "Picture Change"));
    }
    // Runs when the stack drops the step: on clear(), beyond the undo limit, or when a new change
    // replaces undone steps.
    ~PictureCommand() override
    {
        if (!m_before.isEmpty())
            QFile::remove(m_before);
        QFile::remove(m_after);
    }
    void undo() override { restore(m_before); }

protected:
    void redoAgain() override { restore(m_after); }

private:
    void restore(const QString& copy)
    {
        // Stays without a value when there was no file before the change, which is different from
        // a file with no bytes in it.
        std::optional<QByteArray> bytes;
        if (!copy.isEmpty()) {
            QFile file(copy);
            if (!file.open(QIODevice::ReadOnly))
                throw FileError(QCoreApplication::translate("CardHistory", "Cannot read the kept picture \"%1\".").arg(copy));
            bytes = file.readAll();
        }
        m_target.restorePictureFile(m_fileName, bytes);
    }

    CardHistoryTarget& m_target;
    QString m_fileName;
    QString m_before; // empty: there was no file
    QString m_after;
};

class FormatCommand : public DoneCommand {
public:
    FormatCommand(CardHistoryTarget& target, int slot, QByteArray before, QByteArray after)
        : m_target(target), m_slot(slot), m_before(std::move(before)), m_after(std::move(after))
    {
        setText(QCoreApplication::translate("CardHistory", "Formatting"));
    }
    void undo() override { m_target.applyTextBoxRtf(m_slot, m_before); }

protected:
    void redoAgain() override { m_target.applyTextBoxRtf(m_slot, m_after); }

private:
    CardHistoryTarget& m_target;
    int m_slot;
    QByteArray m_before;
    QByteArray m_after;
};

} // namespace

CardHistory::CardHistory(CardHistoryTarget& target, QObject* parent)
    : QObject(parent)
    , m_target(target)
    , m_stack(new QUndoStack(this))
{
    // Qt accepts a limit only while the stack is empty, so it is set here, before the first push.
    m_stack->setUndoLimit(kMaxSteps);
}

// As a child object, the stack would otherwise be deleted by QObject's destructor, after the
// members of this class, m_pictureCopies among them, are gone.
CardHistory::~CardHistory()
{
    // The commands remove their files; the folder goes after them.
    delete m_stack;
}

void CardHistory::clear()
{
    m_stack->clear();
}

void CardHistory::recordLayoutChange(const QString& text, const CardLayout& before, const CardLayout& after, int nudgeRun)
{
    // Equal layouts leave no step, so undo does not appear to do nothing.
    if (before != after)
        m_stack->push(new LayoutCommand(m_target, text, before, after, nudgeRun));
}

QString CardHistory::keepBytes(const QByteArray& bytes)
{
    if (!m_pictureCopies.isValid())
        throw FileError(tr("Cannot create a temporary folder for the undo history."));
    // A new number for each copy keeps the files of different steps apart.
    const QString name = m_pictureCopies.filePath(QString::number(++m_copyNumber));
    writeFileAtomically(name, bytes);
    return name;
}

// No value means the file could not be opened; an empty file gives an empty array.
std::optional<QByteArray> CardHistory::fileBytes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void CardHistory::recordPictureChange(const QString& fileName, const std::optional<QByteArray>& before)
{
    // Must run after the new picture is in place, as the "after" state is read from the disk here;
    // the caller has to fetch `before` ahead of the change.
    const std::optional<QByteArray> now = fileBytes(fileName);
    if (!now)
        throw FileError(tr("Cannot read the picture \"%1\".").arg(fileName));
    const QString afterCopy = keepBytes(*now);
    const QString beforeCopy = before ? keepBytes(*before) : QString();
    m_stack->push(new PictureCommand(m_target, fileName, beforeCopy, afterCopy));
}

void CardHistory::recordFormatChange(int slot, const QByteArray& before, const QByteArray& after)
{
    // Both sides are complete contents of the text box, so the step does not depend on the others.
    if (before != after)
        m_stack->push(new FormatCommand(m_target, slot, before, after));
}
