#pragma once
#include <QList>
#include <QSize>

// The zoom of the card view: the factor from card pixels to the view's
// pixels, the steps the zoom keys go through, the zoom that fits a card into
// the view, and the rounding of card rectangles to view rectangles and back.
namespace CardZoom {

constexpr qreal Minimum = 0.25;
constexpr qreal Maximum = 4.0;

// The steps, from Minimum to Maximum.
QList<qreal> steps();
// The next step above zoom, or below; beyond the last step the zoom stays.
qreal stepIn(qreal zoom);
qreal stepOut(qreal zoom);
// Within Minimum .. Maximum.
qreal bounded(qreal zoom);
// The largest zoom, at most Maximum, showing all of a card in area; a card
// too large for Minimum gets the zoom that fits it all the same.
qreal fitting(QSize card, QSize area);
// "50 %", "33 %".
int percent(qreal zoom);

// A distance in card pixels as view pixels, to the nearest, and back; a
// rectangle goes edge by edge, so boxes side by side on the card stay so.
qint64 toView(qint64 cardPixels, qreal zoom);
qint64 toCard(qint64 viewPixels, qreal zoom);

} // namespace CardZoom
