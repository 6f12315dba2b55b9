// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder that waits for the day, and ファイル → 設定, where its hour and
// the start at login are chosen.
#include "ui/window/remindercontrol.h"

#include "core/clock.h"
#include "output/autostart.h"
#include "store/schema.h"
#include "store/table.h"
#include "ui/settings/settingsdialog.h"
#include "ui/widgets/messagebox.h"
#include "ui/widgets/notifier.h"
#include "walklog/reminder.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

namespace {

const QString ReminderKey = QStringLiteral("reminder/at");
const QString AutostartAskedKey = QStringLiteral("reminder/autostartAsked");

// Often enough that the hour is met within the minute.
constexpr int CheckMilliseconds = 30000;

QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace

ReminderControl::ReminderControl(const Clock &clock, QSettings &settings, QString dataFolder,
    const std::unique_ptr<Store> &store, const std::unique_ptr<Table> &daily, QWidget *window)
    : QObject(window)
    , m_clock(clock)
    , m_settings(settings)
    , m_dataFolder(std::move(dataFolder))
    , m_store(store)
    , m_daily(daily)
    , m_window(window)
    , m_notifier(new Notifier(this))
{
    // The notification's action brings the window up on today.
    connect(m_notifier, &Notifier::activated, this, &ReminderControl::todayAsked);
    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("reminderTimer"));
    connect(timer, &QTimer::timeout, this, &ReminderControl::check);
    timer->start(CheckMilliseconds);
}

std::optional<QTime> ReminderControl::reminderHour() const
{
    // Only what the dialog writes is read; anything else leaves it off.
    const QTime at = QTime::fromString(m_settings.value(ReminderKey).toString(), QStringLiteral("HH:mm"));
    return at.isValid() ? std::optional(at) : std::nullopt;
}

bool ReminderControl::todayRecorded() const
{
    if (!m_daily)
        return false;
    const QDate today = m_clock.now().date();
    const int date = m_daily->requireColumn(Column::rcd_date);
    const int steps = m_daily->requireColumn(Column::rcd_footstep);
    // The rows are held by date key, newest last: today is found from the end.
    for (int row = m_daily->rowCount() - 1; row >= 0; --row) {
        const QDate day = m_daily->value(row, date).toDate();
        if (day == today)
            return m_daily->value(row, steps).toLongLong() > 0;
    }
    return false;
}

void ReminderControl::check()
{
    if (!m_store)
        return;
    if (!Reminder::due(reminderHour(), m_clock.now(), todayRecorded())) {
        m_notifier->withdraw();
        return;
    }
    // Given once a day: one the user dismissed, or the desktop let expire,
    // is not put up again at the next check.
    const QDate today = m_clock.now().date();
    if (m_notifier->shown() || m_remindedOn == today)
        return;
    m_remindedOn = today;
    if (!m_notifier->show(QStringLiteral("Orvessa"), tr("今日の歩数がまだ記録されていません"))
        && !m_notifierMissingSaid) {
        m_notifierMissingSaid = true;
        Q_EMIT said(tr("デスクトップの通知を出せないため、リマインダーはここに表示します: "
                       "今日の歩数がまだ記録されていません"));
    }
}

void ReminderControl::showSettings()
{
    const QString config = configFolder();
    SettingsDialog dialog({ reminderHour(), Autostart::enabled(config) }, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    SettingsDialog::Values chosen = dialog.values();
    // Starting at login is offered once, the first time a reminder is set:
    // without it the reminder comes only while the program runs.
    if (chosen.reminder && !chosen.autostart && !Autostart::enabled(config)
        && m_settings.value(AutostartAskedKey).toString() != u"true") {
        m_settings.setValue(AutostartAskedKey, QStringLiteral("true"));
        chosen.autostart = MessageBox::question(m_window,
            tr("リマインダーはこのプログラムが動いている間だけ届きます。ログイン時に通知領域へ起動するように"
               "しますか?"));
    }
    if (chosen.reminder)
        m_settings.setValue(ReminderKey, chosen.reminder->toString(QStringLiteral("HH:mm")));
    else
        m_settings.remove(ReminderKey);
    m_settings.sync();
    if (chosen.autostart != Autostart::enabled(config)) {
        if (chosen.autostart)
            Autostart::enable(config, QCoreApplication::applicationFilePath(),
                { QStringLiteral("--minimized"), QStringLiteral("--data-dir"), m_dataFolder });
        else
            Autostart::disable(config);
    }
    check();
}
