#pragma once

#include "decimal.h"
#include "fieldkind.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

// A read-only snapshot of rows with a current row: what a statement returned
// when it was opened, or a table as it was read. Bound boxes, grids and charts
// follow it through its signals; nothing re-reads the store behind its back.
class Dataset : public QObject
{
    Q_OBJECT

public:
    struct Column {
        QString name;   // aggregates carry the function in capitals: "SUM(rcd_km)"
        FieldKind kind;
    };

    explicit Dataset(QObject *parent = nullptr);
    ~Dataset() override;

    bool isActive() const { return m_active; }
    int rowCount() const;
    int columnCount() const { return int(m_columns.size()); }
    const Column &column(int column) const { return m_columns.at(column); }
    // Looks a column up without regard to case; -1 when there is none.
    int columnIndex(const QString &name) const;

    // A cell's value (see FieldKind) and its text form ("" for no value).
    QVariant value(int row, int column) const;
    QString text(int row, int column) const;
    std::optional<Decimal> decimal(int row, int column) const; // Integer or Decimal cells

    // The current row: -1 while closed or empty.
    int currentRow() const { return m_currentRow; }
    bool eof() const { return m_eof; }
    void first();
    void next(); // on the last row: stays there and sets eof()
    void last();
    void moveTo(int row);

    // Text of a field of the current row, "" without a current row. An unknown
    // field name is an AppError.
    QString fieldText(const QString &name) const;

    // Replaces the whole content and stands on the first row. Used by the
    // store's statements and tables, and by tests that need a view without SQL.
    void load(std::vector<Column> columns, std::vector<std::vector<QVariant>> rows);
    // Empties the dataset; it is then closed.
    void clear();

Q_SIGNALS:
    // Opened, re-opened or closed: everything shown from it must be redrawn.
    void reset();
    void currentRowChanged(int row);

private:
    int requireColumn(const QString &name) const;

    std::vector<Column> m_columns;
    std::vector<std::vector<QVariant>> m_rows;
    int m_currentRow = -1;
    bool m_eof = true;
    bool m_active = false;
};
