/*
 * Moves a zoom through an ascending table of steps, fits a card into an area, and rounds distances
 * between card and view pixels.
 */
#include "editor/card_zoom.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Must stay ascending and end at Minimum and Maximum: both searches return the first step they
// meet.
const std::array<qreal, 11> kSteps = {0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};

// A zoom within a thousandth of a step is on it.
bool near(qreal a, qreal b) { return std::abs(a - b) < 1e-3; }

} // namespace

namespace CardZoom {

QList<qreal> steps() { return QList<qreal>(kSteps.cbegin(), kSteps.cend()); }

qreal stepIn(qreal zoom)
{
    // With zoom 0.333, the step 1/3 counts as reached, so 0.5 is returned rather than a jump too
    // small to see.
    for (qreal step : kSteps) {
        if (step > zoom && !near(step, zoom))
            return step;
    }
    return std::max(zoom, Maximum);
}

qreal stepOut(qreal zoom)
{
    for (auto it = kSteps.crbegin(); it != kSteps.crend(); ++it) {
        if (*it < zoom && !near(*it, zoom))
            return *it;
    }
    // A fitted zoom of 0.1 stays 0.1 instead of growing to 0.25.
    return std::min(zoom, Minimum);
}

qreal bounded(qreal zoom) { return std::clamp(zoom, Minimum, Maximum); }

qreal fitting(QSize card, QSize area)
{
    // Keeps a zero width or height out of the divisions.
    if (card.isEmpty() || area.isEmpty())
        return 1.0;
    const qreal fit = std::min(qreal(area.width()) / card.width(), qreal(area.height()) / card.height());
    return std::min(fit, Maximum);
}

int percent(qreal zoom) { return int(std::lround(zoom * 100)); }

qint64 toView(qint64 cardPixels, qreal zoom) { return std::llround(double(cardPixels) * zoom); }

// Rounding loses pixels: at zoom 0.25, card 5 becomes view 1, which comes back as 4.
qint64 toCard(qint64 viewPixels, qreal zoom) { return std::llround(double(viewPixels) / zoom); }

} // namespace CardZoom
