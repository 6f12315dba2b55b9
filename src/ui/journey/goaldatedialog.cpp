// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journey/goaldatedialog.h"
#include "ui_goaldatedialog.h"

#include "ui/widgets/language.h"
#include "ui/widgets/tableaves.h"

#include <QCalendarWidget>
#include <QEvent>

GoalDateDialog::GoalDateDialog(const std::optional<QDate> &goal, const QDate &today, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::GoalDateDialog>())
{
    ui->setupUi(this);
    showInLanguage();
    ui->dteGoalDate->setDate(goal.value_or(today.addMonths(3)));
    ui->chkNoGoalDate->setChecked(!goal);
    // Tab moves on from the date instead of through its day, month and year.
    letTabLeave(ui->dteGoalDate);
}

GoalDateDialog::~GoalDateDialog() = default;

void GoalDateDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showInLanguage();
    }
}

void GoalDateDialog::showInLanguage()
{
    // The popup calendar is a window of its own, which takes the desktop's
    // locale rather than its date box's: both are given the language's.
    const QLocale locale = Language::calendarLocale();
    ui->dteGoalDate->setLocale(locale);
    ui->dteGoalDate->calendarWidget()->setLocale(locale);
}

std::optional<QDate> GoalDateDialog::chosen() const
{
    if (ui->chkNoGoalDate->isChecked())
        return std::nullopt;
    return ui->dteGoalDate->date();
}
