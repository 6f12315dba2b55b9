// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/coastline.h"
#include "walklog/routemap.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

class QPainter;
class QPalette;

// The map's colours, from the palette: a dark desktop theme gives a dark map.
struct MapColours
{
    QColor land;
    QColor water;
    QColor shore;
    QColor river;
    QColor border;
    QColor text;
    QColor halo;
};
MapColours mapColours(const QPalette &palette);

// What lies behind the route on the map, in the plane of its projection:
// land and water from the shores, rivers and borders, read at one
// resolution for a box of degrees and kept while the view stays inside it.
class MapBackground
{
public:
    // Reads the files of resolution for the bins that meet box (degrees) and
    // projects them. Throws AppError as the reader does; the background read
    // before then stays.
    void load(const RouteMap::Projection &projection, Coastline::Resolution resolution, const QRectF &box);
    void clear();

    bool isLoaded() const { return m_loaded; }
    Coastline::Resolution resolution() const { return m_resolution; }
    // The degrees read last: a view inside it needs nothing read again.
    QRectF box() const { return m_box; }

    // Draws what meets visible (the plane's box in view) with the painter's
    // transform from the plane to pixels; lines stay a pixel wide. Unfilled,
    // the shores are lines on the water's colour.
    void draw(QPainter &painter, const QRectF &visible, const MapColours &colours, bool filled) const;

private:
    // A bin's filled areas of one level, with their box to skip it when out
    // of view.
    struct Areas
    {
        int level = 0;
        QRectF bounds;
        QPainterPath path;
    };
    struct Lines
    {
        QRectF bounds;
        QPolygonF line;
    };

    QList<Areas> m_areas;
    QList<Lines> m_shores;
    QList<Lines> m_rivers;
    QList<Lines> m_borders;
    Coastline::Resolution m_resolution = Coastline::Resolution::Low;
    QRectF m_box;
    bool m_loaded = false;
};
