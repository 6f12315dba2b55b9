// SPDX-License-Identifier: GPL-3.0-or-later
// The walkers beside the user on the route strip, the map and the journey
// window, switched in the view menu and remembered; the status bar says the
// first one's lead.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/clock.h"
#include "store/goals.h"
#include "store/schema.h"
#include "store/table.h"
#include "ui/journey/journeydialog.h"
#include "ui/map/mapdialog.h"
#include "ui/views/routestrip.h"
#include "ui/window/chartcontrol.h"

#include <QLabel>
#include <QSettings>

namespace {

// The days of every challenge, as the walkers take them.
QList<Pacers::Day> pacerDays(const Dataset &daily)
{
    const int challenge = daily.requireColumn(Column::cha_count);
    const int date = daily.requireColumn(Column::rcd_date);
    const int km = daily.requireColumn(Column::rcd_km);
    QList<Pacers::Day> days;
    days.reserve(daily.rowCount());
    for (int row = 0; row < daily.rowCount(); ++row)
        days.append({ int(daily.value(row, challenge).toLongLong()), daily.value(row, date).toDate(),
            daily.decimal(row, km).value_or(Decimal()) });
    return days;
}

} // namespace

QList<std::pair<QAction *, Pacers::Kind>> TForm1::pacerSwitches() const
{
    return { { ui->actPacerGoal, Pacers::Kind::GoalPace }, { ui->actPacerLastYear, Pacers::Kind::LastYear },
        { ui->actPacerPrevious, Pacers::Kind::PreviousChallenge } };
}

void TForm1::setupPacers()
{
    ui->menuPacers->menuAction()->setObjectName(QStringLiteral("actPacers"));
    // Only what saveSwitch writes turns one on; anything else leaves it off.
    for (const auto &[action, kind] : pacerSwitches()) {
        const QString key = QStringLiteral("pacers/%1").arg(action->objectName());
        action->setChecked(m_settings->value(key).toString() == u"true");
        connect(action, &QAction::triggered, this, [this, action, key] {
            m_charts->saveSwitch(key, action->isChecked());
            if (m_store)
                runHandler(&TForm1::showPacers, Needs::Store);
        });
    }
}

void TForm1::showPacers()
{
    QList<Pacers::Kind> kinds;
    for (const auto &[action, kind] : pacerSwitches()) {
        if (action->isChecked())
            kinds.append(kind);
    }
    bool number = false;
    const int challenge = ui->dbeChacount->text().toInt(&number);
    m_pacers.clear();
    // Every switch off, the default, costs nothing; the goal pace alone needs
    // no other challenge's days.
    if (!kinds.isEmpty() && number && m_store && tblWalkRecord && tblWalkRecord->isActive()) {
        const bool others
            = kinds.contains(Pacers::Kind::LastYear) || kinds.contains(Pacers::Kind::PreviousChallenge);
        const std::optional<QDate> goalDate
            = kinds.contains(Pacers::Kind::GoalPace) ? Goals::read(*m_store).date : std::nullopt;
        m_pacers = Pacers::places(kinds, others ? pacerDays(*tblWalkRecord) : QList<Pacers::Day>(), challenge,
            m_walk, goalDate, m_clock.now().date());
    }
    ui->statusBar->findChild<QLabel *>(QStringLiteral("lblPacer"))
        ->setText(m_pacers.isEmpty() ? QString() : Pacers::leadText(m_pacers.constFirst()));
    m_routeStrip->setPacers(m_pacers);
    if (m_map)
        m_map->setPacers(m_pacers);
    if (m_journey)
        m_journey->setPacers(m_pacers);
}
