// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/routestrip.h"

#include "store/catalogue.h"
#include "store/dataset.h"
#include "store/schema.h"
#include "ui/views/categorylabels.h"
#include "ui/views/chartmouse.h"
#include "ui/views/chartparts.h"
#include "ui/views/chartsummary.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLineSeries>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <cmath>

namespace {

const QString &ValueField = Result::pass;

// The walkers' marks, by Pacers::Kinds: each its own colour and shape, so
// that two at one place can still be told apart.
struct PacerLook
{
    QColor colour;
    QScatterSeries::MarkerShape shape;
};
const PacerLook PacerLooks[] = {
    { QColor(230, 120, 0), QScatterSeries::MarkerShapeCircle },
    { QColor(0, 150, 60), QScatterSeries::MarkerShapeRectangle },
    { QColor(150, 0, 180), QScatterSeries::MarkerShapeTriangle },
};
constexpr double MarkerAcross = 0.5; // of the strip's width: over the band and beside it alike

// The row a km lies on: between the two points around it by their km; at
// the last point beyond it. The km are the points' own, in their order.
double rowOf(const QList<Decimal> &pointKm, Decimal km)
{
    for (qsizetype i = 0; i + 1 < pointKm.size(); ++i) {
        const Decimal from = pointKm.at(i);
        const Decimal to = pointKm.at(i + 1);
        if (km < to) {
            if (km <= from || to <= from)
                return double(i);
            return double(i) + (km - from).toDouble() / (to - from).toDouble();
        }
    }
    return double(std::max<qsizetype>(pointKm.size() - 1, 0));
}

} // namespace

RouteStrip::RouteStrip(QChartView *view, Dataset &dataset)
    : QObject(view)
    , m_view(view)
    , m_dataset(&dataset)
    , m_labelField(Column::stn_name)
    , m_kmField(Column::distance)
    , m_chart(ChartParts::install(view))
    , m_stationAxis(new QCategoryAxis)
    , m_passAxis(new QValueAxis)
    , m_edge(new QLineSeries)
    , m_base(new QLineSeries)
    , m_area(new QAreaSeries(m_edge, m_base))
{
    const QColor blue(0, 0, 255);
    m_area->setBrush(blue);
    m_area->setPen(Qt::NoPen); // an outline would draw a line down the empty rest of the strip
    m_area->setPointsVisible(false);

    m_stationAxis->setLabelsFont(ChartParts::axisLabelFont(view));
    m_stationAxis->setReverse(true); // the start station on top
    m_passAxis->setRange(0, 1); // pass 1 is the full width, also when every station is passed
    m_passAxis->setLabelsVisible(false);
    m_passAxis->setGridLineVisible(false);
    m_chart->addAxis(m_passAxis, Qt::AlignBottom);
    m_chart->addAxis(m_stationAxis, Qt::AlignLeft);
    m_chart->addSeries(m_area);
    m_area->attachAxis(m_passAxis);
    m_area->attachAxis(m_stationAxis);

    for (const PacerLook &look : PacerLooks) {
        auto *series = new QScatterSeries;
        series->setColor(look.colour);
        series->setBorderColor(Qt::white);
        series->setMarkerShape(look.shape);
        series->setMarkerSize(12);
        m_chart->addSeries(series);
        series->attachAxis(m_passAxis);
        series->attachAxis(m_stationAxis);
        // The mark's name and lead while the mouse rests on it.
        const int kind = int(m_pacerSeries.size());
        connect(series, &QScatterSeries::hovered, this, [this, kind](const QPointF &, bool state) {
            for (const Marker &marker : std::as_const(m_markers)) {
                if (int(marker.pacer.kind) == kind && state)
                    QToolTip::showText(QCursor::pos(), Pacers::leadText(marker.pacer), m_view);
            }
            if (!state)
                QToolTip::hideText();
        });
        m_pacerSeries.append(series);
    }

    m_labels = new CategoryLabels(m_chart, m_stationAxis, Qt::Vertical);
    m_mouse = new ChartMouse(view, m_stationAxis);

    connect(m_chart, &QChart::geometryChanged, this, &RouteStrip::fitMargins);
    fitMargins();
    m_resetConnection = connect(&dataset, &Dataset::reset, this, &RouteStrip::redraw);
    redraw();
}

