// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "walklog/route.h"

#include <QUrl>

// A point's place on OpenStreetMap's own site, for the browser to open when
// the user asks. The address carries the place's coordinates and nothing else.
namespace LookAround {

// https://www.openstreetmap.org/?mlat=35.68126&mlon=139.76680#map=16/35.68126/139.76680
// with five decimals (about a metre).
QUrl url(const Routes::Coordinate &place);

} // namespace LookAround
