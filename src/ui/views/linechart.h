// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class CategoryLabels;
class ChartMouse;
class Dataset;
class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

// A line chart of one value field over a dataset's rows: one point per row,
// equally spaced in row order and labelled with the label field's text, each
// point a filled circle; an empty value gives no point and leaves the line
// open. Redrawn whenever the dataset is opened, re-opened or closed. The
// mouse over the plot shows the nearest point's label and value in a tooltip.
class LineChart : public QObject
{
    Q_OBJECT

public:
    LineChart(QChartView *view, Dataset &dataset, QString labelField, QString valueField,
        const QString &title, const QColor &colour);

    QChart *chart() const { return m_chart; }
    QChartView *view() const { return m_view; }

    // How the tooltip writes a value: rounded to that many decimals, grouped,
    // followed by the unit ("9,730歩").
    void setValueText(int decimals, const QString &unit);
    // The seven-day moving average of the recorded days, dated by dateField,
    // as a second, thinner line in a darker shade; an empty name shows none.
    void setMovingAverage(const QString &dateField);
    // A horizontal dashed line at the value across the whole plot; none
    // without a value.
    void setTargetLine(std::optional<Decimal> value);
    // Shows the rows from the first whose label ("2009/07/26", or a month
    // "2009/07") falls on or after first; an invalid date shows every row.
    // The mouse's zoom and scroll work within them.
    void setPeriodStart(const QDate &first);
    QDate periodStart() const { return m_periodStart; }
    // The rows shown, as the period leaves them: the first and the count.
    std::pair<int, int> shownRows() const { return m_shownRows; }

    // Rows after the last row, one per label and without values, for lines
    // drawn ahead of the data; the last of them is always labelled. They
    // follow whatever period is shown, and the mouse's zoom and scroll reach
    // them. None by default.
    void setRowsAhead(const QStringList &labels);
    int rowsAhead() const { return int(m_aheadLabels.size()); }

    // The extra lines as drawn now, null when not shown.
    QLineSeries *averageLine() const;
    QLineSeries *targetLine() const;
    std::optional<Decimal> targetValue() const { return m_targetValue; }
    // What the tooltip says for the row, "2026/12/14　9,730歩".
    QString pointText(int row) const;

    // Throws AppError when the opened dataset lacks the value field.
    void redraw();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The view's accessible description: the shown rows' period, highest and
    // latest value, for a screen reader.
    void describe();
    // The extra lines and the value range, which depends on the target.
    void drawExtras();
    void fitTargetToRows();
    // The row axis's full range and its labels, over the shown rows and
    // those ahead.
    void fitRowAxis();
    // The row with a value nearest to the place on the screen; -1 outside
    // the plot or without points.
    int rowAt(const QPointF &viewportPos) const;

    QChartView *m_view;
    QPointer<Dataset> m_dataset;
    QString m_labelField;
    QString m_valueField;
    QColor m_colour;
    QChart *m_chart;
    QCategoryAxis *m_rowAxis;
    QValueAxis *m_valueAxis;
    CategoryLabels *m_labels;
    ChartMouse *m_mouse;

    int m_decimals = 0;
    QString m_unit;
    QString m_averageDateField;
    std::optional<Decimal> m_targetValue;
    QDate m_periodStart;
    QStringList m_aheadLabels;
    std::pair<int, int> m_shownRows;
    QPointer<QLineSeries> m_average;
    QPointer<QLineSeries> m_target;

    // As drawn by the last redraw.
    QList<QLineSeries *> m_runs; // one line per run of rows with values
    QList<int> m_valueRows; // the rows with a value, ascending
    qreal m_low = 0;
    qreal m_high = 1;
};
