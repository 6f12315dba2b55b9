// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

// The one seam to the desktop's notifications: the freedesktop notification
// service over D-Bus (org.freedesktop.Notifications) on the session bus.
// Tests hand it a private bus with a service of their own (useBus).
class Notifier : public QObject
{
    Q_OBJECT

public:
    explicit Notifier(QObject *parent = nullptr);
    ~Notifier() override;

    // The bus every notifier made after this call talks to; the session bus
    // until a test says otherwise.
    static void useBus(const QDBusConnection &bus);

    // Shows the notification in place of the one shown before, with one
    // action, "開く". False where no service answers.
    bool show(const QString &summary, const QString &body);
    // Takes the notification shown away; nothing when none is.
    void withdraw();
    bool shown() const { return m_id != 0; }

Q_SIGNALS:
    // The user chose the notification's action.
    void activated();

private Q_SLOTS:
    void actionInvoked(uint id, const QString &action);
    void closed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    uint m_id = 0;
};
