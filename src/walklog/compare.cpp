// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/compare.h"

#include "walklog/streaks.h"

namespace Compare {

namespace {

std::optional<Decimal> mean(__int128 sumUnits, qint64 count)
{
    if (count == 0)
        return std::nullopt;
    // The sum is in ten-thousandths already.
    return Decimal::fromRatio(sumUnits, __int128(count) * Decimal::Scale);
}

QDate monday(const QDate &date)
{
    return date.addDays(1 - date.dayOfWeek());
}

} // namespace

Range current(Span span, const QDate &today)
{
    switch (span) {
    case Span::Week:
        return { monday(today), monday(today).addDays(6) };
    case Span::Month: {
        const QDate first(today.year(), today.month(), 1);
        return { first, first.addMonths(1).addDays(-1) };
    }
    case Span::Year:
        return { QDate(today.year(), 1, 1), QDate(today.year(), 12, 31) };
    }
    Q_UNREACHABLE();
}

Range previous(Span span, const QDate &today)
{
    switch (span) {
    case Span::Week:
        return current(span, today.addDays(-7));
    case Span::Month:
        return current(span, QDate(today.year(), today.month(), 1).addMonths(-1));
    case Span::Year:
        return current(span, QDate(today.year() - 1, 1, 1));
    }
    Q_UNREACHABLE();
}

Range before(const Range &range)
{
    return { range.from.addDays(-range.days()), range.from.addDays(-1) };
}

Figures figures(const QList<Day> &days, const Range &range)
{
    Figures figures;
    __int128 weights = 0;
    __int128 fats = 0;
    qint64 weighed = 0;
    qint64 measured = 0;
    for (const Day &day : days) {
        if (!range.contains(day.date))
            continue;
        figures.steps += day.steps;
        figures.km = figures.km + day.km;
        if (day.steps > 0)
            ++figures.walked;
        if (Streaks::met({ day.date, day.steps, day.target }))
            ++figures.met;
        if (day.weight) {
            weights += day.weight->units();
            ++weighed;
        }
        if (day.fat) {
            fats += day.fat->units();
            ++measured;
        }
    }
    if (figures.walked > 0)
        figures.stepsPerWalkedDay = Decimal::fromRatio(figures.steps, figures.walked);
    figures.weight = mean(weights, weighed);
    figures.fat = mean(fats, measured);
    return figures;
}

QList<Bar> bars(const QList<Day> &days, Span span, const QDate &today)
{
    QList<Range> ranges;
    if (span == Span::Week) {
        for (int back = 52; back >= 0; --back)
            ranges.append(current(Span::Week, today.addDays(-7 * back)));
    } else {
        const QDate first(today.year(), today.month(), 1);
        for (int back = 11; back >= 0; --back)
            ranges.append(current(Span::Month, first.addMonths(-back)));
    }
    QList<qint64> steps(ranges.size(), 0);
    const QDate oldest = ranges.constFirst().from;
    for (const Day &day : days) {
        if (day.date < oldest || day.date > today)
            continue;
        // The ranges follow one another, so the one holding a day is found by
        // its start.
        const auto holding = std::upper_bound(ranges.cbegin(), ranges.cend(), day.date,
            [](const QDate &date, const Range &range) { return date < range.from; });
        steps[std::distance(ranges.cbegin(), holding) - 1] += day.steps;
    }
    QList<Bar> bars;
    bars.reserve(ranges.size());
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        const Range range { ranges.at(i).from, std::min(ranges.at(i).to, today) };
        bars.append({ range, Decimal::fromRatio(steps.at(i), range.days()) });
    }
    return bars;
}

} // namespace Compare
