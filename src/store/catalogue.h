#pragma once

#include <QString>
#include <QStringList>

#include <array>

// Every statement the program runs on its tables, by name. The texts are
// fixed; the window never builds SQL of its own.
enum class Statement {
    InputDate, // qryInputDate
    WalkRecordUpdate, // qryWalkRecordUpdate
    WeightUpdate, // qryWeightUpdate
    BFPUpdate, // qryBFPUpdate
    zkrecordSort, // qryzkrecordSort
    NowChaSort, // qryNowChaSort
    YMsort, // qryYMsort
    FootstepBest, // qryFootstepBest
    FootstepWorst, // qryFootstepWorst
    ChallengeRecord, // qryChallengeRecord
    NowSum, // qryNowSum
    StnNavi, // qryStnNavi
    RecentDays, // qryRecentDays
};

namespace Catalogue {

inline constexpr std::array<Statement, 13> Statements { Statement::InputDate, Statement::WalkRecordUpdate,
    Statement::WeightUpdate, Statement::BFPUpdate, Statement::zkrecordSort, Statement::NowChaSort,
    Statement::YMsort, Statement::FootstepBest, Statement::FootstepWorst, Statement::ChallengeRecord,
    Statement::NowSum, Statement::StnNavi, Statement::RecentDays };

QString text(Statement statement);
QString name(Statement statement); // "qryInputDate"

// The names of the parameters in a statement's text, as written, each once
// ("NowKM"). Colons inside a double-quoted table name are not parameters.
QStringList parameterNames(const QString &text);

// A statement that reads whole day rows, reading only their date keys in the
// same order: a view that holds rows another view already read takes only
// their order from the engine.
QString orderKeys(Statement statement);

// The store's own statements: the table cursor's reads and writes, and the
// creation and check of the schema. Table and column names come from Schema.
QString selectTable(const QString &table); // every row in stored order, rowid first
QString selectTableRow(const QString &table); // one row by rowid, rowid first
QString insertRow(const QString &table, const QStringList &columns); // values bound by position
QString updateRow(const QString &table, const QStringList &columns); // values, then the rowid
QStringList createSchema();
// The indexes the rankings and the current challenge's days read their order
// from without sorting every day: part of the schema, and added once to a
// file made before them. Each by its name, with the statement that makes it.
struct Index
{
    QString name;
    QString create;
};
QList<Index> orderIndexes();
QString indexNames(); // result column "name": every index of the file
QString tableColumns(const QString &table); // result column "name", in stored order
// The engine's quick check of every page of the file: one row, "ok" or the
// first problem found.
QString quickCheck();
// A transaction's three statements, run as statements so that a failure of
// any of them carries the engine's result code like any other.
QString beginTransaction();
QString commitTransaction();
QString rollbackTransaction();

// The backups' statements: a consistent copy made by the engine into the file
// named by the one bound value, the engine's own check of a whole file (one
// row "ok" when it is sound), a table's row count, and what a backup's list
// shows of it.
QString vacuumInto();
QString integrityCheck();
QString countRows(const QString &table);
QString lastDay(); // the newest date of the day rows, or null
QString currentChallenge(); // the profile's challenge
QString totalSteps(); // every day's steps as "high low count" (see the summaries)
// The header's number kept for the program's own use; a backup keeps its
// record there.
QString setUserVersion(qint32 value);

} // namespace Catalogue
