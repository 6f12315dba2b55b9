// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "walklog/compare.h"

#include <QDialog>

#include <memory>

class Clock;
class Store;

namespace Ui {
class CompareDialog;
}

// This period against the last: the week, the month, the year or a range of
// the user's beside the one before it, and the bars of the last year's weekly
// or monthly averages with the daily target as a line. It reads the days from
// the store whenever the window says they have changed.
class CompareDialog : public QDialog
{
    Q_OBJECT

public:
    CompareDialog(Store &store, const Clock &clock, QWidget *parent = nullptr);
    ~CompareDialog() override;

    // Reads the days again; dailyTarget is the profile's, drawn over the bars.
    // Engine failures are thrown as AppError.
    void follow(qint64 dailyTarget);

protected:
    void changeEvent(QEvent *event) override;

private:
    void chooseSpan();
    void showFigures();
    void showBars();

    std::unique_ptr<Ui::CompareDialog> ui;
    Store &m_store;
    const Clock &m_clock;
    QList<Compare::Day> m_days;
    qint64 m_dailyTarget = 0;
};
