#pragma once
#include "card/card_record.h"

class QWidget;

// The one place where a rectangle on the card becomes a widget's geometry
// over the card canvas, and back: frame outlines and text boxes are placed
// by it, and a drag's or a nudge's new rectangle is read through it.
class CardPlacement {
public:
    // canvas: the widget showing the card, a sibling of the placed widgets.
    explicit CardPlacement(const QWidget* canvas);

    // A damaged record may hold any 32-bit numbers; the widget takes what fits.
    void place(const CardRect& rect, QWidget* widget) const;
    CardRect rectOf(const QWidget* widget) const;

private:
    const QWidget* m_canvas;
};
