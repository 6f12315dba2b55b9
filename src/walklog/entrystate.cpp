// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/entrystate.h"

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

} // namespace EntryState
