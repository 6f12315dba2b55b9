// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QCategoryAxis;
class QChart;

// Labels the rows 0, 1, 2, ... of a category axis with their texts, leaving
// out as many as needed so that no two overlap. Only the rows in the shown
// range get a label, so a history of thousands of days costs a few dozen
// texts however far it is magnified or scrolled.
class CategoryLabels : public QObject
{
    Q_OBJECT

public:
    // The labels run along the axis as tall as one line of the label font:
    // turned upright on a horizontal axis, as they are on a vertical one.
    CategoryLabels(QChart *chart, QCategoryAxis *axis, Qt::Orientation orientation);

    // The kept row, when shown, is labelled whatever the leaving out, and the
    // labels that would overlap it go instead; -1 keeps none.
    void setRows(int count, std::function<QString(int)> labelOf, int kept = -1);

private:
    void refresh();
    void removeAll();

    QPointer<QChart> m_chart;
    QPointer<QCategoryAxis> m_axis;
    Qt::Orientation m_orientation;
    int m_count = 0;
    std::function<QString(int)> m_labelOf;
    int m_kept = -1;
    bool m_refreshing = false; // changing the labels may lay the chart out again
    // What is labelled now, so that a relayout that changes nothing is cheap.
    struct Shown
    {
        int first = 0;
        int last = -1;
        int step = 0;
        int kept = -1;
        bool operator==(const Shown &) const = default;
    } m_shown;
};
