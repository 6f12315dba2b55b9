// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/import.h"

#include "core/apperror.h"
#include "core/filetext.h"
#include "core/values.h"
#include "walklog/datekeys.h"
#include "walklog/formulas.h"
#include "walklog/limits.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

using Import::Day;
using Import::Field;
using Import::Row;
using Import::State;

// The daily table's columns in the order the export writes them.
enum RowColumn {
    Challenge,
    Date,
    DateKey,
    Weekday,
    YearMonth,
    Steps,
    Target,
    Rate,
    Stride,
    Km,
    Height,
    Weight,
    Bmi,
    Bfp,
    Age,
    Diary,
    WrittenAt,
    RowColumnCount,
};

std::optional<Decimal> optionalDecimal(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    return Values::toDecimal(text);
}

QString optionalText(const std::optional<Decimal> &value)
{
    return value ? Values::decimalText(*value) : QString();
}

// A row's 17 values as texts in the column order; the decimals' texts are
// exact, so equal texts are equal values.
QStringList textsOf(const Row &row)
{
    return { Values::integerText(row.challenge), Values::dateText(row.date), Values::integerText(row.dateKey),
        row.weekday, row.yearMonth, Values::integerText(row.steps), Values::integerText(row.target),
        Values::decimalText(row.rate), Values::integerText(row.stride), Values::decimalText(row.km),
        Values::decimalText(row.height), optionalText(row.weight), optionalText(row.bmi),
        optionalText(row.bfp), Values::integerText(row.age), row.diary,
        row.writtenAt.isValid() ? Values::dateTimeText(row.writtenAt) : QString() };
}

// The columns whose values differ: those a person sees and types, so the
// challenge number and the time of writing are not among them.
QList<int> differingColumns(const Row &stored, const Row &imported)
{
    const QStringList before = textsOf(stored);
    const QStringList after = textsOf(imported);
    QList<int> columns;
    for (int column = 0; column < RowColumnCount; ++column) {
        if (column != Challenge && column != WrittenAt && before.at(column) != after.at(column))
            columns.append(column);
    }
    return columns;
}

bool sameValues(const Row &a, const Row &b)
{
    return differingColumns(a, b).isEmpty();
}

QString columnName(int column)
{
    static const std::array<const char *, RowColumnCount> Names { QT_TRANSLATE_NOOP("Import", "挑戦回数"),
        QT_TRANSLATE_NOOP("Import", "歩行日"), QT_TRANSLATE_NOOP("Import", "歩行日の整数値"),
        QT_TRANSLATE_NOOP("Import", "曜日"), QT_TRANSLATE_NOOP("Import", "歩行年月"),
        QT_TRANSLATE_NOOP("Import", "歩数"), QT_TRANSLATE_NOOP("Import", "1日の目標歩数"),
        QT_TRANSLATE_NOOP("Import", "目標達成率"), QT_TRANSLATE_NOOP("Import", "歩幅"),
        QT_TRANSLATE_NOOP("Import", "歩行距離"), QT_TRANSLATE_NOOP("Import", "身長"),
        QT_TRANSLATE_NOOP("Import", "体重"), QT_TRANSLATE_NOOP("Import", "BMI"),
        QT_TRANSLATE_NOOP("Import", "体脂肪率"), QT_TRANSLATE_NOOP("Import", "年令"),
        QT_TRANSLATE_NOOP("Import", "メモ"), QT_TRANSLATE_NOOP("Import", "記録日時") };
    return QCoreApplication::translate("Import", Names[std::size_t(column)]);
}

