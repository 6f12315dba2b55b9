// SPDX-License-Identifier: GPL-3.0-or-later
// orvessa-bench [days ...]
//
// Times the window's start-up (every view and chart), one daily entry with its
// full refresh, the CSV export and the opening of the journey window on a
// history of each given length (default 3650 and 36500 days). Beside each
// stands its floor through SQLite's C interface, with no Qt in between: the
// same statements on the same file, every value read as the views need it,
// and for the export the same rows read and written as plain text. Then the
// CSV import of 3650 days, a route of 2000 points, a user's own route from a
// GPX file of 50 MB, a phone's export of about 1 GB (alone:
// orvessa-bench --phone MIB), Health Connect's export of ten years of a phone
// and a watch (alone: orvessa-bench --health-connect), and the peak memory of the program (start-up and
// one entry) on 0 days and on each length, each in a child process of its
// own (orvessa-bench --peak-memory FOLDER). The entry with the comparison
// window open, which follows it, alone: orvessa-bench --compare DAYS.
#include "common.h"
#include "deliveredbench.h"
#include "gpxbench.h"
#include "healthconnectbench.h"
#include "importbench.h"
#include "logbook/routecatalogue.h"
#include "phonebench.h"
#include "routebench.h"
#include "sampledata.h"
#include "store/backup.h"
#include "store/catalogue.h"
#include "store/query.h"
#include "store/schema.h"
#include "store/store.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/dailyfeedback.h"
#include "ui/window/sidewindows.h"
#include "ui/window/tform1.h"
#include "walklog/compare.h"
#include "walklog/pacers.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Bench::Figure;
using Bench::LastDay;
using Bench::median;
using Bench::out;
using Bench::peakKilobytes;
using Bench::Today;

[[noreturn]] void failRaw(sqlite3 *db)
{
    qFatal("sqlite: %s", sqlite3_errmsg(db));
}

// One catalogue statement through the C interface. Parameters are bound by
// the names the text spells, looked up without regard to case as the
// program's statements do.
class RawStatement
{
public:
    RawStatement(sqlite3 *db, const QString &text, const QVariantHash &parameters = {})
        : m_db(db)
    {
        const QByteArray utf8 = text.toUtf8();
        if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_statement, nullptr) != SQLITE_OK)
            failRaw(db);
        for (const QString &name : Catalogue::parameterNames(text)) {
            QVariant value;
            for (auto it = parameters.begin(); it != parameters.end(); ++it) {
                if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                    value = it.value();
            }
            const int index = sqlite3_bind_parameter_index(m_statement, (u':' + name).toUtf8().constData());
            if (value.typeId() == QMetaType::QString) {
                const QByteArray bytes = value.toString().toUtf8();
                sqlite3_bind_text(m_statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(m_statement, index, value.toLongLong());
            }
        }
    }
    ~RawStatement() { sqlite3_finalize(m_statement); }
    RawStatement(const RawStatement &) = delete;
    RawStatement &operator=(const RawStatement &) = delete;

    void bind(int index, qint64 value) { sqlite3_bind_int64(m_statement, index, value); }
    bool step()
    {
        const int result = sqlite3_step(m_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            failRaw(m_db);
        return result == SQLITE_ROW;
    }
    sqlite3_stmt *handle() const { return m_statement; }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

// Runs one statement and reads every value of every row in the form a view
// keeps it: integers as 64-bit numbers, texts (dates and sums among them) as
// their bytes.
void readThrough(RawStatement &statement)
{
    const int columns = sqlite3_column_count(statement.handle());
    volatile qint64 sink = 0;
    while (statement.step()) {
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(statement.handle(), i)) {
            case SQLITE_INTEGER:
                sink = sink + sqlite3_column_int64(statement.handle(), i);
                break;
            case SQLITE_NULL:
                break;
            default:
                sink = sink + *sqlite3_column_text(statement.handle(), i)
                    + sqlite3_column_bytes(statement.handle(), i);
            }
        }
    }
}

void readThrough(sqlite3 *db, const QString &text, const QVariantHash &parameters = {})
{
    RawStatement statement(db, text, parameters);
    readThrough(statement);
}

void executeRaw(sqlite3 *db, const char *text)
{
    if (sqlite3_exec(db, text, nullptr, nullptr, nullptr) != SQLITE_OK)
        failRaw(db);
}

