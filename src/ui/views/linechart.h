#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

class CategoryLabels;
class ChartMouse;
class Dataset;
class QCategoryAxis;
class QChart;
class QChartView;
class QValueAxis;

// A line chart of one value field over a dataset's rows: one point per row,
// equally spaced in row order and labelled with the label field's text, each
// point a filled circle; an empty value gives no point and leaves the line
// open. Redrawn whenever the dataset is opened, re-opened or closed.
class LineChart : public QObject
{
    Q_OBJECT

public:
    LineChart(QChartView *view, Dataset &dataset, QString labelField, QString valueField,
        const QString &title, const QColor &colour);

    QChart *chart() const { return m_chart; }

    // Throws AppError when the opened dataset lacks the value field.
    void redraw();

private:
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
};
