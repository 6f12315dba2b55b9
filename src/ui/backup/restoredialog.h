// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/backup.h"

#include <QDialog>

#include <memory>

namespace Ui {
class RestoreDialog;
}

// The list of backups to restore from, newest first, with why each was made,
// what it holds and whether it verified. Only a backup that verified can be chosen; the dialog
// only shows and chooses, the window restores.
class RestoreDialog : public QDialog
{
    Q_OBJECT

public:
    struct Row
    {
        Backups::Backup backup;
        Backups::Check check;
    };

    explicit RestoreDialog(const QList<Row> &rows, QWidget *parent = nullptr);
    ~RestoreDialog() override;

    // The chosen backup's file once the dialog is accepted.
    QString chosenPath() const;

private:
    void selectionChanged();

    std::unique_ptr<Ui::RestoreDialog> ui;
    QList<Row> m_rows;
};
