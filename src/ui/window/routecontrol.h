// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "walklog/route.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class BackupControl;
class CurrentWalk;
class DailyFeedback;
class QChartView;
class QLineEdit;
class QTableView;
class QWidget;
class Query;
class RouteCatalogue;
class RouteStrip;
class Store;
class Table;

// The routes as the window shows them: the current challenge's route read
// from the catalogue, its ends, its length, its points' grid and the strip,
// and the route dialog for a new challenge or for the current one before its
// first day. The window owns it, keeps the store, the catalogue and the
// datasets it reads, and follows a change of the route in its own code.
class RouteControl : public QObject
{
    Q_OBJECT

public:
    // What the routes take from the window that owns them.
    struct Window
    {
        QWidget *widget; // the parent of the route dialog and every message
        const std::unique_ptr<Store> &store;
        // The routes in the store; an AppError while it is not open.
        std::function<RouteCatalogue &()> routes;
        const CurrentWalk &walk;
        BackupControl &backups;
        DailyFeedback &feedback; // the walkers the strip marks
        // The datasets made at the window's start: the profile row, the
        // current challenge's days, and the strip's points passed on the
        // station table and on another route.
        const std::unique_ptr<Table> &profile;
        const std::unique_ptr<Query> &nowChallenge;
        const std::unique_ptr<Query> &stationNavi;
        const std::unique_ptr<Query> &routeNavi;
        QLineEdit *start;
        QLineEdit *goal;
        QLineEdit *length;
        QTableView *stationGrid;
        QTableView *pointGrid;
        QChartView *strip;
        // Runs changes of the profile row in one transaction, keeping what
        // is typed in its boxes.
        std::function<void(const std::function<void()> &changes)> writeProfile;
        // Every view follows the current challenge's new route.
        std::function<void()> routeChanged;
    };

    explicit RouteControl(Window window);

    // The strip on its points, once the datasets are made.
    void bind();
    // The route the current challenge walks; the station table's until the
    // store says otherwise.
    const Routes::Route &route() const { return m_route; }
    bool onStationTable() const; // the current route is the station table's
    // The current challenge's route read again from the catalogue.
    void loadCurrentRoute();
    // Shows the current route: its length and the points' grid; its ends
    // apart, as start-up shows them later.
    void showRoute();
    void showRouteEnds();
    // The current route's ends that its file left unnamed, named again in
    // the window's language, and the walk shown with them.
    void renameRouteEnds();
    // The strip says again what it shows, in the window's language.
    void describeStrip();
    // The strip's points (and another route's grid) marked passed up to nowKm.
    void reopenRouteNavi(Decimal nowKm);
    // 全行程の歩数 for the route at the stored stride (cha_footstep).
    Decimal storedRouteSteps(const Routes::Route &route) const;
    // The route dialog; none is returned when the user cancels. With a
    // refusal (why no route may be chosen now) the routes are only looked at.
    std::optional<qint64> chooseRoute(const QString &title, const QString &refusal = {});
    // The profile row's changes for a challenge's route (its number, 全行程の
    // 歩数, the challenge's route) in one transaction; then the route shows.
    void storeChallengeRoute(const Routes::Route &route, const std::function<void()> &changes);
    // 経路 → "経路を選ぶ": for the current challenge while it has no day.
    void actChooseRouteClick();
    // The delivered routes a later version corrected, stored again by their
    // keys in one transaction, with 全行程の歩数 of the current challenge
    // when it walks one of them.
    void correctDeliveredRoutes();

private:
    Window m_window;
    Routes::Route m_route;
    RouteStrip *m_routeStrip = nullptr;
};
