#include "card/rounding.h"

#include <cmath>
#include <limits>

qint32 roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = value - std::remainder(value, 1.0);
    if (rounded <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (rounded >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return qint32(rounded);
}
