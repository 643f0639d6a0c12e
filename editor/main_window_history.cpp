// Undo and redo of the card's steps: the actions and keys that follow the
// open document's undo stack, the views that follow its layout, and the
// title and recovery copy that follow its changes.
#include "editor/main_window.h"

#include "card/card_document.h"
#include "editor/card_canvas.h"
#include "editor/card_title.h"
#include "editor/commands/format_text_command.h"
#include "editor/frame_outline.h"
#include "editor/recovery_keeper.h"
#include "system/file_names.h"
#include "widgets/rich_text_box.h"
#include "widgets/selection_handles.h"

#include <QAction>
#include <QCoreApplication>
#include <QTextDocument>
#include <QUndoGroup>
#include <QUndoStack>

namespace {

// "Undo Move", "Redo Paper Change": the action's text follows the step.
void followStep(QAction* action, QUndoGroup* group, bool undo)
{
    const QString verb = undo ? QCoreApplication::translate("MainWindow", "Undo")
                              : QCoreApplication::translate("MainWindow", "Redo");
    // Captured by value, because the connections outlive this call. With a step named "Move" the
    // text becomes "Undo Move"; with no step it is the bare verb and the action is disabled.
    const auto update = [=] {
        const QString step = undo ? group->undoText() : group->redoText();
        action->setText(step.isEmpty() ? verb : verb + QLatin1Char(' ') + step);
        action->setEnabled(undo ? group->canUndo() : group->canRedo());
    };
    // The index moves with a push, an undo or a redo; the active stack changes when another
    // document takes over. The action is the context object, so its deletion ends the connections.
    QObject::connect(group, &QUndoGroup::indexChanged, action, update);
    QObject::connect(group, &QUndoGroup::cleanChanged, action, update);
    QObject::connect(group, &QUndoGroup::activeStackChanged, action, update);
    // Sets the first state by hand: no stack is active yet, so both actions start disabled.
    update();
}

} // namespace

// The canvas and both frame outlines must exist before this runs, since the context menu is put on
// them at the end.
void MainWindow::createHistory()
{
    m_undoGroup = new QUndoGroup(this);

    // The keys work wherever the focus is, except in a text box being typed
    // in: that keeps Ctrl+Z and Ctrl+Shift+Z (and Ctrl+Y) for its own typing.
    m_actions.undo = new QAction(tr("Undo"), this);
    m_actions.undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_actions.redo = new QAction(tr("Redo"), this);
    m_actions.redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    followStep(m_actions.undo, m_undoGroup, true);
    followStep(m_actions.redo, m_undoGroup, false);
    connect(m_actions.undo, &QAction::triggered, this, [this] {
        endNudgeRun();
        reportingErrors([this] { m_undoGroup->undo(); });
    });
    connect(m_actions.redo, &QAction::triggered, this, [this] {
        endNudgeRun();
        reportingErrors([this] { m_undoGroup->redo(); });
    });
    // A shortcut only works for an action that some widget holds, so the window holds both.
    addAction(m_actions.undo);
    addAction(m_actions.redo);
    // Connected after followStep, so the actions already show the new step when cardChanged runs.
    connect(m_undoGroup, &QUndoGroup::indexChanged, this, [this] { cardChanged(); });

    // Right-click on the card or a frame.
    for (QWidget* widget : {static_cast<QWidget*>(canvas), static_cast<QWidget*>(frameOutline1), static_cast<QWidget*>(frameOutline2)}) {
        widget->setContextMenuPolicy(Qt::ActionsContextMenu);
        widget->addAction(m_actions.undo);
        widget->addAction(m_actions.redo);
    }
}

// Brings the views in line with the record. The selection is read first and set again last, so the
// handles go round the element's new place; an element the step has hidden is not selected again.
void MainWindow::showLayout()
{
    const CardRecord& record = m_document->record();
    QWidget* selected = m_handles ? m_handles->selected() : nullptr;
    // The result is ignored on purpose: when the canvas fails, the error is reported and the boxes
    // and frames are still placed.
    reportingErrors([&] { canvas->setCardRecord(record); });
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
        if (m_boxes[size_t(slot)])
            m_placement.place(record.TextSlotRect(slot), m_boxes[size_t(slot)]);
    }
    showPictureFrames(record);
    if (selected && selected->isVisible())
        m_handles->select(selected);
}

void MainWindow::startHistory()
{
    endNudgeRun();
    updateTitle();
}

bool MainWindow::isCardModified() const
{
    // The path is tested first, so the document is not asked while no card is open.
    return !currentCardPath.isEmpty() && m_document->isModified();
}

void MainWindow::markSaved()
{
    m_recovery->discard(canvas->picturePath());
    updateTitle();
}

void MainWindow::updateTitle()
{
    setWindowTitle(CardTitle::of(currentCardPath.isEmpty() ? QString() : folderPart(currentCardPath), m_caption));
    setWindowModified(isCardModified());
}

void MainWindow::cardChanged()
{
    updateTitle();
    // An undo back to the saved state also comes through here; the card then counts as unmodified
    // and no change is noted.
    if (isCardModified())
        m_recovery->noteChange();
}

void MainWindow::watchTextBox(RichTextBox* box, int slot)
{
    box->setCardActions({m_actions.undo, m_actions.redo});
    connect(box->document(), &QTextDocument::contentsChanged, this, [this] { cardChanged(); });
    // The old RTF has to be taken before the change, as the box holds only the new one afterwards.
    // One field serves every box, so the two signals must come as a pair.
    connect(box, &RichTextBox::formattingAboutToChange, this, [this, box] { m_rtfBeforeFormatting = box->rtf(); });
    connect(box, &RichTextBox::formattingChanged, this, [this, box, slot] {
        const QByteArray before = std::exchange(m_rtfBeforeFormatting, QByteArray());
        reportingErrors([&] { m_document->push(new FormatTextCommand(*m_document, slot, before, box->rtf())); });
    });
}
