// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"

#include <QtGlobal>

// The records of the exports that give instants: a count of steps over a
// span, and a measurement at a moment, each in UTC milliseconds with the
// offset of the wall clock where it was taken. Readers hand them to the
// history through these few functions, so that how a span is put on local
// days is decided in one place.
namespace Phone {

class History;

struct StepSpan
{
    int source = -1;
    qint64 startMs = 0;
    qint64 endMs = 0;
    int startOffset = 0; // seconds east of UTC
    int endOffset = 0;
    qint64 steps = 0;
};

struct Measurement
{
    qint64 timeMs = 0;
    int offset = 0; // seconds east of UTC
    Decimal value;
};

// Whether an offset is one a wall clock can have (within eighteen hours).
bool plausibleOffset(qint64 seconds);

// The offset of this computer's zone at a moment in UTC, for the files that
// give UTC alone.
int localOffset(qint64 utcMs);

void addSteps(History &history, const StepSpan &span);
void addWeight(History &history, const Measurement &kg);
void addBodyFat(History &history, const Measurement &percent);

} // namespace Phone
