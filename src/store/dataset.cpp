#include "store/dataset.h"

#include "core/apperror.h"
#include "core/values.h"

#include <algorithm>

namespace {

QDateTime dateTimeFromNumber(qint64 number)
{
    // Floor division, so that a time before the epoch of Julian days still
    // keeps its time of day.
    qint64 day = number / Dataset::Cells::MSecsPerDay;
    qint64 msecs = number % Dataset::Cells::MSecsPerDay;
    if (msecs < 0) {
        msecs += Dataset::Cells::MSecsPerDay;
        --day;
    }
    return QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

QString kindName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Integer:
        return QStringLiteral("整数");
    case FieldKind::Decimal:
        return QStringLiteral("小数");
    case FieldKind::Date:
        return QStringLiteral("日付");
    case FieldKind::DateTime:
        return QStringLiteral("日時");
    case FieldKind::Text:
        return QStringLiteral("文字列");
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
    if (isNumeric())
        m_numbers.reserve(std::size_t(rows));
    else
        m_texts.reserve(std::size_t(rows));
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
        m_numbers.push_back(0);
    else
        m_texts.emplace_back();
}

void Dataset::Cells::appendNumber(qint64 number)
{
    Q_ASSERT(isNumeric());
    m_null.push_back(false);
    m_numbers.push_back(number);
}

void Dataset::Cells::appendText(QString text)
{
    Q_ASSERT(!isNumeric());
    m_null.push_back(false);
    m_texts.push_back(std::move(text));
}

void Dataset::Cells::append(const QVariant &value)
{
    appendNull();
    set(size() - 1, value);
}

void Dataset::Cells::removeLast()
{
    m_null.pop_back();
    if (isNumeric())
        m_numbers.pop_back();
    else
        m_texts.pop_back();
}

void Dataset::Cells::set(int row, const QVariant &value)
{
    const auto at = std::size_t(row);
    if (value.isNull()) {
        m_null[at] = true;
        if (isNumeric())
            m_numbers[at] = 0;
        else
            m_texts[at] = QString();
        return;
    }
    const QMetaType type = value.metaType();
    bool taken = true;
    switch (m_kind) {
    case FieldKind::Integer:
        taken = type.id() == QMetaType::LongLong || type.id() == QMetaType::Int;
        if (taken)
            m_numbers[at] = value.toLongLong();
        break;
    case FieldKind::Decimal:
        if (type == QMetaType::fromType<Decimal>())
            m_numbers[at] = value.value<Decimal>().units();
        else if (type.id() == QMetaType::LongLong || type.id() == QMetaType::Int)
            m_numbers[at] = value.toLongLong();
        else
            taken = false;
        break;
    case FieldKind::Date:
        taken = type.id() == QMetaType::QDate && value.toDate().isValid();
        if (taken)
            m_numbers[at] = dateNumber(value.toDate());
        break;
    case FieldKind::DateTime:
        taken = type.id() == QMetaType::QDateTime && value.toDateTime().isValid();
        if (taken)
            m_numbers[at] = dateTimeNumber(value.toDateTime());
        break;
    case FieldKind::Text:
        taken = type.id() == QMetaType::QString;
        if (taken)
            m_texts[at] = value.toString();
        break;
    }
    if (!taken) {
        throw AppError(QStringLiteral("%1 の値として %2 型は使えません")
                           .arg(kindName(m_kind), QString::fromLatin1(type.name())));
    }
    m_null[at] = false;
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
        return m_texts[std::size_t(row)];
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
    case FieldKind::DateTime:
        return Values::dateTimeText(dateTimeFromNumber(number(row)));
    case FieldKind::Text:
        return m_texts[std::size_t(row)];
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
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

void Dataset::requireOpen() const
{
    if (!m_active)
        throw AppError(owner() + QStringLiteral("データセットが開かれていません"));
}

int Dataset::requireColumn(const QString &name) const
{
    const int index = columnIndex(name);
    if (index < 0)
        throw AppError(owner() + QStringLiteral("フィールド '%1' が見つかりません").arg(name));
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
    m_cells = std::make_shared<std::vector<Cells>>(std::move(cells));
    m_order.clear();
    m_active = true;
    setCurrent(0);
    Q_EMIT reset();
}

void Dataset::loadOrdered(const Dataset &source, std::vector<int> order)
{
    Q_ASSERT(source.m_cells && source.m_order.empty());
    m_columns = source.m_columns;
    m_cells = source.m_cells;
    m_rowCount = int(order.size());
    m_order = std::move(order);
    m_active = true;
    setCurrent(0);
    Q_EMIT reset();
}

void Dataset::clear()
{
    m_columns.clear();
    m_cells.reset();
    m_order.clear();
    m_rowCount = 0;
    m_active = false;
    setCurrent(-1);
    Q_EMIT reset();
}

const std::vector<Dataset::Cells> &Dataset::cells() const
{
    static const std::vector<Cells> none;
    return m_cells ? *m_cells : none;
}

std::vector<Dataset::Cells> &Dataset::ownCells()
{
    // Only a table cursor changes cells, and it never shows another order.
    Q_ASSERT(m_order.empty());
    if (!m_cells)
        m_cells = std::make_shared<std::vector<Cells>>();
    else if (m_cells.use_count() > 1)
        m_cells = std::make_shared<std::vector<Cells>>(*m_cells);
    return *m_cells;
}

void Dataset::appendEmptyRow()
{
    for (Cells &cells : ownCells())
        cells.appendNull();
    ++m_rowCount;
}

void Dataset::removeLastRow()
{
    for (Cells &cells : ownCells())
        cells.removeLast();
    --m_rowCount;
}

void Dataset::setCell(int row, int column, const QVariant &value)
{
    ownCells().at(std::size_t(column)).set(row, value);
}

void Dataset::replaceRow(int row, const std::vector<Cells> &source, int sourceRow)
{
    std::vector<Cells> &cells = ownCells();
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i].set(row, source.at(i).value(sourceRow));
}
