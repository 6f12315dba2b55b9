// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/dailyfeedback.h"

#include "core/clock.h"
#include "core/values.h"
#include "logbook/currentwalk.h"
#include "store/dataset.h"
#include "store/schema.h"
#include "walklog/milestones.h"
#include "walklog/streaks.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTextCharFormat>

#include <algorithm>

namespace {

// How long the status bar keeps a passing message.
constexpr int MessageMilliseconds = 15000;

const QColor MetTargetColour(0, 128, 0);

// The days of every challenge, as the walkers take them.
QList<Pacers::Day> pacerDays(const Dataset &daily)
{
    const int challenge = daily.requireColumn(Column::cha_count);
    const int date = daily.requireColumn(Column::rcd_date);
    const int km = daily.requireColumn(Column::rcd_km);
    QList<Pacers::Day> days;
    days.reserve(daily.rowCount());
    for (int row = 0; row < daily.rowCount(); ++row)
        days.append({ int(daily.value(row, challenge).toLongLong()), daily.value(row, date).toDate(),
            daily.decimal(row, km).value_or(Decimal()) });
    return days;
}

QLabel *label(QStatusBar *bar, const char *name)
{
    return bar->findChild<QLabel *>(QLatin1String(name));
}

} // namespace

DailyFeedback::DailyFeedback(const CurrentWalk &walk, const Clock &clock, const Parts &parts,
    const QSettings &settings, QObject *parent)
    : QObject(parent)
    , m_walk(walk)
    , m_clock(clock)
    , m_parts(parts)
{
    setObjectName(QStringLiteral("dailyFeedback"));
    QStatusBar *bar = m_parts.statusBar;
    QList<QLabel *> labels;
    for (const char *name : { "lblStreak", "lblWeek", "lblNextPoint", "lblPacer" }) {
        auto *label = new QLabel(bar);
        label->setObjectName(QLatin1String(name));
        bar->addPermanentWidget(label);
        labels.append(label);
    }
    // A passing message is never cut: the labels make room for it while it
    // shows, and the tooltip holds it whole where the window is too narrow.
    connect(bar, &QStatusBar::messageChanged, this, [bar, labels](const QString &message) {
        for (QLabel *label : labels)
            label->setVisible(message.isEmpty());
        bar->setToolTip(message);
    });
    // The calendar marks only the month it shows.
    connect(m_parts.calendar, &QCalendarWidget::currentPageChanged, this, [this] { markCalendarPage(); });

    m_parts.pacerMenu->menuAction()->setObjectName(QStringLiteral("actPacers"));
    // Only what ChartControl::saveSwitch writes turns one on; anything else
    // leaves it off.
    for (const auto &[action, kind] : std::as_const(m_parts.pacerSwitches)) {
        const QString key = QStringLiteral("pacers/%1").arg(action->objectName());
        action->setChecked(settings.value(key).toString() == u"true");
        connect(action, &QAction::triggered, this,
            [this, action, key] { Q_EMIT pacerSwitched(key, action->isChecked()); });
    }
}

void DailyFeedback::say(const QString &text)
{
    m_parts.statusBar->showMessage(text, MessageMilliseconds);
}

