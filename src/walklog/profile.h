#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// Saving the profile: the panel's texts become the profile row. The texts are
// converted in the order the panel lists them, so the first text that does
// not convert or lies beyond its limit (see Limits) decides the message
// (AppError), and nothing is returned.
namespace Profile {

// What the profile panel shows when "登録" is pressed.
struct PanelTexts
{
    QString name; // dbeName
    QString year; // edtYear
    QString month; // edtMonth
    QString day; // edtDay
    QString height; // dbeHeigh, cm
    QString weight; // dbeWeight, kg
    QString stride; // dbePace, cm
    QString target; // dbeTargetFootstep, steps a day
    bool useWeight = false; // ckbUseWeight ticked
    bool useBfp = false; // ckbUseBFP ticked
};

// Every column of the profile row but cha_count, which only the next
// challenge writes.
struct Row
{
    QString name; // bsc_name
    QDate birthday; // bsc_birthday
    Decimal height; // bsc_heigh
    Decimal weight; // bsc_weight
    int stride = 0; // bsc_pace
    int target = 0; // tgt_footstep
    QDateTime savedAt; // bsc_date_time
    Decimal targetKm; // tgt_km
    Decimal routeSteps; // cha_footstep
    int useWeight = 0; // use_weight
    int useBfp = 0; // use_bfp
};

// The birthday text the panel's three boxes form: "1970/5/5".
QString birthdayText(const PanelTexts &texts);

Row profileRow(const PanelTexts &texts, const QDateTime &now);

} // namespace Profile
