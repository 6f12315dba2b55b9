// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/map/mapview.h"

#include "core/apperror.h"
#include "ui/views/routestrip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const QColor RouteColour(0, 0, 255); // the route strip's
const QColor RemainingColour(160, 160, 160);
const QColor NextColour(230, 120, 0);
const QColor WalkerColour(220, 0, 0);

constexpr double FitMargin = 0.08; // of the widget's side, around the route
constexpr double ZoomPerNotch = 1.25; // one wheel notch (120 eighths of a degree), and one key
constexpr double PanShare = 0.125; // of the view, one arrow key
constexpr double ScaleBarPixels = 120;
constexpr double Nearest = 0.5; // metres a pixel: closer than a street
constexpr double Farthest = 50000; // metres a pixel: the whole earth
constexpr double HitPixels = 10; // how near a double click must be to a point's mark
// The transverse Mercator plane holds well only so far from its central
// meridian; beyond, the background is left out rather than drawn wrong.
constexpr double BackgroundReachDegrees = 60;
constexpr double BackgroundPoleDegrees = 85;
constexpr double LabelPadding = 2;

} // namespace

MapView::MapView(QWidget *parent)
    : QWidget(parent)
    , m_resolutions(Coastline::installed())
{
    setMinimumSize(200, 150);
    setMouseTracking(false);
    // Reached by Tab like every other control: the keys zoom and pan.
    setFocusPolicy(Qt::StrongFocus);
}

void MapView::setWalk(const Routes::Route &route, Decimal walkedKm)
{
    const bool other = !(route == m_route) || !m_projection;
    m_route = route;
    m_walkedKm = walkedKm;
    if (other) {
        m_projection = RouteMap::Projection::fitting(route);
        m_background.clear();
        m_points.clear();
        for (const Routes::Point &point : route.points)
            m_points.append(m_projection->toPlane(point.position.value_or(Routes::Coordinate {})));
    }
    const RouteMap::Split parts = RouteMap::split(route, walkedKm);
    m_walked = projected(parts.walked);
    m_remaining = projected(parts.remaining);
    m_walker = m_projection->toPlane(RouteMap::placeAt(route, walkedKm).position);
    placePacers();
    if (other)
        fit();
    update();
}

void MapView::setPacers(const QList<Pacers::Pacer> &pacers)
{
    m_pacers = pacers;
    placePacers();
    update();
}

void MapView::placePacers()
{
    m_pacerPlaces.clear();
    if (!m_projection || m_route.points.isEmpty())
        return;
    for (const Pacers::Pacer &pacer : std::as_const(m_pacers))
        m_pacerPlaces.append(m_projection->toPlane(RouteMap::placeAt(m_route, pacer.km).position));
}

QPointF MapView::pacerPixel(int pacer) const
{
    return pacer >= 0 && pacer < m_pacerPlaces.size() ? toPixel(m_pacerPlaces.at(pacer), size()) : QPointF();
}

void MapView::setResolutions(const QList<Coastline::Resolution> &resolutions)
{
    m_resolutions = resolutions;
    m_background.clear();
    followView();
}

void MapView::setFilled(bool filled)
{
    m_filled = filled;
    update();
}

std::optional<Coastline::Resolution> MapView::resolution() const
{
    if (!m_background.isLoaded())
        return std::nullopt;
    return m_background.resolution();
}

