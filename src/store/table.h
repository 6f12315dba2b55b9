// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/dataset.h"

#include <QSqlQuery>

#include <functional>
#include <map>
#include <unordered_map>

class Store;

// A table cursor: the table's rows in stored order with a current row, and a
// pending row that a write fills before it is committed. A move or append
// commits a pending row that has any column set and drops an untouched one;
// close() drops it. While a row is pending the dataset shows it as it is being
// filled: a new row as the last row, an edited row with the values set so far.
// Rows changed inside a store transaction that is rolled back show as stored
// again, without reading the database.
class Table : public Dataset
{
    Q_OBJECT

public:
    Table(Store &store, const QString &tableName, QObject *parent = nullptr);
    ~Table() override;

    const QString &tableName() const { return m_tableName; }

    void open(); // reads the table, stands on the first row
    void close(); // drops a pending row

    void append(); // begins a new row
    void edit(); // edits the current row; on an empty table begins a new row
    void setValue(const QString &column, const QVariant &value); // value as in FieldKind
    void setInteger(const QString &column, qint64 value);
    void setDecimal(const QString &column, Decimal value);
    void setText(const QString &column, const QString &value);
    void setDate(const QString &column, const QDate &value);
    void setDateTime(const QString &column, const QDateTime &value);
    void post(); // commits the pending row
    void cancel(); // drops the pending row
    bool hasPending() const { return m_pending; }
    // Shows a row as it is stored now, after a statement changed it behind
    // the cursor's back.
    void reread(int row);
    void requireOpen() const override; // names the table

    // Runs many writes (append or edit, set, post) as one batch, inside the
    // running transaction: each statement is prepared once, the rows are not
    // read back one by one and nothing follows the cursor meanwhile. At the
    // end the table is read once and its followers are told once.
    void batch(const std::function<void()> &writes);

    // Moves commit a pending row first (see above).
    void first() override;
    void next() override;
    void last() override;
    void moveTo(int row) override;

private:
    friend class Store;

    void commitOrDrop();
    void forgetPending();
    // The write's statement, an insert or an update of these columns.
    QSqlQuery &prepared(bool insert, const std::vector<int> &columns);
    void drop();
    // Inside a store transaction: keeps what a rollback must put back before
    // the first change, and a row's stored values before it changes.
    void keepForRollback();
    void keepRowForRollback(int row, std::vector<QVariant> stored);
    // Called by the store when the transaction this table changed rows in
    // has ended.
    void transactionEnded(bool committed);

    Store &m_store;
    QString m_tableName;
    std::vector<qint64> m_rowids; // per row; 0 for a new row not yet stored
    bool m_pending = false;
    bool m_pendingIsNew = false;
    std::vector<int> m_setColumns; // columns set on the pending row
    std::vector<QVariant> m_originalRow; // an edited row as it was stored
    int m_rowBeforeAppend = -1;

    // The table as it was before the running transaction changed it.
    struct BeforeTransaction
    {
        int rowCount = 0; // the rows after these were added in it
        std::unordered_map<int, std::vector<QVariant>> changedRows; // each row as stored before
        bool readAgain = false; // the whole table was read meanwhile: read it again
    };
    std::optional<BeforeTransaction> m_beforeTransaction;
    bool m_enlisted = false;

    // While a batch runs: its statements, prepared once.
    bool m_inBatch = false;
    std::map<std::pair<bool, std::vector<int>>, QSqlQuery> m_prepared;
};
