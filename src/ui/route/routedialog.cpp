// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/route/routedialog.h"
#include "ui_routedialog.h"

#include "core/apperror.h"
#include "core/pointfacts.h"
#include "core/values.h"
#include "logbook/routecatalogue.h"
#include "store/store.h"
#include "ui/widgets/language.h"
#include "ui/widgets/messagebox.h"
#include "walklog/routefilter.h"
#include "walklog/routemap.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {

enum GridColumn { NameColumn, EndsColumn, LengthColumn, PointsColumn, SourceColumn };
enum PointColumn { PointNameColumn, PointKmColumn, PointFactColumn };

QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

QString shownName(const RouteTables::RouteRow &route)
{
    return Language::current() == Language::Japanese || route.nameEn.isEmpty() ? route.name : route.nameEn;
}

} // namespace

RouteDialog::RouteDialog(Store &store, const RouteCatalogue &routes, Context context, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::RouteDialog>())
    , m_store(store)
    , m_catalogue(routes)
    , m_context(std::move(context))
{
    ui->setupUi(this);
    QHeaderView *header = ui->tblRoutes->horizontalHeader();
    for (const auto &[column, width] : { std::pair { NameColumn, 180 }, std::pair { EndsColumn, 240 },
             std::pair { LengthColumn, 90 }, std::pair { PointsColumn, 60 } })
        header->resizeSection(column, width);
    ui->tblRoutePoints->horizontalHeader()->resizeSection(PointNameColumn, 140);
    ui->tblRoutePoints->horizontalHeader()->resizeSection(PointKmColumn, 90);

    const bool refused = !m_context.refusal.isEmpty();
    ui->lblRouteWhy->setText(m_context.refusal);
    ui->lblRouteWhy->setVisible(refused);
    if (refused)
        ui->btnRouteCancel->setText(tr("閉じる"));

    fillRoutes(m_context.current);

    connect(ui->tblRoutes, &QTableWidget::itemSelectionChanged, this, &RouteDialog::showSelected);
    connect(ui->btnRouteChoose, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->tblRoutes, &QTableWidget::cellDoubleClicked, this, [this] {
        if (ui->btnRouteChoose->isEnabled() && selectedRoute())
            accept();
    });
    const auto handled = [this](void (RouteDialog::*handler)()) {
        return [this, handler] {
            try {
                (this->*handler)();
            } catch (const AppError &error) {
                showError(this, error.message());
            }
        };
    };
    connect(ui->btnRouteRename, &QPushButton::clicked, this, handled(&RouteDialog::renameRoute));
    connect(ui->btnRouteDelete, &QPushButton::clicked, this, handled(&RouteDialog::deleteRoute));
    connect(ui->edtRouteFilter, &QLineEdit::textChanged, this, handled(&RouteDialog::applyFilter));
    connect(ui->cmbRouteLength, &QComboBox::currentIndexChanged, this, handled(&RouteDialog::applyFilter));
    ui->edtRouteFilter->installEventFilter(this);
    showSelected();
}

RouteDialog::~RouteDialog() = default;

bool RouteDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->edtRouteFilter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui->tblRoutes->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RouteDialog::fillRoutes(qint64 select)
{
    m_routes = RouteTables::list(m_store.database());
    m_matchable.reset();
    m_routeOfRow.clear();
    QTableWidget *grid = ui->tblRoutes;
    const QSignalBlocker blocker(grid);
    grid->clearSpans();
    grid->setRowCount(0);
    int selectRow = -1;
    for (int index = 0; index < m_routes.size(); ++index) {
        const RouteTables::RouteRow &route = m_routes.at(index);
        const bool own = route.key.isEmpty();
        if (own && (index == 0 || !m_routes.at(index - 1).key.isEmpty())) {
            // The user's own routes under a heading of their own.
            const int row = grid->rowCount();
            grid->insertRow(row);
            auto *heading = cell(tr("取り込んだ経路"), Qt::AlignLeft);
            heading->setFlags(Qt::ItemIsEnabled);
            QFont font = heading->font();
            font.setBold(true);
            heading->setFont(font);
            grid->setItem(row, NameColumn, heading);
            grid->setSpan(row, NameColumn, 1, grid->columnCount());
            m_routeOfRow.append(-1);
        }
        const int row = grid->rowCount();
        grid->insertRow(row);
        auto *name = cell(shownName(route), Qt::AlignLeft);
        name->setToolTip(route.reading);
        grid->setItem(row, NameColumn, name);
        grid->setItem(row, EndsColumn,
            cell(
                QStringLiteral("%1 → %2").arg(Routes::shownStart(route.start), Routes::shownGoal(route.goal)),
                Qt::AlignLeft));
        grid->setItem(row, LengthColumn, cell(Values::decimalText(route.length), Qt::AlignRight));
        grid->setItem(row, PointsColumn, cell(QString::number(route.pointCount), Qt::AlignRight));
        // A delivered route names its source; the user's own came from a file.
        auto *source = cell(own ? tr("取り込んだ経路") : route.attribution, Qt::AlignLeft);
        source->setToolTip(route.attribution);
        grid->setItem(row, SourceColumn, source);
        m_routeOfRow.append(index);
        if (route.id == select)
            selectRow = row;
    }
    if (selectRow < 0)
        selectRow = m_routeOfRow.indexOf(0);
    if (selectRow >= 0)
        grid->selectRow(selectRow);
    applyFilter();
}

