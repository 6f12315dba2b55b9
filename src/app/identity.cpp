// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/identity.h"

#include <QGuiApplication>
#include <QIcon>

namespace Identity {

QString version()
{
    return QStringLiteral(ORVESSA_VERSION);
}

void applyName()
{
    QCoreApplication::setApplicationName(QStringLiteral("Orvessa"));
    QCoreApplication::setApplicationVersion(version());
}

void apply()
{
    applyName();
    // No display name: the desktop's window would append it to every title
    // that does not end with it, the report's windows among them.
    // Lets the desktop match the running window to its launcher entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVESSA_APP_ID));
    QIcon icon;
    for (const int size : { 48, 256 })
        icon.addFile(QStringLiteral(":/orvessa/icons/orvessa-%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
}

} // namespace Identity
