// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/phone/healthconnect.h"

#include "core/apperror.h"
#include "formats/phone/history.h"
#include "formats/phone/numbers.h"
#include "formats/phone/records.h"
#include "formats/phone/stream.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTemporaryFile>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A database inside a zip is copied out before SQLite can read it; a real
// export of many years is some hundreds of megabytes.
constexpr qint64 CopyLimit = qint64(4) << 30;
// How often the reading shows its progress and asks whether to go on.
constexpr qint64 ProgressMs = 100;
// SQLite's virtual machine steps between two looks at the clock.
constexpr int ProgressSteps = 20000;

// The statements read from Health Connect's own schema. Its tables are named
// by the module that writes them; each record table has the columns of its
// kind (a span, or an instant) and the application that wrote it.
const char *const TablesStatement = "SELECT name FROM sqlite_schema WHERE type = 'table'";
const char *const ColumnsStatement = "SELECT name FROM pragma_table_info(?1)";
const char *const CheckStatement = "PRAGMA quick_check";
const char *const ApplicationsStatement = "SELECT row_id, package_name, app_name FROM application_info_table";
const char *const PriorityStatement
    = "SELECT app_id_priority_order FROM health_data_category_priority_table WHERE health_data_category = 1";
const char *const StepCountsStatement
    = "SELECT app_info_id, count(*) FROM steps_record_table GROUP BY app_info_id";
const char *const RowCountStatement = "SELECT (SELECT count(*) FROM steps_record_table)"
                                      " + (SELECT count(*) FROM weight_record_table)"
                                      " + (SELECT count(*) FROM body_fat_record_table)";
const char *const StepsStatement = "SELECT app_info_id, start_time, end_time, start_zone_offset,"
                                   " end_zone_offset, count, row_id FROM steps_record_table";
const char *const WeightStatement = "SELECT time, zone_offset, weight, row_id FROM weight_record_table";
const char *const BodyFatStatement
    = "SELECT time, zone_offset, percentage, row_id FROM body_fat_record_table";

const QString ApplicationTable = QStringLiteral("application_info_table");
const QString StepsTable = QStringLiteral("steps_record_table");
const QString WeightTable = QStringLiteral("weight_record_table");
const QString BodyFatTable = QStringLiteral("body_fat_record_table");
const QString PriorityTable = QStringLiteral("health_data_category_priority_table");

// The columns read of each table.
struct Needed
{
    QString table;
    QStringList columns;
};
const std::vector<Needed> &neededColumns()
{
    static const std::vector<Needed> Columns {
        { ApplicationTable, { "row_id", "package_name", "app_name" } },
        { StepsTable,
            { "row_id", "app_info_id", "start_time", "end_time", "start_zone_offset", "end_zone_offset",
                "count" } },
        { WeightTable, { "row_id", "time", "zone_offset", "weight" } },
        { BodyFatTable, { "row_id", "time", "zone_offset", "percentage" } },
        { PriorityTable, { "health_data_category", "app_id_priority_order" } },
    };
    return Columns;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("PhoneReader", text);
}

struct Closer
{
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, Closer>;

// The reading's state, also seen by SQLite's progress handler.
class Reading
{
public:
    Reading(sqlite3 *db, const QString &where, Phone::Meter &meter, qint64 bytes)
        : m_db(db)
        , m_where(where)
        , m_meter(meter)
        , m_bytes(bytes)
    {
        m_clock.start();
        sqlite3_progress_handler(m_db, ProgressSteps, &Reading::handler, this);
    }
    ~Reading() { sqlite3_progress_handler(m_db, 0, nullptr, nullptr); }
    Reading(const Reading &) = delete;
    Reading &operator=(const Reading &) = delete;

    const QString &where() const { return m_where; }
    sqlite3 *db() const { return m_db; }

