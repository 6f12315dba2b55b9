// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/gridcolumns.h"

#include "store/catalogue.h"
#include "store/schema.h"

namespace GridColumns {

namespace {

constexpr Qt::Alignment Centred = Qt::AlignHCenter;
constexpr Qt::Alignment Right = Qt::AlignRight;
constexpr Qt::Alignment Left = Qt::AlignLeft;

} // namespace

QList<GridColumn> walkRecord()
{
    return {
        { Column::cha_count, "挑戦回数", 69, Centred },
        { Column::rcd_date, "歩行日", 101, Centred },
        { Column::rcd_youbi, "曜日", 38, Centred },
        { Column::rcd_footstep, "歩数(歩)", 85, Right },
        { Column::rcd_km, "距離(km)", 74, Right },
        { Column::rcd_weight, "体重(kg)", 66, Right },
        { Column::bmi, "BMI(%)", 60, Right },
        { Column::bfp, "体脂肪率(%)", 97, Right },
        { Column::diary, "メモ", 478, Left },
    };
}

QList<GridColumn> railroad()
{
    return {
        { Column::stn_number, "番号", 36 },
        { Column::stn_name, "地点", 129 },
        { Column::stn_read, "よみ", 123 },
        { Column::distance, "起点から", 81 },
        { Column::during_distance, "前地点から", 80 },
        { Column::prefecture, "都道府県", 73 },
        { Column::stn_address, "住所", 225 },
    };
}

QList<GridColumn> routePoints()
{
    return {
        { Column::pt_number, "番号", 36 },
        { Column::pt_name, "地点", 180 },
        { Column::pt_read, "よみ", 180 },
        { Column::pt_km, "起点から", 81 },
        { Column::pt_region, "地域", 160 },
    };
}

QList<GridColumn> footstepRanking()
{
    return {
        { Column::cha_count, "挑戦回数", 75, Centred },
        { Column::rcd_date, "歩行日", 112, Centred },
        { Column::rcd_youbi, "曜日", 44, Centred },
        { Column::rcd_footstep, "歩数(歩)", 97, Right },
        { Column::rcd_km, "距離(km)", 80, Right },
        { Column::diary, "メモ", 527, Left },
    };
}

QList<GridColumn> challengeRecord()
{
    return {
        { Column::cha_count, "挑戦回数", 76, Centred },
        { Result::MIN_rcd_date, "開始日", 127, Centred },
        { Result::MAX_rcd_date, "終了日", 139, Centred },
        { Result::SUM_rcd_footstep, "歩数（歩）", 125, Right },
        { Result::SUM_rcd_km, "歩行距離（km）", 118, Right },
        { Result::AVG_rcd_weight, "平均体重（kg）", 104, Right },
        { Result::AVG_bmi, "平均BMI（%）", 96, Right },
        { Result::AVG_bfp, "平均体脂肪率（%）", 134, Right },
    };
}

} // namespace GridColumns
