// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backup/restoredialog.h"
#include "ui_restoredialog.h"

#include <QHeaderView>

namespace {

QString sizeText(qint64 bytes)
{
    // Whole kilobytes, rounded up, so that a small file never shows 0.
    return QStringLiteral("%1 KB").arg((bytes + 1023) / 1024);
}

} // namespace

RestoreDialog::RestoreDialog(const QList<Row> &rows, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::RestoreDialog>())
    , m_rows(rows)
{
    ui->setupUi(this);
    ui->tblBackups->setRowCount(int(m_rows.size()));
    for (int row = 0; row < m_rows.size(); ++row) {
        const Row &shown = m_rows.at(row);
        const bool verified = shown.check.verified;
        const QString steps = shown.check.steps < 0 ? tr("範囲外") : QString::number(shown.check.steps);
        const QStringList texts {
            shown.backup.made.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")),
            Backups::reasonText(shown.backup.reason),
            verified ? QString::number(shown.check.days) : QString(),
            verified ? steps : QString(),
            verified ? shown.check.lastDay.toString(QStringLiteral("yyyy/MM/dd")) : QString(),
            verified ? QString::number(shown.check.challenge) : QString(),
            sizeText(shown.check.size),
            verified ? QStringLiteral("OK") : tr("検証できません (%1)").arg(shown.check.problem),
        };
        for (int column = 0; column < texts.size(); ++column) {
            auto *item = new QTableWidgetItem(texts.at(column));
            // A backup that did not verify is shown greyed and cannot be chosen.
            if (!verified)
                item->setFlags(Qt::NoItemFlags);
            if (column >= 2 && column <= 6)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ui->tblBackups->setItem(row, column, item);
        }
    }
    ui->tblBackups->resizeColumnsToContents();
    // The keys start on the newest backup that verified, with nothing chosen
    // yet: Space chooses it, the arrows move on and choose.
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).check.verified) {
            ui->tblBackups->setCurrentCell(row, 0, QItemSelectionModel::NoUpdate);
            break;
        }
    }

    connect(ui->tblBackups, &QTableWidget::itemSelectionChanged, this, &RestoreDialog::selectionChanged);
    connect(ui->tblBackups, &QTableWidget::cellDoubleClicked, this, [this] {
        if (ui->btnRestore->isEnabled())
            accept();
    });
    connect(ui->btnRestore, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

RestoreDialog::~RestoreDialog() = default;

void RestoreDialog::selectionChanged()
{
    ui->btnRestore->setEnabled(!chosenPath().isEmpty());
}

QString RestoreDialog::chosenPath() const
{
    const QList<QTableWidgetItem *> selected = ui->tblBackups->selectedItems();
    if (selected.isEmpty())
        return QString();
    const Row &row = m_rows.at(selected.first()->row());
    return row.check.verified ? row.backup.path : QString();
}
