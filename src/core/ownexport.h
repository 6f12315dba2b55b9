// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's own CSV export, as far as both its writer and the reader of
// tables know it: the fixed header line, which the writer puts first and by
// which the reader recognises an export to take as it stands.
namespace OwnExport {

const QString &headerLine();

} // namespace OwnExport