struct Floor
{
    Floor(const QString &file, int challenge)
        : challenge(challenge)
    {
        if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            failRaw(db);
    }
    ~Floor() { sqlite3_close(db); }
    Floor(const Floor &) = delete;
    Floor &operator=(const Floor &) = delete;

    // The statements every start-up and every entry runs for its views, in
    // their order: the history, the rankings and the challenge's days read
    // only their order, as the window does; their rows are the daily table's.
    void views(int dateKey, qint64 nowKmUnits)
    {
        readThrough(db, Catalogue::text(Statement::InputDate), { { Param::dateint, dateKey } });
        readThrough(db, Catalogue::orderKeys(Statement::zkrecordSort));
        readThrough(db, Catalogue::orderKeys(Statement::FootstepBest));
        readThrough(db, Catalogue::orderKeys(Statement::FootstepWorst));
        readThrough(db, Catalogue::orderKeys(Statement::NowChaSort), { { Param::cha_count, challenge } });
        readThrough(db, Catalogue::text(Statement::YMsort));
        readThrough(db, Catalogue::text(Statement::ChallengeRecord));
        readThrough(db, Catalogue::text(Statement::NowSum), { { Param::cha_count, challenge } });
        readThrough(db, Catalogue::text(Statement::StnNavi), { { Param::NowKM, nowKmUnits } });
    }

    // What the journey window reads: the stations, the challenges, the
    // current one's days and the last 28 days.
    void journey(const QDate &today)
    {
        readThrough(db, Catalogue::selectTable(Schema::StationTable));
        readThrough(db, Catalogue::text(Statement::ChallengeRecord));
        readThrough(db, Catalogue::text(Statement::NowChaSort), { { Param::cha_count, challenge } });
        readThrough(db, Catalogue::text(Statement::RecentDays),
            { { Param::fromint, DateKeys::dateKey(today.addDays(-27)) },
                { Param::toint, DateKeys::dateKey(today) } });
    }

    void startUp(int dateKey)
    {
        for (const QString &table : { Schema::StationTable, Schema::DailyTable, Schema::ProfileTable })
            readThrough(db, Catalogue::selectTable(table));
        views(dateKey, 0);
    }

    // The day's entry as a correction: the update, the day's row read again
    // by its rowid, and the views.
    void entry(int dateKey, qint64 rowid, int steps)
    {
        executeRaw(db, "BEGIN");
        {
            RawStatement update(db, Catalogue::text(Statement::WalkRecordUpdate),
                { { Param::step, steps }, { Param::tstep, 8000 }, { Param::stepr, 1000000 },
                    { Param::diary, "bench" }, { Param::km, 56000 },
                    { Param::datetime, "2026-12-15T21:00:00.000" }, { Param::pace, 70 },
                    { Param::heigh, 1700000 }, { Param::age, 56 }, { Param::dateint, dateKey } });
            update.step();
        }
        executeRaw(db, "COMMIT");
        RawStatement row(db, Catalogue::selectTableRow(Schema::DailyTable));
        row.bind(1, rowid);
        readThrough(row);
        views(dateKey, 0);
    }

    // The history read and written as lines of text, each value as stored,
    // to a file: what an export cannot do without.
    void exportRows(const QString &path)
    {
        std::FILE *file = std::fopen(path.toLocal8Bit().constData(), "wb");
        if (!file)
            qFatal("cannot write %s", qPrintable(path));
        RawStatement statement(db, Catalogue::text(Statement::zkrecordSort));
        const int columns = sqlite3_column_count(statement.handle());
        while (statement.step()) {
            for (int i = 0; i < columns; ++i) {
                if (i > 0)
                    std::fputc(',', file);
                const auto *text = sqlite3_column_text(statement.handle(), i);
                if (text)
                    std::fwrite(text, 1, std::size_t(sqlite3_column_bytes(statement.handle(), i)), file);
            }
            std::fputs("\r\n", file);
        }
        std::fflush(file);
        ::fsync(fileno(file));
        std::fclose(file);
    }

    qint64 rowidOf(int dateKey)
    {
        RawStatement statement(db,
            QStringLiteral("SELECT rowid FROM \"%1\" WHERE %2=:key")
                .arg(Schema::DailyTable, Column::rcd_dateInt),
            { { QStringLiteral("key"), dateKey } });
        if (!statement.step())
            qFatal("no day %d", dateKey);
        return sqlite3_column_int64(statement.handle(), 0);
    }

