// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The user's text for a system error code (errno), the same for a file that
// cannot be written and one that cannot be read.
namespace SystemError {

QString text(int code);

} // namespace SystemError
