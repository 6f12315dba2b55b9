// SPDX-License-Identifier: GPL-3.0-or-later
// What the log says back every day: the status bar's streaks, week and next
// point, the calendar's marks, the milestones an entry passes, and a note
// when a day's typed values are left behind.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/clock.h"
#include "core/values.h"
#include "store/backup.h"
#include "store/goals.h"
#include "store/query.h"
#include "store/schema.h"
#include "store/table.h"
#include "ui/backup/backupcontrol.h"
#include "ui/journey/goaldatedialog.h"
#include "ui/journey/walkdays.h"
#include "ui/views/linechart.h"
#include "ui/weight/weightdialog.h"
#include "ui/window/chartcontrol.h"
#include "walklog/milestones.h"
#include "walklog/period.h"
#include "walklog/streaks.h"

#include <QActionGroup>
#include <QLabel>
#include <QStatusBar>
#include <QTextCharFormat>

namespace {

// How long the status bar keeps a passing message.
constexpr int MessageMilliseconds = 15000;

const QColor MetTargetColour(0, 128, 0);

} // namespace

void TForm1::readWalk()
{
    // A view closed by a failed re-opening shows no days, and so no walk.
    const QList<ChallengeWalk::Day> days
        = qryNowChaSort->isActive() ? walkDays(*qryNowChaSort) : QList<ChallengeWalk::Day>();
    // The stored stride: one typed after "修正" waits for "登録".
    qint64 stride = 0;
    if (tblBasic->rowCount() > 0)
        stride = tblBasic->value(0, tblBasic->requireColumn(Column::bsc_pace)).toLongLong();
    m_walk = ChallengeWalk::walk(days, m_route, stride);
}

void TForm1::setupStatusBar()
{
    QList<QLabel *> labels;
    for (const char *name : { "lblStreak", "lblWeek", "lblNextPoint", "lblPacer" }) {
        auto *label = new QLabel(ui->statusBar);
        label->setObjectName(QLatin1String(name));
        ui->statusBar->addPermanentWidget(label);
        labels.append(label);
    }
    // A passing message is never cut: the labels make room for it while it
    // shows, and the tooltip holds it whole where the window is too narrow.
    connect(ui->statusBar, &QStatusBar::messageChanged, this, [this, labels](const QString &message) {
        for (QLabel *label : labels)
            label->setVisible(message.isEmpty());
        ui->statusBar->setToolTip(message);
    });
    // The calendar marks only the month it shows.
    connect(ui->MonthCalendar1, &QCalendarWidget::currentPageChanged, this, [this] { markCalendarPage(); });
}

void TForm1::showDailyFeedback()
{
    // One pass over the daily table's rows: the streaks, the week and the
    // calendar's marks; then the current challenge's walk.
    const Dataset &daily = *tblWalkRecord;
    const int date = daily.requireColumn(Column::rcd_date);
    const int steps = daily.requireColumn(Column::rcd_footstep);
    const int target = daily.requireColumn(Column::tgt_footstep);

    QList<Streaks::Day> days;
    days.reserve(daily.rowCount());
    m_dayMarks.clear();
    m_dayMarks.reserve(daily.rowCount());
    for (int row = 0; row < daily.rowCount(); ++row) {
        const Streaks::Day day { daily.value(row, date).toDate(), daily.value(row, steps).toLongLong(),
            daily.value(row, target).toLongLong() };
        days.append(day);
        m_dayMarks.insert(day.date.toJulianDay(), Streaks::met(day));
    }
    readWalk();

    const QDate today = m_clock.now().date();
    const Streaks::Runs runs = Streaks::runs(days, today);
    qint64 dailyTarget = 0;
    if (tblBasic->rowCount() > 0)
        dailyTarget = tblBasic->value(0, tblBasic->requireColumn(Column::tgt_footstep)).toLongLong();
    const Streaks::Week week = Streaks::week(days, today, dailyTarget);
    ui->statusBar->findChild<QLabel *>(QStringLiteral("lblStreak"))
        ->setText(tr("連続達成 %1日 (最長 %2日)").arg(runs.current).arg(runs.longest));
    ui->statusBar->findChild<QLabel *>(QStringLiteral("lblWeek"))
        ->setText(
            tr("今週 %1 / %2 歩").arg(Values::integerText(week.steps), Values::integerText(week.target)));

    QString next;
    if (m_walk.next) {
        const Routes::Point &point = m_route.points.at(*m_walk.next);
        next = tr("次の地点 %1 まで %2 km")
                   .arg(point.name, Values::decimalText(std::max(point.km - m_walk.km, Decimal())));
    } else if (!m_route.points.isEmpty()) {
        next = tr("%1 に到着済み").arg(m_route.goal());
    }
    ui->statusBar->findChild<QLabel *>(QStringLiteral("lblNextPoint"))->setText(next);

    markCalendarPage();
    showPacers();
}

void TForm1::markCalendarPage()
{
    // Only the days of the page shown (with the ends of the months beside
    // it), so that a long history costs no more than a month.
    QCalendarWidget *calendar = ui->MonthCalendar1;
    calendar->setDateTextFormat(QDate(), QTextCharFormat());
    const QDate first(calendar->yearShown(), calendar->monthShown(), 1);
    for (QDate day = first.addDays(-7); day <= first.addMonths(1).addDays(14); day = day.addDays(1)) {
        const auto mark = m_dayMarks.constFind(day.toJulianDay());
        if (mark == m_dayMarks.cend())
            continue;
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        if (*mark)
            format.setForeground(MetTargetColour);
        calendar->setDateTextFormat(day, format);
    }
}

TForm1::WalkSoFar TForm1::walkSoFar() const
{
    return { ui->dbeChacount->text(), m_walk };
}

void TForm1::sayMilestones(const WalkSoFar &before)
{
    // Counted from the start when the write moved the challenge on.
    const ChallengeWalk::Walk from
        = before.challenge == ui->dbeChacount->text() ? before.walk : ChallengeWalk::Walk();
    const QList<Milestones::Milestone> passed = Milestones::passed(m_route, from, m_walk);
    if (!passed.isEmpty())
        say(Milestones::message(passed));
    for (const Milestones::Milestone &milestone : passed) {
        if (milestone.percent == 0)
            m_arrival = Arrival { Values::toInteger(ui->dbeChacount->text()), milestone.name, milestone.km };
    }
    ui->actShowArrival->setEnabled(m_arrival.has_value());
}

void TForm1::say(const QString &text)
{
    ui->statusBar->showMessage(text, MessageMilliseconds);
}

void TForm1::showWeightChart()
{
    if (!m_weight) {
        m_weight = new WeightDialog(*m_store, m_clock, this);
        m_weight->keepSettingsIn(m_settings.get());
        m_weight->setBeforeGoalChange([this] { m_backups->beforeRewrite(Backups::Reason::BeforeGoal); });
        subscribe(m_weight, &TForm1::followWeightChart);
    }
    m_weight->follow();
    m_weight->show();
    m_weight->raise();
    m_weight->activateWindow();
}

void TForm1::followWeightChart()
{
    // A closed weight chart is read again when it is next opened.
    if (m_weight && m_weight->isVisible())
        m_weight->follow();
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
    followJourney();
    showPacers();
}
