// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QObject>

#include <optional>

class Clock;
class QWidget;

// The date while the window stays open: the day the window last took as
// today, whether the selection is still today as the start chose it, and
// whether the date changed under a selection that stayed, so that the next
// entry asks first. The window owns it and follows a new day in its own code.
class DateWatch : public QObject
{
    Q_OBJECT

public:
    // window is the parent of the question before an entry.
    DateWatch(const Clock &clock, QWidget *window);

    // The start shows today: the selection follows the date from here.
    void startOn(const QDate &today);
    // A date picked: the selection stays where the user put it.
    void datePicked();
    // Today, taken now, when it is a new day since the window last took one.
    std::optional<QDate> newDay();
    // After a new day: true when the selection follows it, as a start on the
    // new day would show it; else the date shown was picked or has values
    // typed for it, and it stays until the user says an entry belongs to it.
    bool selectionFollows(bool typed);
    // true when the entry may go to the date shown: no new day came under
    // it, or the user said so.
    bool confirmShownDate(const QString &shownDate);

Q_SIGNALS:
    // Now and then: the date may have changed.
    void due();

private:
    const Clock &m_clock;
    QWidget *m_window;
    QDate m_today;
    bool m_selectionIsToday = false;
    bool m_askBeforeRecording = false;
};
