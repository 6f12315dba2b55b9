// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "walklog/profile.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

// The day entry as a plan: every text is converted and every value derived
// before the window writes anything, so an entry is stored whole or not at all.
namespace DayEntry {

// The box texts of the day an entry reads, as they stand when "登録(&R)" is
// pressed; the profile comes beside them as Profile::Current.
struct Texts
{
    // The daily inputs.
    QString steps; // edtRFootstep
    QString weight; // edtRWeight, kg
    QString bfp; // edtRBFP, percent
    QString diary; // edtRDiary
    // The selected date.
    QString date; // edtInputdate
    QString dateKey; // edtInputDateInt
    QString weekday; // edtInputYoubi
    QString yearMonth; // edtInputYM
    QString age; // edtAge
    QString storedDateKey; // dbeInputDateInt: the selected day's row, "" without one
};

// The required inputs in their order: the message of the first one missing,
// or "" when none is. The profile's switches are used here, so a switch that
// did not read (an empty profile) throws its AppError.
QString missingInput(const Texts &texts, const Profile::Current &profile);

// All 17 columns of a new day row; weight and BMI only when weight is
// recorded, body fat only when it is recorded.
struct NewRow
{
    int challenge = 0; // cha_count
    QDate date; // rcd_date
    int dateKey = 0; // rcd_dateInt
    QString weekday; // rcd_youbi
    QString yearMonth; // rcd_ym
    int steps = 0; // rcd_footstep
    int target = 0; // tgt_footstep
    Decimal rate; // footstep_rate
    int stride = 0; // rcd_pace
    Decimal km; // rcd_km
    Decimal height; // rcd_heigh
    int age = 0; // rcd_age
    QString diary; // diary
    QDateTime writtenAt; // rcd_date_time
    std::optional<Decimal> weight; // rcd_weight
    std::optional<Decimal> bmi; // bmi
    std::optional<Decimal> bfp; // bfp
};

// The parameters of the three change statements of an existing day row.
struct Update
{
    // qryWalkRecordUpdate
    int steps = 0; // step
    int target = 0; // tstep
    Decimal rate; // stepr
    QString diary; // diary
    Decimal km; // km
    QDateTime writtenAt; // datetime
    int stride = 0; // pace
    Decimal height; // heigh
    int age = 0; // age
    int dateKey = 0; // dateint: the stored row's key
    // qryWeightUpdate, only when weight is recorded
    struct Weight
    {
        Decimal weight;
        Decimal bmi;
    };
    std::optional<Weight> weight;
    // qryBFPUpdate, only when body fat is recorded
    std::optional<Decimal> bfp;
};

using Plan = std::variant<NewRow, Update>;

// The selected day has a row when its stored key reads as the selected key.
bool hasRow(const Texts &texts);

// Converts and derives everything an entry writes, in the order the entry
// sets the values, so the first failure decides the message. Throws AppError
// for a text that does not convert, a height, weight or body fat beyond its
// limit (see Limits), a division by zero and a product beyond 32 bits; the
// required inputs are checked by missingInput() first.
Plan plan(const Texts &texts, const Profile::Current &profile, const QDateTime &now);

} // namespace DayEntry
