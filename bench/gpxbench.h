// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Reads a user's own route from a GPX file of 50 MB (see gpxbench.cpp) and
// prints the figures.
void benchRouteImport();

// Writes the bench's GPX file of 50 MB at path.
void writeRouteTrack(const QString &path);

// The child's part of the peak memory: reads the GPX file at path and prints
// the peak resident memory in KiB before and after.
int routePeakMemoryChild(const QString &path);
