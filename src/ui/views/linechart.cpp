// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/linechart.h"

#include "core/values.h"
#include "store/dataset.h"
#include "ui/views/categorylabels.h"
#include "ui/views/chartmouse.h"
#include "ui/views/chartparts.h"
#include "ui/views/chartsummary.h"
#include "walklog/movingaverage.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMouseEvent>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// The circle at every point, in pixels across.
constexpr qreal MarkerSize = 6;
constexpr qreal LineWidth = 2;
constexpr qreal AverageWidth = 1;
const QColor TargetColour(220, 0, 0);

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
    // Installed after the mouse's filter, so it sees the moves first.
    view->viewport()->installEventFilter(this);
    connect(m_rowAxis, &QValueAxis::rangeChanged, this, &LineChart::fitTargetToRows);

    connect(&dataset, &Dataset::reset, this, &LineChart::redraw);
    redraw();
}

void LineChart::setValueText(int decimals, const QString &unit)
{
    m_decimals = decimals;
    m_unit = unit;
    describe();
}

void LineChart::setMovingAverage(const QString &dateField)
{
    m_averageDateField = dateField;
    drawExtras();
}

void LineChart::setTargetLine(std::optional<Decimal> value)
{
    m_targetValue = value;
    drawExtras();
}

void LineChart::setPeriodStart(const QDate &first)
{
    m_periodStart = first;
    redraw();
}

QLineSeries *LineChart::averageLine() const
{
    return m_average;
}

QLineSeries *LineChart::targetLine() const
{
    return m_target;
}

void LineChart::redraw()
{
    m_labels->setRows(0, {});
    m_valueRows.clear();
    const bool open = m_dataset && m_dataset->isActive();
    int labelColumn = -1;
    int valueColumn = -1;
    if (open) {
        valueColumn = m_dataset->requireColumn(m_valueField);
        labelColumn = m_dataset->columnIndex(m_labelField);
    }
    const int rows = open ? m_dataset->rowCount() : 0;
    // The rows before the period stay drawn but out of sight, so that a
    // period is only a range and the moving average keeps its first days.
    int firstShown = 0;
    if (m_periodStart.isValid() && labelColumn >= 0) {
        while (firstShown < rows) {
            const QString label = m_dataset->text(firstShown, labelColumn);
            QDate date = QDate::fromString(label, QStringLiteral("yyyy/MM/dd"));
            if (!date.isValid())
                date = QDate::fromString(label + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
            // A month that ends within the period is shown.
            if (date.isValid() && (label.size() > 7 ? date : date.addMonths(1).addDays(-1)) >= m_periodStart)
                break;
            ++firstShown;
        }
    }
    m_shownRows = { firstShown, rows - firstShown };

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
        if (row >= firstShown) {
            low = qMin(low, y);
            high = qMax(high, y);
        }
        run.append(QPointF(row, y));
        m_valueRows.append(row);
    }
    if (!run.isEmpty())
        runs.append(run);

    // After a day's entry the runs mostly keep their lengths and only a few
    // points change: then each line keeps its series and only a changed one
    // gets its new points. Hundreds of runs made anew cost far more, in time
    // and in the chart's own items for every series.
    const bool sameRuns = runs.size() == m_runs.size()
        && std::equal(runs.cbegin(), runs.cend(), m_runs.cbegin(),
            [](const QList<QPointF> &points, const QLineSeries *series) {
                return points.size() == series->count();
            });
    if (sameRuns) {
        for (qsizetype i = 0; i < runs.size(); ++i) {
            if (m_runs.at(i)->points() != runs.at(i))
                m_runs.at(i)->replace(runs.at(i));
        }
    } else {
        for (QLineSeries *series : std::as_const(m_runs)) {
            m_chart->removeSeries(series);
            delete series;
        }
        m_runs.clear();
        for (const QList<QPointF> &points : std::as_const(runs)) {
            auto *series = new QLineSeries;
            series->setColor(m_colour);
            series->setPen(QPen(m_colour, LineWidth));
            series->setPointsVisible(true);
            series->setMarkerSize(MarkerSize);
            series->replace(points);
            m_chart->addSeries(series);
            series->attachAxis(m_rowAxis);
            series->attachAxis(m_valueAxis);
            m_runs.append(series);
        }
    }
    m_low = low;
    m_high = high;

    fitRowAxis();
    describe();
    drawExtras();
}

void LineChart::setRowsAhead(const QStringList &labels)
{
    // Unchanged rows keep the mouse's zoom and scroll as they are.
    if (labels == m_aheadLabels)
        return;
    m_aheadLabels = labels;
    fitRowAxis();
}

void LineChart::fitRowAxis()
{
    const bool open = m_dataset && m_dataset->isActive();
    const int rows = open ? m_dataset->rowCount() : 0;
    const int labelColumn = open ? m_dataset->columnIndex(m_labelField) : -1;
    const int ahead = rowsAhead();
    const auto [firstShown, shownCount] = m_shownRows;
    // Room for half a circle beyond the first and the last row.
    const qreal plotWidth = m_chart->plotArea().width() > 0 ? m_chart->plotArea().width() : m_view->width();
    const int shown = qMax(shownCount + ahead, 1);
    const qreal endRoom = qMax(0.5, (MarkerSize / 2 + 2) * shown / qMax(plotWidth, qreal(1)));
    m_mouse->setFullRange(firstShown - endRoom, firstShown + shown - 1 + endRoom);
    if (labelColumn < 0 && ahead == 0) {
        m_labels->setRows(0, {});
        return;
    }
    QPointer<Dataset> dataset = m_dataset;
    m_labels->setRows(
        rows + ahead,
        [dataset, labelColumn, rows, ahead = m_aheadLabels](int row) {
            if (row >= rows)
                return ahead.value(row - rows);
            return dataset && labelColumn >= 0 && row < dataset->rowCount() ? dataset->text(row, labelColumn)
                                                                            : QString();
        },
        ahead > 0 ? rows + ahead - 1 : -1);
}

