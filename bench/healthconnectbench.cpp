// SPDX-License-Identifier: GPL-3.0-or-later
// Health Connect's export through the real window: a database of ten years
// of a phone's app and a watch's app, made here with the tables and columns
// of Health Connect's own schema, zipped as the phone hands it out. Measured
// in one run:
// - the reading until the preview shows, from the zip and from the bare
//   database, beside its floor: the same rows read through SQLite's C
//   interface alone (and for the zip, the entry inflated to a file first);
// - the peak memory of the reading in a child process of its own, beside
//   the program's start-up with one entry.
#include "healthconnectbench.h"

#include "common.h"
#include "formats/phone/phonereader.h"
#include "sampledata.h"
#include "ui/import/importdialog.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/tform1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <sqlite3.h>

namespace {

using Bench::cpuMs;
using Bench::Figure;
using Bench::LastDay;
using Bench::line;
using Bench::out;
using Bench::timed;

constexpr int Days = 3650;
constexpr int Tokyo = 9 * 3600;
// The phone's app writes a record a quarter of an hour from 07:00 to 22:00;
// the watch's app a record a minute while its wearer walks, two hours a day.
constexpr int PhoneRecordMinutes = 15;
constexpr int WatchMinutesADay = 120;

void exec(sqlite3 *db, const char *statement)
{
    if (sqlite3_exec(db, statement, nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("sqlite: %s", sqlite3_errmsg(db));
}

// The database with the record tables' common columns (a uuid, the app and
// the device, times with their offsets) and the rows; returns the records.
qint64 writeDatabase(const QString &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        qFatal("cannot make %s", qPrintable(path));
    exec(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;");
    exec(db,
        "CREATE TABLE application_info_table (row_id INTEGER PRIMARY KEY AUTOINCREMENT, package_name TEXT "
        "NOT "
        "NULL UNIQUE, app_name TEXT, app_icon BLOB, record_types_used TEXT);"
        "CREATE TABLE steps_record_table (row_id INTEGER PRIMARY KEY AUTOINCREMENT, uuid BLOB UNIQUE, "
        "last_modified_time INTEGER, client_record_id TEXT, client_record_version TEXT, device_info_id "
        "INTEGER, "
        "app_info_id INTEGER, recording_method INTEGER, start_time INTEGER, start_zone_offset INTEGER, "
        "end_time INTEGER, end_zone_offset INTEGER, count INTEGER);"
        "CREATE TABLE weight_record_table (row_id INTEGER PRIMARY KEY AUTOINCREMENT, uuid BLOB UNIQUE, "
        "last_modified_time INTEGER, app_info_id INTEGER, time INTEGER, zone_offset INTEGER, local_date "
        "INTEGER, "
        "weight REAL);"
        "CREATE TABLE body_fat_record_table (row_id INTEGER PRIMARY KEY AUTOINCREMENT, uuid BLOB UNIQUE, "
        "last_modified_time INTEGER, app_info_id INTEGER, time INTEGER, zone_offset INTEGER, local_date "
        "INTEGER, "
        "percentage REAL);"
        "CREATE TABLE health_data_category_priority_table (row_id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "health_data_category INTEGER UNIQUE, app_id_priority_order TEXT NOT NULL);"
        "INSERT INTO application_info_table (row_id, package_name, app_name) VALUES "
        "(1, 'com.google.android.apps.fitness', 'Fit'), (2, 'com.example.watch', 'Watch');"
        "INSERT INTO health_data_category_priority_table (health_data_category, app_id_priority_order) "
        "VALUES (1, '2,1');"
        "BEGIN;");
    sqlite3_stmt *steps = nullptr;
    sqlite3_prepare_v2(db,
        "INSERT INTO steps_record_table (uuid, last_modified_time, device_info_id, app_info_id, "
        "recording_method, start_time, start_zone_offset, end_time, end_zone_offset, count) "
        "VALUES (?1, ?2, ?3, ?3, 1, ?4, ?5, ?6, ?5, ?7)",
        -1, &steps, nullptr);
    sqlite3_stmt *weight = nullptr;
    sqlite3_prepare_v2(db,
        "INSERT INTO weight_record_table (uuid, last_modified_time, app_info_id, time, zone_offset, weight) "
        "VALUES (?1, ?2, 1, ?2, ?3, ?4)",
        -1, &weight, nullptr);
    QRandomGenerator random(20270104);
    qint64 records = 0;
    const auto step = [&](qint64 app, qint64 startMs, qint64 endMs, qint64 count) {
        quint32 uuid[4];
        random.fillRange(uuid);
        sqlite3_bind_blob(steps, 1, uuid, sizeof uuid, SQLITE_TRANSIENT);
        sqlite3_bind_int64(steps, 2, endMs + 60000);
        sqlite3_bind_int64(steps, 3, app);
        sqlite3_bind_int64(steps, 4, startMs);
        sqlite3_bind_int(steps, 5, Tokyo);
        sqlite3_bind_int64(steps, 6, endMs);
        sqlite3_bind_int64(steps, 7, count);
        if (sqlite3_step(steps) != SQLITE_DONE)
            qFatal("sqlite: %s", sqlite3_errmsg(db));
        sqlite3_reset(steps);
        ++records;
    };
    const QDate first = LastDay.addDays(1 - Days);
    for (int day = 0; day < Days; ++day) {
        const qint64 midnight
            = QDateTime(first.addDays(day), QTime(0, 0), Qt::OffsetFromUTC, Tokyo).toMSecsSinceEpoch();
        for (int minute = 7 * 60; minute < 22 * 60; minute += PhoneRecordMinutes)
            step(1, midnight + minute * 60000LL, midnight + (minute + PhoneRecordMinutes) * 60000LL,
                200 + (minute + day) % 300);
        for (int walked = 0; walked < WatchMinutesADay; ++walked) {
            const int minute
                = (walked < WatchMinutesADay / 2 ? 8 * 60 : 18 * 60) + walked % (WatchMinutesADay / 2);
            step(2, midnight + minute * 60000LL, midnight + (minute + 1) * 60000LL, 60 + (minute + day) % 60);
        }
        quint32 uuid[4];
        random.fillRange(uuid);
        sqlite3_bind_blob(weight, 1, uuid, sizeof uuid, SQLITE_TRANSIENT);
        sqlite3_bind_int64(weight, 2, midnight + 6 * 3600000LL);
        sqlite3_bind_int(weight, 3, Tokyo);
        sqlite3_bind_double(weight, 4, 65000.0 + (day % 20) * 100.0);
        if (sqlite3_step(weight) != SQLITE_DONE)
            qFatal("sqlite: %s", sqlite3_errmsg(db));
        sqlite3_reset(weight);
    }
    sqlite3_finalize(steps);
    sqlite3_finalize(weight);
    exec(db, "COMMIT;");
    sqlite3_close(db);
    return records;
}

void zipDatabase(const QString &database, const QString &archive)
{
    QFile in(database);
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(database));
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdCreate))
        qFatal("cannot create %s", qPrintable(archive));
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("health_connect_export.db")), nullptr,
            0, Z_DEFLATED, 1))
        qFatal("cannot write into %s", qPrintable(archive));
    while (!in.atEnd())
        entry.write(in.read(1 << 20));
    entry.close();
    zip.close();
}

