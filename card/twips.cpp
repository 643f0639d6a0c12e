/*
 * Converts lengths through inches, 1440 twips each, and leaves ties and clamping to
 * roundHalfEven().
 */
#include "card/twips.h"

#include "card/rounding.h"

#include <QPaintDevice>

int PixelsToTwips(int dpi, int pixels)
{
    if (dpi <= 0)
        return 0;
    // 1440.0 keeps the fraction: 100 dpi gives 14.4 twips per pixel, not 14.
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
    // Multiplying as double keeps long lengths from overflowing int.
    return roundHalfEven(double(twips) * dpi / 1440.0);
}
