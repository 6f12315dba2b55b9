// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Times a route of many points through the real window (see routebench.cpp)
// and prints the figures.
void benchRoute(int points);
// Times the map of a route of many points through the real window.
void benchMap(int points);
// Times the map of the 東海道本線 and of a route of many points at the
// route's whole extent and at a town's scale, beside the floor of the coasts
// drawn as lines alone.
void benchMapScales(int points);
