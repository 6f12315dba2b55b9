// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/import/routeimportdialog.h"
#include "ui_routeimportdialog.h"

#include "core/apperror.h"
#include "core/values.h"

#include <QDateTime>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QString degreesText(double degrees)
{
    return QString::number(degrees, 'f', 6);
}

QString kmText(double metres)
{
    return QString::number(metres / 1000, 'f', 1);
}

// The local date of a GPX time ("2026-12-01T09:00:00Z"); "" where it does
// not read as one.
QString dateText(const QString &time)
{
    const QDateTime read = QDateTime::fromString(time, Qt::ISODateWithMs);
    return read.isValid() ? read.toLocalTime().date().toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

QTableWidgetItem *numberItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

RouteImportDialog::RouteImportDialog(Routes::Route route, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::RouteImportDialog>())
    , m_route(std::move(route))
{
    setUp();
    // A table is its points; it has no pieces or waypoints to choose.
    for (QWidget *widget : std::initializer_list<QWidget *> { ui->lblRoutePiecesCaption, ui->tblRoutePieces,
             ui->chkRouteJoinGaps, ui->lblRouteChoice, ui->lblRouteLeftOutCaption, ui->tblRouteLeftOut })
        widget->hide();
    ui->edtRouteName->setText(m_route.name);
    showRoute();
    enableImport();
}

RouteImportDialog::RouteImportDialog(GpxRoute::File file, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::RouteImportDialog>())
    , m_file(std::move(file))
    , m_choice(GpxRoute::firstChoice(*m_file))
{
    setUp();
    ui->edtRouteName->setText(m_file->name);
    fillPieces();
    connect(ui->tblRoutePieces, &QTableWidget::itemChanged, this, [this] { followTicks(); });
    connect(ui->chkRouteJoinGaps, &QCheckBox::toggled, this, [this](bool join) {
        m_choice.joinGaps = join;
        remake();
    });
    connect(ui->tblRouteLeftOut, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() != 0)
            return;
        const qsizetype waypoint = item->data(Qt::UserRole).toLongLong();
        m_choice.farWaypointsIn.removeAll(waypoint);
        if (item->checkState() == Qt::Checked)
            m_choice.farWaypointsIn.append(waypoint);
        remake();
    });
    remake();
}

RouteImportDialog::~RouteImportDialog() = default;

void RouteImportDialog::setUp()
{
    ui->setupUi(this);
    // A route needs a name to be chosen by.
    connect(ui->edtRouteName, &QLineEdit::textChanged, this, [this] { enableImport(); });
    connect(ui->btnRouteImport, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnRouteImportCancel, &QPushButton::clicked, this, &QDialog::reject);
}

Routes::Route RouteImportDialog::route() const
{
    Routes::Route route = m_route;
    route.name = ui->edtRouteName->text().trimmed();
    return route;
}

void RouteImportDialog::enableImport()
{
    ui->btnRouteImport->setEnabled(m_made && !ui->edtRouteName->text().trimmed().isEmpty());
}

void RouteImportDialog::fillPieces()
{
    const QSignalBlocker quiet(ui->tblRoutePieces);
    const qsizetype count = m_file->pieces.size();
    ui->tblRoutePieces->setRowCount(int(count));
    for (qsizetype i = 0; i < count; ++i) {
        const GpxRoute::Piece &piece = m_file->pieces.at(i);
        auto *number = numberItem(QString::number(i + 1));
        number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        number->setCheckState(i >= m_choice.first && i <= m_choice.last ? Qt::Checked : Qt::Unchecked);
        const QString first = dateText(piece.firstTime);
        const QString last = dateText(piece.lastTime);
        const QString dates = first == last || last.isEmpty() ? first : first + QStringLiteral(" – ") + last;
        const int row = int(i);
        ui->tblRoutePieces->setItem(row, 0, number);
        ui->tblRoutePieces->setItem(row, 1, new QTableWidgetItem(piece.name));
        ui->tblRoutePieces->setItem(row, 2, numberItem(kmText(piece.metres)));
        ui->tblRoutePieces->setItem(row, 3, new QTableWidgetItem(dates));
        ui->tblRoutePieces->setItem(row, 4, numberItem(i == 0 ? QString() : kmText(m_file->gapBefore(i))));
    }
    ui->tblRoutePieces->resizeColumnsToContents();
    // One piece leaves nothing to choose.
    ui->tblRoutePieces->setVisible(count > 1);
    ui->lblRoutePiecesCaption->setVisible(count > 1);
    ui->chkRouteJoinGaps->setVisible(count > 1);
}

