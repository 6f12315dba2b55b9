// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/reminder.h"

namespace Reminder {

bool due(const std::optional<QTime> &at, const QDateTime &now, bool todayRecorded)
{
    return at && !todayRecorded && now.time() >= *at;
}

} // namespace Reminder
