// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/lookaround.h"

namespace LookAround {

QUrl url(const Routes::Coordinate &place)
{
    // The marker at the place, the view around it at zoom 16 (a town's streets).
    const QString latitude = QString::number(place.latitude, 'f', 5);
    const QString longitude = QString::number(place.longitude, 'f', 5);
    return QUrl(QStringLiteral("https://www.openstreetmap.org/?mlat=%1&mlon=%2#map=16/%1/%2")
                    .arg(latitude, longitude));
}

} // namespace LookAround
