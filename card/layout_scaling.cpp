/*
 * Refits a card's rectangles when its paper changes. withPaper takes the old size from the record
 * and the new one from the paper, passes each used rectangle through a scaling function or
 * keepOnCard, and returns a changed copy. The scaling functions divide by the old size, so a
 * direct caller must not pass zero.
 */
#include "card/layout_scaling.h"

#include "card/rounding.h"

#include <algorithm>

namespace LayoutScaling {

CardRect scaleEdges(const CardRect& rect, int oldWidth, int oldHeight, int newWidth, int newHeight)
{
    const double fx = double(newWidth) / double(oldWidth);
    const double fy = double(newHeight) / double(oldHeight);
    CardRect scaled;
    // Equal edge values round alike, so two frames that touch still touch after scaling.
    scaled.Left = roundHalfEven(rect.Left * fx);
    scaled.Right = roundHalfEven(rect.Right * fx);
    scaled.Top = roundHalfEven(rect.Top * fy);
    scaled.Bottom = roundHalfEven(rect.Bottom * fy);
    return scaled;
}

CardRect scaleBox(const CardRect& rect, int oldWidth, int oldHeight, int newWidth, int newHeight)
{
    const double fx = double(newWidth) / double(oldWidth);
    const double fy = double(newHeight) / double(oldHeight);
    CardRect scaled;
    scaled.Left = roundHalfEven(rect.Left * fx);
    scaled.Top = roundHalfEven(rect.Top * fy);
    // Rounding the size apart from the corner keeps equal boxes equal wherever they stand. At a
    // factor of 1.5, a left of 1 and a width of 1 give 2 and 2, so the right is 4, where
    // scaleEdges gives 3.
    scaled.Right = scaled.Left + roundHalfEven(double(rect.width()) * fx);
    scaled.Bottom = scaled.Top + roundHalfEven(double(rect.height()) * fy);
    return scaled;
}

CardRect keepOnCard(const CardRect& rect, int cardWidth, int cardHeight)
{
    // A negative size becomes 0. qMax keeps the upper bound from falling below 0, which std::clamp
    // does not allow.
    const qint64 width = std::clamp<qint64>(rect.width(), 0, qMax(0, cardWidth));
    const qint64 height = std::clamp<qint64>(rect.height(), 0, qMax(0, cardHeight));
    // Uses the width already cut to the card: 80 to 130 on a card 100 wide becomes 50 to 100.
    const qint64 left = std::clamp<qint64>(rect.Left, 0, qMax<qint64>(0, cardWidth - width));
    const qint64 top = std::clamp<qint64>(rect.Top, 0, qMax<qint64>(0, cardHeight - height));
    return CardRect{qint32(left), qint32(top), qint32(left + width), qint32(top + height)};
}

CardRecord withPaper(const CardRecord& record, const PaperConfig& paper, bool relayout)
{
    CardRecord result = record;
    const int oldWidth = record.CardWidth();
    const int oldHeight = record.CardHeight();
    const int newWidth = paper.CardWidth();
    const int newHeight = paper.CardHeight();
    // Otherwise the rectangles stay untouched, even those that lie outside the card.
    if ((newWidth != oldWidth || newHeight != oldHeight) && oldWidth >= 1 && oldHeight >= 1) {
        for (int frame = 1; frame <= CardRecord::FrameCount; ++frame) {
            if (!record.PicUsed(frame))
                continue;
            const CardRect rect = record.PicRect(frame);
            result.setPicRect(frame, relayout ? scaleEdges(rect, oldWidth, oldHeight, newWidth, newHeight)
                                              : keepOnCard(rect, newWidth, newHeight));
        }
        for (int slot = 0; slot < CardRecord::TextSlotCount; ++slot) {
            if (!record.TextSlotUsed(slot))
                continue;
            const CardRect rect = record.TextSlotRect(slot);
            result.setTextSlotRect(slot, relayout ? scaleBox(rect, oldWidth, oldHeight, newWidth, newHeight)
                                                  : keepOnCard(rect, newWidth, newHeight));
        }
    }
    result.setPaperConfig(paper);
    return result;
}

} // namespace LayoutScaling
