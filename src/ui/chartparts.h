#pragma once

#include <QFont>

class Dataset;
class QChart;
class QChartView;

// What every chart of the program shares: white, flat, no legend, no shadow,
// and fields read by name.
namespace ChartParts {

// Puts a new chart of that look into the view, which owns it from then on.
QChart *install(QChartView *view);
// Axis labels: the window's font family, smaller than the window's text.
QFont axisLabelFont(const QChartView *view);
// The column of a field the chart cannot do without; a field the dataset
// lacks is the dataset's own AppError.
int requiredColumn(const Dataset &dataset, const QString &field);

} // namespace ChartParts
