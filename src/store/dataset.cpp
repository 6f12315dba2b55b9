// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/dataset.h"

#include "core/apperror.h"
#include "core/values.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <utility>

std::pair<QDate, QTime> Dataset::Cells::dateAndTime(qint64 number)
{
    // Floor division, so that a time before the epoch of Julian days still
    // keeps its time of day.
    qint64 day = number / Dataset::Cells::MSecsPerDay;
    qint64 msecs = number % Dataset::Cells::MSecsPerDay;
    if (msecs < 0) {
        msecs += Dataset::Cells::MSecsPerDay;
        --day;
    }
    return { QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(int(msecs)) };
}

namespace {

QDateTime dateTimeFromNumber(qint64 number)
{
    const auto [date, time] = Dataset::Cells::dateAndTime(number);
    return QDateTime(date, time);
}

bool fitsNarrow(qint64 number)
{
    return number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max();
}

QString kindName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Integer:
        return QCoreApplication::translate("Dataset", "整数");
    case FieldKind::Decimal:
        return QCoreApplication::translate("Dataset", "小数");
    case FieldKind::Date:
        return QCoreApplication::translate("Dataset", "日付");
    case FieldKind::DateTime:
        return QCoreApplication::translate("Dataset", "日時");
    case FieldKind::Text:
        return QCoreApplication::translate("Dataset", "文字列");
    }
    return QString();
}

} // namespace

// --- Cells ---------------------------------------------------------------

Dataset::Cells::Cells(FieldKind kind)
    : m_kind(kind)
{
}

void Dataset::Cells::reserve(int rows)
{
    m_null.reserve(std::size_t(rows));
    if (!isNumeric())
        m_spans.reserve(std::size_t(rows));
    else if (m_wide)
        m_numbers.reserve(std::size_t(rows));
    else
        m_narrowNumbers.reserve(std::size_t(rows));
}

void Dataset::Cells::squeeze()
{
    m_null.shrink_to_fit();
    m_narrowNumbers.shrink_to_fit();
    m_numbers.shrink_to_fit();
    m_characters.shrink_to_fit();
    m_spans.shrink_to_fit();
}

qint64 Dataset::Cells::dateTimeNumber(const QDateTime &dateTime)
{
    return dateTime.date().toJulianDay() * Dataset::Cells::MSecsPerDay
        + dateTime.time().msecsSinceStartOfDay();
}

void Dataset::Cells::appendNull()
{
    m_null.push_back(true);
    if (isNumeric())
        appendNumberCell(0);
    else
        m_spans.emplace_back(quint32(m_characters.size()), 0);
}

void Dataset::Cells::appendNumber(qint64 number)
{
    Q_ASSERT(isNumeric());
    m_null.push_back(false);
    appendNumberCell(number);
}

void Dataset::Cells::appendNumberCell(qint64 number)
{
    if (!m_wide && !fitsNarrow(number))
        widen();
    if (m_wide)
        m_numbers.push_back(number);
    else
        m_narrowNumbers.push_back(qint32(number));
}

void Dataset::Cells::setNumber(std::size_t row, qint64 number)
{
    if (!m_wide && !fitsNarrow(number))
        widen();
    if (m_wide)
        m_numbers[row] = number;
    else
        m_narrowNumbers[row] = qint32(number);
}

void Dataset::Cells::widen()
{
    m_numbers.assign(m_narrowNumbers.cbegin(), m_narrowNumbers.cend());
    m_narrowNumbers = {};
    m_wide = true;
}

void Dataset::Cells::appendText(QStringView text)
{
    Q_ASSERT(!isNumeric());
    m_null.push_back(false);
    m_spans.push_back(appendCharacters(text));
}

Dataset::Cells::Span Dataset::Cells::appendCharacters(QStringView text)
{
    // Spans count in 32 bits: a column of more than four thousand million
    // characters is refused rather than misread.
    if (m_characters.size() + std::size_t(text.size()) > std::numeric_limits<quint32>::max())
        throw AppError(QCoreApplication::translate("Dataset", "文字列が長すぎます"));
    const Span span { quint32(m_characters.size()), quint32(text.size()) };
    m_characters.insert(m_characters.end(), text.utf16(), text.utf16() + text.size());
    return span;
}

void Dataset::Cells::dropTail(const Span &span)
{
    // Characters at the very end, as a row being filled has them, are given
    // back; others stay where they are.
    if (std::size_t(span.first) + span.second == m_characters.size())
        m_characters.resize(span.first);
}

void Dataset::Cells::setText(std::size_t row, QStringView text)
{
    dropTail(m_spans[row]);
    m_spans[row] = appendCharacters(text);
}

