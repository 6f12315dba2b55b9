#pragma once

#include "dataset.h"

class Store;

// A table cursor: the table's rows in stored order with a current row, and a
// pending row that a write fills before it is committed. A move or append
// commits a pending row that has any column set and drops an untouched one;
// close() drops it.
class Table : public Dataset
{
    Q_OBJECT

public:
    Table(Store &store, const QString &tableName, QObject *parent = nullptr);

    const QString &tableName() const { return m_tableName; }

    void open();  // reads the table, stands on the first row
    void close(); // drops a pending row

    void append();                                     // begins a new row
    void edit();                                       // edits the current row; on an empty table begins a new row
    void setValue(const QString &column, const QVariant &value); // value as in FieldKind
    void post();                                       // commits the pending row
    void cancel();                                     // drops the pending row
    bool hasPending() const { return m_pending; }

    // Moves commit a pending row first (see above).
    void first();
    void next();
    void last();

private:
    Store &m_store;
    QString m_tableName;
    bool m_pending = false;
    bool m_pendingIsNew = false;
    QHash<QString, QVariant> m_pendingValues;
};
