#pragma once
#include <QtGlobal>

// The nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4),
// clamped to the range of qint32; NaN gives 0. Card geometry is rounded this way
// wherever a length is scaled or converted.
qint32 roundHalfEven(double value);

// A length to the hundredth as its decimal digits read, a half away from
// zero, so that 12.345 as typed gives 12.35 although the double nearest to it
// lies a little below. The paper dialog shows lengths so. value is finite.
double roundToHundredths(double value);
