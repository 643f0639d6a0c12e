/*
 * Scales a card's record and the text boxes on screen to a new card size in one pass. Record
 * rectangles are scaled by their edges and widgets by position and size, both through
 * LayoutScaling, so the two must be given the same old and new sizes.
 */
#include "editor/relayout.h"

#include "card/card_folder.h"
#include "card/layout_scaling.h"
#include "widgets/selection_handles.h"
#include "widgets/scroll_box.h"

#include <QWidget>

CardRect ScaleRect(const CardRect& R, int OldWidth, int OldHeight, int NewWidth, int NewHeight)
{
    return LayoutScaling::scaleEdges(R, OldWidth, OldHeight, NewWidth, NewHeight);
}

void ScaleControl(QWidget* C, int OldWidth, int OldHeight, int NewWidth, int NewHeight)
{
    const QRect bounds = C->geometry();
    // The edges are built from x plus width because QRect::right() is one less: x 10 and width 50
    // give 60 here, not 59.
    const CardRect scaled = LayoutScaling::scaleBox(
        CardRect{bounds.x(), bounds.y(), bounds.x() + bounds.width(), bounds.y() + bounds.height()}, OldWidth,
        OldHeight, NewWidth, NewHeight);
    C->setGeometry(scaled.Left, scaled.Top, int(scaled.width()), int(scaled.height()));
}

void RelayoutCard(CardRecord& Rec, ScrollBox* box, SelectionHandles* mover, int OldWidth, int OldHeight, int NewWidth,
                  int NewHeight)
{
    if (mover && mover->selected())
        mover->unselect();

    const int horz = box->horzPosition();
    const int vert = box->vertPosition();
    // ScaleControl scales a box's position as it stands, so scrolling is set to zero first and put
    // back only after the last box.
    box->setHorzPosition(0);
    box->setVertPosition(0);

    // Frames are numbered from 1, text slots from 0.
    for (int frame = 1; frame <= CardRecord::FrameCount; ++frame) {
        if (Rec.PicUsed(frame))
            Rec.setPicRect(frame, ScaleRect(Rec.PicRect(frame), OldWidth, OldHeight, NewWidth, NewHeight));
    }
    for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
        if (Rec.TextSlotUsed(slot))
            Rec.setTextSlotRect(slot, ScaleRect(Rec.TextSlotRect(slot), OldWidth, OldHeight, NewWidth, NewHeight));
    }
    for (QObject* child : box->content()->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && CardFolder::isTextBoxName(control->objectName()))
            ScaleControl(control, OldWidth, OldHeight, NewWidth, NewHeight);
    }

    box->setHorzPosition(horz);
    box->setVertPosition(vert);
}