// "歩数 8000 → 9000、体重 なし → 65.5、メモ": each differing value as stored
// and as brought in; a note by its name alone, since it may run over lines.
QString differenceText(const Row &stored, const Row &imported, const QList<int> &columns)
{
    const QStringList before = textsOf(stored);
    const QStringList after = textsOf(imported);
    const auto shown = [](const QString &text, int column) {
        if (text.isEmpty())
            return QCoreApplication::translate("Import", "なし");
        // A weekday is kept in Japanese and said in the window's language.
        return column == Weekday ? Values::weekdayShown(text) : text;
    };
    QStringList parts;
    for (const int column : columns) {
        if (column == Diary)
            parts.append(columnName(column));
        else
            parts.append(QCoreApplication::translate("Import", "%1 %2 → %3")
                             .arg(columnName(column), shown(before.at(column), column),
                                 shown(after.at(column), column)));
    }
    return parts.join(QCoreApplication::translate("Import", "、", "between listed values"));
}

// A stored row after the day entry's changes to it.
Row applied(Row row, const DayEntry::Update &update)
{
    row.steps = update.steps;
    row.target = update.target;
    row.rate = update.rate;
    row.diary = update.diary;
    row.km = update.km;
    row.writtenAt = update.writtenAt;
    row.stride = update.stride;
    row.height = update.height;
    row.age = update.age;
    if (update.weight) {
        row.weight = update.weight->weight;
        row.bmi = update.weight->bmi;
    }
    if (update.bfp)
        row.bfp = *update.bfp;
    return row;
}

// The stored rows by date key; a row that does not read keeps its reason.
QHash<int, Import::StoredDay> storedByKey(const QList<Import::StoredDay> &stored)
{
    QHash<int, Import::StoredDay> byKey;
    byKey.reserve(stored.size());
    for (const Import::StoredDay &day : stored) {
        if (day.row)
            byKey.insert(day.dateKey, day);
        else
            byKey.insert(day.dateKey,
                Import::StoredDay { day.dateKey, std::nullopt, Import::storedRowError(day.problem) });
    }
    return byKey;
}

// The state of a day whose imported row is known, from the stored day.
void settle(Day &day, const QHash<int, Import::StoredDay> &stored, const Import::Context &context,
    const std::function<bool(const Row &, const Row &)> &same)
{
    if (day.state == State::Error)
        return;
    const auto found = stored.constFind(day.imported->dateKey);
    if (found == stored.cend()) {
        day.state = State::New;
        return;
    }
    if (!found->row) {
        day.state = State::Error;
        day.reason = found->problem;
        return;
    }
    day.stored = found->row;
    // Only an earlier challenge is closed; a later one (stored before the
    // profile moved on) is compared like the current one. A profile without
    // a number: no stored day belongs to it.
    const bool earlier
        = !context.profile.challenge.isValid() || day.stored->challenge < context.profile.challenge.value();
    if (earlier) {
        day.state = State::Locked;
    } else if (same(*day.imported, *day.stored)) {
        day.state = State::Same;
    } else {
        day.state = State::Differs;
        day.differing = differingColumns(*day.stored, *day.imported);
        day.reason = differenceText(*day.stored, *day.imported, day.differing);
    }
}

Day errorDay(const QDate &date, const QString &dateText, const QString &reason)
{
    Day day;
    day.date = date;
    day.dateText = dateText;
    day.state = State::Error;
    day.reason = reason;
    return day;
}

// Dated days first in date order, the others after them as they came.
void sortDays(std::vector<Day> &days)
{
    std::stable_sort(days.begin(), days.end(), [](const Day &a, const Day &b) {
        if (a.date.isValid() != b.date.isValid())
            return a.date.isValid();
        return a.date.isValid() && a.date < b.date;
    });
}

// A whole number of the own export from minimum to maximum, else the range
// error naming the column.
void checkWhole(
    qint64 value, const QString &text, const char *what, qint64 minimum, qint64 maximum, const char *unit)
{
    if (value < minimum || value > maximum)
        throw AppError(
            Values::rangeError(text, QCoreApplication::translate("Import", what), Decimal::fromWhole(minimum),
                Decimal::fromWhole(maximum), QCoreApplication::translate("Import", unit)));
}

