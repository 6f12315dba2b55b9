// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

// The title a desktop shows in a window's title bar. The platform's window
// formats the title it is given: it appends the application's display name,
// when one is set, to a title that does not end with it. The desktops' own
// platform windows join the two with an em dash.
class PlatformTitle : public QPlatformWindow
{
public:
    static QString of(QWidget *window)
    {
        return window->windowHandle()
            ? formatWindowTitle(window->windowHandle()->title(), QStringLiteral(" — "))
            : QStringLiteral("(not shown)");
    }
};
