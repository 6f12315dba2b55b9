// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QObject>
#include <QTime>

#include <memory>
#include <optional>

class Clock;
class Notifier;
class QSettings;
class QWidget;
class Store;
class Table;

// The reminder that waits for the day: at the hour kept in the settings,
// while today holds no steps, a desktop notification, withdrawn once today is
// recorded; and ファイル → 設定, where its hour and the start at login are
// chosen. The window owns it, keeps the store and the daily table it reads,
// and checks it again after every change of the walk.
class ReminderControl : public QObject
{
    Q_OBJECT

public:
    // store and daily are the window's, made at its start; settings its own
    // file beside the database, dataFolder the folder a start at login opens.
    ReminderControl(const Clock &clock, QSettings &settings, QString dataFolder,
        const std::unique_ptr<Store> &store, const std::unique_ptr<Table> &daily, QWidget *window);

    // Gives the notification when it is due and has not been given today,
    // and withdraws it once it is not.
    void check();
    // ファイル → 設定: the hour and the start at login, then the check.
    void showSettings();

Q_SIGNALS:
    // The notification's action: the user asks for today's entry.
    void todayAsked();
    // A passing message for the status bar.
    void said(const QString &text);

private:
    std::optional<QTime> reminderHour() const;
    bool todayRecorded() const;

    const Clock &m_clock;
    QSettings &m_settings;
    QString m_dataFolder;
    const std::unique_ptr<Store> &m_store;
    const std::unique_ptr<Table> &m_daily;
    QWidget *m_window;
    Notifier *m_notifier;
    bool m_notifierMissingSaid = false;
    QDate m_remindedOn; // the day the reminder was last given
};
