#include "walklog/import.h"

#include "core/apperror.h"
#include "core/values.h"
#include "walklog/datekeys.h"
#include "walklog/formulas.h"
#include "walklog/limits.h"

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

int dateKeyOf(const QDate &date)
{
    return DateKeys::dateKey(Values::dateText(date));
}

// The values a person sees and types; the challenge number and the time of
// writing are not among them.
bool sameValues(const Row &a, const Row &b)
{
    return a.date == b.date && a.dateKey == b.dateKey && a.weekday == b.weekday && a.yearMonth == b.yearMonth
        && a.steps == b.steps && a.target == b.target && a.rate == b.rate && a.stride == b.stride
        && a.km == b.km && a.height == b.height && a.weight == b.weight && a.bmi == b.bmi && a.bfp == b.bfp
        && a.age == b.age && a.diary == b.diary;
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
struct StoredDay
{
    std::optional<Row> row;
    QString problem;
};

QHash<int, StoredDay> storedByKey(const QList<QStringList> &stored)
{
    QHash<int, StoredDay> byKey;
    byKey.reserve(stored.size());
    for (const QStringList &texts : stored) {
        try {
            Row row = Import::rowFromTexts(texts);
            byKey.insert(row.dateKey, StoredDay { std::move(row), QString() });
        } catch (const AppError &error) {
            try {
                byKey.insert(Values::toInteger(texts.value(DateKey)),
                    StoredDay { std::nullopt, Import::storedRowError(error.message()) });
            } catch (const AppError &) {
                // Without a key it belongs to no day of the file.
            }
        }
    }
    return byKey;
}

// The state of a day whose imported row is known, from the stored day.
void settle(Day &day, const QHash<int, StoredDay> &stored, const Import::Context &context,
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
    if (Values::integerText(day.stored->challenge) != context.challenge)
        day.state = State::Locked;
    else if (same(*day.imported, *day.stored))
        day.state = State::Same;
    else
        day.state = State::Differs;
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

// The program's own export: every record is a whole day row.
std::vector<Day> ownExportDays(const Import::Source &source, const Import::Context &context)
{
    const QHash<int, StoredDay> stored = storedByKey(context.stored);
    QMap<QDate, int> perDate;
    std::vector<Day> days;
    days.reserve(std::size_t(source.records.size()));
    for (const QStringList &texts : source.records) {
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
            // Within what the day entry takes, so the summaries can hold it.
            if (row.steps > Limits::MaxSteps)
                throw AppError(Formulas::stepsTooLargeError());
            Limits::height(texts.at(Height));
            if (row.weight)
                Limits::weight(texts.at(Weight));
            if (row.bfp)
                Limits::bodyFat(texts.at(Bfp));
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

// A date with "/", "-" or "." between its numbers, one kind throughout; a
// time after a blank or a "T" is left out. Else the date conversion's error
// with the file's text.
QDate readDate(const QString &field)
{
    QString text = field.trimmed();
    static const QRegularExpression TimeStart(QStringLiteral("[ T]"));
    const qsizetype timeAt = text.indexOf(TimeStart);
    if (timeAt > 0)
        text.truncate(timeAt);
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
    } else if (decimal) {
        text.replace(u',', u'.');
    }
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

std::vector<Day> tableDays(
    const Import::Source &source, const Import::Columns &columns, const Import::Context &context)
{
    std::vector<Day> undated;
    QMap<QDate, Gathered> dates;
    const auto fieldOf = [&columns](const QStringList &record, Field field) {
        return columns[field] < 0 ? QString() : record.value(columns[field]).trimmed();
    };
    for (const QStringList &record : source.records) {
        const QString dateField = record.value(columns[Field::Date]);
        QDate date;
        try {
            date = readDate(dateField);
        } catch (const AppError &error) {
            undated.push_back(errorDay(QDate(), dateField, error.message()));
            continue;
        }
        Gathered &day = dates[date];
        day.date = date;
        try {
            if (const QString steps = fieldOf(record, Field::Steps); !steps.isEmpty()) {
                day.steps += Values::toInteger(numberText(steps, source.separator, false));
                day.hasSteps = true;
            }
            if (const QString weight = fieldOf(record, Field::Weight); !weight.isEmpty())
                day.weight = numberText(weight, source.separator, true);
            if (const QString bfp = fieldOf(record, Field::Bfp); !bfp.isEmpty())
                day.bfp = numberText(bfp, source.separator, true);
            if (const QString note = fieldOf(record, Field::Diary); !note.isEmpty())
                day.notes.append(note);
        } catch (const AppError &error) {
            if (day.reason.isEmpty())
                day.reason = error.message();
        }
    }

    const QHash<int, StoredDay> stored = storedByKey(context.stored);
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
            const auto found = stored.constFind(dateKeyOf(gathered.date));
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
            texts.age = Values::integerText(DateKeys::age(context.birthday, dateText));
            texts.storedDateKey = storedRow ? Values::integerText(storedRow->dateKey) : QString();
            texts.challenge = context.challenge;
            texts.target = context.target;
            texts.stride = context.stride;
            texts.height = context.height;
            // A day the file gives no weight (or body fat) is entered as with
            // the switch off: none for a new day, the stored one kept.
            texts.useWeight = gathered.weight.isEmpty() ? QStringLiteral("0") : context.useWeight;
            texts.useBfp = gathered.bfp.isEmpty() ? QStringLiteral("0") : context.useBfp;
            if (const QString missing = DayEntry::missingInput(texts); !missing.isEmpty())
                throw AppError(missing);
            const DayEntry::Plan plan = DayEntry::plan(texts, context.now);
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

} // namespace

namespace Import {

Row rowFromTexts(const QStringList &texts)
{
    if (texts.size() != RowColumnCount)
        throw AppError(columnCountError());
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
        return QStringLiteral("日付");
    case Field::Steps:
        return QStringLiteral("歩数");
    case Field::Weight:
        return QStringLiteral("体重");
    case Field::Bfp:
        return QStringLiteral("体脂肪率");
    case Field::Diary:
        return QStringLiteral("メモ");
    }
    return QString();
}

Columns guessColumns(const QStringList &header)
{
    // Names as compared: lower case, without a unit in brackets, letters and
    // digits only ("Step count" and "step_count" are both "stepcount").
    static const QRegularExpression Bracketed(QStringLiteral("[(（\\[［].*?([)）\\]］]|$)"));
    QStringList names;
    for (QString name : header) {
        name = name.toLower().remove(Bracketed);
        name.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
        names.append(name);
    }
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
        return QStringLiteral("新規");
    case State::Same:
        return QStringLiteral("同一");
    case State::Differs:
        return QStringLiteral("相違");
    case State::Locked:
        return QStringLiteral("ロック");
    case State::Error:
        return QStringLiteral("エラー");
    }
    return QString();
}

int Preview::count(State state) const
{
    return int(
        std::count_if(days.begin(), days.end(), [state](const Day &day) { return day.state == state; }));
}

Preview preview(const Source &source, const Columns &columns, const Context &context)
{
    Preview result;
    if (source.ownExport) {
        result.days = ownExportDays(source, context);
    } else if (columns[Field::Date] < 0) {
        result.problem = noDateColumnError();
        return result;
    } else {
        result.days = tableDays(source, columns, context);
    }
    sortDays(result.days);
    return result;
}

QString futureDateError()
{
    return QStringLiteral("未来の日付です");
}

QString columnCountError()
{
    return QStringLiteral("列の数が見出しと違います");
}

QString dateKeyError(const QString &text)
{
    return QStringLiteral("歩行日の整数値 '%1' が歩行日と合いません").arg(text);
}

QString weekdayError(const QString &text)
{
    return QStringLiteral("曜日 '%1' が歩行日と合いません").arg(text);
}

QString yearMonthError(const QString &text)
{
    return QStringLiteral("歩行年月 '%1' が歩行日と合いません").arg(text);
}

QString repeatedDateError()
{
    return QStringLiteral("同じ歩行日の行が複数あります");
}

QString storedRowError(const QString &reason)
{
    return QStringLiteral("登録済みの行を読めません: %1").arg(reason);
}

QString noDateColumnError()
{
    return QStringLiteral("日付の列を選んでください");
}

} // namespace Import
