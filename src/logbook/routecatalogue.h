// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/deliveredroutes.h"
#include "store/routetables.h"
#include "walklog/route.h"

#include <QList>

#include <functional>
#include <optional>

class Dataset;
class Store;

// The routes as the store holds them, read into the rules' Routes::Route:
// the delivered ones, the user's own and the route of each challenge. Route 1
// is the station table: its points are the station table's rows, with the
// coordinates and facts of its delivered file. No widgets; the window owns
// one once the store is open, and the journey and route dialogs read from it.
class RouteCatalogue
{
public:
    // stations is the station table's cursor, open whenever a route is read.
    RouteCatalogue(Store &store, const Dataset &stations);

    // The delivered route files as the store takes them, for Store::open;
    // deliveredIn reads those of another folder, such as an earlier version's.
    static QList<RouteTables::Delivered> delivered();
    static QList<RouteTables::Delivered> deliveredIn(const QString &folder);

    // A stored route with its points and line; its ends that its file left
    // unnamed are named in the language of the moment. An AppError for an id
    // the store does not have.
    Routes::Route stored(qint64 id) const;
    // The route a challenge walks: the station table's without a row of its
    // own.
    Routes::Route ofChallenge(qint64 challenge) const;

    // Stores a route of the user's with its points in one transaction, after
    // Routes::check; returns its id. An AppError when the route cannot be
    // walked, the same route is already stored, or the store refuses it.
    qint64 add(const Routes::Route &route);

    // The delivered routes a later version corrected stored again by their
    // keys, each keeping its id, in one transaction with alongside (what
    // follows them: the current challenge's 全行程の歩数); nothing without
    // one.
    void correctDelivered(const std::function<void()> &alongside);

private:
    // The delivered files, read once: they are built into the program.
    const QList<DeliveredRoutes::File> &files() const;

    Store &m_store;
    const Dataset &m_stations;
    mutable std::optional<QList<DeliveredRoutes::File>> m_files;
};
