#include "gridcolumns.h"

namespace GridColumns {

namespace {

constexpr Qt::Alignment Centred = Qt::AlignHCenter;
constexpr Qt::Alignment Right = Qt::AlignRight;
constexpr Qt::Alignment Left = Qt::AlignLeft;

} // namespace

QList<GridColumn> walkRecord()
{
    return {
        { "cha_count", "挑戦回数", 69, Centred },
        { "rcd_date", "歩行日", 101, Centred },
        { "rcd_youbi", "曜日", 38, Centred },
        { "rcd_footstep", "歩数(歩)", 85, Right },
        { "rcd_km", "距離(km)", 74, Right },
        { "rcd_weight", "体重(kg)", 66, Right },
        { "bmi", "BMI(%)", 60, Right },
        { "bfp", "体脂肪率(%)", 97, Right },
        { "diary", "メモ", 478, Left },
    };
}

QList<GridColumn> railroad()
{
    return {
        { "stn_number", "番号", 36 },
        { "stn_name", "地点", 129 },
        { "stn_read", "よみ", 123 },
        { "distance", "起点から", 81 },
        { "during_distance", "前地点から", 80 },
        { "prefecture", "都道府県", 73 },
        { "stn_address", "住所", 225 },
    };
}

QList<GridColumn> footstepRanking()
{
    return {
        { "cha_count", "挑戦回数", 75, Centred },
        { "rcd_date", "歩行日", 112, Centred },
        { "rcd_youbi", "曜日", 44, Centred },
        { "rcd_footstep", "歩数(歩)", 97, Right },
        { "rcd_km", "距離(km)", 80, Right },
        { "diary", "メモ", 527, Left },
    };
}

QList<GridColumn> challengeRecord()
{
    return {
        { "cha_count", "挑戦回数", 76, Centred },
        { "MIN(rcd_date)", "開始日", 127, Centred },
        { "MAX(rcd_date)", "終了日", 139, Centred },
        { "SUM(rcd_footstep)", "歩数（歩）", 125, Right },
        { "SUM(rcd_km)", "歩行距離（km）", 118, Right },
        { "AVG(rcd_weight)", "平均体重（kg）", 104, Right },
        { "AVG(bmi)", "平均BMI（%）", 96, Right },
        { "AVG(bfp)", "平均体脂肪率（%）", 134, Right },
    };
}

} // namespace GridColumns