// A derived value of the own export against the one the formula gives. A
// ten-thousandth either way passes: earlier versions rounded through binary
// floating point and could land one unit off an exact half.
void checkDerived(Decimal value, Decimal expected, const QString &text, int column)
{
    const qint64 off = value.units() - expected.units();
    if (off < -1 || off > 1)
        throw AppError(Import::derivedValueError(columnName(column), text, Values::decimalText(expected)));
}

// The oldest age a day row may give; a birthday before that is a typing error.
constexpr qint64 MaxAge = 150;

// Every value of an own export's row within what the day entry could have
// stored, so that nothing the summaries add up can grow beyond the limits of
// the data: the profile's values as the profile save takes them, the derived
// ones as the formulas give them, the measurements within their limits.
void checkOwnRow(const Row &row, const QStringList &texts)
{
    checkWhole(row.challenge, texts.at(Challenge), QT_TRANSLATE_NOOP("Import", "挑戦回数"), 1,
        std::numeric_limits<int>::max() - 1, QT_TRANSLATE_NOOP("Import", "回"));
    if (row.steps > Limits::MaxSteps)
        throw AppError(Formulas::stepsTooLargeError());
    checkWhole(row.steps, texts.at(Steps), QT_TRANSLATE_NOOP("Import", "歩数"), 0, Limits::MaxSteps,
        QT_TRANSLATE_NOOP("Import", "歩"));
    checkWhole(row.target, texts.at(Target), QT_TRANSLATE_NOOP("Import", "1日の目標歩数"), 1,
        std::numeric_limits<int>::max(), QT_TRANSLATE_NOOP("Import", "歩"));
    checkWhole(row.stride, texts.at(Stride), QT_TRANSLATE_NOOP("Import", "歩幅"), 1,
        std::numeric_limits<int>::max(), "cm");
    Formulas::targetKm(row.stride, row.target);
    checkDerived(row.rate, Formulas::achievementRate(row.steps, row.target), texts.at(Rate), Rate);
    checkDerived(row.km, Formulas::distanceKm(row.steps, row.stride), texts.at(Km), Km);
    Limits::height(texts.at(Height));
    if (row.weight) {
        Limits::weight(texts.at(Weight));
        if (!row.bmi)
            throw AppError(Import::derivedValueError(
                columnName(Bmi), texts.at(Bmi), Values::decimalText(Formulas::bmi(*row.weight, row.height))));
        checkDerived(*row.bmi, Formulas::bmi(*row.weight, row.height), texts.at(Bmi), Bmi);
    } else if (row.bmi) {
        // A BMI is only ever stored with the weight it comes from.
        throw AppError(Import::derivedValueError(
            columnName(Bmi), texts.at(Bmi), QCoreApplication::translate("Import", "なし")));
    }
    if (row.bfp)
        Limits::bodyFat(texts.at(Bfp));
    checkWhole(row.age, texts.at(Age), QT_TRANSLATE_NOOP("Import", "年令"), 0, MaxAge,
        QT_TRANSLATE_NOOP("Import", "才"));
}

