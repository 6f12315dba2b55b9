// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/map/mapbackground.h"

#include <QFile>
#include <QPainter>
#include <QPalette>

#include <cmath>

namespace {

QColor mix(const QColor &base, const QColor &tint, double share)
{
    const auto channel = [&](int a, int b) { return int(std::lround(a * (1 - share) + b * share)); };
    return QColor(channel(base.red(), tint.red()), channel(base.green(), tint.green()),
        channel(base.blue(), tint.blue()));
}

QPolygonF toPlane(const RouteMap::Projection &projection, const QPolygonF &degrees)
{
    QPolygonF plane;
    plane.reserve(degrees.size());
    for (const QPointF &p : degrees)
        plane.append(projection.toPlane({ p.y(), p.x() }));
    return plane;
}

} // namespace

MapColours mapColours(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const bool dark = base.lightness() < 128;
    MapColours colours;
    // Tints over the theme's own base: sand for land, blue for water, a
    // little stronger on a dark base so that the two stay apart.
    colours.land = mix(base, QColor(205, 185, 125), dark ? 0.28 : 0.22);
    colours.water = mix(base, QColor(70, 140, 215), dark ? 0.40 : 0.33);
    colours.shore = mix(colours.water, palette.color(QPalette::Text), 0.35);
    colours.river = mix(colours.water, palette.color(QPalette::Text), 0.15);
    colours.border = mix(colours.land, palette.color(QPalette::Text), 0.45);
    colours.text = palette.color(QPalette::Text);
    colours.halo = base;
    colours.halo.setAlpha(200);
    return colours;
}

void MapBackground::load(
    const RouteMap::Projection &projection, Coastline::Resolution resolution, const QRectF &box)
{
    const Coastline::Shores shores = Coastline::readShores(Coastline::coastFile(resolution), box);
    // Rivers and borders come in every resolution of the packages; a finer
    // file without its rivers still draws its land.
    QList<QPolygonF> rivers;
    QList<QPolygonF> borders;
    if (QFile::exists(Coastline::riverFile(resolution)))
        rivers = Coastline::read(Coastline::riverFile(resolution), box, Coastline::MapRiverLevel);
    if (QFile::exists(Coastline::borderFile(resolution)))
        borders = Coastline::read(Coastline::borderFile(resolution), box, Coastline::NationalBorder);

    QList<Areas> areas;
    areas.reserve(shores.areas.size());
    for (const Coastline::Area &area : shores.areas) {
        Areas projected;
        projected.level = area.level;
        const QPolygonF ring = toPlane(projection, area.ring);
        projected.path.addPolygon(ring);
        projected.path.closeSubpath();
        projected.bounds = ring.boundingRect();
        areas.append(projected);
    }
    const auto lines = [&](const QList<QPolygonF> &degrees) {
        QList<Lines> projected;
        projected.reserve(degrees.size());
        for (const QPolygonF &line : degrees) {
            const QPolygonF plane = toPlane(projection, line);
            projected.append({ plane.boundingRect(), plane });
        }
        return projected;
    };
    m_areas = areas;
    m_shores = lines(shores.lines);
    m_rivers = lines(rivers);
    m_borders = lines(borders);
    m_resolution = resolution;
    m_box = box;
    m_loaded = true;
}

void MapBackground::clear()
{
    *this = MapBackground();
}

void MapBackground::draw(
    QPainter &painter, const QRectF &visible, const MapColours &colours, bool filled) const
{
    painter.save();
    // The areas of neighbouring bins meet along the bins' sides: filled
    // without smoothing they tile without a seam; the shore drawn over them
    // smooths the coast.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    for (int level = 1; filled && level <= 4; ++level) {
        painter.setBrush(level % 2 == 1 ? colours.land : colours.water);
        for (const Areas &area : m_areas) {
            if (area.level == level && area.bounds.intersects(visible))
                painter.drawPath(area.path);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const auto drawLines = [&](const QList<Lines> &lines, QPen pen) {
        pen.setCosmetic(true);
        painter.setPen(pen);
        for (const Lines &line : lines) {
            if (line.bounds.intersects(visible))
                painter.drawPolyline(line.line);
        }
    };
    drawLines(m_rivers, QPen(colours.river, 1));
    drawLines(m_shores, QPen(colours.shore, 1));
    drawLines(m_borders, QPen(colours.border, 1.2, Qt::DashLine));
    painter.restore();
}
