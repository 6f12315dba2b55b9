// SPDX-License-Identifier: GPL-3.0-or-later
// The journey on a map: the current challenge's route with the walker's
// place, in a window beside the main one.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "ui/map/mapdialog.h"
#include "ui/window/chartcontrol.h"

void TForm1::showMap()
{
    if (!m_map) {
        m_map = new MapDialog(this);
        connect(m_map, &MapDialog::activated, this, [this] {
            m_mapInFront = true;
            updateChartImageCommand();
        });
        connect(m_map, &QDialog::finished, this, &TForm1::updateChartImageCommand);
        subscribe(m_map, &TForm1::followMap);
    }
    m_map->setPacers(m_pacers);
    m_map->show();
    followMap();
    m_map->raise();
    m_map->activateWindow();
    // The window system may tell of the activation later, or not at all
    // without a display; the map is in front once asked for.
    m_mapInFront = true;
    updateChartImageCommand();
}

void TForm1::followMap()
{
    // A closed map is drawn afresh when it is next opened.
    if (!m_map || !m_map->isVisible())
        return;
    m_map->follow(m_route, m_walk);
}

bool TForm1::mapInFront() const
{
    return m_mapInFront && m_map && m_map->isVisible();
}

void TForm1::saveMapImage()
{
    if (!m_map->showsMap())
        return;
    m_charts->savePicture(tr("地図"), [this](ChartPicture::Format format) { return m_map->image(format); });
}
