// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/challengeprogress.h"

#include "core/apperror.h"
#include "core/values.h"
#include "walklog/formulas.h"

namespace {

void walk(const ChallengeProgress::Inputs &in, ChallengeProgress::Result &out)
{
    // Sums: an empty challenge has empty sums and shows nothing walked.
    if (!in.stepsSum.isEmpty()) {
        out.nowFootstepSum = in.stepsSum;
        out.nowKmSum = in.kmSum;
    } else {
        out.nowFootstepSum = QStringLiteral("0");
        out.nowKmSum = QStringLiteral("0");
    }

    // Remaining steps, rounded once to ten-thousandths, shown as a whole number.
    const int stride = in.stride.value();
    const Decimal walkedSteps = Values::toDecimal(*out.nowFootstepSum);
    out.restFootstep = Values::integerText(
        Formulas::remainingSteps(stride, walkedSteps, Values::toDecimal(in.challengeKm)).roundedWhole());

    out.restKm = Values::decimalText(Values::toDecimal(in.challengeKm) - Values::toDecimal(*out.nowKmSum));

    out.progressRate = Values::percentText(
        Formulas::progressPercent(Values::toDecimal(*out.nowKmSum), Values::toDecimal(in.challengeKm)));

    // Remaining steps shown as "0" after an entry mean the goal exactly, even
    // when the stored kilometres fall a little short of or beyond it.
    if (in.exactGoalAdjustment && Values::toInteger(*out.restFootstep) == 0) {
        out.restKm = QStringLiteral("0");
        out.progressRate = QStringLiteral("100.00");
        out.nowKmSum = Values::decimalText(Values::toDecimal(in.challengeKm));
    }

    out.goalReached = !(Values::toDecimal(*out.restFootstep) > Decimal());

    const Decimal walked = Values::toDecimal(*out.nowKmSum);
    const Decimal length = Values::toDecimal(in.challengeKm);
    if (walked > length) {
        out.nextStn = in.goalName;
        out.nextStnKm = Values::decimalText(length - walked);
        out.stationRow = int(in.points.size()) - 1;
    } else {
        // Always from the first station, so a correction that lowers the
        // walked distance finds the station ahead again. The last station
        // ends the search whatever its distance.
        int row = 0;
        // Without points, the empty text's error, as an empty station table gives.
        const auto distance
            = [&](int r) { return r < in.points.size() ? in.points.at(r).km : Values::toDecimal(QString()); };
        while (distance(row) < walked && row + 1 < in.points.size())
            ++row;
        out.nextStn = in.points.at(row).name;
        out.nextStnKm = Values::decimalText(distance(row) - walked);
        out.stationRow = row;
    }

    out.nowKm = walked;
}

} // namespace

namespace ChallengeProgress {

Result run(const Inputs &inputs)
{
    Result result;
    try {
        walk(inputs, result);
    } catch (const AppError &error) {
        result.error = error.message();
    }
    return result;
}

} // namespace ChallengeProgress
