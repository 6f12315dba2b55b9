// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/goals.h"

#include "store/catalogue.h"
#include "store/engine.h"
#include "store/schema.h"
#include "store/store.h"

#include <QSqlError>
#include <QSqlQuery>

namespace Goals {

namespace {

// A failed statement goes to fail, which throws.
template <typename Fail> bool hasTable(QSqlDatabase database, Fail fail)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(Catalogue::tableColumns(Schema::GoalTable)))
        fail(query.lastError());
    return query.next();
}

bool hasTable(Store &store)
{
    return hasTable(store.database(), [&store](const QSqlError &error) { store.fail(error); });
}

template <typename Fail> Set readGoals(QSqlDatabase database, Fail fail)
{
    if (!hasTable(database, fail))
        return {};
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(Catalogue::selectGoals()))
        fail(query.lastError());
    Set goals;
    if (query.next()) {
        const QDate date = QDate::fromString(query.value(0).toString(), Qt::ISODate);
        if (date.isValid())
            goals.date = date;
        if (!query.value(1).isNull())
            goals.weight = Decimal::fromUnits(query.value(1).toLongLong());
    }
    return goals;
}

} // namespace

void addTable(Store &store)
{
    if (!store.writeRefusal().isEmpty() || hasTable(store))
        return;
    store.transaction([&] {
        QSqlQuery query(store.database());
        if (!query.exec(Catalogue::createGoalTable()))
            store.fail(query.lastError());
    });
}

Set read(Store &store)
{
    // The store notes what a failure shows about its file.
    return readGoals(store.database(), [&store](const QSqlError &error) { store.fail(error); });
}

Set read(QSqlDatabase database)
{
    return readGoals(database, [](const QSqlError &error) { Engine::fail(error); });
}

void write(Store &store, const Set &goals)
{
    store.requireWritable();
    store.transaction([&] {
        QSqlQuery query(store.database());
        // A backup restored from before the goals has no table for them.
        if (!query.exec(Catalogue::createGoalTable()))
            store.fail(query.lastError());
        if (!query.prepare(Catalogue::saveGoals()))
            store.fail(query.lastError());
        query.addBindValue(goals.date ? QVariant(goals.date->toString(Qt::ISODate))
                                      : QVariant(QMetaType(QMetaType::QString)));
        query.addBindValue(
            goals.weight ? QVariant(goals.weight->units()) : QVariant(QMetaType(QMetaType::LongLong)));
        if (!query.exec())
            store.fail(query.lastError());
    });
}

} // namespace Goals
