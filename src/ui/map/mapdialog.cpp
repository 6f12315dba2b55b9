// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/map/mapdialog.h"
#include "ui_mapdialog.h"

#include "core/apperror.h"
#include "core/values.h"
#include "formats/coastline.h"
#include "ui/map/mapview.h"
#include "ui/widgets/browser.h"
#include "ui/widgets/language.h"
#include "ui/widgets/messagebox.h"
#include "walklog/lookaround.h"
#include "walklog/routemap.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPainter>

#include <cmath>

namespace {

// How near to a point a right click names it, in pixels.
constexpr double LookAroundPixels = 40;

QString shownName(const Routes::Route &route)
{
    return route.shownName(Language::current() == Language::Japanese);
}

} // namespace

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
    m_lookAround = new QAction(tr("この場所を地図で見る"), this);
    m_lookAround->setObjectName(QStringLiteral("actLookAround"));
    connect(m_lookAround, &QAction::triggered, this, [this] {
        if (!m_lookAroundPlace)
            return;
        const QUrl url = LookAround::url(*m_lookAroundPlace);
        if (!Browser::open(url))
            showError(this, tr("ブラウザで %1 を開けませんでした").arg(url.toString()));
    });
    ui->mapView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->mapView, &QWidget::customContextMenuRequested, this, &MapDialog::showContextMenu);
}

void MapDialog::showContextMenu(const QPoint &at)
{
    m_lookAroundPlace.reset();
    double nearest = LookAroundPixels;
    for (const Routes::Point &point : std::as_const(m_placed.points)) {
        const QPointF offset = ui->mapView->pixelOf(*point.position) - QPointF(at);
        const double distance = std::hypot(offset.x(), offset.y());
        if (distance <= nearest) {
            nearest = distance;
            m_lookAroundPlace = point.position;
        }
    }
    m_lookAround->setEnabled(m_lookAroundPlace.has_value());
    QMenu menu(this);
    menu.addAction(m_lookAround);
    menu.exec(ui->mapView->mapToGlobal(at));
}

MapDialog::~MapDialog() = default;

void MapDialog::follow(const Routes::Route &route, const ChallengeWalk::Walk &walk)
{
    const Decimal walkedKm = walk.km;
    const Routes::Route placed = RouteMap::located(route);
    if (placed.points.size() < 2) {
        m_placed = {};
        ui->stkMap->setCurrentWidget(ui->pgNoMap);
        ui->lblMapMessage->setText(
            tr("経路「%1」の地点には緯度と経度がないため、地図を表示できません。").arg(shownName(route)));
        ui->lblMapStatus->clear();
        return;
    }
    ui->stkMap->setCurrentWidget(ui->pgMap);
    m_shownPoints.clear();
    for (int i = 0; i < route.points.size(); ++i) {
        if (route.points[i].position)
            m_shownPoints.append(i);
    }
    m_placed = placed;
    ui->mapView->setWalk(placed, walkedKm);
    const Decimal shownKm = std::min(walkedKm, route.length());
    QString status = QStringLiteral("%1  %2 → %3  %4 / %5 km")
                         .arg(shownName(route), route.start(), route.goal(), Values::decimalText(shownKm),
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
        m_lookAround->setText(tr("この場所を地図で見る"));
        showSource();
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Q_EMIT activated();
}