// The program's own export: every record is a whole day row.
std::vector<Day> ownExportDays(const Import::Input &input, const Import::Context &context)
{
    const QHash<int, Import::StoredDay> stored = storedByKey(context.stored);
    QMap<QDate, int> perDate;
    std::vector<Day> days;
    days.reserve(std::size_t(input.records.size()));
    for (const QStringList &texts : input.records) {
        Day day;
        day.dateText = texts.value(Date);
        try {
            day.date = Values::toDate(day.dateText);
        } catch (const AppError &) {
            // The day keeps the file's text; the row's conversion below names the fault.
        }
        try {
            Row row = Import::rowFromTexts(texts);
            const QString dateText = Values::dateText(row.date);
            if (row.dateKey != DateKeys::dateKey(dateText))
                throw AppError(Import::dateKeyError(texts.at(DateKey)));
            if (row.weekday != Values::weekdayText(row.date))
                throw AppError(Import::weekdayError(texts.at(Weekday)));
            if (row.yearMonth != DateKeys::yearMonthKey(dateText))
                throw AppError(Import::yearMonthError(texts.at(YearMonth)));
            if (row.date > context.now.date())
                throw AppError(Import::futureDateError());
            checkOwnRow(row, texts);
            day.imported = std::move(row);
            day.state = State::New;
        } catch (const AppError &error) {
            day = errorDay(day.date, day.dateText, error.message());
        }
        if (day.date.isValid())
            ++perDate[day.date];
        days.push_back(std::move(day));
    }

    std::vector<Day> result;
    result.reserve(days.size());
    QSet<QDate> repeatedShown;
    for (Day &day : days) {
        if (day.date.isValid() && perDate.value(day.date) > 1) {
            // One line for the date, however often it stands in the file.
            if (!repeatedShown.contains(day.date))
                result.push_back(errorDay(day.date, day.dateText, Import::repeatedDateError()));
            repeatedShown.insert(day.date);
            continue;
        }
        settle(day, stored, context, sameValues);
        // A replaced day keeps its challenge: the number is given once, when
        // the day is first stored.
        if (day.state == State::Differs)
            day.imported->challenge = day.stored->challenge;
        result.push_back(std::move(day));
    }
    return result;
}

// A date written with the year last: day and month first, in an order the
// user chooses.
const QRegularExpression &yearLast()
{
    static const QRegularExpression Pattern(QStringLiteral("^([0-9]{1,2})([/.-])([0-9]{1,2})\\2([0-9]{4})$"));
    return Pattern;
}

// The date's text without blanks around it and without a time after a blank
// or a "T".
QString dateOnly(const QString &field)
{
    QString text = field.trimmed();
    static const QRegularExpression TimeStart(QStringLiteral("[ T]"));
    const qsizetype timeAt = text.indexOf(TimeStart);
    if (timeAt > 0)
        text.truncate(timeAt);
    return text;
}

// A date with "/", "-" or "." between its numbers, one kind throughout, the
// year first or (in the order chosen) last; a time after it is left out.
// Else the date conversion's error with the file's text.
QDate readDate(const QString &field, Import::DateOrder order)
{
    QString text = dateOnly(field);
    if (const QRegularExpressionMatch match = yearLast().match(text);
        match.hasMatch() && order != Import::DateOrder::Unchosen) {
        const bool dayFirst = order == Import::DateOrder::DayMonthYear;
        text
            = QStringLiteral("%1/%2/%3")
                  .arg(match.captured(4), match.captured(dayFirst ? 3 : 1), match.captured(dayFirst ? 1 : 3));
    }
    for (const QChar separator : { u'-', u'.' }) {
        if (text.contains(separator) && !text.contains(u'/'))
            text.replace(separator, u'/');
    }
    try {
        return Values::toDate(text);
    } catch (const AppError &) {
        throw AppError(Values::dateError(field));
    }
}

// A number as its box takes it: digits, and for weight and body fat one
// decimal point. A comma file may group thousands inside a quoted field; in
// a file with another separator a comma is the decimal point. Returns the
// text as the box would hold it; a text that is no such number is the
// conversion's error with the file's text.
QString numberText(const QString &field, QChar separator, bool decimal)
{
    QString text = field.trimmed();
    static const QRegularExpression Grouped(QStringLiteral("^[0-9]{1,3}(,[0-9]{3})+(\\.[0-9]*)?$"));
    if (separator == u',') {
        if (Grouped.match(text).hasMatch())
            text.remove(u',');
    } else {
        text.replace(u',', u'.');
    }
    // Some phones write whole steps with a zero fraction ("5000.0").
    static const QRegularExpression ZeroFraction(QStringLiteral("^([0-9]+)\\.0+$"));
    if (const QRegularExpressionMatch match = ZeroFraction.match(text); !decimal && match.hasMatch())
        text = match.captured(1);
    const auto typable = [decimal](QChar c) { return (c >= u'0' && c <= u'9') || (decimal && c == u'.'); };
    const QString error = decimal ? Values::decimalError(field) : Values::integerError(field);
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), typable))
        throw AppError(error);
    try {
        if (decimal)
            Values::toDecimal(text);
        else
            Values::toInteger(text);
    } catch (const AppError &) {
        throw AppError(error);
    }
    return text;
}