// The floor: the same rows read through SQLite's C interface, read-only,
// each value taken as the program takes it.
Figure rawRead(const QString &database)
{
    return timed([&] {
        sqlite3 *db = nullptr;
        const QByteArray uri = "file:" + QFile::encodeName(database) + "?mode=ro&immutable=1";
        if (sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
            != SQLITE_OK)
            qFatal("cannot open %s", qPrintable(database));
        qint64 sum = 0;
        for (const char *text :
            { "SELECT app_info_id, start_time, end_time, start_zone_offset, end_zone_offset, "
              "count, row_id FROM steps_record_table",
                "SELECT time, zone_offset, weight, row_id FROM weight_record_table" }) {
            sqlite3_stmt *statement = nullptr;
            sqlite3_prepare_v2(db, text, -1, &statement, nullptr);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int column = 0; column < sqlite3_column_count(statement); ++column)
                    sum += sqlite3_column_int64(statement, column);
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        if (sum == 0)
            qFatal("no rows");
    });
}

Figure inflateToFile(const QString &archive, const QString &file)
{
    return timed([&] {
        QuaZip zip(archive);
        if (!zip.open(QuaZip::mdUnzip) || !zip.goToFirstFile())
            qFatal("cannot open %s", qPrintable(archive));
        QuaZipFile entry(&zip);
        QFile out(file);
        if (!entry.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            qFatal("cannot inflate");
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        for (qint64 read; (read = entry.read(chunk.data(), chunk.size())) > 0;)
            out.write(chunk.constData(), read);
    });
}

// The reading through the menu and its progress until the preview shows;
// the preview is then closed.
Figure untilPreview(const QString &path, QString &counts)
{
    Bench::EveningClock clock;
    QTemporaryDir folder;
    SampleData::write(folder.path(), 0, LastDay);
    TForm1 window(folder.path(), clock);
    window.show();
    QApplication::processEvents();
    Figure figure;
    QElapsedTimer timer;
    double cpuStart = 0;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        auto *dialog = window.findChild<ImportDialog *>();
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        QApplication::processEvents(); // the first picture of the preview
        figure = { timer.nsecsElapsed() / 1e6, cpuMs() - cpuStart };
        counts = dialog->findChild<QLabel *>(QStringLiteral("lblImportCounts"))->text();
        dialog->reject();
    });
    FileDialog::setNextFileName(path);
    poll.start();
    timer.start();
    cpuStart = cpuMs();
    window.findChild<QAction *>(QStringLiteral("actImportPhone"))->trigger();
    QApplication::processEvents();
    return figure;
}

