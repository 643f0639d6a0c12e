// The text boxes laid over the card: one rich-text box per used text slot,
// named "AEdit" followed by its slot number.
#include "editor/main_window.h"

#include "card/card_document.h"
#include "card/card_folder.h"
#include "editor/card_canvas.h"
#include "widgets/selection_handles.h"
#include "widgets/rich_text_box.h"
#include "widgets/scroll_box.h"

#include <algorithm>

QList<RichTextBox*> MainWindow::textBoxes() const
{
    QList<RichTextBox*> boxes;
    for (QObject* child : cardScroll->content()->children()) {
        auto* box = qobject_cast<RichTextBox*>(child);
        // The scroll content can have other children as well; the object name marks those that
        // belong to the card's text slots.
        if (box && CardFolder::isTextBoxName(box->objectName()))
            boxes << box;
    }
    // Raising a widget reorders its parent's children; creation order is slot order.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](RichTextBox* a, RichTextBox* b) { return a->objectName() < b->objectName(); });
    return boxes;
}

void MainWindow::createTextBoxesFor(CardDocument& document)
{
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
        QTextDocument* text = document.text(slot);
        // A slot without a text document is unused and gets no box.
        if (!text)
            continue;
        RichTextBox* box = createTextBox(slot, document.record().TextSlotRect(slot));
        box->setDocument(text);
        // createTextBox named the box while it was still empty, so it is named again now that its
        // text is there.
        box->setAccessibleName(textBoxAccessibleName(slot, box->toPlainText()));
        watchTextBox(box);
    }
}

// Puts the boxes' present rectangles into a copy of the canvas's record and hands that to the
// document. The texts need no copying, since each box made by createTextBoxesFor edits the
// document's own text object.
void MainWindow::syncDocument()
{
    CardRecord record = canvas->cardRecord();
    for (RichTextBox* box : textBoxes()) {
        const int slot = CardFolder::slotOfTextBoxName(box->objectName());
        if (slot >= 0)
            record.setTextSlotRect(slot, controlRectOnCard(box));
    }
    m_document->setRecord(record);
}

RichTextBox* MainWindow::createTextBox(int slot, const CardRect& rect)
{
    auto* box = new RichTextBox(cardScroll->content());
    // The box is placed before it is shown, so that it does not appear first at a default
    // position.
    placeOnCard(rect, box);
    box->show();
    box->raise();
    box->setObjectName(CardFolder::textBoxName(slot));
    connect(box, &RichTextBox::clicked, this, [this, box] { selectTextBox(box); });
    // A screen reader names the box by its slot and the first words of its text.
    const auto name = [box, slot] { box->setAccessibleName(textBoxAccessibleName(slot, box->toPlainText())); };
    // The box itself is the context object, so the connection ends when the box is deleted.
    connect(box, &QTextEdit::textChanged, box, name);
    name();
    box->setAccessibleDescription(tr("A text of the card; select it to move or resize it, type to change it"));
    return box;
}

// Line breaks and repeated spaces count as one space. For slot 0, "We wish you a very happy
// birthday" has seven words and gives "Text box 1: We wish you a very happy…"; an empty text gives
// "Text box 1".
QString MainWindow::textBoxAccessibleName(int slot, const QString& text)
{
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int kWords = 6;
    QString start = words.mid(0, kWords).join(QLatin1Char(' '));
    if (words.size() > kWords)
        start += QStringLiteral("…");
    // The card's text is inserted last, so a "%1" typed by the user is not taken for a
    // placeholder.
    return start.isEmpty() ? tr("Text box %1").arg(slot + 1) : tr("Text box %1: %2").arg(slot + 1).arg(start);
}

void MainWindow::removeTextBoxes()
{
    // The handles let go of their box first, or they would keep pointing at a deleted widget.
    if (m_handles && m_handles->selected())
        m_handles->unselect();
    const QList<RichTextBox*> boxes = textBoxes();
    for (auto it = boxes.crbegin(); it != boxes.crend(); ++it) {
        (*it)->hide();
        delete *it;
    }
}

void MainWindow::selectTextBox(RichTextBox* box)
{
    // Selecting the box that is already selected leaves a nudge run open; only a change of
    // selection ends it, before the handles move on.
    if (m_handles && m_handles->selected() != box)
        endNudgeRun();
    if (m_handles)
        m_handles->select(box);
}

void MainWindow::placeOnCard(const CardRect& rect, QWidget* control)
{
    // A damaged record may hold any 32-bit numbers; widgets take what fits.
    auto fit = [](qint64 v, qint64 low) { return int(std::clamp<qint64>(v, low, QWIDGETSIZE_MAX)); };
    // The sum is made in 64 bits before it is clamped: a Left of 2147483647 with the canvas at 10
    // would overflow an int, but here becomes QWIDGETSIZE_MAX.
    control->move(fit(qint64(rect.Left) + canvas->x(), -QWIDGETSIZE_MAX), fit(qint64(rect.Top) + canvas->y(), -QWIDGETSIZE_MAX));
    control->resize(fit(rect.width(), 0), fit(rect.height(), 0));
}

// The inverse of placeOnCard for values that were not clamped. Right and Bottom lie just past the
// last pixel: a control at x 110, 50 wide, with the canvas at 10, gives Left 100 and Right 150. It
// is measured with both scroll positions at zero, which are then put back.
CardRect MainWindow::controlRectOnCard(QWidget* control)
{
    const int horz = cardScroll->horzPosition();
    const int vert = cardScroll->vertPosition();
    cardScroll->setHorzPosition(0);
    cardScroll->setVertPosition(0);
    CardRect rect;
    rect.Left = control->x() - canvas->x();
    rect.Top = control->y() - canvas->y();
    rect.Right = rect.Left + control->width();
    rect.Bottom = rect.Top + control->height();
    cardScroll->setHorzPosition(horz);
    cardScroll->setVertPosition(vert);
    return rect;
}
