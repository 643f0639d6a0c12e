#pragma once
#include "card/card_record.h"

class QWidget;
class ScrollBox;
class SelectionHandles;
class MainWindow;

// Scaling a card's layout when its size changes. The factors NewWidth /
// OldWidth and NewHeight / OldHeight are doubles; every product is taken to
// the nearest integer, a half going to the even neighbour.

// Scales the four edges of a rectangle.
CardRect ScaleRect(const CardRect& R, int OldWidth, int OldHeight, int NewWidth, int NewHeight);
// Scales a control's left, width, top and height (not its right and bottom
// edges, so a box and its slot rectangle may differ by a pixel afterwards).
void ScaleControl(QWidget* C, int OldWidth, int OldHeight, int NewWidth, int NewHeight);

// Lays the card out again for a new size: the used picture frames and text
// slots of Rec, and the text boxes (children of box's content whose name
// begins with "AEdit"). The handles's selection is cleared first; the scroll
// position is kept.
void RelayoutCard(CardRecord& Rec, ScrollBox* box, SelectionHandles* mover, int OldWidth, int OldHeight, int NewWidth,
                  int NewHeight);

// The end of the Paper Set command: puts the new paper configuration into the
// open card's record, laying the card out again when the card size changed
// (not from a card whose size is below a pixel: there is nothing to scale
// from), then places the frame outlines again.
void ApplyPaperConfig(MainWindow& window, const PaperConfig& New);