// The rows of one date in another table, joined.
struct Gathered
{
    QDate date;
    qint64 steps = 0;
    bool hasSteps = false;
    QString weight;
    QString bfp;
    QStringList notes;
    QString reason; // the first fault of its rows
};

std::vector<Day> joinedDays(const QMap<QDate, Gathered> &dates, std::vector<Day> undated,
    const Import::Context &context, const QHash<int, Import::StoredDay> &stored);

std::vector<Day> tableDays(
    const Import::Input &input, const Import::Columns &columns, const Import::Context &context)
{
    std::vector<Day> undated;
    QMap<QDate, Gathered> dates;
    const auto fieldOf = [&columns](const QStringList &record, Field field) {
        return columns[field] < 0 ? QString() : record.value(columns[field]).trimmed();
    };
    for (const QStringList &record : input.records) {
        const QString dateField = record.value(columns[Field::Date]);
        // A field too many or too few shifts every value after it.
        const QString countError = record.size() != input.header.size()
            ? Import::columnCountError(input.header.size(), record.size())
            : QString();
        QDate date;
        try {
            date = readDate(dateField, columns.dateOrder);
        } catch (const AppError &error) {
            undated.push_back(
                errorDay(QDate(), dateField, countError.isEmpty() ? error.message() : countError));
            continue;
        }
        Gathered &day = dates[date];
        day.date = date;
        if (!countError.isEmpty() && day.reason.isEmpty())
            day.reason = countError;
        try {
            if (const QString steps = fieldOf(record, Field::Steps); !steps.isEmpty()) {
                day.steps += Values::toInteger(numberText(steps, input.separator, false));
                day.hasSteps = true;
            }
            if (const QString weight = fieldOf(record, Field::Weight); !weight.isEmpty())
                day.weight = numberText(weight, input.separator, true);
            if (const QString bfp = fieldOf(record, Field::Bfp); !bfp.isEmpty())
                day.bfp = numberText(bfp, input.separator, true);
            if (const QString note = fieldOf(record, Field::Diary); !note.isEmpty())
                day.notes.append(note);
        } catch (const AppError &error) {
            if (day.reason.isEmpty())
                day.reason = error.message();
        }
    }

    return joinedDays(dates, std::move(undated), context, storedByKey(context.stored));
}

