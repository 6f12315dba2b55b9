// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/notifier.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusReply>
#include <QGuiApplication>
#include <QVariantMap>

#include <optional>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString OpenAction = QStringLiteral("default");

// A service that does not answer within this is taken as none.
constexpr int AnswerMilliseconds = 2000;

std::optional<QDBusConnection> &chosenBus()
{
    static std::optional<QDBusConnection> bus;
    return bus;
}

} // namespace

void Notifier::useBus(const QDBusConnection &bus)
{
    chosenBus() = bus;
}

Notifier::Notifier(QObject *parent)
    : QObject(parent)
    , m_bus(chosenBus().value_or(QDBusConnection::sessionBus()))
{
    m_bus.connect(
        Service, Path, Interface, QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
    m_bus.connect(
        Service, Path, Interface, QStringLiteral("NotificationClosed"), this, SLOT(closed(uint, uint)));
}

Notifier::~Notifier()
{
    withdraw();
}

bool Notifier::show(const QString &summary, const QString &body)
{
    if (!m_bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // The icon by the desktop entry's name, which the installed icon carries.
    const QString icon = QGuiApplication::desktopFileName();
    call << QCoreApplication::applicationName() << m_id << icon << summary << body
         << QStringList { OpenAction, tr("開く") }
         << QVariantMap { { QStringLiteral("desktop-entry"), icon } } << qint32(-1);
    const QDBusReply<uint> reply = m_bus.call(call, QDBus::Block, AnswerMilliseconds);
    if (!reply.isValid())
        return false;
    m_id = reply.value();
    return true;
}

void Notifier::withdraw()
{
    if (m_id == 0)
        return;
    QDBusMessage call
        = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("CloseNotification"));
    call << std::exchange(m_id, 0u);
    m_bus.call(call, QDBus::Block, AnswerMilliseconds);
}

void Notifier::actionInvoked(uint id, const QString &action)
{
    if (id == m_id && m_id != 0 && action == OpenAction)
        Q_EMIT activated();
}

void Notifier::closed(uint id, uint)
{
    if (id == m_id)
        m_id = 0;
}
