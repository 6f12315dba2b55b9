// SPDX-License-Identifier: GPL-3.0-or-later
// The journey window: which day each station was reached, and when the ones
// ahead will be.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/values.h"
#include "store/goals.h"
#include "ui/journey/journeydialog.h"

namespace {

JourneyDialog::Context contextOf(const QString &challenge, const QString &targetKm, const QString &stride,
    const std::optional<QDate> &goalDate)
{
    return { Values::toInteger(challenge), Values::toDecimal(targetKm), goalDate, stride.toLongLong() };
}

} // namespace

void TForm1::showJourney()
{
    const JourneyDialog::Context context = contextOf(
        ui->dbeChacount->text(), ui->dbetargetKM->text(), ui->dbePace->text(), Goals::read(*m_store).date);
    if (!m_journey) {
        m_journey = new JourneyDialog(*m_store, m_clock, routes(), this);
        subscribe(m_journey, &TForm1::followJourney);
    }
    m_journey->setPacers(m_pacers);
    m_journey->follow(context);
    m_journey->show();
    m_journey->raise();
    m_journey->activateWindow();
}

void TForm1::followJourney()
{
    // A closed journey window is read again when it is next opened.
    if (m_journey && m_journey->isVisible()) {
        const JourneyDialog::Context context = contextOf(ui->dbeChacount->text(), ui->dbetargetKM->text(),
            ui->dbePace->text(), Goals::read(*m_store).date);
        m_journey->follow(context);
    }
}

void TForm1::showArrival()
{
    if (!m_arrival)
        return;
    showJourney();
    m_journey->showPoint(int(m_arrival->challenge), m_arrival->name, m_arrival->km);
}