void Dataset::Cells::append(const QVariant &value)
{
    appendNull();
    set(size() - 1, value);
}

void Dataset::Cells::removeLast()
{
    m_null.pop_back();
    if (!isNumeric()) {
        dropTail(m_spans.back());
        m_spans.pop_back();
    } else if (m_wide) {
        m_numbers.pop_back();
    } else {
        m_narrowNumbers.pop_back();
    }
}

void Dataset::Cells::set(int row, const QVariant &value)
{
    const auto at = std::size_t(row);
    if (value.isNull()) {
        m_null[at] = true;
        if (isNumeric())
            setNumber(at, 0);
        else
            setText(at, {});
        return;
    }
    const QMetaType type = value.metaType();
    bool taken = true;
    switch (m_kind) {
    case FieldKind::Integer:
        taken = type.id() == QMetaType::LongLong || type.id() == QMetaType::Int;
        if (taken)
            setNumber(at, value.toLongLong());
        break;
    case FieldKind::Decimal:
        if (type == QMetaType::fromType<Decimal>())
            setNumber(at, value.value<Decimal>().units());
        else if (type.id() == QMetaType::LongLong || type.id() == QMetaType::Int)
            setNumber(at, value.toLongLong());
        else
            taken = false;
        break;
    case FieldKind::Date:
        taken = type.id() == QMetaType::QDate && value.toDate().isValid();
        if (taken)
            setNumber(at, dateNumber(value.toDate()));
        break;
    case FieldKind::DateTime:
        taken = type.id() == QMetaType::QDateTime && value.toDateTime().isValid();
        if (taken)
            setNumber(at, dateTimeNumber(value.toDateTime()));
        break;
    case FieldKind::Text:
        taken = type.id() == QMetaType::QString;
        if (taken)
            setText(at, value.toString());
        break;
    }
    if (!taken) {
        throw AppError(QCoreApplication::translate("Dataset", "%1 の値として %2 型は使えません")
                           .arg(kindName(m_kind), QString::fromLatin1(type.name())));
    }
    m_null[at] = false;
}

QString Dataset::Cells::textAt(std::size_t row) const
{
    const auto [first, count] = m_spans[row];
    if (count == 0)
        return QStringLiteral(""); // empty, not null, as it was stored
    return QString(reinterpret_cast<const QChar *>(m_characters.data() + first), qsizetype(count));
}

QVariant Dataset::Cells::value(int row) const
{
    if (isNull(row))
        return QVariant();
    switch (m_kind) {
    case FieldKind::Integer:
    case FieldKind::Decimal:
        return QVariant::fromValue(number(row));
    case FieldKind::Date:
        return QDate::fromJulianDay(number(row));
    case FieldKind::DateTime:
        return dateTimeFromNumber(number(row));
    case FieldKind::Text:
        return textAt(std::size_t(row));
    }
    return QVariant();
}

QString Dataset::Cells::text(int row) const
{
    if (isNull(row))
        return QString();
    switch (m_kind) {
    case FieldKind::Integer:
        return Values::integerText(number(row));
    case FieldKind::Decimal:
        return Values::decimalText(Decimal::fromUnits(number(row)));
    case FieldKind::Date:
        return Values::dateText(QDate::fromJulianDay(number(row)));
    case FieldKind::DateTime: {
        // Straight from the stored date and time: a local QDateTime would ask
        // the time zone rules, which reads a file for every row.
        const auto [date, time] = Dataset::Cells::dateAndTime(number(row));
        return Values::dateTimeText(date, time);
    }
    case FieldKind::Text:
        return textAt(std::size_t(row));
    }
    return QString();
}

// --- Dataset -------------------------------------------------------------

Dataset::Dataset(QObject *parent)
    : QObject(parent)
{
}

Dataset::~Dataset() = default;

int Dataset::rowCount() const
{
    return m_rowCount;
}

int Dataset::columnIndex(const QString &name) const
{
    // The names the program uses are spelt as stored; that match is cheap.
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].name == name)
            return int(i);
    }
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

void Dataset::requireOpen() const
{
    if (!m_active)
        throw AppError(owner() + QCoreApplication::translate("Dataset", "データセットが開かれていません"));
}

int Dataset::requireColumn(const QString &name) const
{
    const int index = columnIndex(name);
    if (index < 0)
        throw AppError(
            owner() + QCoreApplication::translate("Dataset", "フィールド '%1' が見つかりません").arg(name));
    return index;
}

QString Dataset::owner() const
{
    return objectName().isEmpty() ? QString() : objectName() + QStringLiteral(": ");
}

QVariant Dataset::value(int row, int column) const
{
    return cells().at(std::size_t(column)).value(int(at(row)));
}

