// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "walklog/route.h"
#include "walklog/routemap.h"

#include <QPolygonF>
#include <QWidget>

#include <optional>

// The journey's map: the coasts and borders behind, the route's line walked
// in the route's colour and the rest in grey, the points with their names,
// the walker's place, a scale bar in km; north up. The wheel zooms about the
// pointer, dragging pans and a double click fits the route again.
class MapView : public QWidget
{
    Q_OBJECT

public:
    explicit MapView(QWidget *parent = nullptr);

    // The route (every point with a coordinate) and the km walked on it. A
    // route other than the one shown is fitted into view; the same route
    // keeps the view the user chose.
    void setWalk(const Routes::Route &route, Decimal walkedKm);
    // Lines of x = longitude, y = latitude, drawn behind the route.
    void setBackground(const QList<QPolygonF> &coasts, const QList<QPolygonF> &borders);

    // The whole route in view, with a margin.
    void fit();
    void zoomAbout(QPointF pixel, double factor);
    void panBy(QPointF pixels);

    // Where a coordinate is drawn in the widget now.
    QPointF pixelOf(Routes::Coordinate position) const;
    QPointF walkerPixel() const;
    double metresPerPixel() const { return m_metresPerPixel; }

    // The map as shown, drawn into target's size at its top left.
    void draw(QPainter &painter, QSizeF size) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QPointF toPixel(QPointF plane, QSizeF size) const;
    QPointF toPlane(QPointF pixel) const;
    QPolygonF projected(const QList<Routes::Coordinate> &line) const;
    void project();

    Routes::Route m_route;
    Decimal m_walkedKm;
    std::optional<RouteMap::Projection> m_projection;
    // In the projection's plane, in metres.
    QList<QPolygonF> m_coasts;
    QList<QPolygonF> m_borders;
    QList<QPolygonF> m_coastsDegrees;
    QList<QPolygonF> m_bordersDegrees;
    QPolygonF m_walked;
    QPolygonF m_remaining;
    QList<QPointF> m_points;
    QPointF m_walker;
    // The view: the plane's point at the widget's centre and the scale.
    QPointF m_centre;
    double m_metresPerPixel = 1000;
    bool m_fitted = true; // follows the widget's size until the user moves it
    std::optional<QPointF> m_dragFrom;
};