// The days of the dates gathered, each planned as the day entry plans it,
// then the days whose date did not read; stored is the context's stored days
// by date key.
std::vector<Day> joinedDays(const QMap<QDate, Gathered> &dates, std::vector<Day> undated,
    const Import::Context &context, const QHash<int, Import::StoredDay> &stored)
{
    std::vector<Day> days;
    days.reserve(std::size_t(dates.size()) + undated.size());
    for (const Gathered &gathered : std::as_const(dates)) {
        const QString dateText = Values::dateText(gathered.date);
        Day day;
        day.date = gathered.date;
        day.dateText = dateText;
        try {
            if (!gathered.reason.isEmpty())
                throw AppError(gathered.reason);
            if (gathered.date > context.now.date())
                throw AppError(Import::futureDateError());
            if (gathered.steps > std::numeric_limits<int>::max())
                throw AppError(Formulas::stepsTooLargeError());
            const auto found = stored.constFind(DateKeys::dateKey(gathered.date));
            const Row *storedRow = found != stored.cend() && found->row ? &*found->row : nullptr;

            // The boxes of a day entry, filled from the file and the profile.
            DayEntry::Texts texts;
            texts.steps = gathered.hasSteps ? Values::integerText(gathered.steps) : QString();
            texts.weight = gathered.weight;
            texts.bfp = gathered.bfp;
            // A day without a note in the file keeps its stored note.
            texts.diary = !gathered.notes.isEmpty() ? gathered.notes.join(Import::NoteSeparator)
                                                    : (storedRow ? storedRow->diary : QString());
            texts.date = dateText;
            texts.dateKey = Values::integerText(DateKeys::dateKey(dateText));
            texts.weekday = Values::weekdayText(gathered.date);
            texts.yearMonth = DateKeys::yearMonthKey(dateText);
            texts.age = Values::integerText(DateKeys::age(context.profile.birthday, dateText));
            texts.storedDateKey = storedRow ? Values::integerText(storedRow->dateKey) : QString();
            // A day the file gives no weight (or body fat) is entered as with
            // the switch off: none for a new day, the stored one kept.
            Profile::Current profile = context.profile;
            if (gathered.weight.isEmpty())
                profile.useWeight = false;
            if (gathered.bfp.isEmpty())
                profile.useBfp = false;
            if (const QString missing = DayEntry::missingInput(texts, profile); !missing.isEmpty())
                throw AppError(missing);
            const DayEntry::Plan plan = DayEntry::plan(texts, profile, context.now);
            if (const auto *row = std::get_if<DayEntry::NewRow>(&plan))
                day.imported = *row;
            else
                day.imported = applied(*storedRow, std::get<DayEntry::Update>(plan));
            day.state = State::New;
        } catch (const AppError &error) {
            day = errorDay(day.date, dateText, error.message());
        }
        // Only what the file gives is compared; the rest follows the profile.
        settle(day, stored, context, [](const Row &imported, const Row &storedRow) {
            return imported.steps == storedRow.steps && imported.weight == storedRow.weight
                && imported.bfp == storedRow.bfp && imported.diary == storedRow.diary;
        });
        days.push_back(std::move(day));
    }
    for (Day &day : undated)
        days.push_back(std::move(day));
    return days;
}

// The days an export gave, planned as the table's days are. Its last day is
// partial: a stored day with more steps is not lowered unless asked.
std::vector<Day> exportDays(const Import::Input &input, const Import::Context &context)
{
    const QHash<int, Import::StoredDay> stored = storedByKey(context.stored);
    QMap<QDate, Gathered> dates;
    for (const Import::ReadDay &read : input.days) {
        Gathered &day = dates[read.date];
        day.date = read.date;
        if (read.steps) {
            day.steps = *read.steps;
            day.hasSteps = true;
        }
        if (read.weight)
            day.weight = Values::decimalText(*read.weight);
        if (read.bfp)
            day.bfp = Values::decimalText(*read.bfp);
        if (day.hasSteps)
            continue;
        // A weighing on a day the export counted no steps for: a stored day
        // keeps its steps and takes the measurement; a new day has no steps
        // to be recorded with.
        const auto found = stored.constFind(DateKeys::dateKey(read.date));
        if (found != stored.cend() && found->row) {
            day.steps = found->row->steps;
            day.hasSteps = true;
        } else if (found == stored.cend()) {
            day.reason = Import::noStepsError();
        }
    }
    std::vector<Day> days = joinedDays(dates, {}, context, stored);
    const QDate partial = input.partialDay.isValid() ? input.partialDay : context.now.date();
    for (Day &day : days) {
        if (day.date != partial || day.state == State::Error)
            continue;
        day.partial = true;
        day.reason = day.reason.isEmpty()
            ? Import::partialDayNote()
            : QCoreApplication::translate("Import", "%1。%2").arg(Import::partialDayNote(), day.reason);
    }
    return days;
}

} // namespace

