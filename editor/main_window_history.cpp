// Undo and redo of the card's changes: the history's actions and keys, the
// layout on screen as a step's before and after, and what a step puts back.
#include "editor/main_window.h"

#include "card/card_document.h"
#include "card/card_folder.h"
#include "editor/card_canvas.h"
#include "editor/card_title.h"
#include "system/file_names.h"
#include "editor/frame_outline.h"
#include "editor/recovery_keeper.h"
#include "widgets/selection_handles.h"
#include "widgets/rich_text_box.h"

#include <QCoreApplication>
#include <QAction>
#include <QPushButton>
#include <QTextDocument>
#include <QUndoStack>

namespace {

// "Undo Move", "Redo Paper Change": the action's text follows the step.
void followStep(QAction* action, QUndoStack* stack, bool undo)
{
    const QString verb = undo ? QCoreApplication::translate("MainWindow", "Undo")
                              : QCoreApplication::translate("MainWindow", "Redo");
    // Captured by copy because the connections below call it long after followStep has returned.
    // With a step called Move the text becomes "Undo Move"; without a step it is plain "Undo" and
    // the action is disabled.
    const auto update = [=] {
        const QString step = undo ? stack->undoText() : stack->redoText();
        action->setText(step.isEmpty() ? verb : verb + QLatin1Char(' ') + step);
        action->setEnabled(undo ? stack->canUndo() : stack->canRedo());
    };
    // The action is the context object, so the connection ends when the action is destroyed.
    QObject::connect(stack, &QUndoStack::indexChanged, action, update);
    QObject::connect(stack, &QUndoStack::cleanChanged, action, update);
    // No signal has come yet, so the first text and enabled state are set by hand.
    update();
}

} // namespace

void MainWindow::createHistory()
{
    // The history comes first because the actions need its stack; watchTextBox later hands these
    // same actions to the text boxes.
    m_history = new CardHistory(*this, this);
    QUndoStack* stack = m_history->stack();

    // The keys work wherever the focus is, except in a text box being typed
    // in: that keeps Ctrl+Z and Ctrl+Shift+Z (and Ctrl+Y) for its own typing.
    m_undoAction = new QAction(tr("Undo"), this);
    m_undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redoAction = new QAction(tr("Redo"), this);
    m_redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    followStep(m_undoAction, stack, true);
    followStep(m_redoAction, stack, false);
    connect(m_undoAction, &QAction::triggered, this, [this, stack] {
        // Ending the run first keeps arrow-key moves made after an undo from joining those made
        // before it.
        endNudgeRun();
        // A step can fail, for instance when it puts a picture file back, so it runs where errors
        // are reported.
        reportingErrors([stack] { stack->undo(); });
    });
    connect(m_redoAction, &QAction::triggered, this, [this, stack] {
        endNudgeRun();
        reportingErrors([stack] { stack->redo(); });
    });
    // A shortcut works only once its action belongs to a widget; the window makes it reach beyond
    // the canvas.
    addAction(m_undoAction);
    addAction(m_redoAction);
    connect(stack, &QUndoStack::indexChanged, this, [this] { cardChanged(); });

    // Right-click on the card or a frame.
    for (QWidget* widget : {static_cast<QWidget*>(canvas), static_cast<QWidget*>(frameOutline1), static_cast<QWidget*>(frameOutline2)}) {
        widget->setContextMenuPolicy(Qt::ActionsContextMenu);
        widget->addAction(m_undoAction);
        widget->addAction(m_redoAction);
    }
}

CardLayout MainWindow::currentLayout()
{
    CardLayout layout{canvas->cardRecord(), {}};
    // Rectangles are stored by slot number, not by box, so applyLayout can match them to whatever
    // boxes exist then.
    for (RichTextBox* box : textBoxes())
        layout.textBoxes.insert(CardFolder::slotOfTextBoxName(box->objectName()), controlRectOnCard(box));
    return layout;
}

