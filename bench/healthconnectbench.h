// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Times the reading of a Health Connect export of ten years of a phone and
// a watch through the real window until its preview (see
// healthconnectbench.cpp) and prints the figures.
void benchHealthConnect();
