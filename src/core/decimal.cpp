// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal.h"

#include "core/apperror.h"
#include "core/values.h"

#include <limits>

namespace {

constexpr __int128 Int128Max = std::numeric_limits<__int128>::max();

bool fitsUnits(__int128 value)
{
    return value >= std::numeric_limits<qint64>::min() && value <= std::numeric_limits<qint64>::max();
}

} // namespace

__int128 divideRoundHalfEven(__int128 a, __int128 b)
{
    // Work on magnitudes so that the rounding does not depend on the signs;
    // the smallest __int128 never occurs here (callers stay far from it).
    const bool negative = (a < 0) != (b < 0);
    const __int128 magnitudeA = a < 0 ? -a : a;
    const __int128 magnitudeB = b < 0 ? -b : b;
    __int128 quotient = magnitudeA / magnitudeB;
    const __int128 remainder = magnitudeA % magnitudeB;
    const __int128 rest = magnitudeB - remainder;
    if (remainder > rest || (remainder == rest && quotient % 2 != 0))
        ++quotient;
    return negative ? -quotient : quotient;
}

void Decimal::throwOverflow()
{
    throw AppError(Values::overflowError());
}

Decimal Decimal::fromRatio(__int128 numerator, __int128 denominator)
{
    if (denominator == 0)
        throw AppError(numerator == 0 ? Values::invalidOperationError() : Values::divisionByZeroError());
    if (numerator > Int128Max / Scale || numerator < -(Int128Max / Scale) || denominator == -Int128Max - 1)
        throwOverflow();
    const __int128 units = divideRoundHalfEven(numerator * Scale, denominator);
    if (!fitsUnits(units))
        throwOverflow();
    return Decimal(qint64(units));
}

qint64 Decimal::roundedWhole() const
{
    return qint64(divideRoundHalfEven(m_units, Scale));
}

qint64 Decimal::roundedHundredths() const
{
    return qint64(divideRoundHalfEven(m_units, Scale / 100));
}
