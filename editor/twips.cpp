/*
 * Converts between pixels and twips, 1440 to the inch, at a given resolution. At 96 dpi a pixel is
 * 15 twips, so 10 pixels give 150.
 */
#include "editor/twips.h"

#include <QPaintDevice>

#include <climits>
#include <cmath>

namespace {

// Nearest integer, halves to even, kept within the range of int.
int roundHalfEven(double value)
{
    // Written as a negated comparison so that NaN ends here too.
    if (!(value > double(INT_MIN)))
        return INT_MIN;
    if (!(value < double(INT_MAX)))
        return INT_MAX;
    const double down = std::floor(value);
    const double fraction = value - down;
    double result = down;
    // A half goes up only from an odd floor: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2.0) != 0.0))
        result = down + 1.0;
    return int(result);
}

} // namespace

int PixelsToTwips(int dpi, int pixels)
{
    if (dpi <= 0)
        return 0;
    return roundHalfEven(1440.0 / dpi * pixels);
}

int PixelsToTwipsX(const QPaintDevice& dc, int pixels)
{
    return PixelsToTwips(dc.logicalDpiX(), pixels);
}

int PixelsToTwipsY(const QPaintDevice& dc, int pixels)
{
    return PixelsToTwips(dc.logicalDpiY(), pixels);
}

int TwipsToPixels(int dpi, int twips)
{
    return roundHalfEven(double(twips) * dpi / 1440.0);
}
