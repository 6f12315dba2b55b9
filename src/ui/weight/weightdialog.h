// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class Clock;
class CurrentWalk;
class LineChart;
class QLineSeries;
class QSettings;
class Query;
class Store;

namespace Ui {
class WeightDialog;
}

// The recorded weights day by day in kilograms, with their seven-day moving
// average and the goal weight as a line, over the period chosen. The goal
// weight is kept in the database. It reads the store again whenever the
// window says the days have changed.
class WeightDialog : public QDialog
{
    Q_OBJECT

public:
    WeightDialog(Store &store, const Clock &clock, QWidget *parent = nullptr);
    ~WeightDialog() override;

    // Reads the weights and the goal weight again from the store, whatever
    // changed in the walk. Engine failures are thrown as AppError.
    void follow(const CurrentWalk &walk);

    // Runs before the goal weight changes and may stop it with an AppError:
    // the window's backup, so that a restore never drops a goal silently.
    void setBeforeGoalChange(std::function<void()> backup) { m_beforeGoalChange = std::move(backup); }

    LineChart *chart() const { return m_chart; }

    // Where the band around the goal weight is kept between runs; without
    // settings it starts at 0.5 kg each time.
    void keepSettingsIn(QSettings *settings);

protected:
    // The form's texts and the chart's title follow the language.
    void changeEvent(QEvent *event) override;

private:
    static QString chartTitle();
    void applyPeriod();
    void saveGoalWeight();
    void showGoal();
    // The last weeks' trend towards the goal weight, carried on to the day it
    // meets the goal, and, once the goal is reached, the band kept around it.
    void showTrend();
    void clearTrend();

    std::unique_ptr<Ui::WeightDialog> ui;
    Store &m_store;
    const Clock &m_clock;
    std::function<void()> m_beforeGoalChange;
    std::unique_ptr<Query> m_days;
    LineChart *m_chart = nullptr;
    QSettings *m_settings = nullptr;
    QList<QLineSeries *> m_trendLines; // the trend and the band's two edges
};