void MapView::followView()
{
    if (!m_projection || m_resolutions.isEmpty())
        return;
    const Coastline::Resolution wanted = Coastline::forScale(m_metresPerPixel, m_resolutions);
    // The degrees in view, from points around the view's edge: the plane's
    // box is not one of degrees away from the central meridian.
    QRectF view;
    constexpr int Steps = 6;
    for (int i = 0; i <= Steps; ++i) {
        const double x = width() * i / double(Steps);
        const double y = height() * i / double(Steps);
        for (const QPointF &pixel :
            { QPointF(x, 0), QPointF(x, height()), QPointF(0, y), QPointF(width(), y) }) {
            const Routes::Coordinate c = m_projection->toCoordinate(toPlane(pixel));
            view |= QRectF(c.longitude, c.latitude, 1e-9, 1e-9);
        }
    }
    const double centre = m_projection->centre().longitude;
    const QRectF reach(QPointF(centre - BackgroundReachDegrees, -BackgroundPoleDegrees),
        QPointF(centre + BackgroundReachDegrees, BackgroundPoleDegrees));
    view &= reach;
    if (m_background.isLoaded() && m_background.resolution() == wanted && m_background.box().contains(view))
        return;
    // Half a view more on every side, so that a pan reads nothing new at once.
    const QRectF box
        = view.adjusted(-view.width() / 2, -view.height() / 2, view.width() / 2, view.height() / 2) & reach;
    const QString before = m_backgroundError;
    try {
        m_background.load(*m_projection, wanted, box);
        m_backgroundError.clear();
    } catch (const AppError &error) {
        // The route is still worth seeing without its background.
        m_background.clear();
        m_backgroundError = error.message();
        if (m_backgroundError == before)
            return;
    }
    Q_EMIT backgroundChanged();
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
    QPolygonF all(m_points);
    all << m_walked << m_remaining;
    const QRectF box = all.boundingRect();
    m_centre = box.center();
    const double width = std::max(1.0, this->width() * (1 - 2 * FitMargin));
    const double height = std::max(1.0, this->height() * (1 - 2 * FitMargin));
    m_metresPerPixel = std::clamp(std::max(box.width() / width, box.height() / height), Nearest, Farthest);
    followView();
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
    followView();
    update();
}

