// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/engine.h"

#include "core/apperror.h"
#include "core/values.h"
#include "store/schema.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

#include <limits>
#include <optional>

namespace Engine {

namespace {

// How a result column's engine values become cells.
enum class Reading {
    Number, // INTEGER as it is
    Sum, // the exact parts of a sum (see Catalogue): the whole sum
    AverageOfUnits, // the exact parts of a sum of decimal units: to the nearest unit
    AverageOfIntegers, // the exact parts of a sum of whole numbers: to four decimals
    Date,
    DateTime,
    Text,
};

Reading readingOf(const QString &name, FieldKind kind)
{
    const auto aggregate = Schema::aggregateOf(name);
    if (aggregate && aggregate->function == u"SUM" && kind != FieldKind::Text)
        return Reading::Sum;
    if (aggregate && aggregate->function == u"AVG")
        return Schema::kindOf(aggregate->argument) == FieldKind::Decimal ? Reading::AverageOfUnits
                                                                         : Reading::AverageOfIntegers;
    switch (kind) {
    case FieldKind::Integer:
    case FieldKind::Decimal:
        return Reading::Number;
    case FieldKind::Date:
        return Reading::Date;
    case FieldKind::DateTime:
        return Reading::DateTime;
    case FieldKind::Text:
        return Reading::Text;
    }
    return Reading::Text;
}

// The shortest text that reads back as the same double, so that the rounding
// works on the digits the engine meant and is done by the one decimal
// conversion of the program. Only a REAL kept in a number column by an older
// file comes this way.
Decimal decimalOfDouble(double value)
{
    return Values::toDecimal(QString::number(value, 'g', QLocale::FloatingPointShortest));
}

struct ExactSum
{
    __int128 sum = 0;
    qint64 count = 0;
};

// "high low count": the sum is high × 2^32 + low.
std::optional<ExactSum> exactSum(const QString &text)
{
    const QStringList parts = text.split(u' ');
    if (parts.size() != 3)
        return std::nullopt;
    bool ok[3] = {};
    const qint64 high = parts[0].toLongLong(&ok[0]);
    const qint64 low = parts[1].toLongLong(&ok[1]);
    const qint64 count = parts[2].toLongLong(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2] || count <= 0)
        return std::nullopt;
    return ExactSum { __int128(high) * (__int128(1) << 32) + low, count };
}

qint64 sumUnits(const QString &text, bool &ok)
{
    const auto parts = exactSum(text);
    ok = parts.has_value();
    if (!ok)
        return 0;
    if (parts->sum < std::numeric_limits<qint64>::min() || parts->sum > std::numeric_limits<qint64>::max())
        throw AppError(Values::overflowError());
    return qint64(parts->sum);
}

} // namespace

qint64 sumOfParts(const QString &text, bool &ok)
{
    return sumUnits(text, ok);
}

namespace {

// The average of numbers that fit 64 bits fits them too.
qint64 averageUnits(const QString &text, bool ofIntegers, bool &ok)
{
    const auto parts = exactSum(text);
    ok = parts.has_value();
    if (!ok)
        return 0;
    if (ofIntegers)
        return Decimal::fromRatio(parts->sum, parts->count).units();
    return qint64(divideRoundHalfEven(parts->sum, parts->count));
}

int digitsAt(const QString &text, qsizetype from, qsizetype count, bool &ok)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9') {
            ok = false;
            return 0;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// "yyyy-MM-dd", read by position: a history has many of them.
QDate storedDate(const QString &text, bool &ok)
{
    ok = text.size() >= 10 && text.at(4) == u'-' && text.at(7) == u'-';
    if (!ok)
        return QDate();
    const QDate date(digitsAt(text, 0, 4, ok), digitsAt(text, 5, 2, ok), digitsAt(text, 8, 2, ok));
    ok = ok && date.isValid();
    return date;
}

// "yyyy-MM-ddTHH:mm:ss.zzz", straight to the cell's number: making a local
// QDateTime on the way would ask the time zone rules for every row.
qint64 storedDateTimeNumber(const QString &text, bool &ok)
{
    const QDate date = storedDate(text, ok);
    if (!ok || text.size() != 23 || text.at(10) != u'T') {
        ok = false;
        return 0;
    }
    const QTime time = QTime::fromString(text.mid(11), Qt::ISODateWithMs);
    ok = time.isValid();
    return Dataset::Cells::dateNumber(date) * Dataset::Cells::MSecsPerDay + time.msecsSinceStartOfDay();
}

void appendCell(Dataset::Cells &cells, Reading reading, const QVariant &value)
{
    if (value.isNull()) {
        cells.appendNull();
        return;
    }
    bool ok = true;
    switch (reading) {
    case Reading::Number:
        if (value.metaType().id() == QMetaType::Double)
            cells.appendNumber(decimalOfDouble(value.toDouble()).roundedWhole());
        else
            cells.appendNumber(value.toLongLong(&ok));
        break;
    case Reading::Sum: {
        const qint64 units = sumUnits(value.toString(), ok);
        if (ok)
            cells.appendNumber(units);
        break;
    }
    case Reading::AverageOfUnits:
    case Reading::AverageOfIntegers: {
        const qint64 units = averageUnits(value.toString(), reading == Reading::AverageOfIntegers, ok);
        if (ok)
            cells.appendNumber(units);
        break;
    }
    case Reading::Date: {
        const QDate date = storedDate(value.toString(), ok);
        if (ok)
            cells.appendNumber(Dataset::Cells::dateNumber(date));
        break;
    }
    case Reading::DateTime: {
        const qint64 number = storedDateTimeNumber(value.toString(), ok);
        if (ok)
            cells.appendNumber(number);
        break;
    }
    case Reading::Text:
        cells.appendText(value.toString());
        break;
    }
    if (!ok)
        throw AppError(QCoreApplication::translate("Engine", "保存されている値 '%1' を読み取れません")
                           .arg(value.toString()));
}

} // namespace

