// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QTime>

#include <optional>

// The reminder that waits for the day: from the hour the user chose, while
// today holds no steps.
namespace Reminder {

// at: the hour chosen, nullopt while the reminder is off.
bool due(const std::optional<QTime> &at, const QDateTime &now, bool todayRecorded);

} // namespace Reminder
