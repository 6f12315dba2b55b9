// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "ui/views/chartpicture.h"
#include "walklog/pacers.h"
#include "walklog/route.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class CurrentWalk;
class MapView;
class QAction;

namespace Ui {
class MapDialog;
}

// The journey on a map, beside the main window (not modal): the current
// challenge's route with the walker's place on it. The window tells it of
// every change of the walk while it is open; a route without coordinates
// shows why there is no map instead.
class MapDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MapDialog(QWidget *parent = nullptr);
    ~MapDialog() override;

    // The walk's route and how far it has come along it.
    void follow(const CurrentWalk &walk);
    // The walkers beside the user on that route.
    void setPacers(const QList<Pacers::Pacer> &pacers);
    bool showsMap() const;
    MapView *view() const;
    // The map as it is shown now, as a PNG or an SVG.
    QByteArray image(ChartPicture::Format format) const;

Q_SIGNALS:
    // The dialog came in front; the window's picture save then takes the map.
    void activated();
    // A point asked for on the map, by index into the route followed.
    void pointActivated(int point);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The background's resolution and credit, and its error if any.
    void showSource();
    // The context menu at a place of the map: "この場所を地図で見る" for the
    // point nearest to it, opened in the browser only when chosen.
    void showContextMenu(const QPoint &at);

    std::unique_ptr<Ui::MapDialog> ui;
    QString m_status; // the route's line of the status, without the background's error
    QList<int> m_shownPoints; // the route's index of each point on the map
    Routes::Route m_placed; // the points on the map, in their order
    QAction *m_lookAround = nullptr;
    std::optional<Routes::Coordinate> m_lookAroundPlace;
};
