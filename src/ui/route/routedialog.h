// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/routetables.h"
#include "walklog/route.h"

#include <QDialog>

#include <memory>
#include <optional>

class RouteCatalogue;
class Store;

namespace Ui {
class RouteDialog;
}

// The routes a challenge can take, one row each (name, start → goal, length,
// points, source): the delivered ones, then the user's own under
// "取り込んだ経路". The selected route shows on a small map beside its points.
// The current route is selected to begin with; "この経路で始める" or a double
// click takes the selected one, キャンセル none. While choosing is refused
// (the challenge has days) the routes can still be looked at, and
// lblRouteWhy says why. A route of the user's can be renamed, and deleted
// while no challenge walks it. edtRouteFilter and cmbRouteLength narrow the
// list (Routes::matches), afresh at each opening.
class RouteDialog : public QDialog
{
    Q_OBJECT

public:
    struct Context
    {
        qint64 current = 0; // the route selected to begin with
        // Why no route may be chosen now; "" when one may.
        QString refusal;
    };

    // The selected route's points and map are read from routes.
    RouteDialog(Store &store, const RouteCatalogue &routes, Context context, QWidget *parent = nullptr);
    ~RouteDialog() override;

    // The route of the selected row; the current one when none is selected.
    qint64 chosenRoute() const;
    // Whether a route was renamed or deleted while the dialog was open.
    bool routesChanged() const { return m_changed; }

protected:
    // Enter in the filter goes to the narrowed list instead of choosing its
    // first route: a new challenge only by a choice made in the list.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillRoutes(qint64 select);
    const RouteTables::RouteRow *selectedRoute() const;
    void showSelected();
    void applyFilter();
    void renameRoute();
    void deleteRoute();

    std::unique_ptr<Ui::RouteDialog> ui;
    Store &m_store;
    const RouteCatalogue &m_catalogue;
    Context m_context;
    QList<RouteTables::RouteRow> m_routes;
    QList<int> m_routeOfRow; // the index into m_routes of each row; -1 for a heading
    // m_routes with their points, read the first time the list is narrowed.
    std::optional<QList<Routes::Route>> m_matchable;
    bool m_changed = false;
};
