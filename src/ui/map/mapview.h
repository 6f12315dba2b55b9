// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "formats/coastline.h"
#include "ui/map/mapbackground.h"
#include "walklog/pacers.h"
#include "walklog/route.h"
#include "walklog/routemap.h"

#include <QPolygonF>
#include <QWidget>

#include <optional>

// The journey's map: land and water behind, with rivers and borders, the
// route's line walked in the route's colour and the rest in grey, the points
// with their names, the walker's place, a scale bar in km; north up. The
// wheel zooms about the pointer and dragging pans; from the keyboard + and −
// (and the zoom keys) zoom about the centre, the arrows pan and Home fits the
// route again, as a double click away from the points does. A double click
// on a point, or Enter, which stands for the next point, activates it.
class MapView : public QWidget
{
    Q_OBJECT

public:
    explicit MapView(QWidget *parent = nullptr);

    // The route (every point with a coordinate) and the km walked on it. A
    // route other than the one shown is fitted into view; the same route
    // keeps the view the user chose.
    void setWalk(const Routes::Route &route, Decimal walkedKm);
    // The walkers beside the user, each at its km on the route drawn, named
    // with its lead when the mouse rests on it.
    void setPacers(const QList<Pacers::Pacer> &pacers);
    const QList<Pacers::Pacer> &pacers() const { return m_pacers; }
    QPointF pacerPixel(int pacer) const;
    // The resolutions to choose from; by default those installed.
    void setResolutions(const QList<Coastline::Resolution> &resolutions);

    // Land and water filled (as always), or the shores as lines alone: the
    // map as it was drawn before it filled them, the floor the bench
    // measures the map against.
    void setFilled(bool filled);

    // The whole route in view, with a margin.
    void fit();
    void zoomAbout(QPointF pixel, double factor);
    void panBy(QPointF pixels);

    // The route drawn, its points all with coordinates.
    const Routes::Route &route() const { return m_route; }
    // Where a coordinate is drawn in the widget now.
    QPointF pixelOf(Routes::Coordinate position) const;
    QPointF walkerPixel() const;
    double metresPerPixel() const { return m_metresPerPixel; }
    // The point the walk comes to next (index into the route), or -1 at the goal.
    int nextPoint() const;
    // The resolution drawn now, and why nothing is when the files fail.
    std::optional<Coastline::Resolution> resolution() const;
    QString backgroundError() const { return m_backgroundError; }
    // The names drawn at the widget's size, and where: for tests and the
    // picture alike.
    struct Label
    {
        int point = 0;
        QString text;
        QRectF box;
    };
    QList<Label> labels(QSizeF size, const QFont &font) const;
    // The boxes no name may lie on: the scale bar and the north arrow.
    QList<QRectF> reserved(QSizeF size, const QFont &font) const;

    // The map as shown, drawn into target's size at its top left.
    void draw(QPainter &painter, QSizeF size) const;

Q_SIGNALS:
    // A point asked for by a double click or Enter, by index into the route.
    void pointActivated(int point);
    // Another resolution or another error of the background.
    void backgroundChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QPointF toPixel(QPointF plane, QSizeF size) const;
    QPointF toPlane(QPointF pixel) const;
    QPolygonF projected(const QList<Routes::Coordinate> &line) const;
    QString labelText(int point) const;
    // Reads the background again when the view needs another resolution or
    // leaves the box read last.
    void followView();
    void placePacers();

    Routes::Route m_route;
    Decimal m_walkedKm;
    std::optional<RouteMap::Projection> m_projection;
    MapBackground m_background;
    QList<Coastline::Resolution> m_resolutions;
    QString m_backgroundError;
    // In the projection's plane, in metres.
    QPolygonF m_walked;
    QPolygonF m_remaining;
    QList<QPointF> m_points;
    QPointF m_walker;
    QList<Pacers::Pacer> m_pacers;
    QList<QPointF> m_pacerPlaces; // in the plane, one for each of m_pacers
    // The view: the plane's point at the widget's centre and the scale.
    QPointF m_centre;
    double m_metresPerPixel = 1000;
    bool m_filled = true;
    bool m_fitted = true; // follows the widget's size until the user moves it
    std::optional<QPointF> m_dragFrom;
};
