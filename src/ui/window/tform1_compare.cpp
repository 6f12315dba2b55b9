// SPDX-License-Identifier: GPL-3.0-or-later
// This period against the last: the comparison window, following the walk
// while it is shown.
#include "ui/window/tform1.h"

#include "ui/compare/comparedialog.h"

void TForm1::showCompare()
{
    if (!m_compare) {
        m_compare = new CompareDialog(m_clock, this);
        subscribe(m_compare);
    }
    m_compare->show();
    m_compare->follow(m_walk);
    m_compare->raise();
    m_compare->activateWindow();
}
