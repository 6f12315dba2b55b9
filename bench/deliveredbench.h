// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Times the longest delivered route through the real window (see
// deliveredbench.cpp) and prints the figures.
void benchDeliveredRoute();
