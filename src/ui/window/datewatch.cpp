// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/datewatch.h"

#include "core/clock.h"
#include "ui/widgets/messagebox.h"

#include <QTimer>
#include <QWidget>

DateWatch::DateWatch(const Clock &clock, QWidget *window)
    : QObject(window)
    , m_clock(clock)
    , m_window(window)
{
    // Neither a timer set for midnight nor one running on through sleep sees
    // every change of the date, so the date is read again now and then and
    // whenever the window is activated.
    auto *watch = new QTimer(this);
    watch->setObjectName(QStringLiteral("tmrDateWatch"));
    watch->setInterval(std::chrono::seconds(30));
    connect(watch, &QTimer::timeout, this, &DateWatch::due);
    watch->start();
}

void DateWatch::startOn(const QDate &today)
{
    m_today = today;
    m_selectionIsToday = true;
    m_askBeforeRecording = false;
}

void DateWatch::datePicked()
{
    m_selectionIsToday = false;
    m_askBeforeRecording = false;
}

std::optional<QDate> DateWatch::newDay()
{
    const QDate today = m_clock.now().date();
    if (!m_today.isValid() || today == m_today)
        return std::nullopt;
    m_today = today;
    return today;
}

bool DateWatch::selectionFollows(bool typed)
{
    if (m_selectionIsToday && !typed)
        return true;
    m_selectionIsToday = false;
    m_askBeforeRecording = true;
    return false;
}

bool DateWatch::confirmShownDate(const QString &shownDate)
{
    if (!m_askBeforeRecording)
        return true;
    if (!MessageBox::question(
            m_window, tr("日付が変わりました。表示している %1 の記録として登録しますか?").arg(shownDate)))
        return false;
    m_askBeforeRecording = false;
    return true;
}
