// The card without the mouse. With the card view focused, Tab and Shift+Tab
// select the next and previous element (frame 1, then the text boxes in slot
// order) and leave the card past either end; Enter starts typing in a
// selected text box or changes a selected frame's picture; Shift+Alt+arrows
// resize the selection by a pixel, with Ctrl too by ten. In a text box Tab
// leaves the typing for the next element and Ctrl+Tab types a tab.
#include "editor/main_window.h"

#include "card/card_document.h"
#include "editor/frame_outline.h"
#include "widgets/rich_text_box.h"
#include "widgets/scroll_box.h"
#include "widgets/selection_handles.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QShortcut>

#include <algorithm>

namespace {

// Tab or Shift+Tab without Ctrl or Alt: +1 or -1; 0 for any other key.
int tabDirection(const QKeyEvent* key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return 0;
    if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier)))
        return -1;
    return key->key() == Qt::Key_Tab ? 1 : 0;
}

} // namespace

void MainWindow::createCardKeys()
{
    cardScroll->installEventFilter(this);

    const struct {
        Qt::Key key;
        QSize step;
    } arrows[] = {{Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    for (const auto& arrow : arrows) {
        for (const int times : {1, 10}) {
            const Qt::KeyboardModifiers modifiers =
                Qt::ShiftModifier | Qt::AltModifier | (times == 1 ? Qt::NoModifier : Qt::ControlModifier);
            connect(new QShortcut(QKeySequence(QKeyCombination(modifiers, arrow.key)), this), &QShortcut::activated,
                    this, [this, step = arrow.step * times] { resizeSelection(step); });
        }
    }
}

void MainWindow::watchTextBoxKeys(RichTextBox* box)
{
    // Tab passes the boxes by, as the walk over the card does not type in them.
    box->setFocusPolicy(Qt::ClickFocus);
    box->installEventFilter(this);
}

QList<QWidget*> MainWindow::walkOrder() const
{
    QList<QWidget*> order;
    if (!currentCardPath.isEmpty() && !frameOutline1->isHidden())
        order << frameOutline1;
    for (RichTextBox* box : textBoxes())
        order << box;
    return order;
}

bool MainWindow::walkCard(int direction)
{
    const QList<QWidget*> order = walkOrder();
    QWidget* selected = m_handles ? m_handles->selected() : nullptr;
    const int at = selected ? int(order.indexOf(selected)) : (direction > 0 ? -1 : int(order.size()));
    const int next = at + direction;
    if (next < 0 || next >= order.size() || (!selected && direction < 0)) {
        if (selected)
            m_handles->unselect();
        endNudgeRun();
        // Back from the first element the card itself is next; past the
        // last, the command bar.
        return selected && direction < 0;
    }
    selectForWalk(order[next]);
    return true;
}

void MainWindow::selectForWalk(QWidget* element)
{
    endNudgeRun();
    m_handles->select(element);
    cardScroll->ensureWidgetVisible(element, 0, 0);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cardScroll && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason && m_handles && !m_handles->selected()) {
        // Come back to with Shift+Tab, the walk goes on from the card's last element.
        if (const QList<QWidget*> order = walkOrder(); !order.isEmpty())
            selectForWalk(order.last());
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int direction = tabDirection(key);

    if (watched == cardScroll) {
        if (direction != 0)
            return walkCard(direction);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            QWidget* selected = m_handles ? m_handles->selected() : nullptr;
            if (auto* box = qobject_cast<RichTextBox*>(selected)) {
                box->setFocus(Qt::OtherFocusReason);
                return true;
            }
            if (selected && selected == frameOutline1) {
                changePicture();
                return true;
            }
        }
        return false;
    }

    auto* box = qobject_cast<RichTextBox*>(watched);
    if (!box || !textBoxes().contains(box))
        return QMainWindow::eventFilter(watched, event);
    if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
        box->textCursor().insertText(QStringLiteral("\t"));
        return true;
    }
    if (direction != 0) {
        // The typing ends, the walk goes on from this box.
        if (m_handles && m_handles->selected() != box)
            selectTextBox(box);
        focusCardView();
        if (!walkCard(direction))
            focusNextPrevChild(direction > 0);
        return true;
    }
    return false;
}

void MainWindow::resizeSelection(QSize step)
{
    QWidget* control = m_handles ? m_handles->selected() : nullptr;
    if (!boxOf(control))
        return;
    // The right and bottom edges move; the box keeps a pixel and grows no
    // further than the card's edge.
    const CardRect now = m_placement.rectOf(control);
    const CardRecord& record = m_document->record();
    const auto edge = [](qint64 from, int step, qint64 near, qint64 cardEdge) {
        return qint32(std::max(near + 1, std::min(from + step, std::max(cardEdge, from))));
    };
    const CardRect resized{now.Left, now.Top, edge(now.Right, step.width(), now.Left, record.CardWidth()),
                           edge(now.Bottom, step.height(), now.Top, record.CardHeight())};
    endNudgeRun();
    if (resized == now)
        return;
    moveBox(control, resized, tr("Resize"));
}
