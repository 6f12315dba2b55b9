// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QObject;
class Query;
class Store;
class Table;

// The window's datasets, named as the store names them and owned here. They
// are made together once the store is open and dropped together, in this
// order, before the store closes.
struct WindowDatasets
{
    WindowDatasets();
    ~WindowDatasets();
    WindowDatasets(const WindowDatasets &) = delete;
    WindowDatasets &operator=(const WindowDatasets &) = delete;

    // The parent only lets a test find the tables among the window's
    // children; they are owned here.
    void createDatasets(Store &store, QObject *parent);
    void dropDatasets();
    // The history, the rankings and the challenge's days let go of the daily
    // table's rows; reopenHistory opens the history and the rankings again,
    // the window the challenge's days for its challenge.
    void closeHistory();
    void reopenHistory();
    // The months and the challenges, each standing on its last.
    void reopenSummaries();

    std::unique_ptr<Table> tblRailroad;
    std::unique_ptr<Table> tblWalkRecord;
    std::unique_ptr<Table> tblBasic;
    std::unique_ptr<Query> qryInputDate;
    std::unique_ptr<Query> qryWalkRecordUpdate;
    std::unique_ptr<Query> qryWeightUpdate;
    std::unique_ptr<Query> qryBFPUpdate;
    std::unique_ptr<Query> qryzkrecordSort;
    std::unique_ptr<Query> qryNowChaSort;
    std::unique_ptr<Query> qryYMsort;
    std::unique_ptr<Query> qryFootstepBest;
    std::unique_ptr<Query> qryFootstepWorst;
    std::unique_ptr<Query> qryChallengeRecord;
    std::unique_ptr<Query> qryNowSum;
    std::unique_ptr<Query> qryStnNavi;
    std::unique_ptr<Query> qryRouteNavi; // a route other than the station table's
};
