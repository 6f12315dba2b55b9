#pragma once

#include <QString>

// Every statement the program runs on its tables, by name. The texts are
// fixed; the window never builds SQL of its own.
enum class Statement {
    InputDate,        // qryInputDate
    WalkRecordUpdate, // qryWalkRecordUpdate
    WeightUpdate,     // qryWeightUpdate
    BFPUpdate,        // qryBFPUpdate
    zkrecordSort,     // qryzkrecordSort
    NowChaSort,       // qryNowChaSort
    YMsort,           // qryYMsort
    FootstepBest,     // qryFootstepBest
    FootstepWorst,    // qryFootstepWorst
    ChallengeRecord,  // qryChallengeRecord
    NowSum,           // qryNowSum
    StnNavi,          // qryStnNavi
};

namespace Catalogue {
QString text(Statement statement);
QString name(Statement statement); // "qryInputDate"
} // namespace Catalogue
