// SPDX-License-Identifier: GPL-3.0-or-later
// The goal date that the journey's forecast and the walkers count with, kept
// in the database.
#include "ui/window/tform1.h"

#include "core/clock.h"
#include "store/backup.h"
#include "store/goals.h"
#include "ui/backup/backupcontrol.h"
#include "ui/journey/goaldatedialog.h"
#include "ui/window/dailyfeedback.h"
#include "ui/window/sidewindows.h"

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
    m_sideWindows->followJourney();
    m_feedback->showPacers();
}
