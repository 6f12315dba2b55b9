// orvessa-bench [days ...]
//
// Times the window's start-up (every view and chart), one daily entry with
// its full refresh and the opening of the journey window on a history of each
// given length (default 3650 and 36500 days), and beside each the floor: the
// same SQLite statements executed and read through with no window. Prints
// each figure, its ratio to the floor, and the peak memory.
#include "core/clock.h"
#include "sampledata.h"
#include "store/backup.h"
#include "store/catalogue.h"
#include "store/schema.h"
#include "store/store.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/tform1.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QDate LastDay(2026, 12, 14);
const QDate Today = LastDay.addDays(1); // the entry adds a new day, then corrects it

class BenchClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime(Today, QTime(21, 0)); }
};

QTextStream out(stdout);

// Runs prepare untimed, then times work, runs times over.
double medianMs(int runs, const std::function<void()> &work, const std::function<void()> &prepare = {})
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Runs one statement and reads every value of every row, as a view does.
void readThrough(QSqlDatabase &db, const QString &text, const QVariantHash &parameters = {})
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(text))
        qFatal("%s", qPrintable(query.lastError().text()));
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        query.bindValue(u':' + it.key(), it.value());
    if (!query.exec())
        qFatal("%s", qPrintable(query.lastError().text()));
    const int columns = query.record().count();
    volatile qint64 sink = 0;
    while (query.next()) {
        for (int i = 0; i < columns; ++i) {
            const QVariant value = query.value(i);
            sink = sink + (value.isNull() ? 0 : value.toString().size());
        }
    }
}

struct Floor
{
    explicit Floor(const QString &file, int challenge)
        : challenge(challenge)
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("floor"));
        db.setDatabaseName(file);
        if (!db.open())
            qFatal("cannot open %s", qPrintable(file));
    }
    ~Floor()
    {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("floor"));
    }

    // The views every start-up and every entry re-open, in their order.
    void views(int dateKey, qint64 nowKmUnits)
    {
        readThrough(db, Catalogue::text(Statement::InputDate), { { "dateint", dateKey } });
        readThrough(db, Catalogue::text(Statement::zkrecordSort));
        readThrough(db, Catalogue::text(Statement::NowChaSort), { { Column::cha_count, challenge } });
        readThrough(db, Catalogue::text(Statement::YMsort));
        readThrough(db, Catalogue::text(Statement::FootstepBest));
        readThrough(db, Catalogue::text(Statement::FootstepWorst));
        readThrough(db, Catalogue::text(Statement::ChallengeRecord));
        readThrough(db, Catalogue::text(Statement::NowSum), { { Column::cha_count, challenge } });
        readThrough(db, Catalogue::text(Statement::StnNavi), { { "NowKM", nowKmUnits } });
    }

    // What the journey window reads: the stations, the challenges, the
    // current one's days and the last 28 days.
    void journey(const QDate &today)
    {
        const auto key
            = [](const QDate &date) { return date.year() * 10000 + date.month() * 100 + date.day(); };
        readThrough(db, Catalogue::selectTable(Schema::StationTable));
        readThrough(db, Catalogue::text(Statement::ChallengeRecord));
        readThrough(db, Catalogue::text(Statement::NowChaSort), { { Column::cha_count, challenge } });
        readThrough(db, Catalogue::text(Statement::RecentDays),
            { { "fromint", key(today.addDays(-27)) }, { "toint", key(today) } });
    }

    void startUp(int dateKey)
    {
        for (const QString &table : { Schema::StationTable, Schema::DailyTable, Schema::ProfileTable })
            readThrough(db, Catalogue::selectTable(table));
        views(dateKey, 0);
    }

    void entry(int dateKey, int steps)
    {
        db.transaction();
        QSqlQuery update(db);
        update.prepare(Catalogue::text(Statement::WalkRecordUpdate));
        const QVariantHash values { { "step", steps }, { "tstep", 8000 }, { "stepr", 1000000 },
            { Column::diary, "bench" }, { "km", 56000 }, { "datetime", "2026-12-15T21:00:00.000" },
            { "pace", 70 }, { "heigh", 1700000 }, { "age", 56 }, { "dateint", dateKey } };
        for (auto it = values.begin(); it != values.end(); ++it)
            update.bindValue(u':' + it.key(), it.value());
        if (!update.exec())
            qFatal("%s", qPrintable(update.lastError().text()));
        db.commit();
        views(dateKey, 0);
    }

    QSqlDatabase db;
    int challenge;
};

long peakKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void report(const char *what, double ms, double floorMs)
{
    out << QStringLiteral("  %1 %2 ms   floor %3 ms   ratio %4")
               .arg(QString::fromLatin1(what), -28)
               .arg(ms, 8, 'f', 1)
               .arg(floorMs, 8, 'f', 1)
               .arg(ms / floorMs, 5, 'f', 2)
        << Qt::endl;
}

void bench(int days)
{
    QTemporaryDir folder;
    const SampleData::Summary summary = SampleData::write(folder.path(), days, LastDay);
    const QString file = QDir(folder.path()).filePath(Store::fileName());
    const int todayKey = Today.year() * 10000 + Today.month() * 100 + Today.day();
    out << days << " days, " << summary.challenges << " challenges" << Qt::endl;

    BenchClock clock;
    MessageBox::startCapture();

    // Start-up: the window is built, FormCreate opens every view and chart,
    // and the first picture of the entry page is painted.
    const double startUpMs = medianMs(3, [&] {
        TForm1 window(folder.path(), clock);
        window.show();
        QApplication::processEvents();
    });
    Floor floor(file, summary.challenges);
    const double startUpFloorMs = medianMs(3, [&] { floor.startUp(todayKey); });
    report("start-up", startUpMs, startUpFloorMs);

    // A backup: the engine's copy, its check against the database, the flush
    // and the rename; the floor copies the file's bytes and nothing more.
    int backups = 0;
    const double backupMs = medianMs(3, [&] { Backups::make(file, clock.now().addSecs(++backups)); });
    const QString plainCopy = QDir(folder.path()).filePath(QStringLiteral("plain-copy"));
    const double backupFloorMs = medianMs(3, [&] {
        QFile::remove(plainCopy);
        QFile::copy(file, plainCopy);
    });
    report("backup", backupMs, backupFloorMs);

    // The daily entry: the first adds today's row, the timed ones correct it.
    TForm1 window(folder.path(), clock);
    window.show();
    QApplication::processEvents();
    auto *steps = window.findChild<QLineEdit *>(QStringLiteral("edtRFootstep"));
    auto *weight = window.findChild<QLineEdit *>(QStringLiteral("edtRWeight"));
    auto *bodyFat = window.findChild<QLineEdit *>(QStringLiteral("edtRBFP"));
    auto *record = window.findChild<QPushButton *>(QStringLiteral("btnWalkRecord"));
    int count = 1000;
    auto enter = [&] {
        steps->setText(QString::number(count++));
        weight->setText(QStringLiteral("65.5"));
        bodyFat->setText(QStringLiteral("21.5"));
        QTest::mouseClick(record, Qt::LeftButton);
        QApplication::processEvents();
    };
    enter();
    const double entryMs = medianMs(5, enter);
    const double entryFloorMs = medianMs(5, [&] { floor.entry(todayKey, count++); });
    report("daily entry with refresh", entryMs, entryFloorMs);

    // The journey window: made, filled and shown the first time it is asked
    // for, on a window just started; after that only filled again and shown.
    std::unique_ptr<TForm1> fresh;
    const auto openJourney = [&](TForm1 &on) {
        on.findChild<QAction *>(QStringLiteral("actJourney"))->trigger();
        QApplication::processEvents();
    };
    const double journeyMs = medianMs(
        3, [&] { openJourney(*fresh); },
        [&] {
            fresh.reset();
            fresh = std::make_unique<TForm1>(folder.path(), clock);
            fresh->show();
            QApplication::processEvents();
        });
    fresh.reset();
    const double journeyFloorMs = medianMs(5, [&] { floor.journey(Today); });
    report("journey window, first", journeyMs, journeyFloorMs);
    openJourney(window);
    auto *journey = window.findChild<QDialog *>(QStringLiteral("JourneyDialog"));
    const double journeyAgainMs = medianMs(
        5, [&] { openJourney(window); }, [&] { journey->close(); });
    report("journey window, again", journeyAgainMs, journeyFloorMs);

    for (const MessageBox::Shown &shown : MessageBox::takeCaptured())
        out << "  message: " << shown.text << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> lengths;
    for (int i = 1; i < argc; ++i)
        lengths.push_back(QString::fromLocal8Bit(argv[i]).toInt());
    if (lengths.empty())
        lengths = { 3650, 36500 };
    for (int days : lengths)
        bench(days);
    out << "peak memory " << peakKilobytes() / 1024 << " MiB" << Qt::endl;
    return 0;
}
