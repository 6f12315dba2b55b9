// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "store/fieldkind.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

// A read-only snapshot of rows with a current row: what a statement returned
// when it was opened, or a table as it was read. Bound boxes, grids and charts
// follow it through its signals; nothing re-reads the store behind its back.
class Dataset : public QObject
{
    Q_OBJECT

public:
    struct Column
    {
        QString name; // aggregates carry the function in capitals: "SUM(rcd_km)"
        FieldKind kind;
    };

    // The cells of one column. A long history is held for a long time, so a
    // column keeps one number per row (integer, decimal units, Julian day, or
    // milliseconds of a local date-time), or the characters of every text one
    // after another with where each begins, and a bit for "no value": no
    // QVariant or QString per cell.
    class Cells
    {
    public:
        explicit Cells(FieldKind kind);

        FieldKind kind() const { return m_kind; }
        int size() const { return int(m_null.size()); }
        void reserve(int rows);
        // Gives back the room kept for rows that never came.
        void squeeze();

        // value in the kind's form (see FieldKind; a Decimal may also be given
        // as Decimal), or a null QVariant for no value. Another type is an
        // AppError.
        void append(const QVariant &value);
        void set(int row, const QVariant &value);
        void appendNull();
        void appendNumber(qint64 number); // Integer, Decimal units, Date, DateTime as above
        void appendText(QStringView text);
        void removeLast();

        bool isNull(int row) const { return m_null[std::size_t(row)]; }
        qint64 number(int row) const
        {
            return m_wide ? m_numbers[std::size_t(row)] : m_narrowNumbers[std::size_t(row)];
        }
        QVariant value(int row) const;
        QString text(int row) const;

        // The kind's number form of a date and a date-time.
        static qint64 dateNumber(const QDate &date) { return date.toJulianDay(); }
        static qint64 dateTimeNumber(const QDateTime &dateTime);
        // A date-time's number as its date and time, without asking the time
        // zone rules as a local QDateTime would (they read a file each time).
        static std::pair<QDate, QTime> dateAndTime(qint64 number);
        static constexpr qint64 MSecsPerDay = 24 * 60 * 60 * 1000;

    private:
        bool isNumeric() const { return m_kind != FieldKind::Text; }

        FieldKind m_kind;
        // Every kind but Text: 32 bits a cell while every number fits them,
        // as nearly all of a history's do; 64 from the first that does not.
        void appendNumberCell(qint64 number);
        void setNumber(std::size_t row, qint64 number);
        void widen();
        std::vector<qint32> m_narrowNumbers;
        std::vector<qint64> m_numbers;
        bool m_wide = false;
        // Text: a cell's characters are m_characters[m_spans[row].first] on,
        // m_spans[row].second of them. A changed cell's characters go to the
        // end; the few a changed row leaves behind are not worth moving.
        using Span = std::pair<quint32, quint32>;
        void setText(std::size_t row, QStringView text);
        Span appendCharacters(QStringView text);
        void dropTail(const Span &span);
        QString textAt(std::size_t row) const;
        std::vector<char16_t> m_characters;
        std::vector<Span> m_spans;
        std::vector<bool> m_null;
    };

    explicit Dataset(QObject *parent = nullptr);
    ~Dataset() override;

    bool isActive() const { return m_active; }
    // Reading a closed dataset is an error of the store, not an empty result:
    // an AppError unless the dataset is open.
    virtual void requireOpen() const;
    int rowCount() const;
    int columnCount() const { return int(m_columns.size()); }
    const Column &column(int column) const { return m_columns.at(column); }
    // Looks a column up without regard to case; -1 when there is none.
    int columnIndex(const QString &name) const;
    // The same, but a name the dataset lacks is an AppError.
    int requireColumn(const QString &name) const;

    // A cell's value (see FieldKind) and its text form ("" for no value).
    QVariant value(int row, int column) const;
    QString text(int row, int column) const;
    std::optional<Decimal> decimal(int row, int column) const; // Integer or Decimal cells

    // The current row: -1 while closed or empty.
    int currentRow() const { return m_currentRow; }
    bool eof() const { return m_eof; }
    // Moves are virtual so that a table cursor can commit its pending row
    // first, whoever moves it.
    virtual void first();
    virtual void next(); // on the last row: stays there and sets eof()
    virtual void last();
    virtual void moveTo(int row); // clamped to the rows there are

    // Text of a field of the current row, "" without a current row. An unknown
    // field name is an AppError.
    QString fieldText(const QString &name) const;

    // Replaces the whole content and stands on the first row. Used by the
    // store's statements and tables, and by tests that need a view without SQL.
    void load(std::vector<Column> columns, std::vector<std::vector<QVariant>> rows);
    // The same from whole columns; every Cells must have the column's kind and
    // all the same size.
    void load(std::vector<Column> columns, std::vector<Cells> cells);
    // Shows the rows of another dataset in the given order (each entry a row
    // of source), sharing its cells instead of copying them: the same rows
    // sorted another way cost only their order. The rows shown stay as they
    // were read even when source is re-opened or changes them later; rows
    // source adds after them cost no copy.
    void loadOrdered(const Dataset &source, std::vector<int> order);
    // Whether both show one copy of the same rows.
    bool sharesRowsWith(const Dataset &other) const { return m_rows && m_rows == other.m_rows; }
    // Empties the dataset; it is then closed.
    void clear();

Q_SIGNALS:
    // Opened, re-opened or closed, or rows came or went: everything shown from
    // it must be redrawn.
    void reset();
    void currentRowChanged(int row);
    // One cell of a row changed in place (a table cursor's pending row).
    void valueChanged(int row, int column);

protected:
    // For a table cursor's pending row. None of these emits a signal.
    void appendEmptyRow();
    void removeLastRow();
    void setCell(int row, int column, const QVariant &value);
    void replaceRow(int row, const std::vector<Cells> &source, int sourceRow);
    void setCurrent(int row);
    // A cell where its column holds it: the column's cells and the row in them.
    std::pair<const Cells &, int> cell(int row, int column) const;

private:
    // The dataset's name as its messages begin, "qryzkrecordSort: ", or "".
    QString owner() const;
    // The stored row a shown row stands for.
    std::size_t at(int row) const { return std::size_t(m_order.empty() ? row : m_order[std::size_t(row)]); }
    // The columns' cells, and how many of the first rows other datasets may
    // show: those are never changed in place.
    struct Rows
    {
        std::vector<Cells> cells;
        int lent = 0;
    };

    const std::vector<Cells> &cells() const; // none while closed
    // The cells to change at row and after it, copied first if another
    // dataset shows any of those rows.
    std::vector<Cells> &ownCells(int row);

    std::vector<Column> m_columns;
    std::shared_ptr<Rows> m_rows;
    std::vector<int> m_order; // empty: the rows in the order they were read
    int m_rowCount = 0;
    int m_currentRow = -1;
    bool m_eof = true;
    bool m_active = false;
};
