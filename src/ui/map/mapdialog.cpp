// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/map/mapdialog.h"
#include "ui_mapdialog.h"

#include "core/apperror.h"
#include "core/values.h"
#include "output/coastline.h"
#include "ui/map/mapview.h"
#include "walklog/routemap.h"

#include <QEvent>
#include <QPainter>

MapDialog::MapDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::MapDialog>())
{
    ui->setupUi(this);
    setModal(false);
    connect(ui->mapView, &MapView::backgroundChanged, this, &MapDialog::showSource);
    connect(ui->mapView, &MapView::pointActivated, this, [this](int point) {
        if (point >= 0 && point < m_shownPoints.size())
            Q_EMIT pointActivated(m_shownPoints[point]);
    });
}

MapDialog::~MapDialog() = default;

void MapDialog::follow(const Routes::Route &route, const ChallengeWalk::Walk &walk)
{
    const Decimal walkedKm = walk.km;
    const Routes::Route placed = RouteMap::located(route);
    if (placed.points.size() < 2) {
        ui->stkMap->setCurrentWidget(ui->pgNoMap);
        ui->lblMapMessage->setText(
            tr("経路「%1」の地点には緯度と経度がないため、地図を表示できません。").arg(route.name));
        ui->lblMapStatus->clear();
        return;
    }
    ui->stkMap->setCurrentWidget(ui->pgMap);
    m_shownPoints.clear();
    for (int i = 0; i < route.points.size(); ++i) {
        if (route.points[i].position)
            m_shownPoints.append(i);
    }
    ui->mapView->setWalk(placed, walkedKm);
    const Decimal shownKm = std::min(walkedKm, route.length());
    QString status = QStringLiteral("%1  %2 → %3  %4 / %5 km")
                         .arg(route.name, route.start(), route.goal(), Values::decimalText(shownKm),
                             Values::decimalText(route.length()));
    QStringList unplaced;
    for (const Routes::Point &point : route.points) {
        if (!point.position)
            unplaced.append(point.name);
    }
    if (!unplaced.isEmpty())
        status = tr("%1\n座標のない地点は地図にありません: %2").arg(status, unplaced.join(tr("、")));
    m_status = status;
    showSource();
}

void MapDialog::setPacers(const QList<Pacers::Pacer> &pacers)
{
    ui->mapView->setPacers(pacers);
}

void MapDialog::showSource()
{
    const std::optional<Coastline::Resolution> resolution = ui->mapView->resolution();
    ui->lblMapSource->setText(resolution
            ? tr("陸と海・川・国境: %1、%2").arg(Coastline::credit(), Coastline::name(*resolution))
            : QString());
    const QString error = ui->mapView->backgroundError();
    // The route is still worth seeing without its background.
    ui->lblMapStatus->setText(error.isEmpty() ? m_status : m_status + QStringLiteral("\n") + error);
}

bool MapDialog::showsMap() const
{
    return ui->stkMap->currentWidget() == ui->pgMap;
}

MapView *MapDialog::view() const
{
    return ui->mapView;
}

QByteArray MapDialog::image(ChartPicture::Format format) const
{
    const QSize size = ui->mapView->size();
    return ChartPicture::image(size, format, [&](QPainter &painter) { ui->mapView->draw(painter, size); });
}

void MapDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The window draws the walk again in the new language.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showSource();
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Q_EMIT activated();
}