void LineChart::describe()
{
    QList<ChartSummary::Point> points;
    if (m_dataset && m_dataset->isActive()) {
        const int valueColumn = m_dataset->requireColumn(m_valueField);
        const int labelColumn = m_dataset->columnIndex(m_labelField);
        const auto [first, count] = m_shownRows;
        points.reserve(count);
        for (int row = first; row < first + count; ++row)
            points.append({ labelColumn >= 0 ? m_dataset->text(row, labelColumn) : QString(),
                m_dataset->decimal(row, valueColumn) });
    }
    m_view->setAccessibleDescription(ChartSummary::text(points, m_decimals, m_unit));
}

void LineChart::drawExtras()
{
    for (QLineSeries *extra : { m_average.data(), m_target.data() }) {
        if (extra) {
            m_chart->removeSeries(extra);
            delete extra;
        }
    }

    const bool open = m_dataset && m_dataset->isActive();
    if (open && !m_averageDateField.isEmpty() && !m_valueRows.isEmpty()) {
        const int dateColumn = m_dataset->requireColumn(m_averageDateField);
        const int valueColumn = m_dataset->requireColumn(m_valueField);
        QList<MovingAverage::Day> days;
        days.reserve(m_dataset->rowCount());
        for (int row = 0; row < m_dataset->rowCount(); ++row)
            days.append({ m_dataset->value(row, dateColumn).toDate(), m_dataset->decimal(row, valueColumn) });
        const QList<std::optional<Decimal>> means = MovingAverage::sevenDays(days);
        QList<QPointF> points;
        for (int row = 0; row < means.size(); ++row) {
            if (means.at(row))
                points.append(QPointF(row, means.at(row)->toDouble()));
        }
        m_average = new QLineSeries;
        m_average->setObjectName(QStringLiteral("movingAverage"));
        const QColor shade = m_colour.darker(170);
        m_average->setColor(shade);
        m_average->setPen(QPen(shade, AverageWidth));
        m_average->replace(points);
        m_chart->addSeries(m_average);
        m_average->attachAxis(m_rowAxis);
        m_average->attachAxis(m_valueAxis);
    }

    qreal low = m_low;
    qreal high = m_high;
    if (m_targetValue) {
        m_target = new QLineSeries;
        m_target->setObjectName(QStringLiteral("targetLine"));
        QPen dashed(TargetColour, 1.5, Qt::DashLine);
        m_target->setColor(TargetColour);
        m_target->setPen(dashed);
        m_chart->addSeries(m_target);
        m_target->attachAxis(m_rowAxis);
        m_target->attachAxis(m_valueAxis);
        fitTargetToRows();
        low = qMin(low, m_targetValue->toDouble());
        high = qMax(high, m_targetValue->toDouble());
    }

    // A twentieth of the span above and below, so that the highest and the
    // lowest circles are drawn whole.
    if (low > high) {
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
}

void LineChart::fitTargetToRows()
{
    // The line spans what is shown, however far it is magnified or scrolled.
    if (m_target && m_targetValue) {
        const qreal y = m_targetValue->toDouble();
        m_target->replace({ QPointF(m_rowAxis->min(), y), QPointF(m_rowAxis->max(), y) });
    }
}

QString LineChart::pointText(int row) const
{
    if (!m_dataset || !m_dataset->isActive() || row < 0 || row >= m_dataset->rowCount())
        return QString();
    const std::optional<Decimal> value = m_dataset->decimal(row, m_dataset->requireColumn(m_valueField));
    if (!value)
        return QString();
    const int labelColumn = m_dataset->columnIndex(m_labelField);
    const QString label = labelColumn >= 0 ? m_dataset->text(row, labelColumn) : QString();
    return ChartSummary::pointText(
        label, ChartSummary::withUnit(Values::groupedText(*value, m_decimals), m_unit));
}

int LineChart::rowAt(const QPointF &viewportPos) const
{
    const QRectF plot = m_chart->plotArea();
    const QPointF inChart = m_chart->mapFromScene(m_view->mapToScene(viewportPos.toPoint()));
    if (m_valueRows.isEmpty() || plot.width() <= 0 || !plot.contains(inChart))
        return -1;
    const qreal x = m_rowAxis->min()
        + (inChart.x() - plot.left()) / plot.width() * (m_rowAxis->max() - m_rowAxis->min());
    // The nearest of the rows with a value on either side of x.
    const auto after = std::lower_bound(m_valueRows.cbegin(), m_valueRows.cend(), x);
    if (after == m_valueRows.cbegin())
        return *after;
    if (after == m_valueRows.cend())
        return m_valueRows.constLast();
    const int before = *(after - 1);
    return (x - before <= *after - x) ? before : *after;
}

bool LineChart::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const int row = mouse->buttons() == Qt::NoButton ? rowAt(mouse->position()) : -1;
        const QString text = pointText(row);
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(
                m_view->viewport()->mapToGlobal(mouse->position().toPoint()), text, m_view->viewport());
    } else if (event->type() == QEvent::Leave) {
        QToolTip::hideText();
    }
    return QObject::eventFilter(watched, event);
}