void DailyFeedback::showDailyFeedback()
{
    // One pass over the daily table's rows: the streaks, the week and the
    // calendar's marks; then the current challenge's walk as last read.
    const Dataset &daily = *m_walk.daily();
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

    const QDate today = m_clock.now().date();
    const Streaks::Runs runs = Streaks::runs(days, today);
    const Streaks::Week week = Streaks::week(days, today, m_walk.profile().target.valueOr(0));
    QStatusBar *bar = m_parts.statusBar;
    label(bar, "lblStreak")->setText(tr("連続達成 %1日 (最長 %2日)").arg(runs.current).arg(runs.longest));
    label(bar, "lblWeek")
        ->setText(
            tr("今週 %1 / %2 歩").arg(Values::integerText(week.steps), Values::integerText(week.target)));

    const Routes::Route &route = m_walk.route();
    const ChallengeWalk::Walk &walked = m_walk.walked();
    QString next;
    if (walked.next) {
        const Routes::Point &point = route.points.at(*walked.next);
        next = tr("次の地点 %1 まで %2 km")
                   .arg(point.name, Values::decimalText(std::max(point.km - walked.km, Decimal())));
    } else if (!route.points.isEmpty()) {
        next = tr("%1 に到着済み").arg(route.goal());
    }
    label(bar, "lblNextPoint")->setText(next);

    // Before any write of this run has reached a point, the last one the
    // walk reached stands for it, so that "旅の便り" opens where the walk is
    // after a start as it did before the program closed.
    const Profile::Read<int> &challenge = m_walk.profile().challenge;
    if (!m_arrival && challenge.isValid()) {
        for (qsizetype point = std::min(walked.points.size(), route.points.size()) - 1; point > 0; --point) {
            if (walked.points.at(point)) {
                m_arrival
                    = Arrival { challenge.value(), route.points.at(point).name, route.points.at(point).km };
                break;
            }
        }
    }
    m_parts.showArrival->setEnabled(m_arrival.has_value());

    markCalendarPage();
    showPacers();
}

void DailyFeedback::markCalendarPage()
{
    // Only the days of the page shown (with the ends of the months beside
    // it), so that a long history costs no more than a month.
    QCalendarWidget *calendar = m_parts.calendar;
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

DailyFeedback::WalkSoFar DailyFeedback::walkSoFar() const
{
    const Profile::Read<int> &challenge = m_walk.profile().challenge;
    return { challenge.isValid() ? std::optional(challenge.value()) : std::nullopt, m_walk.walked() };
}

void DailyFeedback::sayMilestones(const WalkSoFar &before)
{
    // Counted from the start when the write moved the challenge on.
    const Profile::Read<int> &challenge = m_walk.profile().challenge;
    const std::optional<int> now = challenge.isValid() ? std::optional(challenge.value()) : std::nullopt;
    const ChallengeWalk::Walk from = before.challenge == now ? before.walk : ChallengeWalk::Walk();
    const QList<Milestones::Milestone> passed = Milestones::passed(m_walk.route(), from, m_walk.walked());
    if (!passed.isEmpty())
        say(Milestones::message(passed));
    for (const Milestones::Milestone &milestone : passed) {
        if (milestone.percent == 0)
            m_arrival = Arrival { challenge.value(), milestone.name, milestone.km };
    }
    m_parts.showArrival->setEnabled(m_arrival.has_value());
}

void DailyFeedback::showPacers()
{
    QList<Pacers::Kind> kinds;
    for (const auto &[action, kind] : std::as_const(m_parts.pacerSwitches)) {
        if (action->isChecked())
            kinds.append(kind);
    }
    const Profile::Stored &profile = m_walk.profile();
    const Dataset *daily = m_walk.daily();
    m_pacers.clear();
    // Every switch off, the default, costs nothing; the goal pace alone needs
    // no other challenge's days.
    if (!kinds.isEmpty() && profile.challenge.isValid() && daily && daily->isActive()) {
        const bool others
            = kinds.contains(Pacers::Kind::LastYear) || kinds.contains(Pacers::Kind::PreviousChallenge);
        const std::optional<QDate> goalDate
            = kinds.contains(Pacers::Kind::GoalPace) ? profile.goalDate : std::nullopt;
        m_pacers = Pacers::places(kinds, others ? pacerDays(*daily) : QList<Pacers::Day>(),
            profile.challenge.value(), m_walk.walked(), goalDate, m_clock.now().date());
    }
    label(m_parts.statusBar, "lblPacer")
        ->setText(m_pacers.isEmpty() ? QString() : Pacers::leadText(m_pacers.constFirst()));
    Q_EMIT pacersChanged(m_pacers);
}
