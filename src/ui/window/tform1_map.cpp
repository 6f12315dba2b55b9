// SPDX-License-Identifier: GPL-3.0-or-later
// The journey on a map: the current challenge's route with the walker's
// place, in a window beside the main one.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "ui/map/mapdialog.h"
#include "ui/window/chartcontrol.h"
#include "ui/window/dailyfeedback.h"

void TForm1::showMap()
{
    if (!m_map) {
        m_map = new MapDialog(this);
        connect(m_map, &MapDialog::activated, this, [this] {
            m_mapInFront = true;
            updateChartImageCommand();
        });
        connect(m_map, &QDialog::finished, this, &TForm1::updateChartImageCommand);
        subscribe(m_map);
        connect(m_feedback, &DailyFeedback::pacersChanged, m_map, &MapDialog::setPacers);
    }
    m_map->setPacers(m_feedback->pacers());
    m_map->show();
    m_map->follow(m_walk);
    m_map->raise();
    m_map->activateWindow();
    // The window system may tell of the activation later, or not at all
    // without a display; the map is in front once asked for.
    m_mapInFront = true;
    updateChartImageCommand();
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
