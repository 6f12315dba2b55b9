// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/chartparts.h"

#include "store/dataset.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegend>

namespace ChartParts {

QChart *install(QChartView *view)
{
    auto *chart = new QChart;
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->legend()->hide();
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    // The view gives up its previous chart without deleting it.
    QChart *previous = view->chart();
    view->setChart(chart);
    delete previous;
    view->setBackgroundBrush(Qt::white);
    view->setRenderHint(QPainter::Antialiasing);
    view->setRubberBand(QChartView::NoRubberBand);
    return chart;
}

QFont axisLabelFont(const QChartView *view)
{
    QFont font = view->font();
    font.setPixelSize(12);
    font.setBold(false);
    return font;
}

} // namespace ChartParts
