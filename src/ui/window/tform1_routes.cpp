// SPDX-License-Identifier: GPL-3.0-or-later
// The routes as the window shows them: the current challenge's route read
// from the catalogue, and the route dialog for a new challenge or for the
// current one before its first day.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/apperror.h"
#include "core/values.h"
#include "logbook/routecatalogue.h"
#include "store/backup.h"
#include "store/query.h"
#include "store/routetables.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/table.h"
#include "ui/backup/backupcontrol.h"
#include "ui/route/routedialog.h"
#include "ui/views/routestrip.h"
#include "ui/widgets/messagebox.h"
#include "walklog/formulas.h"
#include "walklog/walk.h"

#include <QTableView>

RouteCatalogue &TForm1::routes()
{
    if (!m_routes)
        throw AppError(storeError());
    return *m_routes;
}

Decimal TForm1::storedRouteSteps(const Routes::Route &route) const
{
    // From the stored stride: a stride typed and not yet saved waits for "登録".
    const qint64 stride = Values::toInteger(tblBasic->text(0, tblBasic->requireColumn(Column::bsc_pace)));
    return Formulas::routeStepCount(stride, ChallengeWalk::countedLength(route));
}

void TForm1::loadCurrentRoute()
{
    // A profile without a challenge number walks the station table, as every
    // challenge did before there were routes.
    const Profile::Read<int> &challenge = m_walk.profile().challenge;
    m_route = challenge.isValid() ? routes().ofChallenge(challenge.value())
                                  : routes().stored(Routes::StationTableRouteId);
}

void TForm1::showRouteEnds()
{
    ui->edtStartStn->setText(m_route.start());
    ui->edtGoalStn->setText(m_route.goal());
}

void TForm1::renameRouteEnds()
{
    if (onStationTable() || m_route.points.isEmpty())
        return;
    loadCurrentRoute();
    showRouteEnds();
    daysChanged(Changed::Route);
}

void TForm1::showRoute()
{
    ui->edtChallengeKM->setText(Values::decimalText(ChallengeWalk::countedLength(m_route)));
    // The station table keeps its own grid and strip; another route shows its
    // points in a grid of their own.
    const bool stations = m_route.id == Routes::StationTableRouteId;
    ui->dbgRailRoad->setVisible(stations);
    ui->dbgRoutePoints->setVisible(!stations);
    if (stations) {
        qryRouteNavi->close();
        m_routeStrip->setDataset(*qryStnNavi, Column::stn_name, Column::distance);
    } else {
        m_routeStrip->setDataset(*qryRouteNavi, Column::pt_name, Column::pt_km);
    }
}

std::optional<qint64> TForm1::chooseRoute(const QString &title, const QString &refusal)
{
    RouteDialog dialog(*m_store, routes(), { m_route.id, refusal }, this);
    dialog.setWindowTitle(title);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // A route renamed in the dialog may be the one walked now.
    if (dialog.routesChanged()) {
        m_route = routes().stored(m_route.id);
        showRoute();
    }
    if (!accepted || !refusal.isEmpty())
        return std::nullopt;
    return dialog.chosenRoute();
}

void TForm1::actChooseRouteClick()
{
    if (!RouteTables::present(m_store->database()))
        throw AppError(tr("このデータベースには経路の一覧がないため、経路を選べません"));
    const qint64 challenge = m_walk.profile().challenge.value();
    // The days already walked lie on the route they were walked on; the
    // routes can still be looked at.
    QString refusal = m_store->writeRefusal();
    if (qryNowChaSort->isActive() && qryNowChaSort->rowCount() > 0)
        refusal = tr("第%1回の挑戦には記録した日があるため、経路を変えられません。"
                     "経路は次の挑戦を始めるときに選べます")
                      .arg(challenge);
    const std::optional<qint64> chosen = chooseRoute(tr("経路を選ぶ"), refusal);
    if (!chosen || *chosen == m_route.id)
        return;
    const Routes::Route route = routes().stored(*chosen);
    const Decimal routeSteps = storedRouteSteps(route);
    m_backups->beforeRewrite(Backups::Reason::BeforeChallenge);
    storeChallengeRoute(route, [&] {
        RouteTables::setRouteOf(m_store->database(), challenge, *chosen);
        tblBasic->setDecimal(Column::cha_footstep, routeSteps);
    });
    daysChanged(Changed::Route);
}

void TForm1::correctDeliveredRoutes()
{
    // A failure is said and the routes stay as they were until the next
    // start.
    try {
        routes().correctDelivered([&] {
            // The current challenge's 全行程の歩数 follows its route's length.
            tblBasic->open();
            if (tblBasic->rowCount() == 0)
                return;
            const QVariant challenge = tblBasic->value(0, tblBasic->requireColumn(Column::cha_count));
            const qint64 id = challenge.isNull()
                ? Routes::StationTableRouteId
                : RouteTables::routeOf(m_store->database(), challenge.toLongLong());
            if (id == Routes::StationTableRouteId)
                return;
            const Decimal steps = storedRouteSteps(routes().stored(id));
            if (tblBasic->decimal(0, tblBasic->requireColumn(Column::cha_footstep)) == steps)
                return;
            tblBasic->edit();
            tblBasic->setDecimal(Column::cha_footstep, steps);
            tblBasic->post();
        });
    } catch (const AppError &error) {
        MessageBox::warning(this,
            tr("経路の訂正を保存できませんでした: %1\n記録はこのまま続けられます。").arg(error.message()));
    }
}

void TForm1::storeChallengeRoute(const Routes::Route &route, const std::function<void()> &changes)
{
    // Profile values typed after "修正" stay in the unlocked boxes, and a
    // refused write shows them again as well.
    const bool editing = ui->btnPinfoRegi->isEnabled();
    const BoxTexts typed = profileBoxTexts();
    try {
        m_store->transaction([&] {
            tblBasic->edit();
            changes();
            tblBasic->post();
        });
    } catch (...) {
        tblBasic->cancel();
        restoreBoxTexts(typed);
        throw;
    }
    if (editing)
        restoreBoxTexts(typed);
    m_route = route;
    showRoute();
    showRouteEnds();
}
