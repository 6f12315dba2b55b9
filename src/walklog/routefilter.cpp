// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/routefilter.h"

#include <algorithm>

namespace Routes {

namespace {

// Compatibility decomposition makes full-width letters and half-width kana
// the ones a keyboard types; case folding then makes Ä and ä the same.
QString folded(const QString &text)
{
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

bool hasLength(const Route &route, LengthChoice length)
{
    const Decimal km = route.length();
    switch (length) {
    case LengthChoice::Any:
        return true;
    case LengthChoice::UpTo100:
        return km <= Decimal::fromWhole(100);
    case LengthChoice::From100To500:
        return km > Decimal::fromWhole(100) && km <= Decimal::fromWhole(500);
    case LengthChoice::Over500:
        return km > Decimal::fromWhole(500);
    }
    return true;
}

} // namespace

bool matches(const Route &route, const QString &text, LengthChoice length)
{
    if (!hasLength(route, length))
        return false;
    const QString needle = folded(text.trimmed());
    if (needle.isEmpty())
        return true;
    const auto has = [&needle](const QString &field) { return folded(field).contains(needle); };
    return has(route.name) || has(route.reading) || has(route.nameEn)
        || std::any_of(route.points.cbegin(), route.points.cend(),
            [&has](const Point &point) { return has(point.name) || has(point.region); });
}

} // namespace Routes
