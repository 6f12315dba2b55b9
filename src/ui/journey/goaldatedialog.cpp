// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journey/goaldatedialog.h"
#include "ui_goaldatedialog.h"

GoalDateDialog::GoalDateDialog(const std::optional<QDate> &goal, const QDate &today, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::GoalDateDialog>())
{
    ui->setupUi(this);
    ui->dteGoalDate->setDate(goal.value_or(today.addMonths(3)));
    ui->chkNoGoalDate->setChecked(!goal);
}

GoalDateDialog::~GoalDateDialog() = default;

std::optional<QDate> GoalDateDialog::chosen() const
{
    if (ui->chkNoGoalDate->isChecked())
        return std::nullopt;
    return ui->dteGoalDate->date();
}
