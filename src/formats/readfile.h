// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/apperror.h"

#include <QString>

class QFile;

// How every reader opens a file from outside, and says that it cannot.
namespace ReadFile {

// "'path' を読めません: why", the path as the system writes it.
AppError unreadable(const QString &path, const QString &why);

// Opens path for reading through the system's call, so that a refusal gives
// its error code and with it the same Japanese text as a failed save
// (SystemError::text); such a refusal is unreadable()'s AppError.
void open(QFile &file, const QString &path);

} // namespace ReadFile
