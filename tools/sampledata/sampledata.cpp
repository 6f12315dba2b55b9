// SPDX-License-Identifier: GPL-3.0-or-later
#include "sampledata.h"

#include "core/apperror.h"
#include "core/values.h"
#include "logbook/routecatalogue.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/table.h"
#include "walklog/datekeys.h"
#include "walklog/formulas.h"
#include "walklog/route.h"

#include <QDir>
#include <QRandomGenerator>

namespace SampleData {

namespace {

const QString Birthday = QStringLiteral("1970/05/05");
constexpr int Stride = 70;
constexpr int Target = 8000;
using Routes::StationTableKm;
const Decimal Height = Decimal::fromUnits(1700000);

const QStringList Notes = {
    QString(),
    QStringLiteral("晴れ"),
    QStringLiteral("雨のため近所だけ"),
    QStringLiteral("駅まで歩いた, 帰りはバス"),
    QStringLiteral("\"いい天気\"だった"),
    QStringLiteral("walked along the river"),
    QStringLiteral("会社の帰りに　遠回り"),
    QString(),
};

} // namespace

Summary write(const QString &folder, int days, const QDate &lastDay)
{
    if (QFileInfo::exists(QDir(folder).filePath(Store::fileName())))
        throw AppError(QStringLiteral("'%1' には既にデータベースがあります").arg(folder));
    if (!QDir().mkpath(folder))
        throw AppError(QStringLiteral("フォルダ '%1' を作成できません").arg(folder));
    std::unique_ptr<Store> store = Store::open(folder, RouteCatalogue::delivered);

    Table daily(*store, Schema::DailyTable);
    daily.open();
    QRandomGenerator random(20091026);
    const Decimal routeSteps = Formulas::routeStepCount(Stride, StationTableKm);

    int challenge = 1;
    Decimal walked; // steps of the current challenge
    store->transaction([&] {
        for (int i = 0; i < days; ++i) {
            const QDate day = lastDay.addDays(i - days + 1);
            const QString dateText = Values::dateText(day);
            const int steps = 3000 + int(random.bounded(10000));
            // Weight and body fat are recorded in stretches of a few months.
            const bool weighed = (i / 90) % 3 != 2;
            const bool fatMeasured = (i / 120) % 2 == 0;
            // Weight and body fat to 0.1, as scales show them.
            const Decimal weight = Decimal::fromUnits((640 + random.bounded(60)) * 1000);

            daily.append();
            daily.setInteger(Column::cha_count, challenge);
            daily.setDate(Column::rcd_date, day);
            daily.setInteger(Column::rcd_dateInt, DateKeys::dateKey(dateText));
            daily.setText(Column::rcd_youbi, Values::weekdayText(day));
            daily.setText(Column::rcd_ym, DateKeys::yearMonthKey(dateText));
            daily.setInteger(Column::rcd_footstep, steps);
            daily.setInteger(Column::tgt_footstep, Target);
            daily.setDecimal(Column::footstep_rate, Formulas::achievementRate(steps, Target));
            daily.setInteger(Column::rcd_pace, Stride);
            daily.setDecimal(Column::rcd_km, Formulas::distanceKm(steps, Stride));
            daily.setDecimal(Column::rcd_heigh, Height);
            daily.setInteger(Column::rcd_age, DateKeys::age(Birthday, dateText));
            daily.setText(Column::diary, Notes.at(i % Notes.size()));
            daily.setDateTime(Column::rcd_date_time, QDateTime(day, QTime(21, 5, 9)));
            if (weighed) {
                daily.setDecimal(Column::rcd_weight, weight);
                daily.setDecimal(Column::bmi, Formulas::bmi(weight, Height));
            }
            if (fatMeasured)
                daily.setDecimal(Column::bfp, Decimal::fromUnits((180 + random.bounded(80)) * 1000));
            daily.post();

            // The walker starts the next challenge on the day after the goal.
            walked = walked + Decimal::fromWhole(steps);
            if (walked >= routeSteps && i + 1 < days) {
                ++challenge;
                walked = Decimal();
            }
        }

        Table profile(*store, Schema::ProfileTable);
        profile.open();
        profile.edit();
        profile.setInteger(Column::cha_count, challenge);
        profile.post();
    });
    return { days, challenge };
}

} // namespace SampleData