QString Dataset::text(int row, int column) const
{
    return cells().at(std::size_t(column)).text(int(at(row)));
}

std::optional<Decimal> Dataset::decimal(int row, int column) const
{
    const Cells &values = cells().at(std::size_t(column));
    const int stored = int(at(row));
    if (values.isNull(stored))
        return std::nullopt;
    if (values.kind() == FieldKind::Integer)
        return Decimal::fromWhole(values.number(stored));
    if (values.kind() == FieldKind::Decimal)
        return Decimal::fromUnits(values.number(stored));
    return std::nullopt;
}

void Dataset::first()
{
    moveTo(0);
}

void Dataset::next()
{
    if (m_currentRow >= 0 && m_currentRow + 1 >= m_rowCount) {
        m_eof = true;
        Q_EMIT currentRowChanged(m_currentRow);
        return;
    }
    moveTo(m_currentRow + 1);
}

void Dataset::last()
{
    moveTo(m_rowCount - 1);
}

void Dataset::moveTo(int row)
{
    setCurrent(row);
    if (m_active)
        Q_EMIT currentRowChanged(m_currentRow);
}

void Dataset::setCurrent(int row)
{
    if (m_rowCount == 0) {
        m_currentRow = -1;
        m_eof = true;
        return;
    }
    m_currentRow = std::clamp(row, 0, m_rowCount - 1);
    m_eof = false;
}

QString Dataset::fieldText(const QString &name) const
{
    const int column = requireColumn(name);
    if (m_currentRow < 0)
        return QString();
    return text(m_currentRow, column);
}

void Dataset::load(std::vector<Column> columns, std::vector<std::vector<QVariant>> rows)
{
    std::vector<Cells> cells;
    cells.reserve(columns.size());
    for (const Column &column : columns) {
        cells.emplace_back(column.kind);
        cells.back().reserve(int(rows.size()));
    }
    for (const auto &row : rows) {
        Q_ASSERT(row.size() == columns.size());
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i].append(row[i]);
    }
    load(std::move(columns), std::move(cells));
}

void Dataset::load(std::vector<Column> columns, std::vector<Cells> cells)
{
    Q_ASSERT(columns.size() == cells.size());
    m_columns = std::move(columns);
    m_rowCount = cells.empty() ? 0 : cells.front().size();
    m_rows = std::make_shared<Rows>(Rows { std::move(cells), 0 });
    m_order.clear();
    m_active = true;
    setCurrent(0);
    Q_EMIT reset();
}

void Dataset::loadOrdered(const Dataset &source, std::vector<int> order)
{
    Q_ASSERT(source.m_rows && source.m_order.empty());
    m_columns = source.m_columns;
    m_rows = source.m_rows;
    // Every row source has now may be named by the order.
    m_rows->lent = std::max(m_rows->lent, source.m_rowCount);
    m_rowCount = int(order.size());
    m_order = std::move(order);
    m_active = true;
    setCurrent(0);
    Q_EMIT reset();
}

void Dataset::clear()
{
    m_columns.clear();
    m_rows.reset();
    m_order.clear();
    m_rowCount = 0;
    m_active = false;
    setCurrent(-1);
    Q_EMIT reset();
}

const std::vector<Dataset::Cells> &Dataset::cells() const
{
    static const std::vector<Cells> none;
    return m_rows ? m_rows->cells : none;
}

std::vector<Dataset::Cells> &Dataset::ownCells(int row)
{
    // Only a table cursor changes cells, and it never shows another order.
    Q_ASSERT(m_order.empty());
    if (!m_rows)
        m_rows = std::make_shared<Rows>();
    else if (m_rows.use_count() > 1 && row < m_rows->lent)
        m_rows = std::make_shared<Rows>(Rows { m_rows->cells, 0 });
    return m_rows->cells;
}

void Dataset::appendEmptyRow()
{
    for (Cells &cells : ownCells(m_rowCount))
        cells.appendNull();
    ++m_rowCount;
}

void Dataset::removeLastRow()
{
    for (Cells &cells : ownCells(m_rowCount - 1))
        cells.removeLast();
    --m_rowCount;
}

std::pair<const Dataset::Cells &, int> Dataset::cell(int row, int column) const
{
    return { cells().at(std::size_t(column)), int(at(row)) };
}

void Dataset::setCell(int row, int column, const QVariant &value)
{
    ownCells(row).at(std::size_t(column)).set(row, value);
}

void Dataset::replaceRow(int row, const std::vector<Cells> &source, int sourceRow)
{
    std::vector<Cells> &cells = ownCells(row);
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i].set(row, source.at(i).value(sourceRow));
}
