// SPDX-License-Identifier: GPL-3.0-or-later
// The current walk below the window, read once after each write, and what
// the log says back about it (DailyFeedback).
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "store/query.h"
#include "store/table.h"
#include "ui/window/chartcontrol.h"
#include "ui/window/dailyfeedback.h"
#include "ui/window/routecontrol.h"

void TForm1::setupDailyFeedback()
{
    DailyFeedback::Parts parts;
    parts.statusBar = ui->statusBar;
    parts.calendar = ui->MonthCalendar1;
    parts.showArrival = ui->actShowArrival;
    parts.pacerMenu = ui->menuPacers;
    parts.pacerSwitches = { { ui->actPacerGoal, Pacers::Kind::GoalPace },
        { ui->actPacerLastYear, Pacers::Kind::LastYear }, { ui->actPacerPrevious, Pacers::Kind::PreviousChallenge } };
    m_feedback = new DailyFeedback(m_walk, m_clock, parts, *m_settings, this);
    connect(m_feedback, &DailyFeedback::pacerSwitched, this, [this](const QString &key, bool on) {
        m_charts->saveSwitch(key, on);
        if (m_store)
            runHandler([this] { m_feedback->showPacers(); }, Needs::Store);
    });
}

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
