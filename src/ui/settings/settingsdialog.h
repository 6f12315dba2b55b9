// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QTime>

#include <memory>
#include <optional>

namespace Ui {
class SettingsDialog;
}

// ファイル → 設定: the reminder's hour and starting at login. It shows and
// returns values; the window keeps them.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    struct Values
    {
        std::optional<QTime> reminder; // nullopt: off
        bool autostart = false;
    };

    explicit SettingsDialog(const Values &values, QWidget *parent = nullptr);
    ~SettingsDialog() override;

    Values values() const;

private:
    std::unique_ptr<Ui::SettingsDialog> ui;
};
