// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/entrystate.h"

#include "core/apperror.h"
#include "core/values.h"

namespace EntryState {

State entryState(const QString &dayChallenge, const QString &profileChallenge, const QString &weightFlag,
    const QString &bfpFlag)
{
    const bool dayOpen = dayChallenge.isEmpty() || dayChallenge == profileChallenge;
    const bool recordsWeight = weightFlag == u"1";
    const bool recordsBfp = bfpFlag == u"1";
    // A locked day keeps a recorded value's yellow: the flag decides the
    // colour, the day and the flag together decide whether it takes input.
    return State {
        dayOpen,
        dayOpen && recordsWeight,
        recordsWeight ? BoxColour::InputYellow : BoxColour::Window,
        dayOpen && recordsBfp,
        recordsBfp ? BoxColour::InputYellow : BoxColour::Window,
    };
}

namespace {

// Steps, weight and body fat; the note after them is only text.
constexpr qsizetype NumberInputs = 3;

} // namespace

bool typed(const QStringList &inputs, const QStringList &stored)
{
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const QString input = inputs.at(i);
        const QString kept = i < stored.size() ? stored.at(i) : QString();
        if (input == kept)
            continue;
        if (i >= NumberInputs)
            return true;
        try {
            if (!input.isEmpty() && !kept.isEmpty() && Values::toDecimal(input) == Values::toDecimal(kept))
                continue;
        } catch (const AppError &) {
            // Not a number: the texts differ, so it was typed.
        }
        return true;
    }
    return false;
}

} // namespace EntryState
