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

Current current(const CurrentTexts &texts)
{
    const auto whole
        = [](const QString &text) { return Read<int>::of([&] { return Values::toInteger(text); }); };
    const auto on
        = [](const QString &text) { return Read<bool>::of([&] { return Values::toInteger(text) == 1; }); };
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
