// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/sidewindows.h"

#include "logbook/currentwalk.h"
#include "store/backup.h"
#include "ui/backup/backupcontrol.h"
#include "ui/compare/comparedialog.h"
#include "ui/help/helpdialog.h"
#include "ui/journey/journeydialog.h"
#include "ui/map/mapdialog.h"
#include "ui/weight/weightdialog.h"
#include "ui/window/chartcontrol.h"
#include "ui/window/dailyfeedback.h"

SideWindows::SideWindows(Window window)
    : QObject(window.widget)
    , m_window(std::move(window))
{
}

SideWindows::~SideWindows()
{
    delete m_journey;
    delete m_weight;
    delete m_compare;
}

void SideWindows::bringUp(QWidget *window)
{
    window->raise();
    window->activateWindow();
}

void SideWindows::subscribe(QWidget *window, const std::function<void(const CurrentWalk &)> &follow)
{
    const auto run = [this, window, follow] {
        m_window.runWithStore([&] {
            if (window->isVisible())
                follow(m_window.walk);
        });
    };
    connect(this, &SideWindows::walkChanged, window, run);
    connect(this, &SideWindows::languageChanged, window, run);
}

void SideWindows::showJourney()
{
    if (!m_journey) {
        m_journey = new JourneyDialog(*m_window.store, m_window.clock, m_window.routes(), m_window.widget);
        subscribe(m_journey);
        connect(&m_window.feedback, &DailyFeedback::pacersChanged, m_journey, &JourneyDialog::setPacers);
    }
    m_journey->setPacers(m_window.feedback.pacers());
    m_journey->follow(m_window.walk);
    m_journey->show();
    bringUp(m_journey);
}

void SideWindows::followJourney()
{
    // A closed journey window is read again when it is next opened.
    if (m_journey && m_journey->isVisible())
        m_journey->follow(m_window.walk);
}

void SideWindows::showArrival()
{
    const std::optional<DailyFeedback::Arrival> &arrival = m_window.feedback.arrival();
    if (!arrival)
        return;
    showJourney();
    m_journey->showPoint(int(arrival->challenge), arrival->name, arrival->km);
}

void SideWindows::showPointOfMap(int point)
{
    const Routes::Route &route = m_window.walk.route();
    const int challenge = m_window.walk.profile().challenge.valueOr(0);
    if (point < 0 || point >= route.points.size() || challenge <= 0)
        return;
    showJourney();
    m_journey->showPoint(challenge, route.points[point].name, route.points[point].km);
}

void SideWindows::showMap()
{
    if (!m_map) {
        m_map = new MapDialog(m_window.widget);
        connect(m_map, &MapDialog::activated, this, [this] {
            m_mapInFront = true;
            Q_EMIT mapInFrontChanged();
        });
        connect(m_map, &QDialog::finished, this, &SideWindows::mapInFrontChanged);
        // Opening the journey window reads the store: a failure goes to the
        // window's error display, as from the menu.
        connect(m_map, &MapDialog::pointActivated, this,
            [this](int point) { m_window.runWithStore([this, point] { showPointOfMap(point); }); });
        subscribe(m_map);
        connect(&m_window.feedback, &DailyFeedback::pacersChanged, m_map, &MapDialog::setPacers);
    }
    m_map->setPacers(m_window.feedback.pacers());
    m_map->show();
    m_map->follow(m_window.walk);
    bringUp(m_map);
    // The window system may tell of the activation later, or not at all
    // without a display; the map is in front once asked for.
    m_mapInFront = true;
    Q_EMIT mapInFrontChanged();
}

bool SideWindows::mapInFront() const
{
    return m_mapInFront && m_map && m_map->isVisible();
}

void SideWindows::mapBehind()
{
    m_mapInFront = false;
}

void SideWindows::saveMapImage()
{
    if (!m_map->showsMap())
        return;
    m_window.charts.savePicture(
        tr("地図"), [this](ChartPicture::Format format) { return m_map->image(format); });
}

void SideWindows::showWeightChart()
{
    if (!m_weight) {
        m_weight = new WeightDialog(*m_window.store, m_window.clock, m_window.widget);
        m_weight->keepSettingsIn(&m_window.settings);
        m_weight->setBeforeGoalChange(
            [this] { m_window.backups.beforeRewrite(Backups::Reason::BeforeGoal); });
        subscribe(m_weight);
    }
    m_weight->follow(m_window.walk);
    m_weight->show();
    bringUp(m_weight);
}

void SideWindows::showCompare()
{
    if (!m_compare) {
        m_compare = new CompareDialog(m_window.clock, m_window.widget);
        subscribe(m_compare);
    }
    m_compare->show();
    m_compare->follow(m_window.walk);
    bringUp(m_compare);
}

void SideWindows::showHelp()
{
    if (!m_help)
        m_help = new HelpDialog(m_window.widget);
    m_help->showPage(QStringLiteral("index"));
    m_help->show();
    bringUp(m_help);
}
