// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "walklog/profile.h"
#include "walklog/route.h"

#include <QList>
#include <QString>

#include <optional>

// The walk of the current challenge laid onto the route, for the entry page's
// banner. Each step reads back the texts the steps before it wrote, so the
// rounding of a shown text carries into the goal test and the station search.
namespace ChallengeProgress {

struct Inputs
{
    // The stride the day was entered with, cm: the profile as its boxes show
    // it (Profile::Current), its conversion's error raised where the run
    // first needs it.
    Profile::Read<int> stride;
    QString stepsSum; // sum(rcd_footstep) of the challenge, "" without day rows
    QString kmSum; // sum(rcd_km) of the challenge
    QString challengeKm; // edtChallengeKM, the route's length as shown
    QString goalName; // edtGoalStn
    QList<Routes::Point> points; // the current challenge's route, in route order
    bool exactGoalAdjustment = false; // on after a daily entry, off at start-up
};

// What a run writes. A step that fails leaves the later results unset and
// its message in error: the window writes what is set and then reports it.
struct Result
{
    std::optional<QString> nowFootstepSum; // edtNowFootstepSum
    std::optional<QString> nowKmSum; // edtNowKMSum
    std::optional<QString> restFootstep; // edtRestFootstep
    std::optional<QString> restKm; // edtRestKM
    std::optional<QString> progressRate; // edtProgressRate
    std::optional<bool> goalReached; // btnNextChallenge enabled, lblNextTry shown
    std::optional<QString> nextStn; // edtNextStn
    std::optional<QString> nextStnKm; // edtNextStnKM
    std::optional<int> stationRow; // the next point's row; -1 on an empty route
    std::optional<Decimal> nowKm; // qryStnNavi's NowKM
    QString error; // "" when the run went to its end
};

Result run(const Inputs &inputs);

} // namespace ChallengeProgress
