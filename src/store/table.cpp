// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/table.h"

#include "core/apperror.h"
#include "store/catalogue.h"
#include "store/engine.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSqlQuery>

#include <algorithm>

Table::Table(Store &store, const QString &tableName, QObject *parent)
    : Dataset(parent)
    , m_store(store)
    , m_tableName(tableName)
{
}

Table::~Table()
{
    if (m_enlisted)
        m_store.unlist(*this);
}

void Table::requireOpen() const
{
    if (!isActive())
        throw AppError(
            QCoreApplication::translate("Dataset", "テーブル '%1' が開かれていません").arg(m_tableName));
}

void Table::open()
{
    forgetPending();
    // Rows read inside a transaction may be gone again when it is rolled back.
    if (m_beforeTransaction)
        m_beforeTransaction->readAgain = true;
    QSqlQuery query(m_store.database());
    try {
        query.setForwardOnly(true);
        if (!query.exec(Catalogue::selectTable(m_tableName)))
            m_store.fail(query.lastError());
        Engine::Rows rows = Engine::readAll(query, true);
        m_rowids = std::move(rows.rowids);
        load(std::move(rows.columns), std::move(rows.cells));
    } catch (const AppError &) {
        m_store.noteFailure(query.lastError());
        close();
        throw;
    }
}

void Table::close()
{
    forgetPending();
    m_beforeTransaction.reset();
    m_rowids.clear();
    if (isActive())
        clear();
}

void Table::forgetPending()
{
    m_pending = false;
    m_setColumns.clear();
    m_originalRow.clear();
}

void Table::append()
{
    requireOpen();
    commitOrDrop();
    keepForRollback();
    m_rowBeforeAppend = currentRow();
    appendEmptyRow();
    m_rowids.push_back(0);
    m_pending = true;
    m_pendingIsNew = true;
    m_setColumns.clear();
    setCurrent(rowCount() - 1);
    Q_EMIT reset();
    Q_EMIT currentRowChanged(currentRow());
}

void Table::edit()
{
    requireOpen();
    if (m_pending)
        return;
    keepForRollback();
    if (currentRow() < 0) {
        append();
        return;
    }
    m_originalRow.clear();
    for (int column = 0; column < columnCount(); ++column)
        m_originalRow.push_back(value(currentRow(), column));
    m_pending = true;
    m_pendingIsNew = false;
    m_setColumns.clear();
}

void Table::setValue(const QString &column, const QVariant &value)
{
    const int index = requireColumn(column);
    if (!m_pending)
        throw AppError(
            QCoreApplication::translate("Dataset", "テーブル '%1' は編集中ではありません").arg(m_tableName));
    setCell(currentRow(), index, value);
    if (std::find(m_setColumns.begin(), m_setColumns.end(), index) == m_setColumns.end())
        m_setColumns.push_back(index);
    Q_EMIT valueChanged(currentRow(), index);
}

void Table::setInteger(const QString &column, qint64 value)
{
    setValue(column, QVariant::fromValue(value));
}

void Table::setDecimal(const QString &column, Decimal value)
{
    setValue(column, QVariant::fromValue(value));
}

void Table::setText(const QString &column, const QString &value)
{
    setValue(column, value);
}

void Table::setDate(const QString &column, const QDate &value)
{
    setValue(column, value);
}

void Table::setDateTime(const QString &column, const QDateTime &value)
{
    setValue(column, value);
}

void Table::post()
{
    if (!m_pending)
        return;
    const int row = currentRow();
    if (!m_pendingIsNew && m_setColumns.empty()) {
        forgetPending();
        return;
    }
    m_store.requireWritable();
    keepForRollback();
    if (!m_pendingIsNew)
        keepRowForRollback(row, m_originalRow);
    // Columns in table order, so the statement reads the same for the same set.
    std::vector<int> columns = m_setColumns;
    std::sort(columns.begin(), columns.end());
    // Outside a batch the statement lives for this one write.
    const auto once = qScopeGuard([this] {
        if (!m_inBatch)
            m_prepared.clear();
    });
    QSqlQuery &query = prepared(m_pendingIsNew, columns);
    int place = 0;
    for (int column : columns) {
        const auto [cells, at] = cell(row, column);
        query.bindValue(place++, Engine::toStored(cells, at));
    }
    if (!m_pendingIsNew)
        query.bindValue(place, m_rowids[std::size_t(row)]);
    if (!query.exec())
        m_store.fail(query.lastError());
    if (m_pendingIsNew)
        m_rowids[std::size_t(row)] = query.lastInsertId().toLongLong();

    forgetPending();
    // A batch reads the whole table once at its end instead.
    if (!m_inBatch)
        reread(row);
}

QSqlQuery &Table::prepared(bool insert, const std::vector<int> &columns)
{
    const auto key = std::make_pair(insert, columns);
    auto found = m_prepared.find(key);
    if (found == m_prepared.end()) {
        QStringList names;
        for (int column : columns)
            names.append(this->column(column).name);
        QSqlQuery query(m_store.database());
        if (!query.prepare(
                insert ? Catalogue::insertRow(m_tableName, names) : Catalogue::updateRow(m_tableName, names)))
            m_store.fail(query.lastError());
        found = m_prepared.emplace(key, std::move(query)).first;
    }
    return found->second;
}

