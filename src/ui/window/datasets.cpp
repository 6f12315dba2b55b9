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
