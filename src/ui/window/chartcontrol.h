// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/views/chartpicture.h"
#include "walklog/period.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>

class LineChart;
class QAction;
class QChartView;
class QPicture;
class QSettings;
class QSizeF;
class QTabWidget;
class QWidget;
class Clock;
class Query;
class Table;

// The window's line charts by the names of their views, the extra lines
// switched in the view menu and kept in the window's settings, the charts
// drawn afresh for the report, the period they show, and a picture (the page
// in front, or another window's) saved to a file. The window owns
// it and keeps the datasets it draws.
class ChartControl : public QObject
{
    Q_OBJECT

public:
    // What the charts take from the window that owns them.
    struct Window
    {
        QWidget *widget; // the parent of every dialog and message, and the charts' font
        const Clock &clock;
        QSettings &settings; // the window's own, beside the database
        QAction *movingAverage;
        QAction *targetLine;
        // The datasets made at the window's start: the current challenge's
        // days, the months, and the profile row with the daily target.
        const std::unique_ptr<Query> &nowChallenge;
        const std::unique_ptr<Query> &months;
        const std::unique_ptr<Table> &profile;
    };

    // Reads the switches kept in the settings.
    explicit ChartControl(Window window);

    // Each chart view drawn on its rows, once the datasets are made.
    void bind(const QList<QChartView *> &views);
    const QHash<QString, LineChart *> &charts() const { return m_charts; }
    // The moving average and the target lines as the switches and the
    // profile's target say.
    void applyLines();
    // The switches of the view menu: the lines follow and the choice is kept.
    void showMovingAverage();
    void showTargetLine();
    // Keeps a switch of the view menu in the settings; a file that cannot be
    // written is said once a run.
    void saveSwitch(const QString &key, bool on);
    // The period every chart shows, counted back from today.
    void showPeriod(Period::Span span);
    // The page shows charts, which savePageImage saves as one picture.
    static bool hasCharts(const QWidget &page);
    void savePageImage(const QTabWidget &pages);
    // Every chart's title and the unit under the mouse in the window's language.
    void retitle() const;
    // A chart for the report: drawn afresh at the box's size, lines as shown.
    QPicture reportChart(const QString &name, const QSizeF &millimetres);
    // Asks for a PNG or SVG file named after title and the day, and writes
    // the picture image makes in the format chosen.
    void savePicture(const QString &title, const std::function<QByteArray(ChartPicture::Format)> &image);

private:
    // The window's chart of that name drawn into a new view; an unknown name
    // is an AppError.
    LineChart *makeChart(const QString &name, QChartView *view);
    void retitleChart(const QString &name, LineChart *chart) const;

    Window m_window;
    QHash<QString, LineChart *> m_charts;
    bool m_settingsRefusalShown = false;
};
