// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class GoalDateDialog;
}

// Asks for the date by which to reach the route's goal, or for none.
class GoalDateDialog : public QDialog
{
    Q_OBJECT

public:
    // Shows the goal set, or a date from today when there is none.
    GoalDateDialog(const std::optional<QDate> &goal, const QDate &today, QWidget *parent = nullptr);
    ~GoalDateDialog() override;

    std::optional<QDate> chosen() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    // The date and its popup calendar in the window's language, not the
    // desktop's.
    void showInLanguage();

    std::unique_ptr<Ui::GoalDateDialog> ui;
};
