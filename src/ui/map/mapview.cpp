// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/map/mapview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const QColor RouteColour(0, 0, 255); // the route strip's
const QColor RemainingColour(160, 160, 160);
const QColor NextColour(230, 120, 0);
const QColor WalkerColour(220, 0, 0);
const QColor CoastColour(110, 150, 190);
const QColor BorderColour(170, 150, 170);
const QColor SeaColour(235, 243, 250);

constexpr double FitMargin = 0.08; // of the widget's side, around the route
constexpr double ZoomPerNotch = 1.25; // one wheel notch (120 eighths of a degree)
constexpr double ScaleBarPixels = 120;
constexpr double Nearest = 0.5; // metres a pixel: closer than a street
constexpr double Farthest = 50000; // metres a pixel: the whole earth

} // namespace

MapView::MapView(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(200, 150);
    setMouseTracking(false);
}

void MapView::setWalk(const Routes::Route &route, Decimal walkedKm)
{
    const bool other = !(route == m_route) || !m_projection;
    m_route = route;
    m_walkedKm = walkedKm;
    if (other) {
        m_projection = RouteMap::Projection::fitting(route);
        m_points.clear();
        for (const Routes::Point &point : route.points)
            m_points.append(m_projection->toPlane(point.position.value_or(Routes::Coordinate {})));
        project();
    }
    const RouteMap::Split parts = RouteMap::split(route, walkedKm);
    m_walked = projected(parts.walked);
    m_remaining = projected(parts.remaining);
    m_walker = m_projection->toPlane(RouteMap::placeAt(route, walkedKm).position);
    if (other)
        fit();
    update();
}

void MapView::setBackground(const QList<QPolygonF> &coasts, const QList<QPolygonF> &borders)
{
    m_coastsDegrees = coasts;
    m_bordersDegrees = borders;
    project();
    update();
}

void MapView::project()
{
    m_coasts.clear();
    m_borders.clear();
    if (!m_projection)
        return;
    const auto toPlane = [this](const QList<QPolygonF> &lines, QList<QPolygonF> &into) {
        for (const QPolygonF &line : lines) {
            QPolygonF plane;
            plane.reserve(line.size());
            for (const QPointF &p : line)
                plane.append(m_projection->toPlane({ p.y(), p.x() }));
            into.append(plane);
        }
    };
    toPlane(m_coastsDegrees, m_coasts);
    toPlane(m_bordersDegrees, m_borders);
}

QPolygonF MapView::projected(const QList<Routes::Coordinate> &line) const
{
    QPolygonF plane;
    plane.reserve(line.size());
    for (const Routes::Coordinate &c : line)
        plane.append(m_projection->toPlane(c));
    return plane;
}

void MapView::fit()
{
    m_fitted = true;
    if (m_points.isEmpty())
        return;
    const QRectF box = QPolygonF(m_points).boundingRect();
    m_centre = box.center();
    const double width = std::max(1.0, this->width() * (1 - 2 * FitMargin));
    const double height = std::max(1.0, this->height() * (1 - 2 * FitMargin));
    m_metresPerPixel = std::clamp(std::max(box.width() / width, box.height() / height), Nearest, Farthest);
    update();
}

void MapView::zoomAbout(QPointF pixel, double factor)
{
    if (!(factor > 0))
        return;
    // The plane's point under the pointer stays under it.
    const QPointF under = toPlane(pixel);
    m_metresPerPixel = std::clamp(m_metresPerPixel / factor, Nearest, Farthest);
    const QPointF moved = toPlane(pixel);
    m_centre += under - moved;
    m_fitted = false;
    update();
}

void MapView::panBy(QPointF pixels)
{
    m_centre += QPointF(-pixels.x(), pixels.y()) * m_metresPerPixel;
    m_fitted = false;
    update();
}

QPointF MapView::toPixel(QPointF plane, QSizeF size) const
{
    const QPointF offset = (plane - m_centre) / m_metresPerPixel;
    return QPointF(size.width() / 2 + offset.x(), size.height() / 2 - offset.y());
}

QPointF MapView::toPlane(QPointF pixel) const
{
    return m_centre + QPointF(pixel.x() - width() / 2.0, height() / 2.0 - pixel.y()) * m_metresPerPixel;
}

QPointF MapView::pixelOf(Routes::Coordinate position) const
{
    if (!m_projection)
        return {};
    return toPixel(m_projection->toPlane(position), size());
}

QPointF MapView::walkerPixel() const
{
    return toPixel(m_walker, size());
}

