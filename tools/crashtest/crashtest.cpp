// SPDX-License-Identifier: GPL-3.0-or-later
// Kills a program in the middle of its day entries, again and again, and
// checks after every kill that the database opens, is whole, and holds every
// entry that was reported stored.
//
//   orvessa-crashtest <kills> [seed]
//
// The program killed is this one, started as a child with "--child <folder>":
// it makes day entries through the store as the window does (a new day's row,
// or the changes to a stored day, each in one transaction) and writes
// "try <date key> <steps>" before and "ok <date key> <steps>" after each.
// Every tenth round starts on an empty folder, so that some kills fall into
// the first start, while the database is being built. The child and the
// check each say that their connection commits durably (synchronous level 3),
// as every connection of the program does.
#include "core/apperror.h"
#include "core/values.h"
#include "logbook/routecatalogue.h"
#include "store/catalogue.h"
#include "store/query.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/table.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <optional>

namespace {

// Entries fall on this many days, so that about half of them change a day
// already stored.
constexpr int Days = 400;
const QDate FirstDay(2020, 1, 1);

int dateKey(QDate date)
{
    return date.year() * 10000 + date.month() * 100 + date.day();
}

void addDay(Table &daily, QDate date, qint64 steps)
{
    daily.append();
    daily.setInteger(Column::cha_count, 1);
    daily.setDate(Column::rcd_date, date);
    daily.setInteger(Column::rcd_dateInt, dateKey(date));
    daily.setText(Column::rcd_youbi, Values::weekdayText(date));
    daily.setText(Column::rcd_ym, Values::dateText(date).left(7));
    daily.setInteger(Column::rcd_footstep, steps);
    daily.setInteger(Column::tgt_footstep, 8000);
    daily.setDecimal(Column::footstep_rate, Decimal::fromUnits(steps * 1000000 / 8000));
    daily.setInteger(Column::rcd_pace, 70);
    daily.setDecimal(Column::rcd_km, Decimal::fromUnits(steps * 70));
    daily.setDecimal(Column::rcd_heigh, Decimal::fromWhole(170));
    daily.setInteger(Column::rcd_age, 50);
    daily.setText(Column::diary, QStringLiteral("%1 歩").arg(steps));
    daily.setDateTime(Column::rcd_date_time, QDateTime(date, QTime(21, 0)));
}

void changeDay(Query &update, QDate date, qint64 steps)
{
    update.setInteger(Param::step, steps);
    update.setInteger(Param::tstep, 8000);
    update.setDecimal(Param::stepr, Decimal::fromUnits(steps * 1000000 / 8000));
    update.setText(Param::diary, QStringLiteral("%1 歩").arg(steps));
    update.setDecimal(Param::km, Decimal::fromUnits(steps * 70));
    update.setDateTime(Param::datetime, QDateTime(date, QTime(22, 0)));
    update.setInteger(Param::pace, 70);
    update.setDecimal(Param::heigh, Decimal::fromWhole(170));
    update.setInteger(Param::age, 50);
    update.setInteger(Param::dateint, dateKey(date));
    update.execute();
}

// The engine's synchronous level on the store's connection; 3 (EXTRA) is
// the one every connection of the program sets.
int synchronousLevel(Store &store)
{
    QSqlQuery query(store.database());
    return query.exec(Catalogue::synchronousLevel()) && query.next() ? query.value(0).toInt() : -1;
}

// The child: entries until it is killed.
int child(const QString &folder, quint32 seed)
{
    QTextStream out(stdout);
    std::unique_ptr<Store> store = Store::open(folder, RouteCatalogue::delivered);
    Table daily(*store, Schema::DailyTable);
    daily.open();
    Query day(*store, Statement::InputDate);
    Query update(*store, Statement::WalkRecordUpdate);
    // The level its commits are made durable at, for the parent to check.
    out << "ready " << synchronousLevel(*store) << '\n' << Qt::flush;
    QRandomGenerator random(seed);
    for (;;) {
        const QDate date = FirstDay.addDays(random.bounded(Days));
        const qint64 steps = random.bounded(1, 40000);
        day.setInteger(Param::dateint, dateKey(date));
        day.open();
        const bool stored = day.rowCount() > 0;
        out << "try " << dateKey(date) << ' ' << steps << '\n' << Qt::flush;
        store->transaction([&] {
            if (stored) {
                changeDay(update, date, steps);
            } else {
                addDay(daily, date, steps);
                daily.last();
            }
        });
        out << "ok " << dateKey(date) << ' ' << steps << '\n' << Qt::flush;
    }
}

struct Round
{
    QHash<int, qint64> acknowledged; // date key -> steps, the last reported stored
    std::optional<std::pair<int, qint64>> inFlight; // begun, not reported
};

// Reads what the child reported; a line cut by the kill is ignored.
Round readReport(const QByteArray &output)
{
    Round round;
    const QList<QByteArray> lines = output.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) { // the last piece has no newline
        const QList<QByteArray> fields = lines[i].split(' ');
        if (fields.size() != 3)
            continue;
        const int key = fields[1].toInt();
        const qint64 steps = fields[2].toLongLong();
        if (fields[0] == "try") {
            round.inFlight = { key, steps };
        } else if (fields[0] == "ok") {
            round.acknowledged.insert(key, steps);
            round.inFlight.reset();
        }
    }
    return round;
}

