// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/dayentry.h"

#include "core/values.h"
#include "walklog/formulas.h"
#include "walklog/limits.h"

#include <QCoreApplication>

namespace {

DayEntry::NewRow newRow(const DayEntry::Texts &texts, const Profile::Current &profile, const QDateTime &now)
{
    DayEntry::NewRow row;
    row.challenge = profile.challenge.value();
    row.date = Values::toDate(texts.date);
    row.dateKey = Values::toInteger(texts.dateKey);
    row.weekday = texts.weekday;
    row.yearMonth = texts.yearMonth;
    row.steps = Values::toInteger(texts.steps);
    row.target = profile.target.value();
    row.rate = Formulas::achievementRate(row.steps, row.target);
    row.stride = profile.stride.value();
    row.km = Formulas::distanceKm(row.steps, row.stride);
    row.height = profile.height.value();
    row.age = Values::toInteger(texts.age);
    row.diary = texts.diary;
    row.writtenAt = now;
    if (profile.useWeight.value()) {
        row.weight = Limits::weight(texts.weight);
        row.bmi = Formulas::bmi(*row.weight, row.height);
    }
    if (profile.useBfp.value())
        row.bfp = Limits::bodyFat(texts.bfp);
    return row;
}

DayEntry::Update update(const DayEntry::Texts &texts, const Profile::Current &profile, const QDateTime &now)
{
    DayEntry::Update update;
    update.steps = Values::toInteger(texts.steps);
    update.target = profile.target.value();
    update.rate = Formulas::achievementRate(update.steps, update.target);
    update.diary = texts.diary;
    update.stride = profile.stride.value();
    update.km = Formulas::distanceKm(update.steps, update.stride);
    update.writtenAt = now;
    update.height = profile.height.value();
    update.age = Values::toInteger(texts.age);
    update.dateKey = Values::toInteger(texts.storedDateKey);
    if (profile.useWeight.value()) {
        const Decimal weight = Limits::weight(texts.weight);
        update.weight = DayEntry::Update::Weight { weight, Formulas::bmi(weight, update.height) };
    }
    if (profile.useBfp.value())
        update.bfp = Limits::bodyFat(texts.bfp);
    return update;
}

} // namespace

namespace DayEntry {

QString missingInput(const Texts &texts, const Profile::Current &profile)
{
    if (texts.steps.isEmpty())
        return QCoreApplication::translate("DayEntry", "歩数が入力されていません。");
    if (profile.useWeight.value() && texts.weight.isEmpty())
        return QCoreApplication::translate("DayEntry", "体重が入力されていません。");
    if (profile.useBfp.value() && texts.bfp.isEmpty())
        return QCoreApplication::translate("DayEntry", "体脂肪率が入力されていません。");
    return QString();
}

bool hasRow(const Texts &texts)
{
    return texts.storedDateKey == texts.dateKey;
}

Plan plan(const Texts &texts, const Profile::Current &profile, const QDateTime &now)
{
    if (hasRow(texts))
        return update(texts, profile, now);
    return newRow(texts, profile, now);
}

} // namespace DayEntry