void MapView::draw(QPainter &painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(), size), SeaColour);
    if (!m_projection) {
        painter.restore();
        return;
    }
    const QRectF frame(QPointF(), size);
    const auto line = [&](const QPolygonF &plane) {
        QPolygonF pixels;
        pixels.reserve(plane.size());
        for (const QPointF &p : plane)
            pixels.append(toPixel(p, size));
        return pixels;
    };
    const auto drawLines = [&](const QList<QPolygonF> &lines, const QPen &pen) {
        painter.setPen(pen);
        for (const QPolygonF &plane : lines) {
            const QPolygonF pixels = line(plane);
            if (pixels.boundingRect().intersects(frame))
                painter.drawPolyline(pixels);
        }
    };
    drawLines(m_coasts, QPen(CoastColour, 1));
    drawLines(m_borders, QPen(BorderColour, 1, Qt::DashLine));

    // The rest of the line under the walked part, so that the place joins them.
    painter.setPen(QPen(RemainingColour, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line(m_remaining));
    painter.setPen(QPen(RouteColour, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line(m_walked));

    // The points: passed filled in the route's colour, the next in orange,
    // those ahead hollow; the ends larger.
    const QList<Routes::Point> &points = m_route.points;
    int next = int(points.size());
    for (int i = 0; i < points.size(); ++i) {
        if (points[i].km > m_walkedKm) {
            next = i;
            break;
        }
    }
    const int last = int(points.size()) - 1;
    const QFontMetricsF metrics(painter.font());
    QList<int> order; // the names by importance: the ends, the next, then along the line
    order.append(0);
    if (last > 0)
        order.append(last);
    if (next > 0 && next < last)
        order.append(next);
    for (int i = 1; i < last; ++i) {
        if (i != next)
            order.append(i);
    }
    QList<QRectF> boxes;
    QList<QString> names;
    for (const int i : order) {
        const QPointF at = toPixel(m_points[i], size);
        QString name = points[i].name;
        if (i == 0)
            name = tr("出発 %1").arg(name);
        else if (i == last)
            name = tr("ゴール %1").arg(name);
        names.append(name);
        QRectF box = metrics.boundingRect(name);
        box.moveTopLeft(at + QPointF(7, -box.height() - 2));
        // A name off the map takes no room from those on it.
        boxes.append(frame.intersects(box) ? box : QRectF(-1e9 - i * 10.0, -1e9, 1, 1));
    }
    for (int i = 0; i < points.size(); ++i) {
        const QPointF at = toPixel(m_points[i], size);
        if (!frame.adjusted(-10, -10, 10, 10).contains(at))
            continue;
        const bool end = i == 0 || i == last;
        const double radius = end ? 6 : 3.5;
        QColor fill = i < next ? RouteColour : (i == next ? NextColour : Qt::white);
        painter.setPen(QPen(i < next ? RouteColour : (i == next ? NextColour : RemainingColour), 1.5));
        painter.setBrush(fill);
        if (end)
            painter.drawRect(QRectF(at - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)));
        else
            painter.drawEllipse(at, radius, radius);
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    for (const int k : RouteMap::thinLabels(boxes)) {
        if (boxes[k].left() < -1e8)
            continue;
        QRectF halo = boxes[k].adjusted(-1, 0, 1, 0);
        painter.fillRect(halo, QColor(255, 255, 255, 190));
        painter.drawText(boxes[k], Qt::AlignLeft | Qt::AlignVCenter, names[k]);
    }

    // The walker.
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(WalkerColour);
    painter.drawEllipse(toPixel(m_walker, size), 7, 7);

    // The scale bar, bottom left, and north at the top right.
    const double km = RouteMap::scaleBarKm(m_metresPerPixel, ScaleBarPixels);
    if (km > 0) {
        const double pixels = km * 1000 / m_metresPerPixel;
        const QPointF start(12, size.height() - 14);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(start, start + QPointF(pixels, 0));
        painter.drawLine(start, start - QPointF(0, 6));
        painter.drawLine(start + QPointF(pixels, 0), start + QPointF(pixels, -6));
        const QString text
            = (km < 1 ? QString::number(km, 'g', 3) : QString::number(qint64(km))) + QStringLiteral(" km");
        painter.drawText(start + QPointF(pixels + 6, 0), text);
    }
    const QPointF north(size.width() - 20, 14);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(north + QPointF(0, 22), north);
    painter.drawLine(north, north + QPointF(-5, 7));
    painter.drawLine(north, north + QPointF(5, 7));
    painter.drawText(QRectF(north.x() - 20, north.y() + 22, 40, 18), Qt::AlignCenter, tr("北"));
    painter.restore();
}

void MapView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    draw(painter, size());
}

void MapView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_fitted)
        fit();
}

void MapView::wheelEvent(QWheelEvent *event)
{
    zoomAbout(event->position(), std::pow(ZoomPerNotch, event->angleDelta().y() / 120.0));
    event->accept();
}

void MapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragFrom = event->position();
}

void MapView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragFrom)
        return;
    panBy(event->position() - *m_dragFrom);
    m_dragFrom = event->position();
}

void MapView::mouseReleaseEvent(QMouseEvent *)
{
    m_dragFrom.reset();
}

void MapView::mouseDoubleClickEvent(QMouseEvent *)
{
    m_dragFrom.reset();
    fit();
}
