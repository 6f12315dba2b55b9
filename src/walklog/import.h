// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "walklog/dayentry.h"

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// Days brought in from a table: the rows of a file turned into day rows and
// compared with the stored days, before anything is written. The program's own
// export is taken as it stands; any other table gives steps, weight, body fat
// and notes, and the rest is derived as the day entry derives it.
namespace Import {

// A whole day row, all 17 columns: the day entry's new row has that shape.
using Row = DayEntry::NewRow;

// The 17 texts of a row of the program's own export, in the daily table's
// column order, converted by the program's own conversions. An empty weight,
// BMI or body fat is no value, an empty date-time no time. A text that does
// not convert is its AppError.
Row rowFromTexts(const QStringList &texts);

// The values a table can give, and the columns of its header that give them.
enum class Field {
    Date,
    Steps,
    Weight,
    Bfp,
    Diary,
};
inline constexpr std::array<Field, 5> Fields { Field::Date, Field::Steps, Field::Weight, Field::Bfp,
    Field::Diary };
QString fieldName(Field field); // "日付", "歩数", "体重", "体脂肪率", "メモ"

// How a date written with the year last is read: "12/02/2026" is the 12th
// of February day first, the 2nd of December month first. Nothing is guessed.
enum class DateOrder {
    Unchosen,
    DayMonthYear,
    MonthDayYear,
};

// The header's column of each field, -1 for none, and the order of dates
// written with the year last.
struct Columns
{
    std::array<int, Fields.size()> index { -1, -1, -1, -1, -1 };
    DateOrder dateOrder = DateOrder::Unchosen;
    int &operator[](Field field) { return index[std::size_t(field)]; }
    int operator[](Field field) const { return index[std::size_t(field)]; }
};

// Each field's column by its header name, in Japanese or English, without
// regard to case, blanks or a unit in brackets ("Step count", "体重(kg)").
// An exact name wins over one that only starts with a known name; each
// column serves one field at most.
Columns guessColumns(const QStringList &header);

// A day as a phone's or a service's export gives it: its steps, its last
// weight (kg) and its last body fat (%), each when the export has one.
struct ReadDay
{
    QDate date;
    std::optional<qint64> steps;
    std::optional<Decimal> weight;
    std::optional<Decimal> bfp;
};

// What the preview is given: the table as read from a file, or the days a
// phone's export gave.
struct Input
{
    bool ownExport = false;
    QChar separator = u',';
    QStringList header;
    QList<QStringList> records;
    // When set, the days below are read and the table is not.
    bool readDays = false;
    std::vector<ReadDay> days;
    // The export's own last day, whose count may be partial; when none,
    // today's.
    QDate partialDay;
};

// A stored day: its row, or why the daily table's row does not read as one
// (a value another program left there).
struct StoredDay
{
    int dateKey = 0;
    std::optional<Row> row;
    QString problem; // when there is no row
};

// What the preview compares with: the stored days, the profile as its boxes
// show it, and the clock.
struct Context
{
    QList<StoredDay> stored;
    Profile::Current profile;
    QDateTime now;
};

enum class State {
    New, // 新規: no stored day
    Same, // 同一: as stored, nothing to do
    Differs, // 相違: stored with other values
    Locked, // ロック: a day of an earlier challenge
    Error, // エラー: the reason says why
};
inline constexpr std::array<State, 5> States { State::New, State::Same, State::Differs, State::Locked,
    State::Error };
QString stateText(State state);

struct Day
{
    QDate date; // invalid when the file's date did not read
    QString dateText; // the date, or the file's text for it
    State state = State::Error;
    // Why the day is an error; for a differing day, each value that differs
    // with the stored one and the one brought in.
    QString reason;
    std::optional<Row> imported; // the row as it would be stored
    std::optional<Row> stored; // the day's stored row
    // The columns, in the daily table's order, whose values differ from the
    // stored day's (the challenge and the time of writing not counted).
    QList<int> differing;
    // The last day of an export: the day was not over when the export was
    // made and its steps may still grow.
    bool partial = false;
    bool differsIn(Field field) const;
    // Fewer steps than the stored day has.
    bool lowersStored() const;
};

struct Preview
{
    // In date order; rows whose date did not read follow in the file's order.
    std::vector<Day> days;
    // Why there are no days at all ("" when there are).
    QString problem;
    int count(State state) const;
};

// Every day of the table and its state. A day of the program's own export is
// its row as it stands, each value checked against what the day entry could
// have made; replacing a stored day keeps that day's challenge. A stored day
// of an earlier challenge than the current one is locked. A
// day of another table joins its rows (steps added, the last weight and body
// fat, notes joined) and derives the rest with the day entry's rules and the
// profile of the context; a weight, body fat or note its rows do not give is
// none for a new day and the stored one for a replaced day, and only the
// steps, weight, body fat and note decide whether it differs. columns are used
// for other tables only.
Preview preview(const Input &input, const Columns &columns, const Context &context);

// The challenge the profile moves to when these days are stored (or are
// stored already): the latest of theirs, when it is later than the current
// one; else 0. Error and locked days are not counted.
int laterChallenge(const std::vector<Day> &days, const Profile::Read<int> &current);
QString laterChallengeText(const QString &current, int later);

// The note on the last day of an export.
QString partialDayNote(); // "途中の値"

// How several notes of one day are joined.
inline const QString NoteSeparator = QStringLiteral(" / ");

// The error reasons of a day.
QString futureDateError(); // a day after today
// A day of an export with a measurement but no steps, and no stored day.
QString noStepsError();
// A record with another number of fields than the header.
QString columnCountError(qsizetype header, qsizetype record);
QString dateKeyError(const QString &text); // the key does not belong to the date
QString weekdayError(const QString &text);
QString yearMonthError(const QString &text);
QString repeatedDateError(); // a date twice in the own export
QString storedRowError(const QString &reason); // a stored row that does not read
QString noDateColumnError(); // no column chosen for the date
QString dateOrderError(); // dates with the year last and no order chosen
// A derived value of the own export that the day entry would not have made.
QString derivedValueError(const QString &what, const QString &text, const QString &expected);

} // namespace Import
