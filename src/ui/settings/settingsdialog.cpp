// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings/settingsdialog.h"
#include "ui_settingsdialog.h"

#include "ui/widgets/tableaves.h"

SettingsDialog::SettingsDialog(const Values &values, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SettingsDialog>())
{
    ui->setupUi(this);
    letTabLeave(ui->tmeReminder);
    connect(ui->chkReminder, &QCheckBox::toggled, ui->tmeReminder, &QTimeEdit::setEnabled);
    ui->chkReminder->setChecked(values.reminder.has_value());
    ui->tmeReminder->setEnabled(values.reminder.has_value());
    if (values.reminder)
        ui->tmeReminder->setTime(*values.reminder);
    ui->chkAutostart->setChecked(values.autostart);
}

SettingsDialog::~SettingsDialog() = default;

SettingsDialog::Values SettingsDialog::values() const
{
    Values values;
    if (ui->chkReminder->isChecked())
        values.reminder = ui->tmeReminder->time();
    values.autostart = ui->chkAutostart->isChecked();
    return values;
}
