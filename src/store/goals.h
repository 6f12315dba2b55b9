// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QSqlDatabase>

#include <optional>

class Store;

// The user's goals, kept in the database so that a backup keeps them: the
// date by which to reach the route's goal, and a goal weight.
namespace Goals {

struct Set
{
    std::optional<QDate> date;
    std::optional<Decimal> weight; // kg
};

// Gives a file the goals' table when it lacks it (an older file, at open);
// a store that refuses writes is left as it is. Engine failures are thrown.
void addTable(Store &store);

// None set when the file has no goals' table yet (an older file opened
// read-only).
Set read(Store &store);
// The same over a connection of its own, such as a backup's check.
Set read(QSqlDatabase database);

// Both goals written at once, in one transaction; a store that refuses
// writes throws its refusal.
void write(Store &store, const Set &goals);

} // namespace Goals
