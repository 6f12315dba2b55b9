// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The maker's home page, the caption of the link on the guide page.
namespace HomePage {

inline const QString Address = QStringLiteral("https://www.example.com/");

} // namespace HomePage
