// SPDX-License-Identifier: GPL-3.0-or-later
#include "logbook/currentwalk.h"

#include "logbook/walkdays.h"
#include "store/dataset.h"
#include "store/goals.h"
#include "store/schema.h"

namespace {

// A field of the row as its bound box shows it: nothing while the table is
// closed or empty.
QString fieldText(const Dataset &table, const QString &field)
{
    if (table.currentRow() < 0 || table.columnIndex(field) < 0)
        return QString();
    return table.fieldText(field);
}

} // namespace

void CurrentWalk::keepDaily(const Dataset &daily)
{
    m_daily = &daily;
}

void CurrentWalk::readProfile(const Dataset &profileTable)
{
    Profile::StoredTexts texts;
    texts.challenge = fieldText(profileTable, Column::cha_count);
    texts.stride = fieldText(profileTable, Column::bsc_pace);
    texts.target = fieldText(profileTable, Column::tgt_footstep);
    texts.targetKm = fieldText(profileTable, Column::tgt_km);
    texts.routeSteps = fieldText(profileTable, Column::cha_footstep);
    texts.useWeight = fieldText(profileTable, Column::use_weight);
    texts.useBfp = fieldText(profileTable, Column::use_bfp);
    texts.birthday = fieldText(profileTable, Column::bsc_birthday);
    const std::optional<QDate> goalDate = m_profile.goalDate;
    m_profile = Profile::stored(texts);
    m_profile.goalDate = goalDate;
}

void CurrentWalk::readGoal(Store &store)
{
    m_profile.goalDate = Goals::read(store).date;
}

void CurrentWalk::readWalk(const Dataset &challengeDays, const Routes::Route &route)
{
    readWalk(challengeDays.isActive() ? walkDays(challengeDays) : QList<ChallengeWalk::Day>(), route);
}

void CurrentWalk::readWalk(const QList<ChallengeWalk::Day> &days, const Routes::Route &route)
{
    m_days = days;
    m_route = route;
    // The stored stride: one typed after "修正" waits for "登録".
    m_walked = ChallengeWalk::walk(m_days, m_route, m_profile.stride.valueOr(0));
}
