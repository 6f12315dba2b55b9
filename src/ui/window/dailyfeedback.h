// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "walklog/pacers.h"
#include "walklog/walk.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <optional>
#include <utility>

class Clock;
class CurrentWalk;
class QAction;
class QCalendarWidget;
class QMenu;
class QSettings;
class QStatusBar;

// What the log says back every day, below the pages: the status bar's
// streaks, week and next point, the calendar's marks, the milestones a write
// passed, and the walkers beside the user with their switches. It reads only
// the current walk, which the window reads again after each write; the
// window owns it and connects it.
class DailyFeedback : public QObject
{
    Q_OBJECT

public:
    // The window's parts it writes to.
    struct Parts
    {
        QStatusBar *statusBar = nullptr;
        QCalendarWidget *calendar = nullptr;
        QAction *showArrival = nullptr; // "旅の便り", once the walk has reached a point
        QMenu *pacerMenu = nullptr;
        QList<std::pair<QAction *, Pacers::Kind>> pacerSwitches;
    };

    // The status bar gets its labels now; the walkers' switches are read
    // from settings, each as ChartControl::saveSwitch last wrote it.
    DailyFeedback(const CurrentWalk &walk, const Clock &clock, const Parts &parts, const QSettings &settings,
        QObject *parent = nullptr);

    // A passing message in the status bar; never a box in the way.
    void say(const QString &text);

    // The current challenge and its walk before a write, so that the
    // milestones it passed can be said after it.
    struct WalkSoFar
    {
        std::optional<int> challenge; // none where the stored number is none
        ChallengeWalk::Walk walk;
    };
    WalkSoFar walkSoFar() const;
    // Says the points and quarters a write passed, once the walk is read
    // again after it, and keeps the last point reached for "旅の便り".
    void sayMilestones(const WalkSoFar &before);

    // The point an entry or import of this run last reached; before one
    // has, the last point the current walk reached.
    struct Arrival
    {
        qint64 challenge = 0;
        QString name;
        Decimal km;
    };
    const std::optional<Arrival> &arrival() const { return m_arrival; }

    // The walkers switched on that have a place today, as last shown.
    const QList<Pacers::Pacer> &pacers() const { return m_pacers; }

public Q_SLOTS:
    // Reads every day once for the status bar's figures and the calendar's
    // marks, then the walkers. A slot so that the bench times it on its own,
    // as the entry runs it.
    void showDailyFeedback();
    // The walkers beside the user where they are switched on, after every
    // reading of the walk; a slot for the bench likewise.
    void showPacers();

Q_SIGNALS:
    // The walkers' places, for the route strip and the side windows that
    // show them.
    void pacersChanged(const QList<Pacers::Pacer> &pacers);
    // A walker's switch was turned: the window keeps it under key and shows
    // the walkers again.
    void pacerSwitched(const QString &key, bool on);

private:
    void markCalendarPage();

    const CurrentWalk &m_walk;
    const Clock &m_clock;
    Parts m_parts;
    // The recorded days by their Julian day, true for those that met their
    // target, as last read.
    QHash<qint64, bool> m_dayMarks;
    QList<Pacers::Pacer> m_pacers;
    std::optional<Arrival> m_arrival;
};
