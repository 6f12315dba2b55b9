// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/browser.h"

#include <QDesktopServices>

namespace {

Browser::Opener replacement;

} // namespace

namespace Browser {

bool open(const QUrl &url)
{
    if (replacement)
        return replacement(url);
    return QDesktopServices::openUrl(url);
}

void setOpener(Opener opener)
{
    replacement = std::move(opener);
}

} // namespace Browser
