// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <compare>

// A fixed-point decimal: a signed 64-bit count of ten-thousandths. Every
// non-whole value of the log is one; nothing is kept in binary floating point.
class Decimal
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Decimal() = default;
    static constexpr Decimal fromUnits(qint64 units) { return Decimal(units); }
    static constexpr Decimal fromWhole(qint64 whole) { return Decimal(checkedMultiply(whole, Scale)); }

    // numerator / denominator rounded once to the nearest ten-thousandth,
    // exact halves to even. Throws AppError "0 による浮動小数点数除算" for
    // x / 0 and "不正な浮動小数点数演算命令" for 0 / 0, and Values::overflowError()
    // when the quotient does not fit.
    static Decimal fromRatio(__int128 numerator, __int128 denominator);

    constexpr qint64 units() const { return m_units; }

    // Rounded to a whole number, exact halves to even.
    qint64 roundedWhole() const;
    // Rounded to two decimals (in hundredths), exact halves to even.
    qint64 roundedHundredths() const;
    // For drawing only (chart values); never stored.
    double toDouble() const { return double(m_units) / Scale; }

    // Sums and differences beyond the 64-bit range throw AppError rather than wrap.
    constexpr Decimal operator+(Decimal other) const { return Decimal(checkedAdd(m_units, other.m_units)); }
    constexpr Decimal operator-(Decimal other) const
    {
        return Decimal(checkedSubtract(m_units, other.m_units));
    }
    constexpr Decimal operator-() const { return Decimal(checkedSubtract(0, m_units)); }
    constexpr auto operator<=>(const Decimal &) const = default;

private:
    constexpr explicit Decimal(qint64 units)
        : m_units(units)
    {
    }

    [[noreturn]] static void throwOverflow();
    static constexpr qint64 checkedAdd(qint64 a, qint64 b)
    {
        qint64 sum = 0;
        if (__builtin_add_overflow(a, b, &sum))
            throwOverflow();
        return sum;
    }
    static constexpr qint64 checkedSubtract(qint64 a, qint64 b)
    {
        qint64 difference = 0;
        if (__builtin_sub_overflow(a, b, &difference))
            throwOverflow();
        return difference;
    }
    static constexpr qint64 checkedMultiply(qint64 a, qint64 b)
    {
        qint64 product = 0;
        if (__builtin_mul_overflow(a, b, &product))
            throwOverflow();
        return product;
    }

    qint64 m_units = 0;
};

// Integer division of a by b, rounded to nearest with exact halves to even.
// b must not be 0.
__int128 divideRoundHalfEven(__int128 a, __int128 b);
