/*
 * Two independent roundings with different tie rules: one works on the double itself, the other on
 * its decimal text.
 */
#include "card/rounding.h"

#include <QString>

#include <cmath>
#include <limits>

qint32 roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    // remainder() is measured from the nearest integer, the even one on a tie: 3.5 leaves -0.5 and
    // so gives 4.
    const double rounded = value - std::remainder(value, 1.0);
    if (rounded <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (rounded >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return qint32(rounded);
}

double roundToHundredths(double value)
{
    // Twelve decimals hide the binary error, so 12.345 reads 12.345000000000 and its third decimal
    // is a true 5.
    const QString fixed = QString::number(std::abs(value), 'f', 12);
    const int dot = int(fixed.indexOf(QLatin1Char('.')));
    QString digits = fixed.left(dot) + fixed.mid(dot + 1, 2);
    if (fixed.at(dot + 3) >= QLatin1Char('5')) {
        int i = int(digits.size()) - 1;
        // Carries through nines: 9.995 has the digits 999, which become 000, then 1000, read as
        // 10.00.
        for (; i >= 0 && digits.at(i) == QLatin1Char('9'); --i)
            digits[i] = QLatin1Char('0');
        if (i < 0)
            digits.prepend(QLatin1Char('1'));
        else
            digits[i] = QChar(digits.at(i).unicode() + 1);
    }
    digits.insert(digits.size() - 2, QLatin1Char('.'));
    const double rounded = digits.toDouble();
    // A result of zero stays without a sign: -0.001 gives 0, not -0.
    return value < 0 && rounded != 0 ? -rounded : rounded;
}
