// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QList>

#include <optional>

// This period against the one before: the figures of a week, a month, a year
// or a range of the user's, each beside the same figures of another range.
namespace Compare {

struct Day
{
    QDate date;
    qint64 steps = 0; // rcd_footstep
    qint64 target = 0; // the day's own tgt_footstep
    Decimal km; // rcd_km
    std::optional<Decimal> weight; // rcd_weight, where weighed
    std::optional<Decimal> fat; // bfp, where measured
};

enum class Span { Week, Month, Year };

// Both ends included.
struct Range
{
    QDate from;
    QDate to;

    qint64 days() const { return from.daysTo(to) + 1; }
    bool contains(const QDate &date) const { return date >= from && date <= to; }
    bool operator==(const Range &) const = default;
};

// The week (Monday to Sunday), the calendar month or the calendar year that
// holds today.
Range current(Span span, const QDate &today);

// The week, month or year before the one that holds today.
Range previous(Span span, const QDate &today);

// A free range's counterpart: as many days, ending the day before it starts.
Range before(const Range &range);

struct Figures
{
    qint64 steps = 0;
    Decimal km;
    int walked = 0; // days with steps
    int met = 0; // days that walked at least their own target
    std::optional<Decimal> stepsPerWalkedDay; // nullopt without a walked day
    std::optional<Decimal> weight; // the mean of the days weighed
    std::optional<Decimal> fat; // the mean of the days measured
};

// days in any order, each date once; only those within range count. Each
// mean is rounded once to the nearest ten-thousandth, exact halves to even.
Figures figures(const QList<Day> &days, const Range &range);

struct Bar
{
    Range range; // a week from Monday, or a calendar month; cut at today
    Decimal stepsPerDay; // the range's steps over its days up to today
};

// The weeks, or the months, of the last year up to today, oldest first:
// 53 weeks (the current one included) or 12 months.
QList<Bar> bars(const QList<Day> &days, Span span, const QDate &today);

} // namespace Compare
