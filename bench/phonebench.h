// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Times the import of a phone's export of about megabytes of XML through the
// real window (see phonebench.cpp) and prints the figures.
void benchPhone(int megabytes);
// The child's part of the peak memory: the window started on an empty
// history brings the archive in, preview and apply; prints the peak in KiB.
int phonePeakChild(const QString &archive);
