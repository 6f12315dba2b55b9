// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/query.h"

#include "core/apperror.h"
#include "store/engine.h"
#include "store/schema.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <limits>
#include <utility>

Query::Query(Store &store, Statement statement, QObject *parent)
    : Dataset(parent)
    , m_store(store)
    , m_statement(statement)
    , m_parameterNames(Catalogue::parameterNames(Catalogue::text(statement)))
{
    setObjectName(Catalogue::name(statement));
}

void Query::close()
{
    clear();
}

void Query::setInteger(const QString &name, qint64 value)
{
    setParameter(name, FieldKind::Integer, QVariant::fromValue(value));
}

void Query::setDecimal(const QString &name, Decimal value)
{
    setParameter(name, FieldKind::Decimal, QVariant::fromValue(value));
}

void Query::setText(const QString &name, const QString &value)
{
    setParameter(name, FieldKind::Text, value);
}

void Query::setDateTime(const QString &name, const QDateTime &value)
{
    setParameter(name, FieldKind::DateTime, value);
}

void Query::setParameter(const QString &name, FieldKind kind, const QVariant &value)
{
    if (!m_parameterNames.contains(name, Qt::CaseInsensitive)) {
        throw AppError(QCoreApplication::translate("Dataset", "%1: パラメータ '%2' が見つかりません")
                           .arg(objectName(), name));
    }
    m_parameters.insert(name.toLower(), Engine::toStored(kind, value));
}

// The driver matches placeholder names as written, so each is bound under
// the spelling of the text, whatever spelling the caller used.
void Query::run(QSqlQuery &query, const QString &text)
{
    query.setForwardOnly(true);
    if (!query.prepare(text))
        m_store.fail(query.lastError());
    for (const QString &name : m_parameterNames) {
        const auto found = m_parameters.constFind(name.toLower());
        if (found == m_parameters.cend()) {
            throw AppError(
                QCoreApplication::translate("Dataset", "%1: パラメータ '%2' に値が設定されていません")
                    .arg(objectName(), name));
        }
        query.bindValue(u':' + name, *found);
    }
    if (!query.exec())
        m_store.fail(query.lastError());
}

void Query::open()
{
    QSqlQuery query(m_store.database());
    try {
        run(query, Catalogue::text(m_statement));
        Engine::Rows rows = Engine::readAll(query, false);
        load(std::move(rows.columns), std::move(rows.cells));
    } catch (const AppError &) {
        m_store.noteFailure(query.lastError());
        if (isActive())
            clear();
        throw;
    }
}

void Query::openOver(const Dataset &rows)
{
    std::vector<int> order;
    QSqlQuery query(m_store.database());
    try {
        // A closed source is the store's error that names it.
        rows.requireOpen();
        // Each row by its date key, sorted so that a key is found by halving:
        // a hash of a long history would cost several times the memory.
        const int keyColumn = rows.requireColumn(::Column::rcd_dateInt);
        std::vector<std::pair<qint64, int>> rowOfKey;
        rowOfKey.reserve(std::size_t(rows.rowCount()));
        bool unique = true;
        for (int row = 0; row < rows.rowCount() && unique; ++row) {
            const QVariant key = rows.value(row, keyColumn);
            unique = !key.isNull();
            rowOfKey.emplace_back(key.toLongLong(), row);
        }
        std::sort(rowOfKey.begin(), rowOfKey.end());
        const auto sameKey = [](const auto &a, const auto &b) { return a.first == b.first; };
        unique = unique && std::adjacent_find(rowOfKey.begin(), rowOfKey.end(), sameKey) == rowOfKey.end();
        run(query, Catalogue::orderKeys(m_statement));
        order.reserve(std::size_t(rows.rowCount()));
        while (unique && query.next()) {
            const QVariant key = query.value(0);
            const auto found = std::lower_bound(rowOfKey.begin(), rowOfKey.end(),
                std::pair(key.toLongLong(), std::numeric_limits<int>::min()));
            unique = !key.isNull() && found != rowOfKey.end() && found->first == key.toLongLong();
            if (unique)
                order.push_back(found->second);
        }
        if (query.lastError().isValid())
            m_store.fail(query.lastError());
        if (!unique) {
            // Days without a key or with one twice: no order can name them.
            query.finish();
            open();
            return;
        }
    } catch (const AppError &) {
        m_store.noteFailure(query.lastError());
        if (isActive())
            clear();
        throw;
    }
    loadOrdered(rows, std::move(order));
}

void Query::execute()
{
    m_store.requireWritable();
    QSqlQuery query(m_store.database());
    run(query, Catalogue::text(m_statement));
}