    sqlite3 *db = nullptr;
    int challenge;
};

void report(const char *what, Figure program, Figure floor)
{
    out() << QStringLiteral("  %1 %2 ms (cpu %3)   floor %4 ms (cpu %5)   ratio %6 (cpu %7)")
                 .arg(QString::fromLatin1(what), -26)
                 .arg(program.ms, 7, 'f', 1)
                 .arg(program.cpuMs, 7, 'f', 1)
                 .arg(floor.ms, 7, 'f', 1)
                 .arg(floor.cpuMs, 7, 'f', 1)
                 .arg(program.ms / floor.ms, 5, 'f', 2)
                 .arg(program.cpuMs / floor.cpuMs, 5, 'f', 2)
          << Qt::endl;
}

// The window on folder with its handles for a day's entry.
struct Window
{
    Window(const QString &folder, const Clock &clock)
        : form(folder, clock)
    {
        form.show();
        QApplication::processEvents();
        steps = form.findChild<QLineEdit *>(QStringLiteral("edtRFootstep"));
        weight = form.findChild<QLineEdit *>(QStringLiteral("edtRWeight"));
        bodyFat = form.findChild<QLineEdit *>(QStringLiteral("edtRBFP"));
        record = form.findChild<QPushButton *>(QStringLiteral("btnWalkRecord"));
    }

    void enter(int count)
    {
        steps->setText(QString::number(count));
        weight->setText(QStringLiteral("65.5"));
        bodyFat->setText(QStringLiteral("21.5"));
        QTest::mouseClick(record, Qt::LeftButton);
        QApplication::processEvents();
    }

    TForm1 form;
    QLineEdit *steps = nullptr;
    QLineEdit *weight = nullptr;
    QLineEdit *bodyFat = nullptr;
    QPushButton *record = nullptr;
};

// The child's part: the program's start-up and one entry on folder, then its
// peak resident memory in KiB on the output.
int peakMemoryChild(const QString &folder)
{
    Bench::EveningClock clock;
    MessageBox::startCapture();
    {
        Window window(folder, clock);
        window.enter(1000);
    }
    out() << Bench::peakKilobytes() << Qt::endl;
    return 0;
}

long peakMemoryOf(const QString &folder)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--peak-memory"), folder });
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        qFatal("the peak memory child failed: %s", child.readAllStandardError().constData());
    return child.readAllStandardOutput().trimmed().toLong();
}

struct Sample
{
    explicit Sample(int days)
        : summary(SampleData::write(folder.path(), days, LastDay))
        , file(QDir(folder.path()).filePath(Store::fileName()))
    {
    }
    QTemporaryDir folder;
    SampleData::Summary summary;
    QString file;
};

