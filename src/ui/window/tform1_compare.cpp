// SPDX-License-Identifier: GPL-3.0-or-later
// This period against the last: the comparison window, following the walk
// while it is shown.
#include "ui/window/tform1.h"

#include "store/schema.h"
#include "store/table.h"
#include "ui/compare/comparedialog.h"

void TForm1::showCompare()
{
    if (!m_compare) {
        m_compare = new CompareDialog(m_clock, this);
        subscribe(m_compare, &TForm1::followCompare);
    }
    m_compare->show();
    followCompare();
    m_compare->raise();
    m_compare->activateWindow();
}

void TForm1::followCompare()
{
    // A closed window is read again when it is next opened.
    if (!m_compare || !m_compare->isVisible())
        return;
    qint64 dailyTarget = 0;
    if (tblBasic->rowCount() > 0)
        dailyTarget = tblBasic->value(0, tblBasic->requireColumn(Column::tgt_footstep)).toLongLong();
    m_compare->follow(*tblWalkRecord, dailyTarget);
}
