// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class Dataset;
class QChart;
class QChartView;

// What every chart of the program shares: white, flat, no legend, no shadow,
// and one font for the axis labels.
namespace ChartParts {

// Puts a new chart of that look into the view, which owns it from then on.
QChart *install(QChartView *view);
// Axis labels: the window's font family, smaller than the window's text.
QFont axisLabelFont(const QChartView *view);

} // namespace ChartParts