namespace Import {

Row rowFromTexts(const QStringList &texts)
{
    if (texts.size() != RowColumnCount)
        throw AppError(columnCountError(RowColumnCount, texts.size()));
    Row row;
    row.challenge = Values::toInteger(texts.at(Challenge));
    row.date = Values::toDate(texts.at(Date));
    row.dateKey = Values::toInteger(texts.at(DateKey));
    row.weekday = texts.at(Weekday);
    row.yearMonth = texts.at(YearMonth);
    row.steps = Values::toInteger(texts.at(Steps));
    row.target = Values::toInteger(texts.at(Target));
    row.rate = Values::toDecimal(texts.at(Rate));
    row.stride = Values::toInteger(texts.at(Stride));
    row.km = Values::toDecimal(texts.at(Km));
    row.height = Values::toDecimal(texts.at(Height));
    row.weight = optionalDecimal(texts.at(Weight));
    row.bmi = optionalDecimal(texts.at(Bmi));
    row.bfp = optionalDecimal(texts.at(Bfp));
    row.age = Values::toInteger(texts.at(Age));
    row.diary = texts.at(Diary);
    if (!texts.at(WrittenAt).isEmpty())
        row.writtenAt = Values::toDateTime(texts.at(WrittenAt));
    return row;
}

QString fieldName(Field field)
{
    switch (field) {
    case Field::Date:
        return QCoreApplication::translate("Import", "日付");
    case Field::Steps:
        return QCoreApplication::translate("Import", "歩数");
    case Field::Weight:
        return QCoreApplication::translate("Import", "体重");
    case Field::Bfp:
        return QCoreApplication::translate("Import", "体脂肪率");
    case Field::Diary:
        return QCoreApplication::translate("Import", "メモ");
    }
    return QString();
}

Columns guessColumns(const QStringList &header)
{
    QStringList names;
    for (const QString &name : header)
        names.append(FileText::headerKey(name));
    static const std::array<QStringList, Fields.size()> Known { {
        { QStringLiteral("日付"), QStringLiteral("年月日"), QStringLiteral("日時"), QStringLiteral("歩行日"),
            QStringLiteral("記録日"), QStringLiteral("date"), QStringLiteral("day"),
            QStringLiteral("datetime") },
        { QStringLiteral("歩数"), QStringLiteral("steps"), QStringLiteral("step"),
            QStringLiteral("stepcount"), QStringLiteral("totalsteps") },
        { QStringLiteral("体重"), QStringLiteral("weight"), QStringLiteral("bodyweight"),
            QStringLiteral("bodymass") },
        { QStringLiteral("体脂肪率"), QStringLiteral("体脂肪"), QStringLiteral("bodyfat"),
            QStringLiteral("bodyfatpercentage"), QStringLiteral("fat") },
        { QStringLiteral("メモ"), QStringLiteral("備考"), QStringLiteral("日記"), QStringLiteral("コメント"),
            QStringLiteral("memo"), QStringLiteral("note"), QStringLiteral("notes"),
            QStringLiteral("comment"), QStringLiteral("diary") },
    } };

    Columns columns;
    std::vector<bool> used(std::size_t(names.size()), false);
    const auto assign = [&](bool exact) {
        for (const Field field : Fields) {
            if (columns[field] >= 0)
                continue;
            for (qsizetype column = 0; column < names.size() && columns[field] < 0; ++column) {
                const QString &name = names.at(column);
                if (used[std::size_t(column)] || name.isEmpty())
                    continue;
                const QStringList &known = Known[std::size_t(field)];
                const bool matches = exact ? known.contains(name)
                                           : std::any_of(known.begin(), known.end(),
                                               [&name](const QString &key) { return name.startsWith(key); });
                if (matches) {
                    columns[field] = int(column);
                    used[std::size_t(column)] = true;
                }
            }
        }
    };
    assign(true);
    assign(false);
    return columns;
}

QString stateText(State state)
{
    switch (state) {
    case State::New:
        return QCoreApplication::translate("Import", "新規");
    case State::Same:
        return QCoreApplication::translate("Import", "同一");
    case State::Differs:
        return QCoreApplication::translate("Import", "相違");
    case State::Locked:
        return QCoreApplication::translate("Import", "ロック");
    case State::Error:
        return QCoreApplication::translate("Import", "エラー");
    }
    return QString();
}

bool Day::differsIn(Field field) const
{
    switch (field) {
    case Field::Date:
        return differing.contains(Date);
    case Field::Steps:
        return differing.contains(Steps);
    case Field::Weight:
        return differing.contains(Weight);
    case Field::Bfp:
        return differing.contains(Bfp);
    case Field::Diary:
        return differing.contains(Diary);
    }
    return false;
}

bool Day::lowersStored() const
{
    return stored && imported && imported->steps < stored->steps;
}

QString partialDayNote()
{
    return QCoreApplication::translate("Import", "途中の値");
}

int laterChallenge(const std::vector<Day> &days, const Profile::Read<int> &current)
{
    int latest = 0;
    for (const Day &day : days) {
        if (day.state == State::Same)
            latest = std::max(latest, day.stored->challenge);
        else if (day.state == State::New || day.state == State::Differs)
            latest = std::max(latest, day.imported->challenge);
    }
    return current.isValid() && latest > current.value() ? latest : 0;
}

int Preview::count(State state) const
{
    return int(
        std::count_if(days.begin(), days.end(), [state](const Day &day) { return day.state == state; }));
}

Preview preview(const Input &input, const Columns &columns, const Context &context)
{
    Preview result;
    if (input.readDays) {
        result.days = exportDays(input, context);
    } else if (input.ownExport) {
        result.days = ownExportDays(input, context);
    } else if (columns[Field::Date] < 0) {
        result.problem = noDateColumnError();
        return result;
    } else if (columns.dateOrder == DateOrder::Unchosen
        && std::any_of(input.records.begin(), input.records.end(), [&columns](const QStringList &record) {
               return yearLast().match(dateOnly(record.value(columns[Field::Date]))).hasMatch();
           })) {
        result.problem = dateOrderError();
        return result;
    } else {
        result.days = tableDays(input, columns, context);
    }
    sortDays(result.days);
    return result;
}

QString noStepsError()
{
    return QCoreApplication::translate(
        "Import", "この日の歩数がありません。体重と体脂肪率だけの日は、歩数を記録した日にだけ取り込めます");
}

QString futureDateError()
{
    return QCoreApplication::translate("Import", "未来の日付です");
}

QString columnCountError(qsizetype header, qsizetype record)
{
    return QCoreApplication::translate("Import", "列の数が見出しと違います (見出しは %1 列、この行は %2 列)")
        .arg(header)
        .arg(record);
}

QString dateKeyError(const QString &text)
{
    return QCoreApplication::translate("Import", "歩行日の整数値 '%1' が歩行日と合いません").arg(text);
}

QString weekdayError(const QString &text)
{
    return QCoreApplication::translate("Import", "曜日 '%1' が歩行日と合いません").arg(text);
}

QString yearMonthError(const QString &text)
{
    return QCoreApplication::translate("Import", "歩行年月 '%1' が歩行日と合いません").arg(text);
}

QString repeatedDateError()
{
    return QCoreApplication::translate("Import", "同じ歩行日の行が複数あります");
}

QString storedRowError(const QString &reason)
{
    return QCoreApplication::translate("Import", "登録済みの行を読めません: %1").arg(reason);
}

QString noDateColumnError()
{
    return QCoreApplication::translate("Import", "日付の列を選んでください");
}

QString dateOrderError()
{
    return QCoreApplication::translate(
        "Import", "日付が日/月/年か月/日/年か分かりません。日付の順を選んでください");
}

QString derivedValueError(const QString &what, const QString &text, const QString &expected)
{
    return QCoreApplication::translate("Import", "%1 '%2' が計算した値 %3 と合いません")
        .arg(what, text, expected);
}

QString laterChallengeText(const QString &current, int later)
{
    return QCoreApplication::translate(
        "Import", "ファイルの日は挑戦 %1 回目まであります。取り込むと挑戦回数を %2 から %1 にします。")
        .arg(later)
        .arg(current);
}

} // namespace Import
