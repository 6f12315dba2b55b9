// SPDX-License-Identifier: GPL-3.0-or-later
// The journey window: which day each station was reached, and when the ones
// ahead will be; and the goal date its forecast and the walkers count with.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/clock.h"
#include "store/backup.h"
#include "store/goals.h"
#include "ui/backup/backupcontrol.h"
#include "ui/journey/goaldatedialog.h"
#include "ui/journey/journeydialog.h"
#include "ui/window/dailyfeedback.h"

void TForm1::showJourney()
{
    if (!m_journey) {
        m_journey = new JourneyDialog(*m_store, m_clock, routes(), this);
        subscribe(m_journey);
        connect(m_feedback, &DailyFeedback::pacersChanged, m_journey, &JourneyDialog::setPacers);
    }
    m_journey->setPacers(m_feedback->pacers());
    m_journey->follow(m_walk);
    m_journey->show();
    m_journey->raise();
    m_journey->activateWindow();
}

void TForm1::followJourney()
{
    // A closed journey window is read again when it is next opened.
    if (m_journey && m_journey->isVisible())
        m_journey->follow(m_walk);
}

void TForm1::showArrival()
{
    const std::optional<DailyFeedback::Arrival> &arrival = m_feedback->arrival();
    if (!arrival)
        return;
    showJourney();
    m_journey->showPoint(int(arrival->challenge), arrival->name, arrival->km);
}

void TForm1::actGoalDateClick()
{
    Goals::Set goals = Goals::read(*m_store);
    GoalDateDialog dialog(goals.date, m_clock.now().date(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.chosen() != goals.date)
        m_backups->beforeRewrite(Backups::Reason::BeforeGoal);
    goals.date = dialog.chosen();
    Goals::write(*m_store, goals);
    m_walk.readGoal(*m_store);
    followJourney();
    m_feedback->showPacers();
}