    void setRows(qint64 rows) { m_rows = std::max<qint64>(1, rows); }
    // One row read: now and then the progress, by the share of rows read.
    void row()
    {
        ++m_done;
        if (m_clock.elapsed() >= ProgressMs)
            tick();
    }
    // After SQLite stopped: a stop asked for is Cancelled, anything else an
    // error naming the file.
    [[noreturn]] void fail() const
    {
        if (m_cancelled)
            throw Phone::Cancelled {};
        throw AppError(tr("%1 を Health Connect のデータベースとして読めません (%2)")
                           .arg(m_where, QString::fromUtf8(sqlite3_errmsg(m_db))));
    }
    void finish()
    {
        m_done = m_rows;
        tick();
    }

private:
    void tick()
    {
        m_clock.restart();
        const qint64 reached = m_bytes * std::min(m_done, m_rows) / m_rows;
        m_meter.advance(std::max<qint64>(0, reached - m_advanced));
        m_advanced = std::max(m_advanced, reached);
    }

    static int handler(void *self)
    {
        auto *reading = static_cast<Reading *>(self);
        if (reading->m_clock.elapsed() < ProgressMs)
            return 0;
        // Nothing may be thrown through SQLite: the stop is noted and
        // SQLite interrupted.
        try {
            reading->tick();
        } catch (const Phone::Cancelled &) {
            reading->m_cancelled = true;
            return 1;
        }
        return 0;
    }

    sqlite3 *m_db;
    QString m_where;
    Phone::Meter &m_meter;
    qint64 m_bytes;
    qint64 m_rows = 1;
    qint64 m_done = 0;
    qint64 m_advanced = 0;
    bool m_cancelled = false;
    QElapsedTimer m_clock;
};

// One statement, stepped row by row; its values bound as parameters.
class Statement
{
public:
    Statement(Reading &reading, const char *text)
        : m_reading(reading)
    {
        if (sqlite3_prepare_v2(reading.db(), text, -1, &m_statement, nullptr) != SQLITE_OK)
            reading.fail();
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(int index, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    bool next()
    {
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW)
            return true;
        if (result != SQLITE_DONE)
            m_reading.fail();
        return false;
    }
    bool isNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }
    bool isInteger(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_INTEGER; }
    bool isNumber(int column) const
    {
        const int type = sqlite3_column_type(m_statement, column);
        return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
    }
    qint64 integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    double real(int column) const { return sqlite3_column_double(m_statement, column); }
    QString text(int column) const
    {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement, column));
    }

private:
    Reading &m_reading;
    sqlite3_stmt *m_statement = nullptr;
};

