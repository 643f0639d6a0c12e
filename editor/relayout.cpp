#include "editor/relayout.h"

#include "platform/mover.h"
#include "platform/scroll_box.h"

#include <QWidget>

#include <cmath>
#include <limits>

namespace {
// Nearest integer, a half to the even neighbour; clamped to the int32 range.
qint32 roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = value - std::remainder(value, 1.0);
    if (rounded <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (rounded >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return qint32(rounded);
}
}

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

void RelayoutCard(CardRecord& Rec, ScrollBox* box, TMover* mover, int OldWidth, int OldHeight, int NewWidth,
                  int NewHeight)
{
    if (mover && mover->SelectedControl())
        mover->UnSelect();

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
        if (control && control->objectName().left(5) == QLatin1String("AEdit"))
            ScaleControl(control, OldWidth, OldHeight, NewWidth, NewHeight);
    }

    box->setHorzPosition(horz);
    box->setVertPosition(vert);
}