void RouteImportDialog::followTicks()
{
    QList<qsizetype> ticked;
    for (int row = 0; row < ui->tblRoutePieces->rowCount(); ++row) {
        if (ui->tblRoutePieces->item(row, 0)->checkState() == Qt::Checked)
            ticked.append(row);
    }
    if (ticked.isEmpty() || ticked.constLast() - ticked.constFirst() + 1 != ticked.size()) {
        m_made = false;
        ui->lblRouteChoice->setText(tr("続いている区間にチェックを付けてください"));
        showRoute();
        enableImport();
        return;
    }
    m_choice.first = ticked.constFirst();
    m_choice.last = ticked.constLast();
    remake();
}

void RouteImportDialog::remake()
{
    try {
        const GpxRoute::Made made = GpxRoute::make(*m_file, m_choice);
        m_route = made.route;
        m_made = true;
        QStringList notes;
        if (made.lineNames > GpxRoute::MostLineNames)
            notes.append(tr("線の点の名前が %1 個あるため、地点にしていません (%2 個まで)")
                             .arg(made.lineNames)
                             .arg(GpxRoute::MostLineNames));
        if (m_file->waypointsPassedOver > 0)
            notes.append(tr("ウェイポイントが多すぎるため、最初の %1 個だけを読みました (ほか %2 個)")
                             .arg(GpxRoute::MostWaypoints)
                             .arg(m_file->waypointsPassedOver));
        ui->lblRouteChoice->setText(notes.join(u'\n'));
        fillLeftOut(made);
    } catch (const AppError &error) {
        m_made = false;
        ui->lblRouteChoice->setText(error.message());
    }
    showRoute();
    enableImport();
}

void RouteImportDialog::fillLeftOut(const GpxRoute::Made &made)
{
    QList<qsizetype> far;
    for (qsizetype i = 0; i < made.waypoints.size(); ++i) {
        if (made.waypoints.at(i).off > GpxRoute::WaypointNearKm * 1000)
            far.append(i);
    }
    const QSignalBlocker quiet(ui->tblRouteLeftOut);
    // A tick changes no row's place: the rows stay, so the one ticked is
    // never deleted under its own signal.
    QList<qsizetype> listed;
    for (int row = 0; row < ui->tblRouteLeftOut->rowCount(); ++row)
        listed.append(ui->tblRouteLeftOut->item(row, 0)->data(Qt::UserRole).toLongLong());
    if (listed != far) {
        ui->tblRouteLeftOut->setRowCount(int(far.size()));
        for (int row = 0; row < far.size(); ++row) {
            auto *name = new QTableWidgetItem(m_file->waypoints.at(far.at(row)).name);
            name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            name->setData(Qt::UserRole, qint64(far.at(row)));
            ui->tblRouteLeftOut->setItem(row, 0, name);
            ui->tblRouteLeftOut->setItem(row, 1, numberItem(QString()));
        }
    }
    for (int row = 0; row < far.size(); ++row) {
        const GpxRoute::Placed &placed = made.waypoints.at(far.at(row));
        ui->tblRouteLeftOut->item(row, 0)->setCheckState(placed.in ? Qt::Checked : Qt::Unchecked);
        ui->tblRouteLeftOut->item(row, 1)->setText(kmText(placed.off));
    }
    ui->tblRouteLeftOut->resizeColumnsToContents();
    const bool any = ui->tblRouteLeftOut->rowCount() > 0;
    ui->tblRouteLeftOut->setVisible(any);
    ui->lblRouteLeftOutCaption->setVisible(any);
}

void RouteImportDialog::showRoute()
{
    const bool any = m_made && !m_route.points.isEmpty();
    ui->lblRouteEnds->setText(any ? QStringLiteral("%1 → %2").arg(Routes::shownName(m_route, 0),
                                  Routes::shownName(m_route, m_route.points.size() - 1))
                                  : QString());
    ui->lblRouteLength->setText(
        any ? Values::decimalText(m_route.length()) + QStringLiteral(" km") : QString());
    ui->lblRoutePointCount->setText(any ? QString::number(m_route.points.size()) : QString());
    ui->lblRouteSource->setText(m_file ? m_file->source : m_route.attribution);
    fillPoints();
}

void RouteImportDialog::fillPoints()
{
    // A track's route may have thousands of named places: its ends tell
    // whether it was read as meant.
    const qsizetype count = m_made ? m_route.points.size() : 0;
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
        const QStringList cells { QString::number(i + 1), Routes::shownName(m_route, i),
            Values::decimalText(point.km), point.position ? degreesText(point.position->latitude) : QString(),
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
