// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

#include <sqlite3.h>

#include <vector>

// Small copies of Health Connect's database made for the tests: its tables
// as the phone's module names them, with the columns the export has (the
// reader reads only some), and the rows asked for.
namespace HealthConnectDb {

struct App
{
    qint64 id;
    QString package;
    QString name;
};

struct Steps
{
    qint64 app;
    QString start; // "2024-03-10T08:00:00Z", UTC
    QString end;
    int startOffset; // seconds
    int endOffset;
    qint64 count;
};

struct Measure
{
    QString time; // UTC
    int offset;
    double value; // grams, or percent
};

struct Database
{
    std::vector<App> apps;
    std::vector<Steps> steps;
    std::vector<Measure> weights;
    std::vector<Measure> bodyFat;
    QString priority; // the activity category's order of application rows, "2,1"
    QStringList extra; // statements run after the rows, as a trigger or a view
    QString dropColumn; // "steps_record_table.end_zone_offset": made without it
};

inline qint64 ms(const QString &utc)
{
    return QDateTime::fromString(utc, Qt::ISODate).toMSecsSinceEpoch();
}

// The table's columns ("name TYPE"), without the one dropped as "table.name".
inline QString columns(const QString &table, QStringList list, const QString &drop)
{
    list.removeIf([&](const QString &column) { return table + u'.' + column.section(u' ', 0, 0) == drop; });
    return list.join(QStringLiteral(", "));
}

inline bool run(sqlite3 *db, const QString &statement)
{
    char *error = nullptr;
    const bool ok = sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok)
        qWarning("sqlite: %s in %s", error, qPrintable(statement));
    sqlite3_free(error);
    return ok;
}

inline QString quoted(const QString &text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

inline void write(const QString &path, const Database &data)
{
    QFile::remove(path);
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    const QString &drop = data.dropColumn;
    const QStringList tables {
        QStringLiteral("CREATE TABLE application_info_table (%1)")
            .arg(columns(QStringLiteral("application_info_table"),
                { "row_id INTEGER PRIMARY KEY AUTOINCREMENT", "package_name TEXT NOT NULL UNIQUE",
                    "app_name TEXT", "app_icon BLOB", "record_types_used TEXT" },
                drop)),
        QStringLiteral("CREATE TABLE steps_record_table (%1)")
            .arg(columns(QStringLiteral("steps_record_table"),
                { "row_id INTEGER PRIMARY KEY AUTOINCREMENT", "uuid BLOB UNIQUE",
                    "last_modified_time INTEGER", "client_record_id TEXT", "client_record_version TEXT",
                    "device_info_id INTEGER", "app_info_id INTEGER", "recording_method INTEGER",
                    "start_time INTEGER", "start_zone_offset INTEGER", "end_time INTEGER",
                    "end_zone_offset INTEGER", "count INTEGER" },
                drop)),
        QStringLiteral("CREATE TABLE weight_record_table (%1)")
            .arg(columns(QStringLiteral("weight_record_table"),
                { "row_id INTEGER PRIMARY KEY AUTOINCREMENT", "uuid BLOB UNIQUE", "app_info_id INTEGER",
                    "time INTEGER", "zone_offset INTEGER", "local_date INTEGER", "weight REAL" },
                drop)),
        QStringLiteral("CREATE TABLE body_fat_record_table (%1)")
            .arg(columns(QStringLiteral("body_fat_record_table"),
                { "row_id INTEGER PRIMARY KEY AUTOINCREMENT", "uuid BLOB UNIQUE", "app_info_id INTEGER",
                    "time INTEGER", "zone_offset INTEGER", "local_date INTEGER", "percentage REAL" },
                drop)),
        QStringLiteral(
            "CREATE TABLE health_data_category_priority_table (row_id INTEGER PRIMARY KEY "
            "AUTOINCREMENT, health_data_category INTEGER UNIQUE, app_id_priority_order TEXT NOT NULL)"),
    };
    bool ok = run(db, QStringLiteral("BEGIN"));
    for (const QString &table : tables)
        ok = ok && run(db, table);
    for (const App &app : data.apps)
        ok = ok
            && run(db,
                QStringLiteral(
                    "INSERT INTO application_info_table (row_id, package_name, app_name) VALUES (%1, %2, %3)")
                    .arg(app.id)
                    .arg(quoted(app.package), quoted(app.name)));
    for (const Steps &steps : data.steps)
        ok = ok
            && run(db,
                QStringLiteral(
                    "INSERT INTO steps_record_table (app_info_id, start_time, start_zone_offset, end_time, "
                    "end_zone_offset, count) VALUES (%1, %2, %3, %4, %5, %6)")
                    .arg(steps.app)
                    .arg(ms(steps.start))
                    .arg(steps.startOffset)
                    .arg(ms(steps.end))
                    .arg(steps.endOffset)
                    .arg(steps.count));
    for (const auto &[table, column, rows] : { std::tuple { "weight_record_table", "weight", &data.weights },
             std::tuple { "body_fat_record_table", "percentage", &data.bodyFat } }) {
        for (const Measure &measure : *rows)
            ok = ok
                && run(db,
                    QStringLiteral(
                        "INSERT INTO %1 (app_info_id, time, zone_offset, %2) VALUES (1, %3, %4, %5)")
                        .arg(QLatin1String(table), QLatin1String(column))
                        .arg(ms(measure.time))
                        .arg(measure.offset)
                        .arg(QString::number(measure.value, 'g', 17)));
    }
    if (!data.priority.isEmpty())
        ok = ok
            && run(db,
                QStringLiteral("INSERT INTO health_data_category_priority_table (health_data_category, "
                               "app_id_priority_order) VALUES (1, %1)")
                    .arg(quoted(data.priority)));
    for (const QString &statement : data.extra)
        ok = ok && run(db, statement);
    ok = ok && run(db, QStringLiteral("COMMIT"));
    sqlite3_close(db);
    QVERIFY(ok);
}

} // namespace HealthConnectDb