void RouteStrip::setDataset(Dataset &dataset, const QString &labelField, const QString &kmField)
{
    if (m_dataset == &dataset && m_labelField == labelField && m_kmField == kmField)
        return;
    disconnect(m_resetConnection);
    m_dataset = &dataset;
    m_labelField = labelField;
    m_kmField = kmField;
    m_resetConnection = connect(&dataset, &Dataset::reset, this, &RouteStrip::redraw);
    redraw();
}

void RouteStrip::fitMargins()
{
    const QSizeF size = m_chart->size();
    const int side = int(std::lround(size.width() * 0.2));
    m_chart->setMargins(QMargins(side, int(std::lround(size.height() * 0.01)), side, 0));
}

void RouteStrip::redraw()
{
    m_labels->setRows(0, {});
    const bool open = m_dataset && m_dataset->isActive();
    int valueColumn = -1;
    if (open) {
        valueColumn = m_dataset->requireColumn(ValueField);
    }
    const int rows = open ? m_dataset->rowCount() : 0;

    QList<QPointF> edge;
    QList<QPointF> base;
    edge.reserve(rows);
    base.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        const std::optional<Decimal> pass = m_dataset->decimal(row, valueColumn);
        edge.append(QPointF(pass ? pass->toDouble() : 0.0, row));
        base.append(QPointF(0, row));
    }
    m_edge->replace(edge);
    m_base->replace(base);

    m_mouse->setFullRange(0, qMax(rows - 1, 1));
    const int labelColumn = open ? m_dataset->columnIndex(m_labelField) : -1;
    if (labelColumn >= 0) {
        QPointer<Dataset> dataset = m_dataset;
        m_labels->setRows(rows, [dataset, labelColumn](int row) {
            return dataset && row < dataset->rowCount() ? dataset->text(row, labelColumn) : QString();
        });
    }

    // For a screen reader: the points and how far the band reaches, kept so
    // that a change of language says them again.
    m_names.clear();
    m_passed = 0;
    for (int row = 0; row < rows; ++row) {
        m_names.append(labelColumn >= 0 ? m_dataset->text(row, labelColumn) : QString());
        if (edge.at(row).x() > 0)
            m_passed = row + 1;
    }
    placeMarkers();
}

QColor RouteStrip::colour(Pacers::Kind kind)
{
    return PacerLooks[int(kind)].colour;
}

void RouteStrip::setPacers(const QList<Pacers::Pacer> &pacers)
{
    m_pacers = pacers;
    placeMarkers();
}

void RouteStrip::placeMarkers()
{
    const bool open = m_dataset && m_dataset->isActive();
    const int kmColumn = open ? m_dataset->columnIndex(m_kmField) : -1;
    QList<Decimal> pointKm;
    if (kmColumn >= 0) {
        pointKm.reserve(m_dataset->rowCount());
        for (int row = 0; row < m_dataset->rowCount(); ++row)
            pointKm.append(m_dataset->decimal(row, kmColumn).value_or(Decimal()));
    }
    m_markers.clear();
    for (QScatterSeries *series : std::as_const(m_pacerSeries))
        series->clear();
    // Without points there is no row to stand on.
    if (!pointKm.isEmpty()) {
        for (const Pacers::Pacer &pacer : std::as_const(m_pacers)) {
            const Marker marker { pacer, rowOf(pointKm, pacer.km) };
            m_markers.append(marker);
            m_pacerSeries.at(int(pacer.kind))->append(MarkerAcross, marker.row);
        }
    }
    describe();
}

void RouteStrip::describe()
{
    // The walkers' leads after the points, for a screen reader.
    QStringList parts { ChartSummary::routeText(m_names, m_passed) };
    for (const Marker &marker : std::as_const(m_markers))
        parts.append(Pacers::leadText(marker.pacer));
    m_view->setAccessibleDescription(parts.join(tr("、", "between the route and each walker's lead")));
}