void Table::batch(const std::function<void()> &writes)
{
    requireOpen();
    Q_ASSERT(m_store.inTransaction() && !m_inBatch);
    {
        const QSignalBlocker quiet(this);
        m_inBatch = true;
        const auto end = qScopeGuard([this] {
            m_inBatch = false;
            // Finished before the transaction ends, so none holds the file.
            m_prepared.clear();
        });
        writes();
        commitOrDrop();
    }
    // The cells hold what was stored, as the stored form is made from them;
    // only rows stored out of the table's order need the table read again.
    if (!std::is_sorted(m_rowids.begin(), m_rowids.end())) {
        open();
        return;
    }
    setCurrent(currentRow());
    Q_EMIT reset();
    Q_EMIT currentRowChanged(currentRow());
}

// Shows the row as it was stored. A new row normally gets the highest rowid
// and so stays the last row; if not, the table is read again to put it in its
// place.
void Table::reread(int row)
{
    if (m_beforeTransaction && row < m_beforeTransaction->rowCount
        && !m_beforeTransaction->changedRows.contains(row)) {
        std::vector<QVariant> stored;
        for (int column = 0; column < columnCount(); ++column)
            stored.push_back(value(row, column));
        keepRowForRollback(row, std::move(stored));
    }
    const qint64 rowid = m_rowids[std::size_t(row)];
    const bool inPlace = row == 0 || m_rowids[std::size_t(row - 1)] < rowid;
    if (!inPlace) {
        open();
        const auto found = std::find(m_rowids.begin(), m_rowids.end(), rowid);
        setCurrent(found == m_rowids.end() ? 0 : int(found - m_rowids.begin()));
        Q_EMIT currentRowChanged(currentRow());
        return;
    }
    QSqlQuery query(m_store.database());
    query.setForwardOnly(true);
    if (!query.prepare(Catalogue::selectTableRow(m_tableName)))
        m_store.fail(query.lastError());
    query.addBindValue(rowid);
    if (!query.exec())
        m_store.fail(query.lastError());
    Engine::Rows rows;
    try {
        rows = Engine::readAll(query, true);
    } catch (const AppError &) {
        m_store.noteFailure(query.lastError());
        throw;
    }
    if (!rows.rowids.empty())
        replaceRow(row, rows.cells, 0);
    Q_EMIT reset();
}

void Table::cancel()
{
    drop();
}

void Table::keepForRollback()
{
    if (m_beforeTransaction || !m_store.inTransaction())
        return;
    // A new row begun before the transaction is stored in it, so it goes too.
    const bool newRowPending = m_pending && m_pendingIsNew;
    m_beforeTransaction = BeforeTransaction { rowCount() - (newRowPending ? 1 : 0), {}, false };
    m_store.enlist(*this);
    m_enlisted = true;
}

void Table::keepRowForRollback(int row, std::vector<QVariant> stored)
{
    // Rows added in the transaction simply go; a row changed twice comes
    // back as it was before the first change.
    if (m_beforeTransaction && row < m_beforeTransaction->rowCount)
        m_beforeTransaction->changedRows.try_emplace(row, std::move(stored));
}

void Table::transactionEnded(bool committed)
{
    m_enlisted = false;
    const std::optional<BeforeTransaction> before = std::exchange(m_beforeTransaction, std::nullopt);
    if (committed || !before)
        return;
    drop();
    if (before->readAgain) {
        // The transaction's own failure is the one to show; a table that
        // cannot be read stays closed and says so when it is next used.
        try {
            open();
        } catch (const AppError &) {
        }
        return;
    }
    while (rowCount() > before->rowCount) {
        removeLastRow();
        m_rowids.pop_back();
    }
    for (const auto &[row, stored] : before->changedRows) {
        for (int column = 0; column < columnCount(); ++column)
            setCell(row, column, stored[std::size_t(column)]);
    }
    // The cursor stays where the work left it, on a row that is stored.
    setCurrent(currentRow());
    Q_EMIT reset();
    Q_EMIT currentRowChanged(currentRow());
}

void Table::drop()
{
    if (!m_pending)
        return;
    m_pending = false;
    if (m_pendingIsNew) {
        removeLastRow();
        m_rowids.pop_back();
        setCurrent(m_rowBeforeAppend);
    } else {
        for (int column : m_setColumns)
            setCell(currentRow(), column, m_originalRow[std::size_t(column)]);
    }
    forgetPending();
    Q_EMIT reset();
}

void Table::commitOrDrop()
{
    if (!m_pending)
        return;
    if (m_setColumns.empty())
        drop();
    else
        post();
}

void Table::first()
{
    commitOrDrop();
    Dataset::first();
}

void Table::next()
{
    commitOrDrop();
    Dataset::next();
}

void Table::last()
{
    commitOrDrop();
    Dataset::last();
}

void Table::moveTo(int row)
{
    commitOrDrop();
    Dataset::moveTo(row);
}
