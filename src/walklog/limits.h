// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How large a measurement the log takes. A body measurement beyond these is
// refused when typed, before anything is written, so every stored value stays
// far inside what the summaries can add up and average over any history the
// log can hold. The steps have their limit from the rate: steps × 100 must
// fit 32 bits.
namespace Limits {

struct Range
{
    Decimal minimum;
    Decimal maximum;
    const char *what; // listed for translation, translated where it is shown
    const char16_t *unit;

    bool contains(Decimal value) const { return value >= minimum && value <= maximum; }
};

inline constexpr Range Weight { Decimal(), Decimal::fromWhole(1000), QT_TRANSLATE_NOOP("Limits", "体重"),
    u"kg" };
inline constexpr Range BodyFat { Decimal(), Decimal::fromWhole(100), QT_TRANSLATE_NOOP("Limits", "体脂肪率"),
    u"%" };
inline constexpr Range Height { Decimal(), Decimal::fromWhole(300), QT_TRANSLATE_NOOP("Limits", "身長"),
    u"cm" };
// The most steps a day: 21,474,836 × 100 is the largest rate numerator in 32 bits.
inline constexpr qint64 MaxSteps = 21474836;

// The text converted as a decimal and checked against its range; AppError
// Values::decimalError or Values::rangeError otherwise.
Decimal weight(const QString &text);
Decimal bodyFat(const QString &text);
Decimal height(const QString &text);

// A stored day's values as the history holds them.
struct StoredDay
{
    QDate date;
    std::optional<qint64> steps;
    std::optional<Decimal> height;
    std::optional<Decimal> weight;
    std::optional<Decimal> bodyFat;
};

// The profile's stored height and weight.
struct StoredProfile
{
    std::optional<Decimal> height;
    std::optional<Decimal> weight;
};

// What start-up tells about stored values beyond the limits (written by an
// older version or another program): the profile's, then which day and which
// value, for each such day in the order given. "" when everything is within.
QString storedOutOfRangeMessage(const QList<StoredDay> &days, const StoredProfile &profile = {});

} // namespace Limits
