// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

// How far back a chart looks: the whole history or the last year, three
// months or month up to today.
namespace Period {

enum class Span { All, Year, ThreeMonths, Month };

// The first day shown; none (an invalid date) for the whole history.
QDate start(Span span, const QDate &today);

} // namespace Period