// The comparison's figures and bars and the walkers beside the user, each
// against the entry's whole time in the same run: the rules on every day of
// the sample, and the walkers as the window shows them after an entry.
void benchWalkersAndComparison(Window &window, const Sample &sample, const Figure &entry)
{
    const auto share = [&](const char *what, const Figure &timing) {
        out() << QStringLiteral("  %1 %2 ms, %3 % of the entry's %4 ms")
                     .arg(QString::fromLatin1(what), -34)
                     .arg(timing.ms, 6, 'f', 2)
                     .arg(100 * timing.ms / entry.ms, 4, 'f', 1)
                     .arg(entry.ms, 0, 'f', 1)
              << Qt::endl;
    };

    // Every day as the comparison and the walkers read them, untimed.
    QList<Compare::Day> compareDays;
    QList<Pacers::Day> pacerDays;
    {
        std::unique_ptr<Store> store = Store::open(sample.folder.path(), RouteCatalogue::delivered);
        Query days(*store, Statement::zkrecordSort);
        days.open();
        const int challenge = days.requireColumn(Column::cha_count);
        const int date = days.requireColumn(Column::rcd_date);
        const int steps = days.requireColumn(Column::rcd_footstep);
        const int target = days.requireColumn(Column::tgt_footstep);
        const int km = days.requireColumn(Column::rcd_km);
        const int weight = days.requireColumn(Column::rcd_weight);
        const int fat = days.requireColumn(Column::bfp);
        for (int row = 0; row < days.rowCount(); ++row) {
            const QDate day = days.value(row, date).toDate();
            const Decimal distance = days.decimal(row, km).value_or(Decimal());
            compareDays.append(
                { day, days.value(row, steps).toLongLong(), days.value(row, target).toLongLong(), distance,
                    days.decimal(row, weight), days.decimal(row, fat) });
            pacerDays.append({ int(days.value(row, challenge).toLongLong()), day, distance });
        }
    }

    // The window's figures: this week, month and year against the ones
    // before; then the bars of the weeks and of the months.
    volatile qint64 sink = 0;
    const Figure figures = median(11, [&] {
        for (const Compare::Span span : { Compare::Span::Week, Compare::Span::Month, Compare::Span::Year }) {
            sink = sink + Compare::figures(compareDays, Compare::current(span, Today)).walked
                + Compare::figures(compareDays, Compare::previous(span, Today)).walked;
        }
    });
    share("comparison figures, three spans", figures);
    const Figure bars = median(11, [&] {
        sink = sink + Compare::bars(compareDays, Compare::Span::Week, Today).size()
            + Compare::bars(compareDays, Compare::Span::Month, Today).size();
    });
    share("comparison bars, weeks and months", bars);

    // The three walkers on the current challenge's walk, with a goal date a
    // month ahead.
    const int current = sample.summary.challenges;
    QList<ChallengeWalk::Day> own;
    for (const Pacers::Day &day : std::as_const(pacerDays)) {
        if (day.challenge == current)
            own.append({ day.date, 0, day.km });
    }
    Routes::Route stations;
    stations.id = Routes::StationTableRouteId;
    const ChallengeWalk::Walk walk = ChallengeWalk::walk(own, stations, 70);
    const QList<Pacers::Kind> all(std::cbegin(Pacers::Kinds), std::cend(Pacers::Kinds));
    const Figure rule = median(11, [&] {
        sink = sink + Pacers::places(all, pacerDays, current, walk, Today.addMonths(1), Today).size();
    });
    share("walkers, the rule alone", rule);

    // In the window: every day read from the daily table, the rule, the
    // status bar, the strip's marks.
    for (const char *name : { "actPacerGoal", "actPacerLastYear", "actPacerPrevious" })
        window.form.findChild<QAction *>(QLatin1String(name))->trigger();
    auto *feedback = window.form.findChild<DailyFeedback *>();
    const Figure shown = median(11, [&] { QMetaObject::invokeMethod(feedback, "showPacers"); });
    share("walkers in the window", shown);
    for (const char *name : { "actPacerGoal", "actPacerLastYear", "actPacerPrevious" })
        window.form.findChild<QAction *>(QLatin1String(name))->trigger();
}

// The same entry with the comparison window open, which follows it: what
// the window adds, against the entry's whole time with it closed.
void benchEntryWithComparison(Window &window, const Figure &entry, int &count)
{
    window.form.findChild<QAction *>(QStringLiteral("actCompare"))->trigger();
    QApplication::processEvents();
    const Figure withCompare = median(11, [&] { window.enter(count++); });
    window.form.findChild<QDialog *>(QStringLiteral("CompareDialog"))->close();
    out() << QStringLiteral(
        "  entry with the comparison open %1 ms: the comparison %2 ms, %3 % of the entry's %4 ms")
                 .arg(withCompare.ms, 0, 'f', 1)
                 .arg(withCompare.ms - entry.ms, 0, 'f', 1)
                 .arg(100 * (withCompare.ms - entry.ms) / entry.ms, 0, 'f', 1)
                 .arg(entry.ms, 0, 'f', 1)
          << Qt::endl;
}

