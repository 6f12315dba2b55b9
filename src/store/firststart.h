// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/routetables.h"

#include <QString>

// The first start: a new database with the schema, the delivered stations and
// the profile the program starts with. Used by the store only.
namespace FirstStart {

// Builds the database at path, whole or not at all: a failure leaves no file
// and is an AppError naming the file and the reason (also one delivered
// throws).
void create(const QString &path, const QString &stationsCsv, const RouteTables::ReadDelivered &delivered);

} // namespace FirstStart
