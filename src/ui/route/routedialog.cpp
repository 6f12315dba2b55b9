// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/route/routedialog.h"
#include "ui_routedialog.h"

#include "core/values.h"

#include <QHeaderView>

namespace {

enum GridColumn { NameColumn, EndsColumn, LengthColumn, PointsColumn, SourceColumn };

QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

RouteDialog::RouteDialog(QList<RouteTables::RouteRow> routes, qint64 current, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::RouteDialog>())
    , m_routes(std::move(routes))
    , m_current(current)
{
    ui->setupUi(this);
    QTableWidget *grid = ui->tblRoutes;
    QHeaderView *header = grid->horizontalHeader();
    for (const auto &[column, width] : { std::pair { NameColumn, 180 }, std::pair { EndsColumn, 240 },
             std::pair { LengthColumn, 90 }, std::pair { PointsColumn, 60 } })
        header->resizeSection(column, width);

    grid->setRowCount(int(m_routes.size()));
    for (int row = 0; row < m_routes.size(); ++row) {
        const RouteTables::RouteRow &route = m_routes.at(row);
        auto *name = cell(route.name, Qt::AlignLeft);
        name->setToolTip(route.reading);
        grid->setItem(row, NameColumn, name);
        grid->setItem(
            row, EndsColumn, cell(QStringLiteral("%1 → %2").arg(route.start, route.goal), Qt::AlignLeft));
        grid->setItem(row, LengthColumn, cell(Values::decimalText(route.length), Qt::AlignRight));
        grid->setItem(row, PointsColumn, cell(QString::number(route.pointCount), Qt::AlignRight));
        // A delivered route names its source; the user's own came from a file.
        auto *source = cell(route.key.isEmpty() ? tr("取り込んだ経路") : route.source, Qt::AlignLeft);
        source->setToolTip(route.source);
        grid->setItem(row, SourceColumn, source);
        if (route.id == m_current)
            grid->selectRow(row);
    }
    if (grid->selectionModel()->selectedRows().isEmpty() && grid->rowCount() > 0)
        grid->selectRow(0);

    connect(ui->btnRouteChoose, &QPushButton::clicked, this, &QDialog::accept);
    connect(grid, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
}

RouteDialog::~RouteDialog() = default;

qint64 RouteDialog::chosenRoute() const
{
    const QModelIndexList rows = ui->tblRoutes->selectionModel()->selectedRows();
    if (rows.isEmpty() || rows.constFirst().row() >= m_routes.size())
        return m_current;
    return m_routes.at(rows.constFirst().row()).id;
}