void MapView::panBy(QPointF pixels)
{
    m_centre += QPointF(-pixels.x(), pixels.y()) * m_metresPerPixel;
    m_fitted = false;
    followView();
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

int MapView::nextPoint() const
{
    for (int i = 0; i < m_route.points.size(); ++i) {
        if (m_route.points[i].km > m_walkedKm)
            return i;
    }
    return -1;
}

QString MapView::labelText(int point) const
{
    const QString &name = m_route.points[point].name;
    if (point == 0)
        return tr("出発 %1").arg(name);
    if (point == m_route.points.size() - 1)
        return tr("ゴール %1").arg(name);
    return name;
}

QList<QRectF> MapView::reserved(QSizeF size, const QFont &font) const
{
    const QFontMetricsF metrics(font);
    QList<QRectF> boxes;
    const double km = RouteMap::scaleBarKm(m_metresPerPixel, ScaleBarPixels);
    if (km > 0) {
        const double pixels = km * 1000 / m_metresPerPixel;
        const QString text
            = (km < 1 ? QString::number(km, 'g', 3) : QString::number(qint64(km))) + QStringLiteral(" km");
        const double height = std::max(8.0, metrics.height());
        boxes.append(QRectF(
            4, size.height() - 14 - height, pixels + 14 + metrics.horizontalAdvance(text), height + 12));
    }
    // The north arrow and its letter.
    const double letter = std::max(metrics.height(), metrics.horizontalAdvance(tr("北")));
    boxes.append(QRectF(size.width() - 20 - std::max(10.0, letter / 2) - 4, 6,
        2 * std::max(10.0, letter / 2) + 8, 28 + metrics.height()));
    return boxes;
}

QList<MapView::Label> MapView::labels(QSizeF size, const QFont &font) const
{
    QList<Label> shown;
    const int count = int(m_points.size());
    if (count == 0)
        return shown;
    // By importance: the next point, the ends, then the rest from the next
    // one on and those passed after them.
    const int next = nextPoint();
    QList<int> order;
    const auto add = [&](int i) {
        if (i >= 0 && i < count && !order.contains(i))
            order.append(i);
    };
    add(next);
    add(0);
    add(count - 1);
    for (int i = std::max(next, 0); i < count; ++i)
        add(i);
    for (int i = std::max(next, count) - 1; i >= 0; --i)
        add(i);

    const QFontMetricsF metrics(font);
    const QRectF frame = QRectF(QPointF(), size).adjusted(2, 2, -2, -2);
    // Only the points in view are measured: a name off the map is left out.
    QList<int> inView;
    QList<QSizeF> sizes;
    QList<QPointF> anchors;
    for (const int i : order) {
        const QPointF at = toPixel(m_points[i], size);
        if (!frame.contains(at))
            continue;
        const QRectF text = metrics.boundingRect(labelText(i));
        inView.append(i);
        sizes.append(QSizeF(text.width() + 2 * LabelPadding, metrics.height() + LabelPadding));
        anchors.append(at);
    }
    const QList<QRectF> boxes = RouteMap::placeLabels(sizes, anchors, frame, reserved(size, font));
    for (int k = 0; k < inView.size(); ++k) {
        if (!boxes[k].isEmpty())
            shown.append({ inView[k], labelText(inView[k]), boxes[k] });
    }
    return shown;
}

void MapView::draw(QPainter &painter, QSizeF size) const
{
    const MapColours colours = mapColours(palette());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(QPointF(), size);
    painter.fillRect(frame, colours.water);
    if (!m_projection) {
        painter.restore();
        return;
    }
    {
        // The background in the plane's metres, turned into pixels by the painter.
        painter.save();
        QTransform plane;
        plane.translate(size.width() / 2, size.height() / 2);
        plane.scale(1 / m_metresPerPixel, -1 / m_metresPerPixel);
        plane.translate(-m_centre.x(), -m_centre.y());
        painter.setTransform(plane, true);
        const QRectF visible = QRectF(
            QPointF(-size.width() / 2, -size.height() / 2) * m_metresPerPixel, size * m_metresPerPixel)
                                   .translated(m_centre);
        m_background.draw(painter, visible, colours, m_filled);
        painter.restore();
    }
    const auto line = [&](const QPolygonF &plane) {
        QPolygonF pixels;
        pixels.reserve(plane.size());
        for (const QPointF &p : plane)
            pixels.append(toPixel(p, size));
        return pixels;
    };

    // The rest of the line under the walked part, so that the place joins them.
    painter.setPen(QPen(RemainingColour, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line(m_remaining));
    painter.setPen(QPen(RouteColour, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line(m_walked));

    // The points: passed filled in the route's colour, the next in orange,
    // those ahead hollow; the ends larger.
    const int count = int(m_route.points.size());
    const int next = nextPoint() < 0 ? count : nextPoint();
    const int last = count - 1;
    for (int i = 0; i < count; ++i) {
        const QPointF at = toPixel(m_points[i], size);
        if (!frame.adjusted(-10, -10, 10, 10).contains(at))
            continue;
        const bool end = i == 0 || i == last;
        const double radius = end ? 6 : 3.5;
        const QColor fill = i < next ? RouteColour : (i == next ? NextColour : Qt::white);
        painter.setPen(QPen(i < next ? RouteColour : (i == next ? NextColour : RemainingColour), 1.5));
        painter.setBrush(fill);
        if (end)
            painter.drawRect(QRectF(at - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)));
        else
            painter.drawEllipse(at, radius, radius);
    }

    // The walkers beside the user, under the user's own mark.
    for (int i = 0; i < m_pacerPlaces.size(); ++i) {
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(RouteStrip::colour(m_pacers.at(i).kind)); // as on the strip
        painter.drawEllipse(toPixel(m_pacerPlaces.at(i), size), 5.5, 5.5);
    }

    // The walker.
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(WalkerColour);
    painter.drawEllipse(toPixel(m_walker, size), 7, 7);

    // The names over the marks, each on a halo of the map's base.
    painter.setBrush(Qt::NoBrush);
    for (const Label &label : labels(size, painter.font())) {
        painter.fillRect(label.box, colours.halo);
        painter.setPen(label.point == nextPoint()
                ? NextColour.darker(colours.text.lightness() < 128 ? 130 : 70)
                : colours.text);
        painter.drawText(label.box, Qt::AlignCenter, label.text);
    }

    // The scale bar, bottom left, and north at the top right.
    const QFontMetricsF metrics(painter.font());
    const double km = RouteMap::scaleBarKm(m_metresPerPixel, ScaleBarPixels);
    painter.setPen(QPen(colours.text, 2));
    if (km > 0) {
        const double pixels = km * 1000 / m_metresPerPixel;
        const QPointF start(12, size.height() - 14);
        painter.drawLine(start, start + QPointF(pixels, 0));
        painter.drawLine(start, start - QPointF(0, 6));
        painter.drawLine(start + QPointF(pixels, 0), start + QPointF(pixels, -6));
        const QString text
            = (km < 1 ? QString::number(km, 'g', 3) : QString::number(qint64(km))) + QStringLiteral(" km");
        painter.drawText(start + QPointF(pixels + 6, metrics.ascent() / 2 - 2), text);
    }
    const QPointF north(size.width() - 20, 14);
    painter.drawLine(north + QPointF(0, 22), north);
    painter.drawLine(north, north + QPointF(-5, 7));
    painter.drawLine(north, north + QPointF(5, 7));
    painter.drawText(QRectF(north.x() - 20, north.y() + 22, 40, metrics.height()), Qt::AlignCenter, tr("北"));
    painter.restore();
}

bool MapView::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // The walker nearest the pointer, named with its lead.
    const auto *help = static_cast<QHelpEvent *>(event);
    QStringList texts;
    for (int i = 0; i < m_pacerPlaces.size(); ++i) {
        const QPointF offset = pacerPixel(i) - QPointF(help->pos());
        if (std::hypot(offset.x(), offset.y()) <= HitPixels)
            texts.append(Pacers::leadText(m_pacers.at(i)));
    }
    if (texts.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), texts.join(u'\n'), this);
    }
    return true;
}

