// The text boxes laid over the card: one rich-text box per used text slot,
// named "AEdit" followed by its slot number.
#include "editor/frm_main.h"

#include "card/card_folder.h"
#include "editor/Card_Edit.h"
#include "widgets/mover.h"
#include "widgets/rich_text_box.h"
#include "widgets/scroll_box.h"

#include <algorithm>

// Children are chosen by type and by name, so a rich-text box without a text box name is left out.
QList<RichTextBox*> Tfrmmain::textBoxes() const
{
    QList<RichTextBox*> boxes;
    for (QObject* child : ScrollBox1->content()->children()) {
        auto* box = qobject_cast<RichTextBox*>(child);
        if (box && CardFolder::isTextBoxName(box->objectName()))
            boxes << box;
    }
    // Raising a widget reorders its parent's children; creation order is slot order.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](RichTextBox* a, RichTextBox* b) { return a->objectName() < b->objectName(); });
    return boxes;
}

void Tfrmmain::CreateTextBoxes()
{
    const CardRecord& record = Card_Edit1->cardRecord();
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
        if (!record.TextSlotUsed(slot))
            continue;
        RichTextBox* box = createTextBox(slot, record.TextSlotRect(slot));
        box->loadFromFile(Card_Edit1->Pic_Path() + CardFolder::rtfFileName(slot));
        // Watching starts after the file is loaded, so the load itself happens unwatched.
        watchTextBox(box);
    }
}

RichTextBox* Tfrmmain::createTextBox(int slot, const CardRect& rect)
{
    auto* box = new RichTextBox(ScrollBox1->content());
    PlaceOnCard(rect, box);
    box->show();
    box->raise();
    // textBoxes() finds boxes by this name; an unnamed box would be missing from saving, rendering
    // and removal.
    box->setObjectName(CardFolder::textBoxName(slot));
    connect(box, &RichTextBox::clicked, this, [this, box] { TextBoxClick(box); });
    return box;
}

void Tfrmmain::RemoveTextBoxes()
{
    // The selection ends first, so that the mover does not keep a pointer to a box about to be
    // deleted.
    if (m_mover && m_mover->SelectedControl())
        m_mover->UnSelect();
    // The loop walks a list of its own, because deleting a box changes the children of the scroll
    // box's content.
    const QList<RichTextBox*> boxes = textBoxes();
    for (auto it = boxes.crbegin(); it != boxes.crend(); ++it) {
        (*it)->hide();
        delete *it;
    }
}

void Tfrmmain::TextBoxClick(RichTextBox* box)
{
    // Clicking the box that is already selected lets its run of nudges continue; choosing another
    // one ends the run.
    if (m_mover && m_mover->SelectedControl() != box)
        endNudgeRun();
    if (m_mover)
        m_mover->Select(box);
}

void Tfrmmain::PlaceOnCard(const CardRect& rect, QWidget* control)
{
    // A damaged record may hold any 32-bit numbers; widgets take what fits.
    auto fit = [](qint64 v, qint64 low) { return int(std::clamp<qint64>(v, low, QWIDGETSIZE_MAX)); };
    // The sum is made in 64 bits: a Left of 2147483647 plus a canvas offset of 5 would overflow an
    // int, but here it is clamped to QWIDGETSIZE_MAX. Positions may be negative, sizes stop at 0.
    control->move(fit(qint64(rect.Left) + Card_Edit1->x(), -QWIDGETSIZE_MAX), fit(qint64(rect.Top) + Card_Edit1->y(), -QWIDGETSIZE_MAX));
    control->resize(fit(rect.width(), 0), fit(rect.height(), 0));
}

// Scrolls to the origin for the measurement and puts the user's position back afterwards. Right
// and Bottom are exclusive: a control at x 110, 50 wide, over a canvas at x 10 gives Left 100 and
// Right 150.
CardRect Tfrmmain::ControlRectOnCard(QWidget* control)
{
    const int horz = ScrollBox1->horzPosition();
    const int vert = ScrollBox1->vertPosition();
    ScrollBox1->setHorzPosition(0);
    ScrollBox1->setVertPosition(0);
    CardRect rect;
    rect.Left = control->x() - Card_Edit1->x();
    rect.Top = control->y() - Card_Edit1->y();
    rect.Right = rect.Left + control->width();
    rect.Bottom = rect.Top + control->height();
    ScrollBox1->setHorzPosition(horz);
    ScrollBox1->setVertPosition(vert);
    return rect;
}
