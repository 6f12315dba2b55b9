// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "walklog/pacers.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class CategoryLabels;
class ChartMouse;
class Dataset;
class QAreaSeries;
class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

// The route strip: the stations one below the other, the start at the top,
// and a blue band whose width is each station's `pass` (1 passed, 0 not
// yet). So the band runs full width down to the last passed station and
// then narrows to nothing at the first station not yet passed.
class RouteStrip : public QObject
{
    Q_OBJECT

public:
    RouteStrip(QChartView *view, Dataset &dataset);

    // Draws another dataset's points from now on, each named by labelField
    // and at the km of kmField (the station table's stn_name and distance, a
    // route point's pt_name and pt_km).
    void setDataset(Dataset &dataset, const QString &labelField, const QString &kmField);

    // The walkers beside the user, each a mark at its km between the points
    // it lies between, named with its lead when the mouse rests on it.
    void setPacers(const QList<Pacers::Pacer> &pacers);
    struct Marker
    {
        Pacers::Pacer pacer;
        double row = 0; // the points' rows from 0, a fraction between two
    };
    QList<Marker> markers() const { return m_markers; }
    // Each walker's colour, on the strip and the map alike.
    static QColor colour(Pacers::Kind kind);

    QChart *chart() const { return m_chart; }
    QAreaSeries *area() const { return m_area; }

    // Throws AppError when the opened dataset lacks `pass`.
    void redraw();
    // The summary a screen reader says for the strip, as last drawn, in the
    // language of the moment (the form's retranslateUi puts back its own).
    void describe();

private:
    void fitMargins();
    // The walkers' marks on the rows as last drawn.
    void placeMarkers();

    QChartView *m_view;
    QPointer<Dataset> m_dataset;
    QString m_labelField;
    QString m_kmField;
    QMetaObject::Connection m_resetConnection;
    QChart *m_chart;
    QCategoryAxis *m_stationAxis;
    QValueAxis *m_passAxis;
    QLineSeries *m_edge;
    QLineSeries *m_base;
    QAreaSeries *m_area;
    CategoryLabels *m_labels;
    ChartMouse *m_mouse;
    QList<QScatterSeries *> m_pacerSeries; // one for each of Pacers::Kinds
    QList<Pacers::Pacer> m_pacers;
    QList<Marker> m_markers;
    // The points' names and how many are passed, as last drawn.
    QStringList m_names;
    int m_passed = 0;
};
