// SPDX-License-Identifier: GPL-3.0-or-later
// The progress of the current challenge and the start of the next one.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/apperror.h"
#include "core/values.h"
#include "store/catalogue.h"
#include "store/query.h"
#include "store/schema.h"
#include "store/table.h"
#include "walklog/progress.h"

namespace {

// The station table as the station cursor's boxes show each row.
QList<Progress::Station> stationsOf(const Dataset &stations)
{
    const int name = stations.columnIndex(Column::stn_name);
    const int distance = stations.columnIndex(Column::distance);
    QList<Progress::Station> route;
    for (int row = 0; row < stations.rowCount(); ++row)
        route.append({ stations.text(row, name), stations.text(row, distance) });
    return route;
}

void reopenStnNavi(Query &stnNavi, Decimal nowKm)
{
    stnNavi.close();
    stnNavi.setDecimal(Param::NowKM, nowKm);
    stnNavi.open();
}

void showIfSet(QLineEdit *box, const std::optional<QString> &text)
{
    if (text)
        box->setText(*text);
}

} // namespace

void TForm1::runProgress(bool exactGoalAdjustment)
{
    qryNowSum->close();
    qryNowSum->setInteger(Param::cha_count, Values::toInteger(ui->dbeChacount->text()));
    qryNowSum->open();

    Progress::Inputs inputs;
    inputs.stride = ui->dbePace->text();
    inputs.stepsSum = qryNowSum->fieldText(Result::SUM_rcd_footstep);
    inputs.kmSum = qryNowSum->fieldText(Result::SUM_rcd_km);
    inputs.challengeKm = ui->edtChallengeKM->text();
    inputs.goalName = ui->edtGoalStn->text();
    inputs.stations = stationsOf(*tblRailroad);
    inputs.exactGoalAdjustment = exactGoalAdjustment;
    const Progress::Result result = Progress::run(inputs);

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
    if (result.stationRow)
        tblRailroad->moveTo(*result.stationRow);
    if (result.nowKm)
        reopenStnNavi(*qryStnNavi, *result.nowKm);
    if (!result.error.isEmpty())
        throw AppError(result.error);
}

void TForm1::btnNextChallengeClick()
{
    const qint64 next = qint64(Values::toInteger(ui->dbeChacount->text())) + 1;

    // Only the new number is stored: profile values typed after "修正" wait
    // for "登録", and the still unlocked boxes go on showing them although
    // the stored row refreshes its boxes.
    // A refused write shows them again as well.
    const bool editing = ui->btnPinfoRegi->isEnabled();
    const BoxTexts typed = profileBoxTexts();
    try {
        tblBasic->edit();
        tblBasic->setInteger(Column::cha_count, next);
        tblBasic->post();
    } catch (...) {
        tblBasic->cancel();
        restoreBoxTexts(typed);
        throw;
    }
    if (editing)
        restoreBoxTexts(typed);

    ui->btnNextChallenge->setEnabled(false);
    ui->lblNextTry->setVisible(false);

    ui->edtNowFootstepSum->setText(QStringLiteral("0"));
    ui->edtNowKMSum->setText(QStringLiteral("0"));
    ui->edtRestFootstep->setText(ui->dbeChafootstep->text());
    ui->edtRestKM->setText(ui->edtChallengeKM->text());
    ui->edtProgressRate->setText(QStringLiteral("0"));

    // The entry stays locked until a day is picked again; texts and colours stay.
    for (QWidget *input : std::initializer_list<QWidget *> {
             ui->edtRFootstep, ui->edtRWeight, ui->edtRBFP, ui->edtRDiary, ui->btnWalkRecord })
        input->setEnabled(false);

    tblRailroad->first();
    ui->edtNextStn->setText(ui->dbeStnName->text());
    ui->edtNextStnKM->setText(ui->dbeDistance->text());

    reopenStnNavi(*qryStnNavi, Values::toDecimal(ui->edtNowKMSum->text()));
    daysChanged(Changed::Challenge);
}