// Opens the file as SQLite reads an export it must not change: read-only
// and immutable (no journal, no lock, no write), its schema not trusted, the
// defensive setting on, triggers and views never run.
Database open(const QString &path, const QString &where)
{
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded() + "?mode=ro&immutable=1";
    sqlite3 *raw = nullptr;
    const int opened
        = sqlite3_open_v2(uri.constData(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Database db(raw);
    if (opened != SQLITE_OK)
        throw AppError(
            tr("%1 を Health Connect のデータベースとして開けません (%2)")
                .arg(where, QString::fromUtf8(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened))));
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    return db;
}

// A copy of a zip entry in a file only this user may read, removed when the
// reading ends.
std::unique_ptr<QTemporaryFile> copyOut(Phone::Stream &stream)
{
    auto file = std::make_unique<QTemporaryFile>();
    if (!file->open())
        throw AppError(
            tr("%1 を読むための一時ファイルを作れません (%2)").arg(stream.where(), file->errorString()));
    qint64 copied = 0;
    for (QByteArray chunk = stream.next(); !chunk.isEmpty(); chunk = stream.next()) {
        copied += chunk.size();
        if (copied > CopyLimit)
            throw AppError(Phone::tooLargeError(stream.where(), CopyLimit));
        if (file->write(chunk) != chunk.size())
            throw AppError(
                tr("%1 を読むための一時ファイルに書けません (%2)").arg(stream.where(), file->errorString()));
    }
    if (!file->flush())
        throw AppError(
            tr("%1 を読むための一時ファイルに書けません (%2)").arg(stream.where(), file->errorString()));
    return file;
}

// Grams and percent are stored as doubles; the shortest text that reads back
// as the same double is the number as the phone wrote it.
std::optional<Decimal> exactly(double value, qint64 divide = 1)
{
    return Phone::Numbers::scaled(QString::number(value, 'f', QLocale::FloatingPointShortest), 1, divide);
}

class Reader
{
public:
    Reader(Reading &reading, Phone::History &history)
        : m_reading(reading)
        , m_history(history)
    {
    }

    // The tables of the schema read; false when none of the record tables
    // is there, as in a database of some other program.
    bool recognised()
    {
        Statement tables(m_reading, TablesStatement);
        while (tables.next())
            m_tables.insert(tables.text(0));
        return m_tables.contains(ApplicationTable)
            && (m_tables.contains(StepsTable) || m_tables.contains(WeightTable)
                || m_tables.contains(BodyFatTable));
    }

    void check()
    {
        for (const Needed &needed : neededColumns()) {
            if (!m_tables.contains(needed.table))
                continue;
            Statement columns(m_reading, ColumnsStatement);
            columns.bind(1, needed.table);
            QSet<QString> present;
            while (columns.next())
                present.insert(columns.text(0));
            for (const QString &column : needed.columns) {
                if (!present.contains(column))
                    throw AppError(
                        tr("%1 の表 '%2' に列 '%3' がありません。Health Connect の書き出しとして読めません")
                            .arg(m_reading.where(), needed.table, column));
            }
        }
        Statement integrity(m_reading, CheckStatement);
        QStringList faults;
        while (integrity.next()) {
            const QString line = integrity.text(0);
            if (line != u"ok" && faults.size() < 3)
                faults.append(line);
        }
        if (!faults.isEmpty())
            throw AppError(tr("%1 は壊れています (整合性の検査: %2)")
                               .arg(m_reading.where(), faults.join(QStringLiteral("; "))));
    }

    void read()
    {
        qint64 rows = 0;
        if (m_tables.contains(StepsTable) && m_tables.contains(WeightTable)
            && m_tables.contains(BodyFatTable)) {
            Statement count(m_reading, RowCountStatement);
            if (count.next())
                rows = count.integer(0);
        }
        m_reading.setRows(rows);
        if (m_tables.contains(StepsTable))
            readSteps();
        if (m_tables.contains(WeightTable))
            readMeasures(WeightStatement, true);
        if (m_tables.contains(BodyFatTable))
            readMeasures(BodyFatStatement, false);
        m_reading.finish();
    }

private:
    // Each application that wrote steps is a source, in Health Connect's own
    // order for activity where the export holds it, the others after it by
    // how many step records they wrote, most first.
    void addSources()
    {
        QHash<qint64, QString> names;
        QHash<qint64, QString> packages;
        {
            Statement applications(m_reading, ApplicationsStatement);
            while (applications.next()) {
                const QString name = applications.text(2).trimmed();
                names.insert(applications.integer(0), name.isEmpty() ? applications.text(1) : name);
                packages.insert(applications.integer(0), applications.text(1));
            }
        }
        std::vector<std::pair<qint64, qint64>> counts; // application, records
        {
            Statement stepCounts(m_reading, StepCountsStatement);
            while (stepCounts.next())
                counts.emplace_back(stepCounts.integer(0), stepCounts.integer(1));
        }
        std::stable_sort(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
            return a.second > b.second || (a.second == b.second && a.first < b.first);
        });
        std::vector<qint64> order;
        if (m_tables.contains(PriorityTable)) {
            Statement priority(m_reading, PriorityStatement);
            if (priority.next()) {
                for (const QString &id : priority.text(0).split(u',', Qt::SkipEmptyParts)) {
                    bool ok = false;
                    const qint64 application = id.trimmed().toLongLong(&ok);
                    if (ok)
                        order.push_back(application);
                }
            }
        }
        for (const auto &[application, records] : counts)
            order.push_back(application);
        for (const qint64 application : order) {
            const bool wroteSteps = std::any_of(counts.begin(), counts.end(),
                [application](const auto &count) { return count.first == application; });
            if (!wroteSteps || m_dataSources.contains(application))
                continue;
            const QString name = names.value(application);
            // Health Connect's order is the default, whatever each app is.
            // An app is known by its package: the same app in a second copy
            // of the export is the same source, another of the same name
            // (or another export's source of that name) is not.
            const QString package = packages.value(application);
            m_dataSources.insert(application,
                m_history.dataSource(name.isEmpty() ? tr("(名前のないアプリ %1)").arg(application) : name,
                    Phone::Device::Other,
                    QStringLiteral("Health Connect %1")
                        .arg(package.isEmpty() ? QString::number(application) : package)));
        }
    }

    // Where a row is, for the skipped records: "'a.db' の steps_record_table の row_id 12".
    QString rowWhere(const QString &table, qint64 row) const
    {
        return tr("%1 の %2 の row_id %3").arg(m_reading.where(), table).arg(row);
    }

    void readSteps()
    {
        addSources();
        Statement steps(m_reading, StepsStatement);
        while (steps.next()) {
            m_reading.row();
            // Named only for a record skipped: most rows never need it.
            const auto where = [&] { return rowWhere(StepsTable, steps.integer(6)); };
            // A record without its times, its offsets or a count is one bad
            // record, passed over.
            if (!steps.isInteger(1) || !steps.isInteger(2) || !steps.isInteger(3) || !steps.isInteger(4)
                || !steps.isNumber(5) || !Phone::plausibleOffset(steps.integer(3))
                || !Phone::plausibleOffset(steps.integer(4)) || steps.integer(5) < 0) {
                m_history.skip(where(), tr("開始、終了、時差、歩数のどれかがないか、読めません"));
                continue;
            }
            Phone::StepSpan span;
            span.source = m_dataSources.value(steps.integer(0), -1);
            if (span.source < 0) {
                m_history.skip(where(),
                    tr("書いたアプリ (app_info_id %1) が %2 にありません")
                        .arg(steps.text(0), ApplicationTable));
                continue;
            }
            span.startMs = steps.integer(1);
            span.endMs = steps.integer(2);
            // The record's local day is its start's; a flight's end offset
            // is its own record's business.
            span.offset = int(steps.integer(3));
            span.steps = steps.integer(5);
            if (!Phone::addSteps(m_history, span))
                m_history.skip(where(), Phone::History::spanError());
        }
    }

    // Weight is stored in grams, body fat in percent.
    void readMeasures(const char *text, bool weight)
    {
        Statement measures(m_reading, text);
        while (measures.next()) {
            m_reading.row();
            const std::optional<Decimal> value
                = measures.isNumber(2) ? exactly(measures.real(2), weight ? 1000 : 1) : std::nullopt;
            if (!measures.isInteger(0) || !measures.isInteger(1)
                || !Phone::plausibleOffset(measures.integer(1)) || !value || *value <= Decimal()) {
                m_history.skip(rowWhere(weight ? WeightTable : BodyFatTable, measures.integer(3)),
                    tr("時刻、時差、値のどれかがないか、読めません"));
                continue;
            }
            const Phone::Measurement measurement { measures.integer(0), int(measures.integer(1)), *value };
            if (weight)
                Phone::addWeight(m_history, measurement);
            else
                Phone::addBodyFat(m_history, measurement);
        }
    }

    Reading &m_reading;
    Phone::History &m_history;
    QSet<QString> m_tables;
    QHash<qint64, int> m_dataSources; // application's row to the history's source
};

} // namespace

namespace Phone::HealthConnect {

bool recognises(const QByteArray &head)
{
    return head.startsWith(QByteArrayLiteral("SQLite format 3\0"));
}

bool read(const QString &path, Stream &stream, History &history, Meter &meter)
{
    std::unique_ptr<QTemporaryFile> copy;
    qint64 bytes = 0;
    if (path.isEmpty()) {
        copy = copyOut(stream);
        bytes = copy->size();
        // The reading of the copy counts beside its inflating.
        meter.setTotal(meter.total() + bytes);
    } else {
        // The head is counted already; the rest as the rows are read.
        bytes = std::max<qint64>(0, QFile(path).size() - stream.next().size());
    }
    const Database db = open(copy ? copy->fileName() : path, stream.where());
    Reading reading(db.get(), stream.where(), meter, bytes);
    Reader reader(reading, history);
    if (!reader.recognised())
        return false;
    reader.check();
    reader.read();
    return true;
}

} // namespace Phone::HealthConnect
