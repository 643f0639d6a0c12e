#pragma once

class QPaintDevice;

// Twips (1/1440 inch) of a length in device pixels: (1440 / dpi) x pixels in
// floating point, rounded to the nearest integer with halves to even. A dpi
// that is not positive gives 0.
int PixelsToTwips(int dpi, int pixels);
// The same with the device's horizontal or vertical logical pixels per inch.
int PixelsToTwipsX(const QPaintDevice& dc, int pixels);
int PixelsToTwipsY(const QPaintDevice& dc, int pixels);
// Back from twips to device pixels, rounded the same way.
int TwipsToPixels(int dpi, int twips);
