#include "walklog/dayentry.h"

#include "core/values.h"
#include "walklog/formulas.h"
#include "walklog/limits.h"

namespace {

bool recorded(const QString &flag)
{
    return Values::toInteger(flag) == 1;
}

DayEntry::NewRow newRow(const DayEntry::Texts &texts, const QDateTime &now)
{
    DayEntry::NewRow row;
    row.challenge = Values::toInteger(texts.challenge);
    row.date = Values::toDate(texts.date);
    row.dateKey = Values::toInteger(texts.dateKey);
    row.weekday = texts.weekday;
    row.yearMonth = texts.yearMonth;
    row.steps = Values::toInteger(texts.steps);
    row.target = Values::toInteger(texts.target);
    row.rate = Formulas::achievementRate(row.steps, row.target);
    row.stride = Values::toInteger(texts.stride);
    row.km = Formulas::distanceKm(row.steps, row.stride);
    row.height = Limits::height(texts.height);
    row.age = Values::toInteger(texts.age);
    row.diary = texts.diary;
    row.writtenAt = now;
    if (recorded(texts.useWeight)) {
        row.weight = Limits::weight(texts.weight);
        row.bmi = Formulas::bmi(*row.weight, row.height);
    }
    if (recorded(texts.useBfp))
        row.bfp = Limits::bodyFat(texts.bfp);
    return row;
}

DayEntry::Update update(const DayEntry::Texts &texts, const QDateTime &now)
{
    DayEntry::Update update;
    update.steps = Values::toInteger(texts.steps);
    update.target = Values::toInteger(texts.target);
    update.rate = Formulas::achievementRate(update.steps, update.target);
    update.diary = texts.diary;
    update.stride = Values::toInteger(texts.stride);
    update.km = Formulas::distanceKm(update.steps, update.stride);
    update.writtenAt = now;
    update.height = Limits::height(texts.height);
    update.age = Values::toInteger(texts.age);
    update.dateKey = Values::toInteger(texts.storedDateKey);
    if (recorded(texts.useWeight)) {
        const Decimal weight = Limits::weight(texts.weight);
        update.weight = DayEntry::Update::Weight { weight, Formulas::bmi(weight, update.height) };
    }
    if (recorded(texts.useBfp))
        update.bfp = Limits::bodyFat(texts.bfp);
    return update;
}

} // namespace

namespace DayEntry {

QString missingInput(const Texts &texts)
{
    if (texts.steps.isEmpty())
        return QStringLiteral("歩数が入力されていません。");
    if (recorded(texts.useWeight) && texts.weight.isEmpty())
        return QStringLiteral("体重が入力されていません。");
    if (recorded(texts.useBfp) && texts.bfp.isEmpty())
        return QStringLiteral("体脂肪率が入力されていません。");
    return QString();
}

bool hasRow(const Texts &texts)
{
    return texts.storedDateKey == texts.dateKey;
}

Plan plan(const Texts &texts, const QDateTime &now)
{
    if (hasRow(texts))
        return update(texts, now);
    return newRow(texts, now);
}

} // namespace DayEntry
