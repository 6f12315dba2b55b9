// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the store is opened and the window filled for today before it is
// first shown. Each step reads what the steps before it wrote; an error ends
// start-up at that step and the window opens all the same.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/apperror.h"
#include "core/clock.h"
#include "core/values.h"
#include "logbook/routecatalogue.h"
#include "store/query.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/table.h"
#include "ui/backup/backupcontrol.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/chartcontrol.h"
#include "ui/window/datewatch.h"
#include "ui/window/profilepanel.h"
#include "ui/window/routecontrol.h"
#include "ui/window/selectedday.h"
#include "walklog/limits.h"

#include <algorithm>

namespace {

// Names the stored days whose values lie beyond the input limits.
void reportStoredOutOfRange(const Dataset &days, const Table &profileRow, QWidget *window)
{
    // Only said, never stopped at: the summaries add such values up exactly,
    // so the rest of the history shows as usual.
    const int date = days.requireColumn(Column::rcd_date);
    const int steps = days.requireColumn(Column::rcd_footstep);
    const int height = days.requireColumn(Column::rcd_heigh);
    const int weight = days.requireColumn(Column::rcd_weight);
    const int bodyFat = days.requireColumn(Column::bfp);
    QList<Limits::StoredDay> stored;
    stored.reserve(days.rowCount());
    for (int row = 0; row < days.rowCount(); ++row) {
        const QVariant stepsValue = days.value(row, steps);
        stored.append({ days.value(row, date).toDate(),
            stepsValue.isNull() ? std::nullopt : std::optional(stepsValue.toLongLong()),
            days.decimal(row, height), days.decimal(row, weight), days.decimal(row, bodyFat) });
    }
    std::sort(stored.begin(), stored.end(),
        [](const Limits::StoredDay &a, const Limits::StoredDay &b) { return a.date < b.date; });
    // The profile's height goes into every day's entry: it and the weight are
    // named like a day's values, before them.
    Limits::StoredProfile profile;
    if (profileRow.rowCount() > 0) {
        profile.height = profileRow.decimal(0, profileRow.requireColumn(Column::bsc_heigh));
        profile.weight = profileRow.decimal(0, profileRow.requireColumn(Column::bsc_weight));
    }
    const QString message = Limits::storedOutOfRangeMessage(stored, profile);
    if (!message.isEmpty())
        MessageBox::warning(window, message);
}

} // namespace

void TForm1::FormCreate()
{
    const QString folder = m_dataFolder;

    // The store first, then its datasets, what shows them, and the three
    // tables, opened in this order.
    m_backups->offerRestoreOfMissing();
    try {
        m_store = Store::open(folder, RouteCatalogue::delivered);
    } catch (const StoreInUse &error) {
        m_storeError = error;
        m_storeInUse = true;
        throw;
    } catch (const AppError &error) {
        m_storeError = error;
        m_storeInUse = false;
        if (!m_backups->restoreAtDamagedStart())
            throw;
    }
    m_storeError.reset();
    m_storeInUse = false;
    // A file with damaged pages opens for reading only; a sound backup may
    // take its place.
    if (m_store->damaged()) {
        m_storeError = m_store->refusalError();
        m_backups->restoreAtDamagedStart();
        m_storeError.reset();
    }
    // A store that refuses writes still shows what it holds; say so once now,
    // and every handler that would write says it again.
    if (!m_store->writeRefusal().isEmpty())
        MessageBox::warning(this, m_store->writeRefusal());
    else if (!m_store->routeCatalogueProblem().isEmpty())
        MessageBox::warning(this, m_store->routeCatalogueProblem());
    createDatasets(*m_store, this);
    m_routes = std::make_unique<RouteCatalogue>(*m_store, *tblRailroad);
    m_walk.keepDaily(*tblWalkRecord);
    bindBoxes();
    bindViews();

    backUpForTheDay();

    showStoredData();
}

void TForm1::backUpForTheDay()
{
    // A delivered route a later version corrected gets its corrected points
    // once there is a copy of today to go back to.
    if (m_backups->backUpForTheDay())
        m_route->correctDeliveredRoutes();
}

void TForm1::restoreFromBackup()
{
    const bool storeOpen = bool(m_store);
    const std::optional<QString> done = m_backups->restore();
    if (!done)
        return;
    if (storeOpen) {
        // A profile being edited is given up with the data it showed, as if
        // it had never been unlocked; the start-up steps lock it again.
        if (!ui->btnPinfoUpdate->isEnabled())
            m_profile->setProfileEditable(false);
        daysChanged(Changed::Everything);
    } else {
        FormCreate();
    }
    MessageBox::information(this, *done);
}

void TForm1::showStoredData()
{
    tblRailroad->open();
    tblWalkRecord->open();
    tblBasic->open();
    readStoredProfile();
    reportStoredOutOfRange(*tblWalkRecord, *tblBasic, this);
    // The extra chart lines as the switches say, now that the target is read.
    m_charts->applyLines();

    // The current challenge's route: its length and its points.
    m_route->loadCurrentRoute();
    m_route->showRoute();

    // The birthday's year, month and day, cut out of its date text.
    const QString birthday = m_walk.profile().birthday;
    ui->udnYear->setPosition(Values::toInteger(birthday.mid(0, 4)));
    ui->udnMonth->setPosition(Values::toInteger(birthday.mid(5, 2)));
    ui->udnDay->setPosition(Values::toInteger(birthday.mid(8, 2)));

    // Today and its weekday, each from its own reading of the clock.
    ui->edtInputdate->setText(Values::dateText(m_clock.now().date()));
    ui->edtInputYoubi->setText(Values::weekdayShown(Values::weekdayText(m_clock.now().date())));
    // The selection follows the date until one is picked or values are typed.
    m_dates->startOn(Values::toDate(ui->edtInputdate->text()));

    m_day->showAge();

    m_day->showDateKeys();

    m_day->reopenInputDate();

    // The day row's stored values into the daily inputs; empty without one.
    m_day->copyStoredDayToInputs();

    m_day->applyEntryState();

    // The profile starts locked.
    m_profile->setProfileEditable(false);

    // The stored switches; anything but "1" leaves a box unticked.
    ui->ckbUseWeight->setChecked(m_walk.profile().useWeight.valueOr(false));
    ui->ckbUseBFP->setChecked(m_walk.profile().useBfp.valueOr(false));

    // The history, standing on its last day.
    reopenHistory();

    // The ends of the route.
    m_route->showRouteEnds();

    reopenNowChallenge();

    // The summaries; the one per challenge stands on the last.
    reopenSummaries();

    // The streaks, the week, the next point and the calendar's marks, with
    // the walkers, the goal date's pace among them.
    m_walk.readGoal(*m_store);
    showDailyFeedback();

    // The walk so far, without the exact-goal adjustment.
    runProgress(false);

    // The day's achievement rate as stored.
    ui->edtStepRate->setText(ui->dbeStepRate->text());

    // The calendar shows and selects today; setting it runs no click handler.
    ui->MonthCalendar1->setSelectedDate(m_clock.now().date());
}