QHash<int, qint64> storedDays(Store &store)
{
    Table daily(store, Schema::DailyTable);
    daily.open();
    QHash<int, qint64> days;
    const int key = daily.columnIndex(Column::rcd_dateInt);
    const int steps = daily.columnIndex(Column::rcd_footstep);
    for (int row = 0; row < daily.rowCount(); ++row)
        days.insert(daily.value(row, key).toInt(), daily.value(row, steps).toLongLong());
    return days;
}

QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList({ QStringLiteral("orvessa-*") }, QDir::Files | QDir::Hidden);
}

int parent(int kills, quint32 seed)
{
    QTextStream out(stdout);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        out << "crashtest: no temporary folder\n";
        return 2;
    }
    QRandomGenerator random(seed);
    const QString folder = dir.filePath(QStringLiteral("data"));
    const QString path = QDir(folder).filePath(Store::fileName());
    QHash<int, qint64> expected; // what the database must hold
    int journals = 0;
    int inFirstStart = 0;
    qint64 acknowledgedTotal = 0;

    for (int round = 0; round < kills; ++round) {
        const bool firstStart = round % 10 == 0;
        if (firstStart) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
            expected.clear();
        }
        QProcess process;
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--child"), folder, QString::number(random.generate()) });
        if (!process.waitForStarted()) {
            out << "crashtest: the child does not start: " << process.errorString() << '\n';
            return 2;
        }
        if (firstStart) {
            // Anywhere from before the store is opened to the first entries.
            QThread::usleep(random.bounded(150000));
        } else {
            QByteArray ready;
            while (!ready.contains('\n') && process.waitForReadyRead(10000))
                ready += process.peek(64);
            QThread::usleep(random.bounded(150000));
        }
        process.kill();
        process.waitForFinished();
        const QByteArray output = process.readAllStandardOutput();
        const QByteArray errors = process.readAllStandardError();
        if (!output.startsWith("ready") && !firstStart) {
            out << "crashtest: the child stopped before its entries: " << errors << '\n';
            return 2;
        }
        if (!output.startsWith("ready"))
            ++inFirstStart;
        else if (!output.startsWith("ready 3\n")) {
            out << "crashtest: the child's connection does not commit durably: " << output.left(16) << '\n';
            return 1;
        }
        if (QFileInfo(path + QStringLiteral("-journal")).size() > 0)
            ++journals;

        const Round report = readReport(output);
        acknowledgedTotal += report.acknowledged.size();
        expected.insert(report.acknowledged);

        const auto fault = [&](const QString &what) {
            out << "crashtest: round " << round + 1 << " (seed " << seed << "): " << what << '\n';
            return 1;
        };
        if (!QFileInfo::exists(path)) {
            if (!expected.isEmpty())
                return fault(QStringLiteral("the database is gone"));
            continue;
        }
        try {
            std::unique_ptr<Store> store = Store::open(folder, RouteCatalogue::delivered);
            QSqlQuery check(store->database());
            if (!check.exec(Catalogue::integrityCheck()) || !check.next())
                return fault(QStringLiteral("the integrity check does not run"));
            if (check.value(0).toString() != u"ok")
                return fault(QStringLiteral("integrity check: ") + check.value(0).toString());
            if (!store->writeRefusal().isEmpty())
                return fault(store->writeRefusal());
            if (synchronousLevel(*store) != 3)
                return fault(QStringLiteral("the check's connection does not commit durably"));
            const QHash<int, qint64> stored = storedDays(*store);
            for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
                const bool inFlight = report.inFlight && report.inFlight->first == it.key();
                const qint64 found = stored.value(it.key(), -1);
                if (found != it.value() && !(inFlight && found == report.inFlight->second)) {
                    return fault(QStringLiteral("day %1 holds %2 steps, %3 were reported stored")
                                     .arg(it.key())
                                     .arg(found)
                                     .arg(it.value()));
                }
            }
            // The entry cut short is either wholly there or wholly not.
            if (report.inFlight) {
                const qint64 found = stored.value(report.inFlight->first, -1);
                const qint64 before = expected.value(report.inFlight->first, -1);
                if (found != before && found != report.inFlight->second)
                    return fault(
                        QStringLiteral("day %1 holds %2 steps, neither before nor after the entry cut short")
                            .arg(report.inFlight->first)
                            .arg(found));
                if (found >= 0)
                    expected.insert(report.inFlight->first, found);
            }
        } catch (const AppError &error) {
            return fault(QStringLiteral("the next start fails: ") + error.message());
        }
        if (!leftovers(folder).isEmpty())
            return fault(QStringLiteral("left behind: ") + leftovers(folder).join(u' '));
    }
    out << "crashtest: " << kills << " kills, " << journals << " left a journal to roll back, "
        << inFirstStart << " fell into the first start; " << acknowledgedTotal
        << " acknowledged entries, none lost; every database whole (seed " << seed << ")\n";
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    try {
        if (arguments.size() == 4 && arguments[1] == u"--child")
            return child(arguments[2], arguments[3].toUInt());
        bool ok = arguments.size() >= 2;
        const int kills = ok ? arguments[1].toInt(&ok) : 0;
        const quint32 seed
            = arguments.size() >= 3 ? arguments[2].toUInt() : QRandomGenerator::system()->generate();
        if (!ok || kills <= 0) {
            std::fputs("usage: orvessa-crashtest <kills> [seed]\n", stderr);
            return 2;
        }
        return parent(kills, seed);
    } catch (const AppError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
