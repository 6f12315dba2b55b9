// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/gridcolumns.h"

#include "core/values.h"
#include "store/catalogue.h"
#include "store/schema.h"

#include <QCoreApplication>

namespace GridColumns {

namespace {

constexpr Qt::Alignment Centred = Qt::AlignHCenter;
constexpr Qt::Alignment Right = Qt::AlignRight;
constexpr Qt::Alignment Left = Qt::AlignLeft;

} // namespace

QList<GridColumn> walkRecord()
{
    return {
        { Column::cha_count, QT_TRANSLATE_NOOP("GridColumns", "挑戦回数"), 69, Centred },
        { Column::rcd_date, QT_TRANSLATE_NOOP("GridColumns", "歩行日"), 101, Centred },
        { Column::rcd_youbi, QT_TRANSLATE_NOOP("GridColumns", "曜日"), 38, Centred, Values::weekdayShown },
        { Column::rcd_footstep, QT_TRANSLATE_NOOP("GridColumns", "歩数(歩)"), 85, Right },
        { Column::rcd_km, QT_TRANSLATE_NOOP("GridColumns", "距離(km)"), 74, Right },
        { Column::rcd_weight, QT_TRANSLATE_NOOP("GridColumns", "体重(kg)"), 66, Right },
        { Column::bmi, QT_TRANSLATE_NOOP("GridColumns", "BMI(%)"), 60, Right },
        { Column::bfp, QT_TRANSLATE_NOOP("GridColumns", "体脂肪率(%)"), 97, Right },
        { Column::diary, QT_TRANSLATE_NOOP("GridColumns", "メモ"), 478, Left },
    };
}

QList<GridColumn> railroad()
{
    return {
        { Column::stn_number, QT_TRANSLATE_NOOP("GridColumns", "番号"), 36 },
        { Column::stn_name, QT_TRANSLATE_NOOP("GridColumns", "地点"), 129 },
        { Column::stn_read, QT_TRANSLATE_NOOP("GridColumns", "よみ"), 123 },
        { Column::distance, QT_TRANSLATE_NOOP("GridColumns", "起点から"), 81 },
        { Column::during_distance, QT_TRANSLATE_NOOP("GridColumns", "前地点から"), 80 },
        { Column::prefecture, QT_TRANSLATE_NOOP("GridColumns", "都道府県"), 73 },
        { Column::stn_address, QT_TRANSLATE_NOOP("GridColumns", "住所"), 225 },
    };
}

QList<GridColumn> routePoints()
{
    return {
        { Column::pt_number, QT_TRANSLATE_NOOP("GridColumns", "番号"), 36 },
        { Column::pt_name, QT_TRANSLATE_NOOP("GridColumns", "地点"), 180 },
        { Column::pt_read, QT_TRANSLATE_NOOP("GridColumns", "よみ"), 180 },
        { Column::pt_km, QT_TRANSLATE_NOOP("GridColumns", "起点から"), 81 },
        { Column::pt_region, QT_TRANSLATE_NOOP("GridColumns", "地域"), 160 },
    };
}

QList<GridColumn> footstepRanking()
{
    return {
        { Column::cha_count, QT_TRANSLATE_NOOP("GridColumns", "挑戦回数"), 75, Centred },
        { Column::rcd_date, QT_TRANSLATE_NOOP("GridColumns", "歩行日"), 112, Centred },
        { Column::rcd_youbi, QT_TRANSLATE_NOOP("GridColumns", "曜日"), 44, Centred, Values::weekdayShown },
        { Column::rcd_footstep, QT_TRANSLATE_NOOP("GridColumns", "歩数(歩)"), 97, Right },
        { Column::rcd_km, QT_TRANSLATE_NOOP("GridColumns", "距離(km)"), 80, Right },
        { Column::diary, QT_TRANSLATE_NOOP("GridColumns", "メモ"), 527, Left },
    };
}

QList<GridColumn> challengeRecord()
{
    return {
        { Column::cha_count, QT_TRANSLATE_NOOP("GridColumns", "挑戦回数"), 76, Centred },
        { Result::MIN_rcd_date, QT_TRANSLATE_NOOP("GridColumns", "開始日"), 127, Centred },
        { Result::MAX_rcd_date, QT_TRANSLATE_NOOP("GridColumns", "終了日"), 139, Centred },
        { Result::SUM_rcd_footstep, QT_TRANSLATE_NOOP("GridColumns", "歩数（歩）"), 125, Right },
        { Result::SUM_rcd_km, QT_TRANSLATE_NOOP("GridColumns", "歩行距離（km）"), 118, Right },
        { Result::AVG_rcd_weight, QT_TRANSLATE_NOOP("GridColumns", "平均体重（kg）"), 104, Right },
        { Result::AVG_bmi, QT_TRANSLATE_NOOP("GridColumns", "平均BMI（%）"), 96, Right },
        { Result::AVG_bfp, QT_TRANSLATE_NOOP("GridColumns", "平均体脂肪率（%）"), 134, Right },
    };
}

} // namespace GridColumns
