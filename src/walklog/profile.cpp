// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/profile.h"

#include "core/values.h"
#include "walklog/formulas.h"
#include "walklog/limits.h"

namespace Profile {

QString birthdayText(const PanelTexts &texts)
{
    return texts.year + u'/' + texts.month + u'/' + texts.day;
}

namespace {

Read<int> whole(const QString &text)
{
    return Read<int>::of([&] { return Values::toInteger(text); });
}

Read<bool> on(const QString &text)
{
    return Read<bool>::of([&] { return Values::toInteger(text) == 1; });
}

Read<Decimal> decimal(const QString &text)
{
    return Read<Decimal>::of([&] { return Values::toDecimal(text); });
}

} // namespace

Current current(const CurrentTexts &texts)
{
    Current profile;
    profile.challenge = whole(texts.challenge);
    profile.target = whole(texts.target);
    profile.stride = whole(texts.stride);
    profile.height = Read<Decimal>::of([&] { return Limits::height(texts.height); });
    profile.useWeight = on(texts.useWeight);
    profile.useBfp = on(texts.useBfp);
    profile.birthday = texts.birthday;
    return profile;
}

QString Stored::challengeText() const
{
    return challenge.isValid() ? Values::integerText(challenge.value()) : QString();
}

Stored stored(const StoredTexts &texts)
{
    Stored profile;
    profile.challenge = whole(texts.challenge);
    profile.stride = whole(texts.stride);
    profile.target = whole(texts.target);
    profile.targetKm = decimal(texts.targetKm);
    profile.routeSteps = decimal(texts.routeSteps);
    profile.useWeight = on(texts.useWeight);
    profile.useBfp = on(texts.useBfp);
    profile.birthday = texts.birthday;
    return profile;
}

Row profileRow(const PanelTexts &texts, const QDateTime &now, Decimal routeKm)
{
    Row row;
    row.useWeight = texts.useWeight ? 1 : 0;
    row.useBfp = texts.useBfp ? 1 : 0;
    row.name = texts.name;
    row.birthday = Values::toDate(birthdayText(texts));
    row.height = Limits::height(texts.height);
    row.weight = Limits::weight(texts.weight);
    row.stride = Values::toInteger(texts.stride);
    row.target = Values::toInteger(texts.target);
    row.savedAt = now;
    // The target distance comes before the route, so a stride of 0 fails on
    // the route's division, and a stride × target beyond 32 bits is refused.
    row.targetKm = Formulas::targetKm(row.stride, row.target);
    row.routeSteps = Formulas::routeStepCount(row.stride, routeKm);
    return row;
}

} // namespace Profile
