// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/routecontrol.h"

#include "core/apperror.h"
#include "core/values.h"
#include "logbook/currentwalk.h"
#include "logbook/routecatalogue.h"
#include "store/backup.h"
#include "store/catalogue.h"
#include "store/query.h"
#include "store/routetables.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/table.h"
#include "ui/backup/backupcontrol.h"
#include "ui/route/routedialog.h"
#include "ui/views/routestrip.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/dailyfeedback.h"
#include "walklog/formulas.h"
#include "walklog/walk.h"

#include <QLineEdit>
#include <QTableView>

RouteControl::RouteControl(Window window)
    : QObject(window.widget)
    , m_window(std::move(window))
{
}

void RouteControl::bind()
{
    m_routeStrip = new RouteStrip(m_window.strip, *m_window.stationNavi);
    connect(&m_window.feedback, &DailyFeedback::pacersChanged, m_routeStrip, &RouteStrip::setPacers);
}

bool RouteControl::onStationTable() const
{
    return m_route.id == Routes::StationTableRouteId;
}

Decimal RouteControl::storedRouteSteps(const Routes::Route &route) const
{
    // From the stored stride: a stride typed and not yet saved waits for "登録".
    const Table &profile = *m_window.profile;
    const qint64 stride = Values::toInteger(profile.text(0, profile.requireColumn(Column::bsc_pace)));
    return Formulas::routeStepCount(stride, ChallengeWalk::countedLength(route));
}

void RouteControl::loadCurrentRoute()
{
    // A profile without a challenge number walks the station table, as every
    // challenge did before there were routes.
    const Profile::Read<int> &challenge = m_window.walk.profile().challenge;
    m_route = challenge.isValid() ? m_window.routes().ofChallenge(challenge.value())
                                  : m_window.routes().stored(Routes::StationTableRouteId);
}

void RouteControl::showRouteEnds()
{
    m_window.start->setText(m_route.start());
    m_window.goal->setText(m_route.goal());
}

void RouteControl::renameRouteEnds()
{
    if (onStationTable() || m_route.points.isEmpty())
        return;
    loadCurrentRoute();
    showRouteEnds();
    m_window.routeChanged();
}

void RouteControl::describeStrip()
{
    if (m_routeStrip)
        m_routeStrip->describe();
}

void RouteControl::showRoute()
{
    m_window.length->setText(Values::decimalText(ChallengeWalk::countedLength(m_route)));
    // The station table keeps its own grid and strip; another route shows its
    // points in a grid of their own.
    const bool stations = m_route.id == Routes::StationTableRouteId;
    m_window.stationGrid->setVisible(stations);
    m_window.pointGrid->setVisible(!stations);
    if (stations) {
        m_window.routeNavi->close();
        m_routeStrip->setDataset(*m_window.stationNavi, Column::stn_name, Column::distance);
    } else {
        m_routeStrip->setDataset(*m_window.routeNavi, Column::pt_name, Column::pt_km);
    }
}

void RouteControl::reopenRouteNavi(Decimal nowKm)
{
    // The strip and, for another route, its grid show what is passed.
    Query &stations = *m_window.stationNavi;
    Query &points = *m_window.routeNavi;
    if (onStationTable()) {
        stations.close();
        stations.setDecimal(Param::NowKM, nowKm);
        stations.open();
    } else {
        const int row = points.isActive() ? points.currentRow() : 0;
        points.close();
        points.setInteger(Param::route_id, m_route.id);
        points.setText(Param::startname, Routes::shownStart(QString()));
        points.setText(Param::goalname, Routes::shownGoal(QString()));
        points.setDecimal(Param::NowKM, nowKm);
        points.open();
        points.moveTo(row);
    }
}

std::optional<qint64> RouteControl::chooseRoute(const QString &title, const QString &refusal)
{
    RouteDialog dialog(*m_window.store, m_window.routes(), { m_route.id, refusal }, m_window.widget);
    dialog.setWindowTitle(title);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // A route renamed in the dialog may be the one walked now.
    if (dialog.routesChanged()) {
        m_route = m_window.routes().stored(m_route.id);
        showRoute();
    }
    if (!accepted || !refusal.isEmpty())
        return std::nullopt;
    return dialog.chosenRoute();
}

void RouteControl::actChooseRouteClick()
{
    Store &store = *m_window.store;
    if (!RouteTables::present(store.database()))
        throw AppError(tr("このデータベースには経路の一覧がないため、経路を選べません"));
    const qint64 challenge = m_window.walk.profile().challenge.value();
    // The days already walked lie on the route they were walked on; the
    // routes can still be looked at.
    QString refusal = store.writeRefusal();
    const Query &days = *m_window.nowChallenge;
    if (days.isActive() && days.rowCount() > 0)
        refusal = tr("第%1回の挑戦には記録した日があるため、経路を変えられません。"
                     "経路は次の挑戦を始めるときに選べます")
                      .arg(challenge);
    const std::optional<qint64> chosen = chooseRoute(tr("経路を選ぶ"), refusal);
    if (!chosen || *chosen == m_route.id)
        return;
    const Routes::Route route = m_window.routes().stored(*chosen);
    const Decimal routeSteps = storedRouteSteps(route);
    m_window.backups.beforeRewrite(Backups::Reason::BeforeChallenge);
    storeChallengeRoute(route, [&] {
        RouteTables::setRouteOf(store.database(), challenge, *chosen);
        m_window.profile->setDecimal(Column::cha_footstep, routeSteps);
    });
    m_window.routeChanged();
}

void RouteControl::correctDeliveredRoutes()
{
    // A failure is said and the routes stay as they were until the next
    // start.
    try {
        m_window.routes().correctDelivered([&] {
            // The current challenge's 全行程の歩数 follows its route's length.
            Table &profile = *m_window.profile;
            profile.open();
            if (profile.rowCount() == 0)
                return;
            const QVariant challenge = profile.value(0, profile.requireColumn(Column::cha_count));
            const qint64 id = challenge.isNull()
                ? Routes::StationTableRouteId
                : RouteTables::routeOf(m_window.store->database(), challenge.toLongLong());
            if (id == Routes::StationTableRouteId)
                return;
            const Decimal steps = storedRouteSteps(m_window.routes().stored(id));
            if (profile.decimal(0, profile.requireColumn(Column::cha_footstep)) == steps)
                return;
            profile.edit();
            profile.setDecimal(Column::cha_footstep, steps);
            profile.post();
        });
    } catch (const AppError &error) {
        MessageBox::warning(m_window.widget,
            tr("経路の訂正を保存できませんでした: %1\n記録はこのまま続けられます。").arg(error.message()));
    }
}

void RouteControl::storeChallengeRoute(const Routes::Route &route, const std::function<void()> &changes)
{
    m_window.writeProfile(changes);
    m_route = route;
    showRoute();
    showRouteEnds();
}
