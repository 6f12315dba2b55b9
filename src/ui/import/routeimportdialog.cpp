// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/import/routeimportdialog.h"
#include "ui_routeimportdialog.h"

#include "core/values.h"

#include <QPushButton>

namespace {

QString degreesText(double degrees)
{
    return QString::number(degrees, 'f', 6);
}

} // namespace

RouteImportDialog::RouteImportDialog(Routes::Route route, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::RouteImportDialog>())
    , m_route(std::move(route))
{
    ui->setupUi(this);
    ui->edtRouteName->setText(m_route.name);
    ui->lblRouteEnds->setText(QStringLiteral("%1 → %2").arg(m_route.start(), m_route.goal()));
    ui->lblRouteLength->setText(Values::decimalText(m_route.length()) + QStringLiteral(" km"));
    ui->lblRoutePointCount->setText(QString::number(m_route.points.size()));
    ui->lblRouteSource->setText(m_route.source);
    fillPoints();

    // A route needs a name to be chosen by.
    connect(ui->edtRouteName, &QLineEdit::textChanged, this,
        [this](const QString &text) { ui->btnRouteImport->setEnabled(!text.trimmed().isEmpty()); });
    ui->btnRouteImport->setEnabled(!m_route.name.trimmed().isEmpty());
    connect(ui->btnRouteImport, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnRouteImportCancel, &QPushButton::clicked, this, &QDialog::reject);
}

RouteImportDialog::~RouteImportDialog() = default;

Routes::Route RouteImportDialog::route() const
{
    Routes::Route route = m_route;
    route.name = ui->edtRouteName->text().trimmed();
    return route;
}

void RouteImportDialog::fillPoints()
{
    // A track's route may have thousands of named places: its ends tell
    // whether it was read as meant.
    const qsizetype count = m_route.points.size();
    const bool cut = count > 2 * PointsShownAtEachEnd;
    QList<qsizetype> shown;
    for (qsizetype i = 0; i < count; ++i) {
        if (!cut || i < PointsShownAtEachEnd || i >= count - PointsShownAtEachEnd)
            shown.append(i);
    }
    ui->tblRoutePoints->setRowCount(int(shown.size() + (cut ? 1 : 0)));
    int row = 0;
    for (const qsizetype i : std::as_const(shown)) {
        if (cut && i == count - PointsShownAtEachEnd) {
            ui->tblRoutePoints->setItem(row, 1,
                new QTableWidgetItem(
                    tr("… (%n 地点を省略)", nullptr, int(count - 2 * PointsShownAtEachEnd))));
            ++row;
        }
        const Routes::Point &point = m_route.points.at(i);
        const QStringList cells { QString::number(i + 1), point.name, Values::decimalText(point.km),
            point.position ? degreesText(point.position->latitude) : QString(),
            point.position ? degreesText(point.position->longitude) : QString(), point.note };
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            if (column != 1 && column != 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ui->tblRoutePoints->setItem(row, column, item);
        }
        ++row;
    }
    ui->tblRoutePoints->resizeColumnsToContents();
}
