#include "app/identity.h"

#include <QGuiApplication>
#include <QIcon>

namespace Identity {

QString version()
{
    return QStringLiteral(ORVESSA_VERSION);
}

void apply()
{
    QGuiApplication::setApplicationName(QStringLiteral("Orvessa"));
    QGuiApplication::setApplicationVersion(version());
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orvessa ") + version());
    // Lets the desktop match the running window to its launcher entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVESSA_APP_ID));
    QIcon icon;
    for (const int size : { 48, 256 })
        icon.addFile(QStringLiteral(":/orvessa/icons/orvessa-%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
}

} // namespace Identity