long peakOf(const QString &path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--peak-phone"), path });
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        qFatal("the peak memory child failed: %s", child.readAllStandardError().constData());
    return child.readAllStandardOutput().trimmed().toLong();
}

} // namespace

void benchHealthConnect()
{
    MessageBox::startCapture();
    QTemporaryDir files;
    const QString database = QDir(files.path()).filePath(QStringLiteral("health_connect_export.db"));
    const QString archive = QDir(files.path()).filePath(QStringLiteral("health_connect_export.zip"));
    QElapsedTimer made;
    made.start();
    const qint64 records = writeDatabase(database);
    zipDatabase(database, archive);
    out() << QStringLiteral("%1 days, %2 step records, a %3 MiB database in a %4 MiB archive (made in %5 s)")
                 .arg(Days)
                 .arg(records)
                 .arg(QFileInfo(database).size() / 1048576.0, 0, 'f', 0)
                 .arg(QFileInfo(archive).size() / 1048576.0, 0, 'f', 0)
                 .arg(made.elapsed() / 1000.0, 0, 'f', 1)
          << Qt::endl;

    const Figure raw = rawRead(database);
    const QString inflated = QDir(files.path()).filePath(QStringLiteral("inflated.db"));
    const Figure inflate = inflateToFile(archive, inflated);
    const Figure rawAfterInflate { inflate.ms + raw.ms, inflate.cpuMs + raw.cpuMs };

    // The reading alone and the merge of its minutes into days, without the
    // window.
    std::optional<Phone::History> history;
    const Figure reading = timed([&] { history = Phone::read(database); });
    std::size_t dayCount = 0;
    const Figure merging = timed([&] { dayCount = history->days().size(); });
    history.reset();
    if (dayCount != std::size_t(Days))
        qFatal("the history has %zu days", dayCount);
    line("reading the database", reading, raw, "SQLite C ");
    line("merging the minutes", merging, raw, "SQLite C ");

    QString counts;
    const Figure fromDatabase = untilPreview(database, counts);
    out() << "  preview: " << counts << Qt::endl;
    const Figure fromZip = untilPreview(archive, counts);
    for (const MessageBox::Shown &shown : MessageBox::takeCaptured())
        out() << "  message: " << shown.text << Qt::endl;
    line("bare database, preview", fromDatabase, raw, "SQLite C ");
    line("zip, until the preview", fromZip, rawAfterInflate, "inflate+C");

    const long zipPeak = peakOf(archive);
    const long bare = peakOf(database);
    QTemporaryDir empty;
    SampleData::write(empty.path(), 0, LastDay);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--peak-memory"), empty.path() });
    child.waitForFinished(-1);
    const long own = child.readAllStandardOutput().trimmed().toLong();
    out() << QStringLiteral("  peak memory: zip %1 MiB, bare database %2 MiB   start-up and one entry %3 MiB")
                 .arg(zipPeak / 1024.0, 0, 'f', 1)
                 .arg(bare / 1024.0, 0, 'f', 1)
                 .arg(own / 1024.0, 0, 'f', 1)
          << Qt::endl;
}
