#include "editor/relayout.h"

#include "card/card_folder.h"
#include "card/rounding.h"
#include "widgets/selection_handles.h"
#include "widgets/scroll_box.h"

#include <QWidget>

CardRect ScaleRect(const CardRect& R, int OldWidth, int OldHeight, int NewWidth, int NewHeight)
{
    const double fx = double(NewWidth) / double(OldWidth);
    const double fy = double(NewHeight) / double(OldHeight);
    CardRect scaled;
    scaled.Left = roundHalfEven(R.Left * fx);
    scaled.Right = roundHalfEven(R.Right * fx);
    scaled.Top = roundHalfEven(R.Top * fy);
    scaled.Bottom = roundHalfEven(R.Bottom * fy);
    return scaled;
}

void ScaleControl(QWidget* C, int OldWidth, int OldHeight, int NewWidth, int NewHeight)
{
    const double fx = double(NewWidth) / double(OldWidth);
    const double fy = double(NewHeight) / double(OldHeight);
    const QRect bounds = C->geometry();
    C->setGeometry(roundHalfEven(bounds.x() * fx), roundHalfEven(bounds.y() * fy), roundHalfEven(bounds.width() * fx),
                   roundHalfEven(bounds.height() * fy));
}

void RelayoutCard(CardRecord& Rec, ScrollBox* box, SelectionHandles* mover, int OldWidth, int OldHeight, int NewWidth,
                  int NewHeight)
{
    if (mover && mover->selected())
        mover->unselect();

    const int horz = box->horzPosition();
    const int vert = box->vertPosition();
    box->setHorzPosition(0);
    box->setVertPosition(0);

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
