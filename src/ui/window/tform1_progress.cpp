// SPDX-License-Identifier: GPL-3.0-or-later
// The progress of the current challenge and the start of the next one.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/apperror.h"
#include "core/values.h"
#include "logbook/routecatalogue.h"
#include "store/backup.h"
#include "store/catalogue.h"
#include "store/query.h"
#include "store/routetables.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/table.h"
#include "ui/backup/backupcontrol.h"
#include "ui/window/profilepanel.h"
#include "ui/window/routecontrol.h"
#include "walklog/challengeprogress.h"
#include "walklog/profile.h"
#include "walklog/walk.h"

namespace {

void showIfSet(QLineEdit *box, const std::optional<QString> &text)
{
    if (text)
        box->setText(*text);
}

} // namespace

void TForm1::runProgress(bool exactGoalAdjustment)
{
    qryNowSum->close();
    qryNowSum->setInteger(Param::cha_count, m_walk.profile().challenge.value());
    qryNowSum->open();

    ChallengeProgress::Inputs inputs;
    // The banner counts at the stride its box shows, typed after "修正" or
    // saved, as the day just entered was.
    inputs.stride = m_profile->shownProfile().stride;
    inputs.stepsSum = qryNowSum->fieldText(Result::SUM_rcd_footstep);
    inputs.kmSum = qryNowSum->fieldText(Result::SUM_rcd_km);
    // The route's length and goal as the route strip's boxes show them.
    const Routes::Route &route = m_route->route();
    inputs.challengeKm = Values::decimalText(ChallengeWalk::countedLength(route));
    inputs.goalName = route.goal();
    inputs.points = route.points;
    inputs.exactGoalAdjustment = exactGoalAdjustment;
    const ChallengeProgress::Result result = ChallengeProgress::run(inputs);

    // What the run got to stays shown when a later step failed.
    showIfSet(ui->edtNowFootstepSum, result.nowFootstepSum);
    showIfSet(ui->edtNowKMSum, result.nowKmSum);
    showIfSet(ui->edtRestFootstep, result.restFootstep);
    showIfSet(ui->edtRestKM, result.restKm);
    showIfSet(ui->edtProgressRate, result.progressRate);
    if (result.goalReached) {
        ui->btnNextChallenge->setEnabled(*result.goalReached);
        ui->lblNextTry->setVisible(*result.goalReached);
    }
    showIfSet(ui->edtNextStn, result.nextStn);
    showIfSet(ui->edtNextStnKM, result.nextStnKm);
    if (result.stationRow && m_route->onStationTable())
        tblRailroad->moveTo(*result.stationRow);
    if (result.nowKm)
        m_route->reopenRouteNavi(*result.nowKm);
    if (result.stationRow && !m_route->onStationTable())
        qryRouteNavi->moveTo(*result.stationRow);
    if (!result.error.isEmpty())
        throw AppError(result.error);
}

void TForm1::btnNextChallengeClick()
{
    const qint64 next = qint64(m_walk.profile().challenge.value()) + 1;
    // The new challenge's route; without one chosen the current challenge goes on.
    const bool catalogue = RouteTables::present(m_store->database());
    const std::optional<qint64> chosen = catalogue ? m_route->chooseRoute(tr("次の挑戦の経路"))
                                                   : std::optional<qint64>(Routes::StationTableRouteId);
    if (!chosen)
        return;
    const Routes::Route route = routes().stored(*chosen);
    // On a route of the same length the stored figure stays as the profile's
    // save left it.
    const std::optional<Decimal> routeSteps
        = ChallengeWalk::countedLength(route) == ChallengeWalk::countedLength(m_route->route())
        ? std::nullopt
        : std::optional(m_route->storedRouteSteps(route));

    m_backups->beforeRewrite(Backups::Reason::BeforeChallenge);
    // Only the new number is stored: profile values typed after "修正" wait
    // for "登録", and the still unlocked boxes go on showing them although
    // the stored row refreshes its boxes.
    m_route->storeChallengeRoute(route, [&] {
        tblBasic->setInteger(Column::cha_count, next);
        if (routeSteps)
            tblBasic->setDecimal(Column::cha_footstep, *routeSteps);
        if (catalogue)
            RouteTables::setRouteOf(m_store->database(), next, *chosen);
    });
    readStoredProfile();

    ui->btnNextChallenge->setEnabled(false);
    ui->lblNextTry->setVisible(false);

    ui->edtNowFootstepSum->setText(QStringLiteral("0"));
    ui->edtNowKMSum->setText(QStringLiteral("0"));
    const Profile::Read<Decimal> &storedSteps = m_walk.profile().routeSteps;
    ui->edtRestFootstep->setText(
        storedSteps.isValid() ? Values::decimalText(storedSteps.value()) : QString());
    ui->edtRestKM->setText(Values::decimalText(ChallengeWalk::countedLength(route)));
    ui->edtProgressRate->setText(QStringLiteral("0"));

    // The entry stays locked until a day is picked again; texts and colours stay.
    for (QWidget *input : std::initializer_list<QWidget *> {
             ui->edtRFootstep, ui->edtRWeight, ui->edtRBFP, ui->edtRDiary, ui->btnWalkRecord })
        input->setEnabled(false);

    if (m_route->onStationTable()) {
        tblRailroad->first();
        ui->edtNextStn->setText(ui->dbeStnName->text());
        ui->edtNextStnKM->setText(ui->dbeDistance->text());
    } else {
        ui->edtNextStn->setText(route.start());
        ui->edtNextStnKM->setText(Values::decimalText(route.points.constFirst().km));
    }

    m_route->reopenRouteNavi(Values::toDecimal(ui->edtNowKMSum->text()));
    if (!m_route->onStationTable())
        qryRouteNavi->first();
    daysChanged(Changed::Challenge);
}
