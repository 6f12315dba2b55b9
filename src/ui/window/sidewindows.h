// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/views/chartpicture.h"

#include <QObject>

#include <functional>
#include <memory>

class BackupControl;
class ChartControl;
class Clock;
class CompareDialog;
class CurrentWalk;
class DailyFeedback;
class HelpDialog;
class JourneyDialog;
class MapDialog;
class QSettings;
class QWidget;
class RouteCatalogue;
class Store;
class WeightDialog;

// The windows beside the main one: the journey, the map, the weight chart,
// the comparison and the help. Each is made when first asked for and then
// follows every change of the walk and of the language while it is shown.
// The window owns this object, keeps the walk and the store they read, and
// relays its two signals to it.
class SideWindows : public QObject
{
    Q_OBJECT

public:
    // What the side windows take from the window that owns them.
    struct Window
    {
        QWidget *widget; // the parent of every side window
        const Clock &clock;
        QSettings &settings; // the window's own, beside the database
        const std::unique_ptr<Store> &store;
        const CurrentWalk &walk;
        BackupControl &backups;
        ChartControl &charts; // saves the map's picture as it saves the charts'
        DailyFeedback &feedback; // the walkers beside the user and the last arrival
        // The routes in the store; an AppError while it is not open.
        std::function<const RouteCatalogue &()> routes;
        // Runs a follower, or the card a map point opens, with the window's
        // error display, once the store is there.
        std::function<void(const std::function<void()> &)> runWithStore;
    };

    explicit SideWindows(Window window);
    // The windows that read the store go before it.
    ~SideWindows() override;

    // The journey window: opened from the menu, and told of a new day and a
    // new goal date, from which its forecast counts.
    void showJourney();
    void followJourney();
    // "旅の便り": the journey window opened on the card of the point an entry
    // or import last reached; the window never opens by itself.
    void showArrival();
    // The map of the current route, beside the main window.
    void showMap();
    // The journey window on the card of the current route's point the map
    // activated (a double click on it, or Enter on the next point).
    void showPointOfMap(int point);
    // The map is in front: it came in front after the page was last chosen.
    bool mapInFront() const;
    void mapBehind();
    void saveMapImage();
    // The weight chart, and this period against the last.
    void showWeightChart();
    void showCompare();
    // The help window on its contents (F1).
    void showHelp();

Q_SIGNALS:
    // Relayed from the window: the walk, or the language, changed.
    void walkChanged();
    void languageChanged();
    // The map came in front or went behind.
    void mapInFrontChanged();

private:
    // A side window made now follows every change of the walk and of the
    // language with its follow(const CurrentWalk &) while it is shown (a
    // closed one is read again when it is next opened), so that no list of
    // windows is kept by hand.
    template <typename SideWindow> void subscribe(SideWindow *window)
    {
        subscribe(window, [window](const CurrentWalk &walk) { window->follow(walk); });
    }
    void subscribe(QWidget *window, const std::function<void(const CurrentWalk &)> &follow);
    static void bringUp(QWidget *window);

    Window m_window;
    JourneyDialog *m_journey = nullptr;
    MapDialog *m_map = nullptr;
    bool m_mapInFront = false;
    WeightDialog *m_weight = nullptr;
    CompareDialog *m_compare = nullptr;
    HelpDialog *m_help = nullptr;
};
