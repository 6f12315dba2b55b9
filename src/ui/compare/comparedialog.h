// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "walklog/compare.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class Clock;
class CurrentWalk;
class QBarSet;
class QLineSeries;
class QValueAxis;

namespace Ui {
class CompareDialog;
}

// This period against the last: the week, the month, the year or a range of
// the user's beside the one before it, and the bars of the last year's weekly
// or monthly averages with the daily target as a line. It reads the days from
// the walk's daily table, already read, whenever the window says the walk has
// changed: reading them from the store again would cost a long history's
// entry more than its whole refresh.
class CompareDialog : public QDialog
{
    Q_OBJECT

public:
    CompareDialog(const Clock &clock, QWidget *parent = nullptr);
    ~CompareDialog() override;

    // Reads every day again from the walk's daily table, and the stored
    // daily target, drawn over the bars.
    void follow(const CurrentWalk &walk);

protected:
    void changeEvent(QEvent *event) override;

private:
    void chooseSpan();
    void showFigures();
    void showBars();
    // A new chart of as many bars as labels, of no height yet.
    void makeBars(const QString &title, const QStringList &labels);

    std::unique_ptr<Ui::CompareDialog> ui;
    const Clock &m_clock;
    QList<Compare::Day> m_days;
    qint64 m_dailyTarget = 0;
    // The chart shown and what it was made for; the chart view owns it.
    struct Bars
    {
        QString title;
        QStringList labels;
        QBarSet *set = nullptr;
        QValueAxis *values = nullptr;
        QLineSeries *target = nullptr; // null without a daily target
    } m_bars;
};
