// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "walklog/route.h"

#include <QString>

// Which routes the route dialog's list shows while the user narrows it.
namespace Routes {

// The length choice, in the order the dialog offers it.
enum class LengthChoice { Any, UpTo100, From100To500, Over500 };

// Whether route is one the list shows for text and length. text, trimmed,
// is found in the route's name, reading or English name, or in a point's
// name or region, whatever its case and width (ＴＯＫＹＯ, ｶﾐｰﾉ); an empty
// text is found in every route. 100 km falls under UpTo100 and 500 km under
// From100To500.
bool matches(const Route &route, const QString &text, LengthChoice length);

} // namespace Routes
