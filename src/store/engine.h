// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/apperror.h"
#include "store/dataset.h"

#include <QSqlError>
#include <QVariant>

#include <vector>

class QSqlQuery;

// The adapter between cells and SQLite: the stored form of each kind, reading
// a result into columns, and engine failures as AppError. Used by the store's
// statements and tables only.
namespace Engine {

// The stored form of a value given in the kind's cell form (see FieldKind):
// integers and decimal units as INTEGER, dates as "yyyy-MM-dd", date-times as
// "yyyy-MM-ddTHH:mm:ss.zzz", texts as they are; null stays null.
QVariant toStored(FieldKind kind, const QVariant &value);
// The same for a cell as its column holds it.
QVariant toStored(const Dataset::Cells &cells, int row);

struct Rows
{
    std::vector<Dataset::Column> columns;
    std::vector<Dataset::Cells> cells;
    std::vector<qint64> rowids; // only when the first result column was the rowid
};

// Runs a statement that returns no rows; a failure is thrown as fail() says it.
void exec(QSqlQuery &query, const QString &text);

// Reads every row of an executed select. With keyed, the first result column
// is the rowid and is kept apart from the columns.
Rows readAll(QSqlQuery &query, bool keyed);

// The whole sum that a "high low count" text of the catalogue's sums stands
// for; ok is false for another text or no value counted. A sum beyond 64 bits
// is Values::overflowError.
qint64 sumOfParts(const QString &text, bool &ok);

// What kind of trouble an engine failure is, from SQLite's result code.
enum class Failure {
    Busy, // another connection holds a lock: trying again later may work
    ReadOnly, // the file or its folder cannot be written
    Full, // the disk is full
    Damaged, // the file is damaged or not a database at all
    Other,
};
Failure failureOf(const QSqlError &error);

// The engine's own text of a failure, in English.
QString engineText(const QSqlError &error);

// The user's text for an engine failure: what happened, in Japanese, with the
// engine's own text following in parentheses.
QString message(const QSqlError &error);

// An engine failure as the program's one error type, with its kind.
class Error : public AppError
{
public:
    Error(Failure failure, QString message, QString engineText)
        : AppError(std::move(message))
        , m_failure(failure)
        , m_engineText(std::move(engineText))
    {
    }
    // With its text written again whenever it is said (see AppError).
    Error(Failure failure, std::function<QString()> write, QString engineText)
        : AppError(std::move(write))
        , m_failure(failure)
        , m_engineText(std::move(engineText))
    {
    }
    Failure failure() const noexcept { return m_failure; }
    const QString &engineText() const noexcept { return m_engineText; }

private:
    Failure m_failure;
    QString m_engineText;
};

// Throws Error with message(error), written in the language of the moment
// it is said.
[[noreturn]] void fail(const QSqlError &error);

} // namespace Engine
