// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pointfacts.h"

#include "core/apperror.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct Key
{
    const char *key;
    const char *label;
};

// Translated where shown, so that a change of language reaches the next card.
constexpr Key Keys[] = {
    { "population", QT_TRANSLATE_NOOP("PointFacts", "人口") },
    { "houses", QT_TRANSLATE_NOOP("PointFacts", "家数") },
    { "honjin", QT_TRANSLATE_NOOP("PointFacts", "本陣") },
    { "wakihonjin", QT_TRANSLATE_NOOP("PointFacts", "脇本陣") },
    { "hatago", QT_TRANSLATE_NOOP("PointFacts", "旅籠") },
    { "opened", QT_TRANSLATE_NOOP("PointFacts", "開業") },
    { "sect", QT_TRANSLATE_NOOP("PointFacts", "宗派") },
    { "honzon", QT_TRANSLATE_NOOP("PointFacts", "本尊") },
    { "stage_from", QT_TRANSLATE_NOOP("PointFacts", "区間の起点") },
    { "stage_to", QT_TRANSLATE_NOOP("PointFacts", "区間の終点") },
    { "ascent_m", QT_TRANSLATE_NOOP("PointFacts", "登り (m)") },
    { "towns", QT_TRANSLATE_NOOP("PointFacts", "通る町") },
};

qsizetype indexOf(const QString &key)
{
    for (qsizetype i = 0; i < qsizetype(std::size(Keys)); ++i) {
        if (key == QLatin1String(Keys[i].key))
            return i;
    }
    return -1;
}

} // namespace

namespace PointFacts {

const QStringList &keys()
{
    static const QStringList All = [] {
        QStringList all;
        for (const Key &key : Keys)
            all.append(QString::fromLatin1(key.key));
        return all;
    }();
    return All;
}

QString label(const QString &key)
{
    const qsizetype at = indexOf(key);
    return at < 0 ? key : QCoreApplication::translate("PointFacts", Keys[at].label);
}

List parse(const QString &text)
{
    List facts;
    if (text.trimmed().isEmpty())
        return facts;
    for (const QString &pair : text.split(u';')) {
        const qsizetype equals = pair.indexOf(u'=');
        const QString key = pair.left(equals).trimmed();
        const QString value = equals < 0 ? QString() : pair.mid(equals + 1).trimmed();
        if (equals < 0 || indexOf(key) < 0 || value.isEmpty())
            throw AppError(QCoreApplication::translate("PointFacts", "事実「%1」が読めません").arg(pair));
        if (std::any_of(facts.cbegin(), facts.cend(), [&](const Fact &fact) { return fact.key == key; }))
            throw AppError(QCoreApplication::translate("PointFacts", "事実「%1」が二度あります").arg(key));
        facts.append({ key, value });
    }
    std::sort(facts.begin(), facts.end(),
        [](const Fact &a, const Fact &b) { return indexOf(a.key) < indexOf(b.key); });
    return facts;
}

QString text(const List &facts)
{
    QStringList pairs;
    for (const Fact &fact : facts)
        pairs.append(fact.key + u'=' + fact.value);
    return pairs.join(u';');
}

QStringList lines(const List &facts)
{
    QStringList shown;
    for (const Fact &fact : facts) {
        const QString value = fact.key == u"towns"
            ? fact.value.split(u'/').join(QCoreApplication::translate("PointFacts", "、"))
            : fact.value;
        shown.append(QCoreApplication::translate("PointFacts", "%1: %2").arg(label(fact.key), value));
    }
    return shown;
}

} // namespace PointFacts