void RouteDialog::applyFilter()
{
    const QString text = ui->edtRouteFilter->text();
    const auto length = Routes::LengthChoice(ui->cmbRouteLength->currentIndex());
    const bool narrowed = !text.trimmed().isEmpty() || length != Routes::LengthChoice::Any;
    if (narrowed && !m_matchable) {
        QList<Routes::Route> read;
        for (const RouteTables::RouteRow &route : std::as_const(m_routes))
            read.append(m_catalogue.stored(route.id));
        m_matchable = std::move(read);
    }
    QTableWidget *grid = ui->tblRoutes;
    int heading = -1;
    int firstShown = -1;
    bool ownShown = false;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const int index = m_routeOfRow.at(row);
        if (index < 0) {
            heading = row;
            continue;
        }
        const bool shown = !narrowed || Routes::matches(m_matchable->at(index), text, length);
        grid->setRowHidden(row, !shown);
        if (shown && firstShown < 0)
            firstShown = row;
        ownShown = ownShown || (shown && m_routes.at(index).key.isEmpty());
    }
    if (heading >= 0)
        grid->setRowHidden(heading, !ownShown);
    ui->lblRouteFilterNone->setVisible(narrowed && firstShown < 0);

    // A route selected stays while it is shown; else the first route shown
    // is selected, and the points and map follow it.
    const QModelIndexList selected = grid->selectionModel()->selectedRows();
    const int selectedRow = selected.isEmpty() ? -1 : selected.constFirst().row();
    if (selectedRow >= 0 && m_routeOfRow.at(selectedRow) >= 0 && !grid->isRowHidden(selectedRow))
        return;
    if (firstShown >= 0)
        grid->selectRow(firstShown);
    else
        grid->clearSelection();
}

const RouteTables::RouteRow *RouteDialog::selectedRoute() const
{
    const QModelIndexList rows = ui->tblRoutes->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return nullptr;
    const int index = m_routeOfRow.value(rows.constFirst().row(), -1);
    return index < 0 ? nullptr : &m_routes.at(index);
}

qint64 RouteDialog::chosenRoute() const
{
    const RouteTables::RouteRow *route = selectedRoute();
    return route ? route->id : m_context.current;
}

void RouteDialog::showSelected()
{
    const RouteTables::RouteRow *row = selectedRoute();
    const bool own = row && row->key.isEmpty();
    // A heading is no route to take.
    ui->btnRouteChoose->setEnabled(m_context.refusal.isEmpty() && row);
    ui->edtRouteName->setEnabled(own);
    ui->btnRouteRename->setEnabled(own);
    ui->btnRouteDelete->setEnabled(own);
    ui->edtRouteName->setText(own ? row->name : QString());

    QTableWidget *points = ui->tblRoutePoints;
    points->setRowCount(0);
    if (!row) {
        // No route, so nothing to say of its coordinates either.
        ui->stkRouteMap->setCurrentWidget(ui->pgRouteNone);
        return;
    }
    Routes::Route route;
    try {
        route = m_catalogue.stored(row->id);
    } catch (const AppError &error) {
        showError(this, error.message());
        return;
    }
    points->setRowCount(int(route.points.size()));
    for (int i = 0; i < route.points.size(); ++i) {
        const Routes::Point &point = route.points.at(i);
        points->setItem(i, PointNameColumn, cell(point.name, Qt::AlignLeft));
        points->setItem(i, PointKmColumn, cell(Values::decimalText(point.km), Qt::AlignRight));
        points->setItem(i, PointFactColumn, cell(PointFacts::lines(point.facts).value(0), Qt::AlignLeft));
    }
    // The map's own drawing at the dialog's size, nothing walked.
    const Routes::Route placed = RouteMap::located(route);
    if (placed.points.size() < 2) {
        ui->stkRouteMap->setCurrentWidget(ui->lblRouteNoMap);
        return;
    }
    ui->mapRoute->setWalk(placed, Decimal());
    ui->stkRouteMap->setCurrentWidget(ui->mapRoute);
}

void RouteDialog::renameRoute()
{
    const RouteTables::RouteRow *row = selectedRoute();
    if (!row || !row->key.isEmpty())
        return;
    const QString name = ui->edtRouteName->text().trimmed();
    if (name.isEmpty())
        throw AppError(tr("経路の名前を入れてください"));
    if (name == row->name)
        return;
    const qint64 id = row->id;
    m_store.requireWritable();
    m_store.transaction([&] { RouteTables::rename(m_store.database(), id, name); });
    m_changed = true;
    fillRoutes(id);
    showSelected();
}

void RouteDialog::deleteRoute()
{
    const RouteTables::RouteRow *row = selectedRoute();
    if (!row || !row->key.isEmpty())
        return;
    const qint64 id = row->id;
    const QString name = row->name;
    if (RouteTables::walkers(m_store.database(), id) > 0) {
        MessageBox::information(this, tr("経路「%1」を歩いている挑戦があるため、削除できません").arg(name));
        return;
    }
    if (!MessageBox::question(this, tr("経路「%1」を削除しますか？ 地点とメモも消えます").arg(name)))
        return;
    m_store.requireWritable();
    m_store.transaction([&] { RouteTables::remove(m_store.database(), id); });
    m_changed = true;
    fillRoutes(m_context.current);
    showSelected();
}