// Call this after the controls and the record have changed: the layout on screen becomes the
// step's "after", and m_layoutAtRest, still the old one, its "before".
void MainWindow::commitLayoutChange(const QString& text, bool nudge)
{
    const CardLayout after = currentLayout();
    // Nudges pass the current run's number so that they can be told from other changes, which pass
    // -1.
    m_history->recordLayoutChange(text, m_layoutAtRest, after, nudge ? m_nudgeRun : -1);
    // The new layout is the starting point of the next change; without this the next step would
    // undo both.
    m_layoutAtRest = after;
    if (!nudge)
        endNudgeRun();
}

void MainWindow::startHistory()
{
    m_history->clear();
    // The starting layout is read from the screen, so the card must already be loaded and its
    // boxes placed.
    m_layoutAtRest = currentLayout();
    endNudgeRun();
    updateTitle();
}

bool MainWindow::isCardModified() const
{
    if (currentCardPath.isEmpty())
        return false;
    // Two sources count: steps away from the saved point of the undo stack, and changes the
    // document itself tracks. Without an open card nothing is modified.
    return !m_history->stack()->isClean() || m_document->isModified();
}

void MainWindow::markSaved()
{
    // The clean point must be set before updateTitle, which asks isCardModified whether to show
    // the modified mark.
    m_history->stack()->setClean();
    m_layoutAtRest = currentLayout();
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
    // Undoing back to the saved state also ends up here, and then there is nothing to note for
    // recovery.
    if (isCardModified())
        m_recovery->noteChange();
}

void MainWindow::watchTextBox(RichTextBox* box)
{
    // The actions must exist by now, so createHistory has to run before the first box is watched.
    box->setCardActions({m_undoAction, m_redoAction});
    connect(box->document(), &QTextDocument::contentsChanged, this, [this] { cardChanged(); });
    // The text is kept just before the formatting changes, as the second signal comes too late to
    // read the old state.
    connect(box, &RichTextBox::formattingAboutToChange, this, [this, box] { m_rtfBeforeFormatting = box->rtf(); });
    connect(box, &RichTextBox::formattingChanged, this, [this, box] {
        const int slot = CardFolder::slotOfTextBoxName(box->objectName());
        // A negative slot means the box's name belongs to no slot, so no step is recorded.
        if (slot >= 0)
            m_history->recordFormatChange(slot, m_rtfBeforeFormatting, box->rtf());
        m_rtfBeforeFormatting.clear();
    });
}

void MainWindow::applyLayout(const CardLayout& layout)
{
    // The selection is remembered first and restored at the end, so the handles are set anew
    // around the control's restored place.
    QWidget* selected = m_handles ? m_handles->selected() : nullptr;
    reportingErrors([&] { canvas->setCardRecord(layout.record); });
    for (RichTextBox* box : textBoxes()) {
        const auto rect = layout.textBoxes.constFind(CardFolder::slotOfTextBoxName(box->objectName()));
        // A box the layout does not mention stays where it is.
        if (rect != layout.textBoxes.constEnd())
            placeOnCard(*rect, box);
    }
    showPictureFrames();
    if (selected && selected->isVisible())
        m_handles->select(selected);
    // The restored layout becomes the "before" of the next change; otherwise that step would start
    // from the layout just undone.
    m_layoutAtRest = currentLayout();
}

void MainWindow::applyTextBoxRtf(int slot, const QByteArray& rtf)
{
    // Boxes of other slots are left alone, and a slot without a box changes nothing.
    for (RichTextBox* box : textBoxes()) {
        if (CardFolder::slotOfTextBoxName(box->objectName()) == slot)
            box->setRtf(rtf);
    }
}

void MainWindow::restorePictureFile(const QString&, const std::optional<QByteArray>& bytes)
{
    // The name is not used: the document replaces the picture of frame 1. Errors are left to the
    // caller, and the canvas must be composed again to show the restored picture.
    m_document->replaceFramePicture(1, bytes);
    canvas->compose();
}
