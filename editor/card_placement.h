#pragma once
#include "card/card_record.h"

class QWidget;

// The one place where a rectangle on the card becomes a widget's geometry
// over the card canvas, and back: frame outlines and text boxes are placed
// by it, and a drag's or a nudge's new rectangle is read through it. The
// widgets show the card at the view's zoom: each edge of a card rectangle
// times the zoom, to the nearest pixel. A text box is told its size on the
// card, which its text is laid out at.
class CardPlacement {
public:
    // canvas: the widget showing the card, a sibling of the placed widgets.
    explicit CardPlacement(const QWidget* canvas);

    qreal zoom() const { return m_zoom; }
    void setZoom(qreal zoom) { m_zoom = zoom; }

    // A damaged record may hold any 32-bit numbers; the widget takes what fits.
    void place(const CardRect& rect, QWidget* widget) const;
    // The rectangle a widget was placed at, each edge moved by as many card
    // pixels as the widget's edge moved on the screen since.
    CardRect rectOf(const QWidget* widget) const;

private:
    const QWidget* m_canvas;
    qreal m_zoom = 1.0;
};
