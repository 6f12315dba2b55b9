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
#include <QLineSeries>
#include <QValueAxis>

#include <cmath>

namespace {

const QString &ValueField = Result::pass;

} // namespace

RouteStrip::RouteStrip(QChartView *view, Dataset &dataset)
    : QObject(view)
    , m_view(view)
    , m_dataset(&dataset)
    , m_labelField(Column::stn_name)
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

    m_labels = new CategoryLabels(m_chart, m_stationAxis, Qt::Vertical);
    m_mouse = new ChartMouse(view, m_stationAxis);

    connect(m_chart, &QChart::geometryChanged, this, &RouteStrip::fitMargins);
    fitMargins();
    m_resetConnection = connect(&dataset, &Dataset::reset, this, &RouteStrip::redraw);
    redraw();
}

void RouteStrip::setDataset(Dataset &dataset, const QString &labelField)
{
    if (m_dataset == &dataset && m_labelField == labelField)
        return;
    disconnect(m_resetConnection);
    m_dataset = &dataset;
    m_labelField = labelField;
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
    describe();
}

void RouteStrip::describe()
{
    m_view->setAccessibleDescription(ChartSummary::routeText(m_names, m_passed));
}
