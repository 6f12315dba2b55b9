// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Times the map of a route of many points through the real window (see
// mapbench.cpp) and prints the figures.
void benchMap(int points);