void bench(Sample &sample)
{
    const QString folder = sample.folder.path();
    const int todayKey = DateKeys::dateKey(Today);
    out() << sample.summary.days << " days, " << sample.summary.challenges << " challenges" << Qt::endl;

    Bench::EveningClock clock;
    MessageBox::startCapture();

    // Start-up: the window is built, FormCreate opens every view and chart,
    // and the first picture of the entry page is painted.
    const Figure startUp = median(5, [&] { Window window(folder, clock); });
    Floor floor(sample.file, sample.summary.challenges);
    const Figure startUpFloor = median(5, [&] { floor.startUp(todayKey); });
    report("start-up", startUp, startUpFloor);

    // A backup: the engine's copy, its check against the database, the flush
    // and the rename; the floor copies the file's bytes and nothing more.
    int backups = 0;
    const Figure backup = median(
        3, [&] { Backups::make(sample.file, clock.now().addSecs(++backups), Backups::Reason::Manual); });
    const QString plainCopy = QDir(folder).filePath(QStringLiteral("plain-copy"));
    const Figure backupFloor = median(3, [&] {
        QFile::remove(plainCopy);
        QFile::copy(sample.file, plainCopy);
    });
    report("backup", backup, backupFloor);

    // The daily entry: the first adds today's row, the timed ones correct it.
    Window window(folder, clock);
    int count = 1000;
    window.enter(count++);
    const Figure entry = median(11, [&] { window.enter(count++); });
    const qint64 todayRowid = floor.rowidOf(todayKey);
    const Figure entryFloor = median(11, [&] { floor.entry(todayKey, todayRowid, count++); });
    report("daily entry with refresh", entry, entryFloor);
    // The status bar's figures and the calendar's marks, as every entry runs
    // them, against the entry's whole time in the same run.
    // The walk read again, then what the log says back about it.
    auto *daily = window.form.findChild<DailyFeedback *>();
    const Figure feedback = median(11, [&] {
        QMetaObject::invokeMethod(&window.form, "readWalk");
        QMetaObject::invokeMethod(daily, "showDailyFeedback");
    });
    out() << QStringLiteral("  status bar and calendar marks %1 ms, %2 % of the entry's %3 ms")
                 .arg(feedback.ms, 0, 'f', 2)
                 .arg(100 * feedback.ms / entry.ms, 0, 'f', 1)
                 .arg(entry.ms, 0, 'f', 1)
          << Qt::endl;
    benchWalkersAndComparison(window, sample, entry);

    benchEntryWithComparison(window, entry, count);

    // The CSV export from its button, the file name given through the dialog's
    // seam; the floor reads the same rows and writes them as they are stored.
    const QString exported = QDir(folder).filePath(QStringLiteral("export.txt"));
    auto *exportButton = window.form.findChild<QPushButton *>(QStringLiteral("Button11"));
    const Figure exporting = median(5, [&] {
        FileDialog::setNextFileName(exported);
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QApplication::processEvents();
    });
    const QString rawExported = QDir(folder).filePath(QStringLiteral("raw-export.txt"));
    const Figure exportFloor = median(5, [&] { floor.exportRows(rawExported); });
    report("CSV export", exporting, exportFloor);

    // The journey window: made, filled and shown the first time it is asked
    // for, on a window just started; after that only filled again and shown.
    std::unique_ptr<TForm1> fresh;
    const auto openJourney = [&](TForm1 &on) {
        on.findChild<QAction *>(QStringLiteral("actJourney"))->trigger();
        QApplication::processEvents();
    };
    const Figure journeyFirst = median(
        3, [&] { openJourney(*fresh); },
        [&] {
            fresh.reset();
            fresh = std::make_unique<TForm1>(folder, clock);
            fresh->show();
            QApplication::processEvents();
        });
    fresh.reset();
    const Figure journeyFloor = median(5, [&] { floor.journey(Today); });
    report("journey window, first", journeyFirst, journeyFloor);
    openJourney(window.form);
    auto *journey = window.form.findChild<QDialog *>(QStringLiteral("JourneyDialog"));
    const Figure journeyAgain = median(
        5, [&] { openJourney(window.form); }, [&] { journey->close(); });
    report("journey window, again", journeyAgain, journeyFloor);

    for (const MessageBox::Shown &shown : MessageBox::takeCaptured())
        out() << "  message: " << shown.text << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 2 && arguments.front() == QLatin1String("--peak-memory"))
        return peakMemoryChild(arguments.back());
    if (arguments.size() == 2 && arguments.front() == QLatin1String("--route-peak-memory"))
        return routePeakMemoryChild(arguments.back());
    // The GPX route import alone, and its file written for a run of another
    // build's --route-peak-memory beside this one's.
    if (arguments == QStringList { QStringLiteral("--gpx") }) {
        benchRouteImport();
        return 0;
    }
    if (arguments.size() == 2 && arguments.front() == QLatin1String("--write-gpx")) {
        writeRouteTrack(arguments.back());
        return 0;
    }
    if (arguments.size() == 2 && arguments.front() == QLatin1String("--peak-phone"))
        return phonePeakChild(arguments.back());
    // The phone's export alone, of about that many MiB of XML.
    if (arguments.size() == 2 && arguments.front() == QLatin1String("--phone")) {
        benchPhone(arguments.back().toInt());
        return 0;
    }

    // The entry with the comparison open alone: orvessa-bench --compare DAYS
    if (arguments.size() == 2 && arguments.front() == QLatin1String("--compare")) {
        const Sample sample(arguments.back().toInt());
        out() << sample.summary.days << " days, " << sample.summary.challenges << " challenges" << Qt::endl;
        Bench::EveningClock clock;
        MessageBox::startCapture();
        Window window(sample.folder.path(), clock);
        int count = 1000;
        window.enter(count++);
        const Figure entry = median(11, [&] { window.enter(count++); });
        benchEntryWithComparison(window, entry, count);
        // What the comparison does for each change of the walk, without the
        // entry: following it, then the window painted again.
        window.form.findChild<QAction *>(QStringLiteral("actCompare"))->trigger();
        QApplication::processEvents();
        auto *sideWindows = window.form.findChild<SideWindows *>();
        const Figure follow = median(11, [&] { QMetaObject::invokeMethod(sideWindows, "walkChanged"); });
        const Figure painted = median(11, [&] {
            QMetaObject::invokeMethod(sideWindows, "walkChanged");
            QApplication::processEvents();
        });
        out() << QStringLiteral("  the comparison following the walk %1 ms, and painted %2 ms")
                     .arg(follow.ms, 0, 'f', 2)
                     .arg(painted.ms, 0, 'f', 2)
              << Qt::endl;
        return 0;
    }

    // The longest delivered route alone: orvessa-bench --delivered
    if (arguments == QStringList { QStringLiteral("--delivered") }) {
        out() << "the longest delivered route:" << Qt::endl;
        benchDeliveredRoute();
        return 0;
    }

    // Health Connect's export alone: orvessa-bench --health-connect
    if (arguments == QStringList { QStringLiteral("--health-connect") }) {
        benchHealthConnect();
        return 0;
    }

    // The map's figures alone: orvessa-bench --map
    if (arguments == QStringList { QStringLiteral("--map") }) {
        out() << "the map of a route of 2000 points:" << Qt::endl;
        benchMap(2000);
        out() << "the map at two scales:" << Qt::endl;
        benchMapScales(2000);
        return 0;
    }

    std::vector<int> lengths;
    for (const QString &argument : arguments)
        lengths.push_back(argument.toInt());
    if (lengths.empty())
        lengths = { 3650, 36500 };
    std::vector<std::unique_ptr<Sample>> samples;
    for (int days : lengths) {
        samples.push_back(std::make_unique<Sample>(days));
        bench(*samples.back());
    }

    out() << "CSV import:" << Qt::endl;
    benchImport(3650);
    out() << "phone export:" << Qt::endl;
    benchPhone(1024);
    out() << "Health Connect export:" << Qt::endl;
    benchHealthConnect();

    out() << "a route of 2000 points:" << Qt::endl;
    benchRoute(2000);

    out() << "the longest delivered route:" << Qt::endl;
    benchDeliveredRoute();

    out() << "GPX route import:" << Qt::endl;
    benchRouteImport();
    out() << "the map of a route of 2000 points:" << Qt::endl;
    benchMap(2000);
    out() << "the map at two scales:" << Qt::endl;
    benchMapScales(2000);

    // Each in a child of its own, so one figure does not carry another's peak.
    out() << "peak memory, start-up and one entry:" << Qt::endl;
    const Sample empty(0);
    const long emptyKilobytes = peakMemoryOf(empty.folder.path());
    out() << QStringLiteral("  %1 days %2 MiB").arg(0, 6).arg(emptyKilobytes / 1024.0, 7, 'f', 1) << Qt::endl;
    for (const auto &sample : samples) {
        const long kilobytes = peakMemoryOf(sample->folder.path());
        out() << QStringLiteral("  %1 days %2 MiB   +%3 MiB over 0 days")
                     .arg(sample->summary.days, 6)
                     .arg(kilobytes / 1024.0, 7, 'f', 1)
                     .arg((kilobytes - emptyKilobytes) / 1024.0, 5, 'f', 1)
              << Qt::endl;
    }
    return 0;
}
