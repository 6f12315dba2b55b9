// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"

#include <QtGlobal>

#include <optional>

// The records of the exports that give instants in UTC milliseconds (a
// database's rows, a table's minutes) handed to the history: a count of
// steps over a span with the offset of the wall clock where it was taken, or
// none for the account's zone, and a measurement at a moment.
namespace Phone {

class History;

struct StepSpan
{
    int source = -1;
    qint64 startMs = 0;
    qint64 endMs = 0;
    std::optional<int> offset; // seconds east of UTC; none: the zone's
    qint64 steps = 0;
};

struct Measurement
{
    qint64 timeMs = 0;
    std::optional<int> offset; // seconds east of UTC; none: the zone's
    Decimal value;
};

// Whether an offset is one a wall clock can have (within eighteen hours).
bool plausibleOffset(qint64 seconds);

// False when the span is none (History::spanError()): the caller skips it.
bool addSteps(History &history, const StepSpan &span);
void addWeight(History &history, const Measurement &kg);
void addBodyFat(History &history, const Measurement &percent);

} // namespace Phone
