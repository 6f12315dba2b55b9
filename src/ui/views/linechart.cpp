#include "ui/views/linechart.h"

#include "store/dataset.h"
#include "ui/views/categorylabels.h"
#include "ui/views/chartmouse.h"
#include "ui/views/chartparts.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include <cmath>

namespace {

// The circle at every point, in pixels across.
constexpr qreal MarkerSize = 6;

// A tick distance of 1, 2 or 5 times a power of ten that gives the span
// about five steps.
qreal niceInterval(qreal span)
{
    const qreal raw = span / 5;
    const qreal magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const qreal factor : { 1.0, 2.0, 5.0 }) {
        if (factor * magnitude >= raw)
            return factor * magnitude;
    }
    return 10 * magnitude;
}

} // namespace

LineChart::LineChart(QChartView *view, Dataset &dataset, QString labelField, QString valueField,
    const QString &title, const QColor &colour)
    : QObject(view)
    , m_view(view)
    , m_dataset(&dataset)
    , m_labelField(std::move(labelField))
    , m_valueField(std::move(valueField))
    , m_colour(colour)
    , m_chart(ChartParts::install(view))
    , m_rowAxis(new QCategoryAxis)
    , m_valueAxis(new QValueAxis)
{
    QFont titleFont = view->font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    m_chart->setTitleFont(titleFont);
    m_chart->setTitleBrush(Qt::black);
    m_chart->setTitle(title);

    const QFont labelFont = ChartParts::axisLabelFont(view);
    m_rowAxis->setLabelsFont(labelFont);
    m_rowAxis->setLabelsAngle(-90); // reads upwards
    m_valueAxis->setLabelsFont(labelFont);
    m_valueAxis->setTickType(QValueAxis::TicksDynamic);
    m_valueAxis->setTickAnchor(0);
    m_chart->addAxis(m_rowAxis, Qt::AlignBottom);
    m_chart->addAxis(m_valueAxis, Qt::AlignLeft);

    m_labels = new CategoryLabels(m_chart, m_rowAxis, Qt::Horizontal);
    m_mouse = new ChartMouse(view, m_rowAxis);

    connect(&dataset, &Dataset::reset, this, &LineChart::redraw);
    redraw();
}

void LineChart::redraw()
{
    m_chart->removeAllSeries();
    m_labels->setRows(0, {});
    const bool open = m_dataset && m_dataset->isActive();
    int labelColumn = -1;
    int valueColumn = -1;
    if (open) {
        valueColumn = m_dataset->requireColumn(m_valueField);
        labelColumn = m_dataset->columnIndex(m_labelField);
    }
    const int rows = open ? m_dataset->rowCount() : 0;

    // One series for every run of rows with values: an empty value leaves
    // the line open, and a lone value is a circle without a line.
    QList<QList<QPointF>> runs;
    QList<QPointF> run;
    qreal low = qInf();
    qreal high = -qInf();
    for (int row = 0; row < rows; ++row) {
        const std::optional<Decimal> value = m_dataset->decimal(row, valueColumn);
        if (!value) {
            if (!run.isEmpty())
                runs.append(std::exchange(run, {}));
            continue;
        }
        const qreal y = value->toDouble();
        low = qMin(low, y);
        high = qMax(high, y);
        run.append(QPointF(row, y));
    }
    if (!run.isEmpty())
        runs.append(run);

    for (const QList<QPointF> &points : std::as_const(runs)) {
        auto *series = new QLineSeries;
        series->setColor(m_colour);
        series->setPen(QPen(m_colour, 2));
        series->setPointsVisible(true);
        series->setMarkerSize(MarkerSize);
        series->replace(points);
        m_chart->addSeries(series);
        series->attachAxis(m_rowAxis);
        series->attachAxis(m_valueAxis);
    }

    // A twentieth of the span above and below, so that the highest and the
    // lowest circles are drawn whole.
    if (runs.isEmpty()) {
        low = 0;
        high = 1;
    }
    qreal margin = (high - low) / 20;
    if (margin <= 0)
        margin = low == 0 ? 1 : std::abs(low) / 10;
    const qreal interval = niceInterval(high - low + 2 * margin);
    m_valueAxis->setTickInterval(interval);
    const int decimals = qMax(0, int(-std::floor(std::log10(interval))));
    m_valueAxis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
    m_valueAxis->setRange(low - margin, high + margin);

    // Room for half a circle beyond the first and the last row.
    const qreal plotWidth = m_chart->plotArea().width() > 0 ? m_chart->plotArea().width() : m_view->width();
    const qreal endRoom = qMax(0.5, (MarkerSize / 2 + 2) * qMax(rows, 1) / qMax(plotWidth, qreal(1)));
    m_mouse->setFullRange(-endRoom, qMax(rows, 1) - 1 + endRoom);
    if (labelColumn >= 0) {
        QPointer<Dataset> dataset = m_dataset;
        m_labels->setRows(rows, [dataset, labelColumn](int row) {
            return dataset && row < dataset->rowCount() ? dataset->text(row, labelColumn) : QString();
        });
    }
}
