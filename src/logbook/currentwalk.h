// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "walklog/profile.h"
#include "walklog/route.h"
#include "walklog/walk.h"

#include <QList>

class Dataset;
class Store;

// The current challenge's walk below the window: the stored profile, the
// challenge's days, the route it walks and how far it has come along it. The
// window reads it once after each write; the window, its feedback and every
// side window take their values from here, so that none reads a box or adds
// up km of its own.
class CurrentWalk
{
public:
    // The daily table every day is read from: the window's own, already read
    // after each write (reading a long history again would cost an entry more
    // than its whole refresh). Kept from when the window's tables are made.
    void keepDaily(const Dataset &daily);
    // The profile row as stored (the window's profile table; "" without a
    // row), after every write of it and before anything asks for it.
    void readProfile(const Dataset &profileTable);
    // The goal date, after every write of the goals. Engine failures are
    // thrown as AppError.
    void readGoal(Store &store);
    // The challenge's day rows in date order (none while they are closed, as
    // after a failed re-opening) on the route it walks, at the stored stride.
    void readWalk(const Dataset &challengeDays, const Routes::Route &route);
    // The same of days read elsewhere, in date order.
    void readWalk(const QList<ChallengeWalk::Day> &days, const Routes::Route &route);

    const Profile::Stored &profile() const { return m_profile; }
    // Every recorded day; null before the window's tables are made.
    const Dataset *daily() const { return m_daily; }
    const QList<ChallengeWalk::Day> &days() const { return m_days; }
    const Routes::Route &route() const { return m_route; }
    // Walked so far: ChallengeWalk::walk of the days on the route.
    const ChallengeWalk::Walk &walked() const { return m_walked; }

private:
    const Dataset *m_daily = nullptr;
    Profile::Stored m_profile;
    QList<ChallengeWalk::Day> m_days;
    Routes::Route m_route;
    ChallengeWalk::Walk m_walked;
};
