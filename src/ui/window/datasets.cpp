// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/datasets.h"

#include "store/catalogue.h"
#include "store/query.h"
#include "store/schema.h"
#include "store/table.h"

WindowDatasets::WindowDatasets() = default;

WindowDatasets::~WindowDatasets()
{
    dropDatasets();
}

void WindowDatasets::createDatasets(Store &store, QObject *parent)
{
    tblRailroad = std::make_unique<Table>(store, Schema::StationTable, parent);
    tblWalkRecord = std::make_unique<Table>(store, Schema::DailyTable, parent);
    tblBasic = std::make_unique<Table>(store, Schema::ProfileTable, parent);
    qryInputDate = std::make_unique<Query>(store, Statement::InputDate, parent);
    qryWalkRecordUpdate = std::make_unique<Query>(store, Statement::WalkRecordUpdate, parent);
    qryWeightUpdate = std::make_unique<Query>(store, Statement::WeightUpdate, parent);
    qryBFPUpdate = std::make_unique<Query>(store, Statement::BFPUpdate, parent);
    qryzkrecordSort = std::make_unique<Query>(store, Statement::zkrecordSort, parent);
    qryNowChaSort = std::make_unique<Query>(store, Statement::NowChaSort, parent);
    qryYMsort = std::make_unique<Query>(store, Statement::YMsort, parent);
    qryFootstepBest = std::make_unique<Query>(store, Statement::FootstepBest, parent);
    qryFootstepWorst = std::make_unique<Query>(store, Statement::FootstepWorst, parent);
    qryChallengeRecord = std::make_unique<Query>(store, Statement::ChallengeRecord, parent);
    qryNowSum = std::make_unique<Query>(store, Statement::NowSum, parent);
    qryStnNavi = std::make_unique<Query>(store, Statement::StnNavi, parent);
    qryRouteNavi = std::make_unique<Query>(store, Statement::RouteNavi, parent);
}

void WindowDatasets::dropDatasets()
{
    tblRailroad.reset();
    tblWalkRecord.reset();
    tblBasic.reset();
    qryInputDate.reset();
    qryWalkRecordUpdate.reset();
    qryWeightUpdate.reset();
    qryBFPUpdate.reset();
    qryzkrecordSort.reset();
    qryNowChaSort.reset();
    qryYMsort.reset();
    qryFootstepBest.reset();
    qryFootstepWorst.reset();
    qryChallengeRecord.reset();
    qryNowSum.reset();
    qryStnNavi.reset();
    qryRouteNavi.reset();
}

void WindowDatasets::closeHistory()
{
    for (Query *order :
        { qryFootstepBest.get(), qryFootstepWorst.get(), qryNowChaSort.get(), qryzkrecordSort.get() })
        order->close();
}

void WindowDatasets::reopenHistory()
{
    // The history, the rankings and the challenge's days show the daily
    // table's rows in their own orders and share them: each reads only its
    // order. Closing them first lets rows the table no longer holds go.
    closeHistory();
    qryzkrecordSort->openOver(*tblWalkRecord);
    qryzkrecordSort->last();
    qryFootstepBest->openOver(*tblWalkRecord);
    qryFootstepWorst->openOver(*tblWalkRecord);
}

void WindowDatasets::reopenSummaries()
{
    // Opened again without closing first: the charts then see the months
    // once, as they are now, and change only what changed.
    for (Query *list : { qryYMsort.get(), qryChallengeRecord.get() })
        list->open();
    qryChallengeRecord->last();
}
