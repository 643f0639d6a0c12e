#pragma once
#include "card/card_record.h"

// Laying a card out again when its size changes. The factors NewWidth /
// OldWidth and NewHeight / OldHeight are doubles; every product is taken to
// the nearest integer, a half going to the even neighbour.
namespace LayoutScaling {

// Scales the four edges of a rectangle (picture frames).
CardRect scaleEdges(const CardRect& rect, int oldWidth, int oldHeight, int newWidth, int newHeight);
// Scales a rectangle's left, top, width and height, not its right and bottom
// edges (text boxes), so the two ways may differ by a pixel.
CardRect scaleBox(const CardRect& rect, int oldWidth, int oldHeight, int newWidth, int newHeight);
// Moves a rectangle onto a card of this size, shrinking it only where it is
// larger than the card.
CardRect keepOnCard(const CardRect& rect, int cardWidth, int cardHeight);

// The record with the new paper. When the card size changes, the used frames
// and text slots scale with it (relayout) or keep their pixels and are held
// on the new card; a card below a pixel is never scaled from.
CardRecord withPaper(const CardRecord& record, const PaperConfig& paper, bool relayout);

} // namespace LayoutScaling
