// SPDX-License-Identifier: GPL-3.0-or-later
// The profile saved from its panel (ProfilePanel), and the window following
// the stored profile.
#include "ui/window/tform1.h"

#include "ui/window/chartcontrol.h"
#include "ui/window/profilepanel.h"
#include "ui/window/routecontrol.h"
#include "ui/window/selectedday.h"
#include "walklog/walk.h"

void TForm1::btnPinfoRegiClick()
{
    m_profile->save(ChallengeWalk::countedLength(m_route->route()));
    readStoredProfile();

    m_day->showAge();
    // The daily steps chart's target line follows the new target.
    m_charts->applyLines();
    m_profile->setProfileEditable(false);
    m_day->applyEntryState();
    // The target distance per day is the journey's pace when too few days are recent.
    daysChanged(Changed::Profile);
}
