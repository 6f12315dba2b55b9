// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/map/mapdialog.h"
#include "ui_mapdialog.h"

#include "core/apperror.h"
#include "core/values.h"
#include "output/coastline.h"
#include "walklog/routemap.h"

#include <QEvent>
#include <QPainter>

namespace {

// Around the route's box, so that the coast a little beyond its ends shows
// when the map is zoomed out.
constexpr double BackgroundMarginDegrees = 3;

} // namespace

MapDialog::MapDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::MapDialog>())
{
    ui->setupUi(this);
    setModal(false);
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
    try {
        loadBackground(placed);
    } catch (const AppError &error) {
        // The route is still worth seeing without its coasts.
        status += QStringLiteral("\n") + error.message();
    }
    ui->lblMapStatus->setText(status);
}

void MapDialog::loadBackground(const Routes::Route &route)
{
    const QRectF box = RouteMap::bounds(route).adjusted(
        -BackgroundMarginDegrees, -BackgroundMarginDegrees, BackgroundMarginDegrees, BackgroundMarginDegrees);
    if (box == m_backgroundBox)
        return;
    m_backgroundBox = QRectF();
    ui->mapView->setBackground({}, {});
    ui->mapView->setBackground(
        Coastline::read(Coastline::coastFile(), box), Coastline::read(Coastline::borderFile(), box));
    m_backgroundBox = box;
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
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Q_EMIT activated();
}