void MapView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    draw(painter, size());
    if (hasFocus()) {
        // Where Enter goes: the next point, ringed; and the view's own frame.
        const int next = nextPoint();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        if (next >= 0) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
            painter.drawEllipse(toPixel(m_points[next], size()), 11, 11);
        }
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void MapView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_fitted)
        fit();
    else
        followView();
}

void MapView::wheelEvent(QWheelEvent *event)
{
    zoomAbout(event->position(), std::pow(ZoomPerNotch, event->angleDelta().y() / 120.0));
    event->accept();
}

void MapView::keyPressEvent(QKeyEvent *event)
{
    const QPointF middle(width() / 2.0, height() / 2.0);
    const double across = width() * PanShare;
    const double down = height() * PanShare;
    if (event->matches(QKeySequence::ZoomIn) || event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal)
        zoomAbout(middle, ZoomPerNotch);
    else if (event->matches(QKeySequence::ZoomOut) || event->key() == Qt::Key_Minus)
        zoomAbout(middle, 1 / ZoomPerNotch);
    // An arrow shows more of the map on its side.
    else if (event->key() == Qt::Key_Left)
        panBy(QPointF(across, 0));
    else if (event->key() == Qt::Key_Right)
        panBy(QPointF(-across, 0));
    else if (event->key() == Qt::Key_Up)
        panBy(QPointF(0, down));
    else if (event->key() == Qt::Key_Down)
        panBy(QPointF(0, -down));
    else if (event->key() == Qt::Key_Home)
        fit();
    else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && nextPoint() >= 0)
        Q_EMIT pointActivated(nextPoint());
    else {
        QWidget::keyPressEvent(event);
        return;
    }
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

void MapView::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_dragFrom.reset();
    int nearest = -1;
    double distance = HitPixels;
    for (int i = 0; i < m_points.size(); ++i) {
        const QPointF offset = toPixel(m_points[i], size()) - event->position();
        const double d = std::hypot(offset.x(), offset.y());
        if (d <= distance) {
            distance = d;
            nearest = i;
        }
    }
    if (nearest >= 0)
        Q_EMIT pointActivated(nearest);
    else
        fit();
}

void MapView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void MapView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}
