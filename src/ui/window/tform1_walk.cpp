// SPDX-License-Identifier: GPL-3.0-or-later
// The current walk below the window, read once after each write, and what
// the log says back about it (DailyFeedback).
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "store/query.h"
#include "store/table.h"
#include "ui/window/dailyfeedback.h"
#include "ui/window/routecontrol.h"

void TForm1::readStoredProfile()
{
    m_walk.readProfile(*tblBasic);
}

void TForm1::readWalk()
{
    m_walk.readWalk(*qryNowChaSort, m_route->route());
}

void TForm1::showDailyFeedback()
{
    readWalk();
    m_feedback->showDailyFeedback();
}
