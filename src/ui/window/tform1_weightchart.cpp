// SPDX-License-Identifier: GPL-3.0-or-later
// The weight chart beside the window, and the period every chart shows.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/clock.h"
#include "store/backup.h"
#include "ui/backup/backupcontrol.h"
#include "ui/views/linechart.h"
#include "ui/weight/weightdialog.h"
#include "ui/window/chartcontrol.h"
#include "walklog/period.h"

#include <QActionGroup>

void TForm1::showWeightChart()
{
    if (!m_weight) {
        m_weight = new WeightDialog(*m_store, m_clock, this);
        m_weight->keepSettingsIn(m_settings.get());
        m_weight->setBeforeGoalChange([this] { m_backups->beforeRewrite(Backups::Reason::BeforeGoal); });
        subscribe(m_weight);
    }
    m_weight->follow(m_walk);
    m_weight->show();
    m_weight->raise();
    m_weight->activateWindow();
}

void TForm1::setupPeriodMenu()
{
    auto *periods = new QActionGroup(this);
    for (QAction *period :
        { ui->actPeriodAll, ui->actPeriodYear, ui->actPeriodThreeMonths, ui->actPeriodMonth })
        periods->addAction(period);
    connect(periods, &QActionGroup::triggered, this,
        [this] { runHandler(&TForm1::applyPeriod, Needs::Nothing); });
}

void TForm1::applyPeriod()
{
    Period::Span span = Period::Span::All;
    if (ui->actPeriodYear->isChecked())
        span = Period::Span::Year;
    else if (ui->actPeriodThreeMonths->isChecked())
        span = Period::Span::ThreeMonths;
    else if (ui->actPeriodMonth->isChecked())
        span = Period::Span::Month;
    const QDate first = Period::start(span, m_clock.now().date());
    for (LineChart *chart : m_charts->charts())
        chart->setPeriodStart(first);
}
