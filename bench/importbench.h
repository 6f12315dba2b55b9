// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Times the CSV import of a history of days through the real window (see
// importbench.cpp) and prints the figures.
void benchImport(int days);