namespace {

// "yyyy-MM-dd" as QDate::toString(Qt::ISODate) writes it, without its
// general formatting, which an import of years of days would wait for.
QString isoDate(const QDate &date)
{
    if (!date.isValid() || date.year() < 0 || date.year() > 9999)
        return date.toString(Qt::ISODate);
    QString text(10, u'-');
    const auto put = [&text](int at, int number, int width) {
        for (int i = width - 1; i >= 0; --i, number /= 10)
            text[at + i] = QChar(u'0' + number % 10);
    };
    put(0, date.year(), 4);
    put(5, date.month(), 2);
    put(8, date.day(), 2);
    return text;
}

} // namespace

QVariant toStored(FieldKind kind, const QVariant &value)
{
    // The cells accept exactly the cell forms, so they check the value too.
    Dataset::Cells cells(kind);
    cells.append(value);
    return toStored(cells, 0);
}

QVariant toStored(const Dataset::Cells &cells, int row)
{
    if (cells.isNull(row))
        return QVariant();
    switch (cells.kind()) {
    case FieldKind::Integer:
    case FieldKind::Decimal:
        return QVariant::fromValue(cells.number(row));
    case FieldKind::Date:
        return isoDate(QDate::fromJulianDay(cells.number(row)));
    case FieldKind::DateTime: {
        const auto [date, time] = Dataset::Cells::dateAndTime(cells.number(row));
        return QString(isoDate(date) + u'T' + time.toString(Qt::ISODateWithMs));
    }
    case FieldKind::Text:
        return cells.text(row);
    }
    return QVariant();
}

void exec(QSqlQuery &query, const QString &text)
{
    if (!query.exec(text))
        fail(query.lastError());
}

Rows readAll(QSqlQuery &query, bool keyed)
{
    Rows rows;
    const QSqlRecord record = query.record();
    const int first = keyed ? 1 : 0;
    std::vector<Reading> readings;
    for (int i = first; i < record.count(); ++i) {
        const QString name = Schema::resultColumnName(record.fieldName(i));
        const FieldKind kind = Schema::kindOf(name);
        rows.columns.push_back({ name, kind });
        rows.cells.emplace_back(kind);
        readings.push_back(readingOf(name, kind));
    }
    while (query.next()) {
        if (keyed)
            rows.rowids.push_back(query.value(0).toLongLong());
        for (std::size_t i = 0; i < rows.cells.size(); ++i)
            appendCell(rows.cells[i], readings[i], query.value(int(i) + first));
    }
    if (query.lastError().isValid())
        fail(query.lastError());
    // A long history grows every column by doubling; what is kept is what
    // was read.
    for (Dataset::Cells &cells : rows.cells)
        cells.squeeze();
    return rows;
}

Failure failureOf(const QSqlError &error)
{
    // The driver reports SQLite's result code as text; an extended code keeps
    // its primary code in the low byte.
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok)
        return Failure::Other;
    switch (code) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return Failure::Busy;
    case 8: // SQLITE_READONLY
        return Failure::ReadOnly;
    case 13: // SQLITE_FULL
        return Failure::Full;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return Failure::Damaged;
    default:
        return Failure::Other;
    }
}

QString message(const QSqlError &error)
{
    QString what;
    switch (failureOf(error)) {
    case Failure::Busy:
        what = QCoreApplication::translate(
            "Engine", "データベースは他のプログラムが使用中です。しばらくしてからもう一度お試しください");
        break;
    case Failure::ReadOnly:
        what = QCoreApplication::translate(
            "Engine", "データベースに書き込めません。ファイルまたはフォルダーが読み取り専用です");
        break;
    case Failure::Full:
        what = QCoreApplication::translate("Engine", "ディスクの空きが足りないため、保存できません");
        break;
    case Failure::Damaged:
        what = QCoreApplication::translate("Engine", "データベースファイルが壊れています");
        break;
    case Failure::Other:
        switch (error.nativeErrorCode().toInt() & 0xff) {
        case 3: // SQLITE_PERM
        case 14: // SQLITE_CANTOPEN
            what = QCoreApplication::translate("Engine", "データベースファイルを開けません");
            break;
        case 7: // SQLITE_NOMEM
            what = QCoreApplication::translate("Engine", "メモリが足りません");
            break;
        case 10: // SQLITE_IOERR
            what = QCoreApplication::translate("Engine", "データベースファイルの読み書きに失敗しました");
            break;
        case 19: // SQLITE_CONSTRAINT
            what = QCoreApplication::translate("Engine", "保存する値がデータベースの制約に反しています");
            break;
        default:
            what = QCoreApplication::translate("Engine", "データベースの処理に失敗しました");
            break;
        }
        break;
    }
    const QString text = engineText(error);
    return text.isEmpty() ? what : QStringLiteral("%1 (%2)").arg(what, text);
}

QString engineText(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

void fail(const QSqlError &error)
{
    throw Error(
        failureOf(error), std::function<QString()>([error] { return message(error); }), engineText(error));
}

} // namespace Engine
