// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Which daily inputs a selected day opens. The day's row of an earlier
// challenge locks the entry; the profile's two flags open weight and body fat.
// Every comparison is an exact text comparison: "1" and only "1" opens.
namespace EntryState {

// The colours a box can take; the window turns them into its palette.
enum class BoxColour {
    InputYellow, // red 255, green 255, blue 128: the box takes a value
    Window, // the system window colour
};

struct State
{
    bool dayOpen; // edtRFootstep, edtRDiary and btnWalkRecord
    bool weightEnabled;
    BoxColour weightColour;
    bool bfpEnabled;
    BoxColour bfpColour;
};

// dayChallenge is "" when the selected day has no row.
State entryState(const QString &dayChallenge, const QString &profileChallenge, const QString &weightFlag,
    const QString &bfpFlag);

// The daily inputs (steps, weight, body fat, note) hold something typed: a
// value other than the stored row's, as its boxes show it ("" without a
// row). A number written another way ("65.50" for "65.5") is the same value;
// the note is compared as text.
bool typed(const QStringList &inputs, const QStringList &stored);

} // namespace EntryState
