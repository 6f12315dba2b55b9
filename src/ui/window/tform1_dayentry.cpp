// SPDX-License-Identifier: GPL-3.0-or-later
// The day entry: checking and storing a day's values.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/clock.h"
#include "core/values.h"
#include "store/catalogue.h"
#include "store/query.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/table.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/dailyfeedback.h"
#include "ui/window/datewatch.h"
#include "ui/window/dayrow.h"
#include "ui/window/profilepanel.h"
#include "ui/window/routecontrol.h"
#include "ui/window/selectedday.h"
#include "walklog/dayentry.h"

namespace {

void addRow(Table &daily, const DayEntry::NewRow &row)
{
    daily.append();
    setDayRow(daily, row);
}

void changeRow(Query &walkRecordUpdate, Query &weightUpdate, Query &bfpUpdate, const DayEntry::Update &update)
{
    walkRecordUpdate.setInteger(Param::step, update.steps);
    walkRecordUpdate.setInteger(Param::tstep, update.target);
    walkRecordUpdate.setDecimal(Param::stepr, update.rate);
    walkRecordUpdate.setText(Param::diary, update.diary);
    walkRecordUpdate.setDecimal(Param::km, update.km);
    walkRecordUpdate.setDateTime(Param::datetime, update.writtenAt);
    walkRecordUpdate.setInteger(Param::pace, update.stride);
    walkRecordUpdate.setDecimal(Param::heigh, update.height);
    walkRecordUpdate.setInteger(Param::age, update.age);
    walkRecordUpdate.setInteger(Param::dateint, update.dateKey);
    walkRecordUpdate.execute();
    if (update.weight) {
        weightUpdate.setDecimal(Param::weight, update.weight->weight);
        weightUpdate.setDecimal(Param::bmi, update.weight->bmi);
        weightUpdate.setInteger(Param::dateint, update.dateKey);
        weightUpdate.execute();
    }
    if (update.bfp) {
        bfpUpdate.setDecimal(Param::bfp, *update.bfp);
        bfpUpdate.setInteger(Param::dateint, update.dateKey);
        bfpUpdate.execute();
    }
}

// The row of a date key in the daily table, -1 without one.
int rowOfDateKey(const Dataset &daily, int dateKey)
{
    const int keyColumn = daily.requireColumn(Column::rcd_dateInt);
    for (int row = 0; row < daily.rowCount(); ++row) {
        const QVariant key = daily.value(row, keyColumn);
        if (!key.isNull() && key.toLongLong() == dateKey)
            return row;
    }
    return -1;
}

} // namespace

void TForm1::btnWalkRecordClick()
{
    // A new day the window has not taken yet is taken before a box is read.
    followDateChange();

    DayEntry::Texts texts;
    texts.steps = ui->edtRFootstep->text();
    texts.weight = ui->edtRWeight->text();
    texts.bfp = ui->edtRBFP->text();
    texts.diary = ui->edtRDiary->text();
    texts.date = ui->edtInputdate->text();
    texts.dateKey = ui->edtInputDateInt->text();
    // The box shows the weekday in the window's language; the row keeps it
    // as stored, made from the date.
    texts.weekday = Values::weekdayText(Values::toDate(texts.date));
    texts.yearMonth = ui->edtInputYM->text();
    texts.age = ui->edtAge->text();
    texts.storedDateKey = ui->dbeInputDateInt->text();
    const Profile::Current profile = m_profile->shownProfile();

    const QString missing = DayEntry::missingInput(texts, profile);
    if (!missing.isEmpty()) {
        MessageBox::information(this, missing);
        return;
    }
    // Every value is converted and derived before anything is written.
    const DayEntry::Plan plan = DayEntry::plan(texts, profile, m_clock.now());
    if (!m_dates->confirmShownDate(ui->edtInputdate->text()))
        return;

    const DailyFeedback::WalkSoFar before = m_feedback->walkSoFar();

    // One entry is one transaction: the new row, or all of its changes, or
    // nothing at all. When nothing is stored, the daily table holds no more
    // of the new row than the database does, whether it failed at the commit
    // or before.
    m_store->transaction([&] {
        if (const auto *row = std::get_if<DayEntry::NewRow>(&plan))
            addRow(*tblWalkRecord, *row);
        else
            changeRow(
                *qryWalkRecordUpdate, *qryWeightUpdate, *qryBFPUpdate, std::get<DayEntry::Update>(plan));
        // Moving to the last row stores a new row; after changes it only moves.
        tblWalkRecord->last();
    });

    // The update statements changed the day behind the daily table's back,
    // and the history shows the table's rows: the table reads the day again.
    // The views let go of its rows first, so that only the day's row changes
    // instead of every row being copied for them.
    if (const auto *update = std::get_if<DayEntry::Update>(&plan)) {
        closeHistory();
        const int row = rowOfDateKey(*tblWalkRecord, update->dateKey);
        if (row >= 0)
            tblWalkRecord->reread(row);
    }

    daysChanged(Changed::EnteredDay);
    m_feedback->sayMilestones(before);
}

void TForm1::daysChanged(Changed what)
{
    // The stored profile first: every step below takes its values from it.
    // After a restore the start-up steps read it once the tables are open.
    if (what != Changed::Everything)
        readStoredProfile();
    switch (what) {
    case Changed::Everything:
        showStoredData();
        break;
    case Changed::Days:
    case Changed::EnteredDay:
        // The stored day read back, every list re-opened.
        m_day->reopenInputDate();
        // A day written from elsewhere replaces what its boxes showed; an
        // import may have moved the profile to a later challenge and route.
        if (what == Changed::Days) {
            m_day->copyStoredDayToInputs();
            m_day->applyEntryState();
            m_route->loadCurrentRoute();
            m_route->showRoute();
            m_route->showRouteEnds();
        }
        ui->edtStepRate->setText(ui->dbeStepRate->text());
        reopenHistory();
        reopenNowChallenge();
        reopenSummaries();
        break;
    case Changed::Challenge:
        reopenNowChallenge();
        break;
    case Changed::Route:
    case Changed::Profile:
        break;
    }
    if (what != Changed::Everything)
        showDailyFeedback();
    // The walk comes last: when it stops at a sum beyond the numbers, every
    // view above already shows the stored days.
    if (what == Changed::Days || what == Changed::EnteredDay)
        runProgress(true);
    // A route chosen before the challenge's first day: the walk laid on it.
    if (what == Changed::Route)
        runProgress(false);
    // The side windows follow last, from the walk as every view shows it.
    Q_EMIT walkChanged();
}

void TForm1::reopenNowChallenge()
{
    qryNowChaSort->close();
    qryNowChaSort->setInteger(Param::cha_count, m_walk.profile().challenge.value());
    qryNowChaSort->openOver(*tblWalkRecord);
}
