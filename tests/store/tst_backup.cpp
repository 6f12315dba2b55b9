// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/apperror.h"
#include "errortext.h"
#include "files.h"
#include "logbook/routecatalogue.h"
#include "store/backup.h"
#include "store/schema.h"
#include "storefixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <ctime>

namespace {

const QDateTime Morning(QDate(2009, 7, 26), QTime(9, 30, 0));

Backups::Backup at(const QString &when, int sequence = 1)
{
    const QDateTime made = QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd HH:mm"));
    return { Backups::fileName(made, sequence), made, sequence, {}, Backups::Reason::Unknown };
}

QStringList namesOf(const QList<Backups::Backup> &backups)
{
    QStringList names;
    for (const Backups::Backup &backup : backups)
        names.append(QFileInfo(backup.path).fileName());
    return names;
}

} // namespace

Q_DECLARE_METATYPE(QList<Backups::Backup>)
Q_DECLARE_METATYPE(Backups::Reason)

class TestBackup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void makesAVerifiedCopy();
    void sameSecondGetsTheNextNumberAndLeftoversGo();
    void failureLeavesNothing_data();
    void failureLeavesNothing();
    void removesOldOnesOnlyAfterANewOne();
    void listsOnlyBackups();
    void keepingRule_data();
    void keepingRule();
    void keepingRuleOverAYear();
    void checkFindsDamage_data();
    void checkFindsDamage();
    void copyForRestore();
    void setAsideKeepsTheJournal();
    void keepsWhyItWasMade_data();
    void keepsWhyItWasMade();
    void sparesWhatARestoreReads();
    void ordersAcrossClockChanges_data();
    void ordersAcrossClockChanges();
    void recognisesATimeTheClocksSkipped_data();
    void recognisesATimeTheClocksSkipped();
    void startRemovesEveryLeftover();
    void startFinishesAnInterruptedRestore_data();
    void startFinishesAnInterruptedRestore();
    void failedReplaceKeepsTheDatabase();
    void droppedByRestore_data();
    void droppedByRestore();
};

void TestBackup::makesAVerifiedCopy()
{
    StoreFixture fixture;
    addDays(fixture.store(),
        { { .date = "2009/07/24", .steps = 8000, .km = "5.2" }, { .date = "2009/07/25", .steps = 9000 } });
    const QString database = fixture.store().filePath();
    const QByteArray before = bytesOf(database);

    const QString path = Backups::make(database, Morning, Backups::Reason::Manual);

    QCOMPARE(path, QDir(fixture.folder()).filePath(QStringLiteral("backups/orvessa-20090726-093000.sqlite")));
    QCOMPARE(
        filesIn(Backups::folder(database)), QStringList { QStringLiteral("orvessa-20090726-093000.sqlite") });
    QCOMPARE(bytesOf(database), before);
    const Backups::Check copy = Backups::check(path);
    QVERIFY2(copy.verified, qPrintable(copy.problem));
    QCOMPARE(copy.rows, Backups::check(database).rows);
    QCOMPARE(copy.rows, QList<qint64>({ 5, 2, 1 }));
    QCOMPARE(copy.days, 2);
    QCOMPARE(copy.steps, 17000);
    QCOMPARE(copy.lastDay, QDate(2009, 7, 25));
    QCOMPARE(copy.challenge, 1);
    QCOMPARE(copy.size, QFileInfo(path).size());
    QVERIFY(Backups::madeOn(database, Morning.date()));
    QVERIFY(!Backups::madeOn(database, Morning.date().addDays(1)));

    // The copy is a database the program opens as its own.
    QTemporaryDir other;
    QVERIFY(QFile::copy(path, other.filePath(Store::fileName())));
    const auto reopened = Store::open(other.path(), RouteCatalogue::delivered);
    Table daily(*reopened, Schema::DailyTable);
    daily.open();
    QCOMPARE(columnTexts(daily, Column::rcd_footstep), QStringList({ "8000", "9000" }));
}

void TestBackup::sameSecondGetsTheNextNumberAndLeftoversGo()
{
    StoreFixture fixture;
    const QString database = fixture.store().filePath();
    Backups::make(database, Morning, Backups::Reason::Manual);
    // What a crash left of an earlier copy goes with the next one.
    writeFile(QDir(Backups::folder(database)).filePath(QStringLiteral("orvessa-a1B2c3.part")), "half a copy");
    const QString second = Backups::make(database, Morning, Backups::Reason::Manual);
    QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("orvessa-20090726-093000-2.sqlite"));
    Backups::make(database, Morning.addSecs(1), Backups::Reason::Manual);
    QCOMPARE(namesOf(Backups::list(database)),
        QStringList({ "orvessa-20090726-093001.sqlite", "orvessa-20090726-093000-2.sqlite",
            "orvessa-20090726-093000.sqlite" }));
    QCOMPARE(filesIn(Backups::folder(database)).size(), 3);
}

void TestBackup::failureLeavesNothing_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("expected");
    // The administrator may write into any folder, so an unwritable place is
    // a file standing where the folder would be.
    QTest::newRow("backups is a file") << "folder"
                                       << "バックアップを作成できません: フォルダ '%1' を作成できません";
    QTest::newRow("database not readable")
        << "database"
        << "バックアップを作成できません: データベースファイルが壊れています (file is not a database)";
}

void TestBackup::failureLeavesNothing()
{
    QFETCH(QString, damage);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString database = dir.filePath(Store::fileName());
    const QString backups = Backups::folder(database);
    if (damage == u"folder") {
        StoreFixture fixture;
        QVERIFY(QFile::copy(fixture.store().filePath(), database));
        writeFile(backups, "not a folder");
    } else {
        writeFile(database, QByteArray(4096, 'x'));
    }
    const QByteArray before = bytesOf(database);

    const QString error = errorOf([&] { Backups::make(database, Morning, Backups::Reason::Manual); });

    expected.replace(QStringLiteral("%1"), QDir::toNativeSeparators(backups));
    QVERIFY2(error.startsWith(expected), qPrintable(error));
    QCOMPARE(bytesOf(database), before);
    QCOMPARE(filesIn(dir.path()), QStringList({ "backups", "orvessa.sqlite" }));
    if (QFileInfo(backups).isDir())
        QCOMPARE(filesIn(backups), QStringList());
}

void TestBackup::removesOldOnesOnlyAfterANewOne()
{
    StoreFixture fixture;
    QTemporaryDir dir;
    const QString database = dir.filePath(Store::fileName());
    QVERIFY(QFile::copy(fixture.store().filePath(), database));
    const QByteArray sound = bytesOf(database);
    // Eight backups of long ago, more than the rule keeps.
    QVERIFY(QDir().mkpath(Backups::folder(database)));
    for (int day = 1; day <= 8; ++day) {
        const QString name = Backups::fileName(QDateTime(QDate(2008, 1, day), QTime(9, 30)));
        writeFile(QDir(Backups::folder(database)).filePath(name), "old");
    }
    const QStringList old = filesIn(Backups::folder(database));

    // A new one that fails lets none of them go.
    writeFile(database, QByteArray(4096, 'x'));
    QVERIFY(errorOf([&] {
        Backups::make(database, Morning, Backups::Reason::Manual);
    }).startsWith(QStringLiteral("バックアップを作成できません")));
    QCOMPARE(filesIn(Backups::folder(database)), old);

    writeFile(database, sound);
    Backups::make(database, Morning, Backups::Reason::Manual);
    QCOMPARE(filesIn(Backups::folder(database)),
        QStringList({ "orvessa-20080103-093000.sqlite", "orvessa-20080104-093000.sqlite",
            "orvessa-20080105-093000.sqlite", "orvessa-20080106-093000.sqlite",
            "orvessa-20080107-093000.sqlite", "orvessa-20080108-093000.sqlite",
            "orvessa-20090726-093000.sqlite" }));
}

void TestBackup::listsOnlyBackups()
{
    QTemporaryDir dir;
    const QString database = dir.filePath(Store::fileName());
    QDir().mkpath(Backups::folder(database));
    for (const char *name : { "orvessa-20090725-210000.sqlite", "orvessa-20090726-080000.sqlite",
             "orvessa-20090726-080000-3.sqlite", "orvessa-20090726-080000-2.sqlite",
             "orvessa-20091340-000000.sqlite", "orvessa-20090726.sqlite", "orvessa-abcdefgh-080000.sqlite",
             "notes.txt", "orvessa-x1y2z3.part" })
        writeFile(QDir(Backups::folder(database)).filePath(QString::fromLatin1(name)), "");
    QCOMPARE(namesOf(Backups::list(database)),
        QStringList({ "orvessa-20090726-080000-3.sqlite", "orvessa-20090726-080000-2.sqlite",
            "orvessa-20090726-080000.sqlite", "orvessa-20090725-210000.sqlite" }));
}

void TestBackup::keepingRule_data()
{
    QTest::addColumn<QList<Backups::Backup>>("backups");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("expired");

    QList<Backups::Backup> week;
    for (int day = 20; day <= 26; ++day)
        week.append(at(QStringLiteral("2009-07-%1 09:30").arg(day)));
    QTest::newRow("seven stay") << week << QDate(2009, 7, 26) << QStringList();

    QList<Backups::Backup> sameDay;
    for (int sequence = 1; sequence <= 9; ++sequence)
        sameDay.append(at("2009-07-26 09:30", sequence));
    QTest::newRow("nine in one second: the two oldest go")
        << sameDay << QDate(2009, 7, 26)
        << QStringList({ "orvessa-20090726-093000-2.sqlite", "orvessa-20090726-093000.sqlite" });

    QList<Backups::Backup> months = week;
    months << at("2009-06-30 22:00") << at("2009-06-02 08:00") << at("2008-08-31 23:59")
           << at("2008-08-01 07:00") << at("2008-07-31 23:59");
    QTest::newRow("the newest of each of twelve months stays")
        << months << QDate(2009, 7, 26)
        << QStringList({ "orvessa-20090602-080000.sqlite", "orvessa-20080801-070000.sqlite",
               "orvessa-20080731-235900.sqlite" });

    QList<Backups::Backup> old { at("2007-01-01 10:00"), at("2006-05-01 10:00"), at("2005-12-31 10:00") };
    QTest::newRow("after a long pause the newest seven stay, however old")
        << old << QDate(2009, 7, 26) << QStringList();

    QList<Backups::Backup> unordered { at("2009-07-19 09:30"), at("2009-07-26 09:30"), at("2009-07-18 09:30"),
        at("2009-07-25 09:30"), at("2009-07-24 09:30"), at("2009-07-23 09:30"), at("2009-07-22 09:30"),
        at("2009-07-21 09:30") };
    QTest::newRow("in any order") << unordered << QDate(2009, 7, 26)
                                  << QStringList({ "orvessa-20090718-093000.sqlite" });
}

void TestBackup::keepingRule()
{
    QFETCH(QList<Backups::Backup>, backups);
    QFETCH(QDate, today);
    QFETCH(QStringList, expired);
    QCOMPARE(namesOf(Backups::expired(backups, today)), expired);
}

void TestBackup::keepingRuleOverAYear()
{
    // A start every day from New Year 2009 to 10 February 2010, each making
    // its backup and letting go of what the rule lets go.
    QList<Backups::Backup> kept;
    const QDate first(2009, 1, 1);
    const QDate last(2010, 2, 10);
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        kept.prepend(at(day.toString(Qt::ISODate) + QStringLiteral(" 09:30")));
        const QList<Backups::Backup> gone = Backups::expired(kept, day);
        for (const Backups::Backup &backup : gone) {
            QVERIFY2(backup.made.date() < day.addDays(-6), qPrintable(backup.path));
            kept.removeIf([&backup](const Backups::Backup &k) { return k.path == backup.path; });
        }
        QVERIFY(kept.size() <= 7 + 12);
    }
    QCOMPARE(namesOf(kept),
        QStringList({ "orvessa-20100210-093000.sqlite", "orvessa-20100209-093000.sqlite",
            "orvessa-20100208-093000.sqlite", "orvessa-20100207-093000.sqlite",
            "orvessa-20100206-093000.sqlite", "orvessa-20100205-093000.sqlite",
            "orvessa-20100204-093000.sqlite", "orvessa-20100131-093000.sqlite",
            "orvessa-20091231-093000.sqlite", "orvessa-20091130-093000.sqlite",
            "orvessa-20091031-093000.sqlite", "orvessa-20090930-093000.sqlite",
            "orvessa-20090831-093000.sqlite", "orvessa-20090731-093000.sqlite",
            "orvessa-20090630-093000.sqlite", "orvessa-20090531-093000.sqlite",
            "orvessa-20090430-093000.sqlite", "orvessa-20090331-093000.sqlite" }));
}

void TestBackup::checkFindsDamage_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("problem");
    QTest::newRow("sound") << "none" << false << "";
    QTest::newRow("not a database") << "garbage" << true
                                    << "データベースファイルが壊れています (file is not a database)";
    QTest::newRow("cut short") << "truncated" << true << "";
    QTest::newRow("empty file") << "empty" << true << "テーブル \"velmoro\" がありません";
    QTest::newRow("someone else's tables") << "foreign" << true << "テーブル \"velmoro\" がありません";
    QTest::newRow("missing") << "missing" << false << "";
}

void TestBackup::checkFindsDamage()
{
    QFETCH(QString, damage);
    QFETCH(bool, damaged);
    QFETCH(QString, problem);
    StoreFixture fixture;
    addDays(fixture.store(), { { .date = "2009/07/25", .steps = 9000 } });
    const QString path = Backups::make(fixture.store().filePath(), Morning, Backups::Reason::Manual);
    const QByteArray sound = bytesOf(path);
    if (damage == u"garbage")
        writeFile(path, QByteArray(8192, 'x'));
    else if (damage == u"truncated")
        writeFile(path, sound.left(sound.size() / 2));
    else if (damage == u"empty")
        writeFile(path, QByteArray());
    else if (damage == u"missing")
        QFile::remove(path);
    else if (damage == u"foreign") {
        QFile::remove(path);
        const QString name = QStringLiteral("foreign");
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            database.setDatabaseName(path);
            QVERIFY(database.open());
            QVERIFY(QSqlQuery(database).exec(QStringLiteral("CREATE TABLE notes (text TEXT)")));
        }
        QSqlDatabase::removeDatabase(name);
    }

    const Backups::Check check = Backups::check(path);
    QCOMPARE(check.verified, damage == u"none");
    QCOMPARE(check.damaged, damaged);
    if (!problem.isEmpty())
        QVERIFY2(check.problem.startsWith(problem), qPrintable(check.problem));
    QCOMPARE(check.problem.isEmpty(), check.verified);
}

void TestBackup::copyForRestore()
{
    StoreFixture fixture;
    addDays(fixture.store(), { { .date = "2009/07/25", .steps = 9000 } });
    const QString database = fixture.store().filePath();
    const QString backup = Backups::make(database, Morning, Backups::Reason::Manual);

    const QString copy = Backups::copyForRestore(backup, database);
    QCOMPARE(copy, Backups::pendingName(database));
    QCOMPARE(Backups::check(copy).rows, Backups::check(backup).rows);
    // The backup's record stays with the backup.
    QCOMPARE(bytesOf(copy).mid(60, 4), QByteArray(4, '\0'));
    QCOMPARE(Backups::read(backup)->reason, Backups::Reason::Manual);
    QFile::remove(copy);

    // A backup damaged since it was listed is refused, and no copy is left.
    const QStringList before = filesIn(fixture.folder());
    writeFile(backup, QByteArray(8192, 'x'));
    QCOMPARE(errorOf([&] { Backups::copyForRestore(backup, database); }),
        QStringLiteral("バックアップ '%1' から復元できません: データベースファイルが壊れています (file is "
                       "not a database)")
            .arg(QDir::toNativeSeparators(backup)));
    QCOMPARE(filesIn(fixture.folder()), before);
}

void TestBackup::setAsideKeepsTheJournal()
{
    QTemporaryDir dir;
    const QString database = dir.filePath(Store::fileName());
    writeFile(database, "damaged");
    writeFile(database + QStringLiteral("-journal"), "its journal");

    const QString aside = Backups::setAside(database, Morning);
    QCOMPARE(aside, database + QStringLiteral(".damaged-20090726-093000"));
    QCOMPARE(bytesOf(aside), QByteArray("damaged"));
    QCOMPARE(bytesOf(aside + QStringLiteral("-journal")), QByteArray("its journal"));
    QVERIFY(!QFileInfo::exists(database));
    QVERIFY(!QFileInfo::exists(database + QStringLiteral("-journal")));

    // A second one in the same second keeps the first.
    writeFile(database, "damaged again");
    QCOMPARE(Backups::setAside(database, Morning), database + QStringLiteral(".damaged-20090726-093000-2"));
    QCOMPARE(bytesOf(aside), QByteArray("damaged"));
}

void TestBackup::keepsWhyItWasMade_data()
{
    QTest::addColumn<Backups::Reason>("reason");
    QTest::addColumn<QString>("text");
    QTest::newRow("daily") << Backups::Reason::Daily << "日次";
    QTest::newRow("manual") << Backups::Reason::Manual << "手動";
    QTest::newRow("before a restore") << Backups::Reason::BeforeRestore << "復元前";
    QTest::newRow("before an import") << Backups::Reason::BeforeImport << "取り込み前";
    QTest::newRow("before a day is deleted") << Backups::Reason::BeforeDelete << "削除前";
}

void TestBackup::keepsWhyItWasMade()
{
    QFETCH(Backups::Reason, reason);
    QFETCH(QString, text);
    StoreFixture fixture;
    const QString database = fixture.store().filePath();
    const QString path = Backups::make(database, Morning, reason);

    // The name is as it always was; the reason is read from the copy.
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("orvessa-20090726-093000.sqlite"));
    QCOMPARE(Backups::list(database).value(0).reason, reason);
    QCOMPARE(Backups::reasonText(reason), text);
    QVERIFY(Backups::check(path).verified);

    // A copy made before the reason was kept has none.
    const QString older
        = QDir(Backups::folder(database)).filePath(QStringLiteral("orvessa-20090720-093000.sqlite"));
    QVERIFY(QFile::copy(database, older));
    QCOMPARE(Backups::read(older)->reason, Backups::Reason::Unknown);
    QCOMPARE(Backups::reasonText(Backups::Reason::Unknown), QString());
}

// Seven backups, and the oldest of them read by a restore: the backup made
// before the restore lets the rule run, but not over the one restored.
void TestBackup::sparesWhatARestoreReads()
{
    StoreFixture fixture;
    const QString database = fixture.store().filePath();
    QStringList week;
    for (int day = 20; day <= 26; ++day)
        week.prepend(
            Backups::make(database, QDateTime(QDate(2009, 7, day), QTime(21, 0)), Backups::Reason::Daily));
    const QString oldest = week.constLast();

    const QString before = Backups::make(
        database, QDateTime(QDate(2009, 7, 27), QTime(9, 0)), Backups::Reason::BeforeRestore, { oldest });
    QVERIFY(QFileInfo::exists(oldest));
    QCOMPARE(Backups::list(database).size(), 8);

    // The next backup lets it go as the rule says.
    Backups::make(database, QDateTime(QDate(2009, 7, 27), QTime(9, 1)), Backups::Reason::Manual);
    QVERIFY(!QFileInfo::exists(oldest));
    QVERIFY(QFileInfo::exists(before));
}

namespace {

// The local time zone, for as long as the object lives.
class LocalZone
{
public:
    explicit LocalZone(const QByteArray &zone)
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_old(qgetenv("TZ"))
    {
        set(zone);
    }
    ~LocalZone()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    void set(const QByteArray &zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

QDateTime utc(const QString &text)
{
    QDateTime time = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
    time.setTimeSpec(Qt::UTC);
    return time;
}

} // namespace

void TestBackup::ordersAcrossClockChanges_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QList<QDateTime>>("made");
    QTest::addColumn<QStringList>("newestFirst");

    // 02:45 summer time comes half an hour before 02:15 winter time.
    QTest::newRow("Berlin, clocks go back")
        << QByteArray("Europe/Berlin") << QList { utc("2009-10-25 00:45"), utc("2009-10-25 01:15") }
        << QStringList({ "orvessa-20091025-021500.sqlite", "orvessa-20091025-024500.sqlite" });
    QTest::newRow("Berlin, the same name twice")
        << QByteArray("Europe/Berlin") << QList { utc("2009-10-25 00:15"), utc("2009-10-25 01:15") }
        << QStringList({ "orvessa-20091025-021500-2.sqlite", "orvessa-20091025-021500.sqlite" });
    QTest::newRow("Berlin, clocks go forward")
        << QByteArray("Europe/Berlin") << QList { utc("2009-03-29 00:59"), utc("2009-03-29 01:00") }
        << QStringList({ "orvessa-20090329-030000.sqlite", "orvessa-20090329-015900.sqlite" });
    QTest::newRow("New York, clocks go back")
        << QByteArray("America/New_York") << QList { utc("2009-11-01 05:45"), utc("2009-11-01 06:15") }
        << QStringList({ "orvessa-20091101-011500.sqlite", "orvessa-20091101-014500.sqlite" });
    QTest::newRow("New York, clocks go forward")
        << QByteArray("America/New_York") << QList { utc("2009-03-08 06:59"), utc("2009-03-08 07:00") }
        << QStringList({ "orvessa-20090308-030000.sqlite", "orvessa-20090308-015900.sqlite" });
}

void TestBackup::ordersAcrossClockChanges()
{
    QFETCH(QByteArray, zone);
    QFETCH(QList<QDateTime>, made);
    QFETCH(QStringList, newestFirst);
    LocalZone local(zone);
    StoreFixture fixture;
    const QString database = fixture.store().filePath();
    for (const QDateTime &instant : made)
        Backups::make(database, instant.toLocalTime(), Backups::Reason::Daily);

    QCOMPARE(namesOf(Backups::list(database)), newestFirst);
    QCOMPARE(QFileInfo(Backups::newestVerified(database)->path).fileName(), newestFirst.constFirst());
    // Read in another time zone, the order stays.
    local.set("Asia/Tokyo");
    QCOMPARE(namesOf(Backups::list(database)), newestFirst);
}

void TestBackup::recognisesATimeTheClocksSkipped_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("skipped");
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin") << "orvessa-20090329-023000.sqlite";
    QTest::newRow("New York") << QByteArray("America/New_York") << "orvessa-20090308-023000.sqlite";
}

// A name whose time the local clocks skipped (written in another time zone,
// or by hand) is a backup like any other.
void TestBackup::recognisesATimeTheClocksSkipped()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, skipped);
    LocalZone local(zone);
    StoreFixture fixture;
    const QString database = fixture.store().filePath();
    const QString folder = Backups::folder(database);
    // One made in Tokyo at that hour, keeping its offset, and one that kept none.
    local.set("Asia/Tokyo");
    const QDateTime tokyo(Backups::fromPath(skipped)->made.date(), Backups::fromPath(skipped)->made.time());
    Backups::make(database, tokyo, Backups::Reason::Daily);
    local.set(zone);
    const QString unrecorded = skipped.chopped(7) + QStringLiteral("-2.sqlite");
    writeFile(QDir(folder).filePath(unrecorded), "");
    const QString later = QFileInfo(
        Backups::make(database, QDateTime(tokyo.date().addDays(1), QTime(9, 0)), Backups::Reason::Daily))
                              .fileName();

    QCOMPARE(namesOf(Backups::list(database)), QStringList({ later, unrecorded, skipped }));
    QVERIFY(Backups::madeOn(database, tokyo.date()));
    QCOMPARE(Backups::list(database).constLast().made.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")),
        tokyo.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
}

void TestBackup::startRemovesEveryLeftover()
{
    StoreFixture fixture;
    const QString database = fixture.store().filePath();
    const QString backup = Backups::make(database, Morning, Backups::Reason::Daily);
    const QDir backups(Backups::folder(database));
    for (const char *name : { "orvessa-a1B2c3.part", "orvessa-a1B2c3.part-journal",
             "orvessa-x9Y8z7.part-journal", "orvessa-x9Y8z7.part-wal" })
        writeFile(backups.filePath(QString::fromLatin1(name)), "left over");
    writeFile(QDir(fixture.folder()).filePath(QStringLiteral("orvessa-q1W2e3.tmp-journal")), "left over");
    // Files of other names are the user's.
    writeFile(backups.filePath(QStringLiteral("orvessa-notes.part")), "mine");
    writeFile(backups.filePath(QStringLiteral("notes.txt")), "mine");

    const auto reopened = Store::open(fixture.folder(), fixture.routeCsv(), RouteCatalogue::delivered);

    QCOMPARE(filesIn(backups.path()),
        QStringList({ "notes.txt", "orvessa-20090726-093000.sqlite", "orvessa-notes.part" }));
    QCOMPARE(filesIn(fixture.folder()), QStringList({ "backups", "orvessa.sqlite" }));
    QVERIFY(Backups::check(backup).verified);
}

void TestBackup::startFinishesAnInterruptedRestore_data()
{
    QTest::addColumn<bool>("setAside");
    QTest::newRow("stopped after the damaged file was set aside") << true;
    QTest::newRow("stopped before anything was replaced") << false;
}

// A restore over a damaged database stopped between its steps (as a kill
// would stop it): the next start finds the database or the restored copy in
// its place, never an empty one.
void TestBackup::startFinishesAnInterruptedRestore()
{
    QFETCH(bool, setAside);
    StoreFixture fixture;
    addDays(fixture.store(), { { .date = "2009/07/25", .steps = 9000 } });
    const QString database = fixture.store().filePath();
    const QString backup = Backups::make(database, Morning, Backups::Reason::Daily);
    addDays(fixture.store(), { { .date = "2009/07/26", .steps = 7000 } });
    const QByteArray current = bytesOf(database);

    const QString copy = Backups::copyForRestore(backup, database);
    QString aside;
    if (setAside)
        aside = Backups::setAside(database, Morning);

    const auto reopened = Store::open(fixture.folder(), fixture.routeCsv(), RouteCatalogue::delivered);
    Table daily(*reopened, Schema::DailyTable);
    daily.open();
    QCOMPARE(columnTexts(daily, Column::rcd_footstep),
        setAside ? QStringList { "9000" } : QStringList({ "9000", "7000" }));
    QVERIFY(!QFileInfo::exists(copy));
    if (setAside)
        QCOMPARE(bytesOf(aside), current);
    else
        QCOMPARE(bytesOf(database), current);
    QVERIFY(QFileInfo::exists(backup));
}

// The copy cannot take the place (here it is gone): the damaged database
// goes back to its name, so the start finds it as before.
void TestBackup::failedReplaceKeepsTheDatabase()
{
    QTemporaryDir dir;
    const QString database = dir.filePath(Store::fileName());
    writeFile(database, "damaged");
    writeFile(database + QStringLiteral("-journal"), "its journal");

    const QString error
        = errorOf([&] { Backups::replaceDamaged(Backups::pendingName(database), database, Morning); });

    QVERIFY2(error.startsWith(
                 QStringLiteral("'%1' を置き換えられません (").arg(QDir::toNativeSeparators(database))),
        qPrintable(error));
    QCOMPARE(bytesOf(database), QByteArray("damaged"));
    QCOMPARE(bytesOf(database + QStringLiteral("-journal")), QByteArray("its journal"));
    QCOMPARE(filesIn(dir.path()), QStringList({ "orvessa.sqlite", "orvessa.sqlite-journal" }));
}

void TestBackup::droppedByRestore_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("dropped");
    QTest::newRow("the same data") << 0 << "";
    QTest::newRow("a route renamed since")
        << 1 << "今のデータにある経路 1 本 はこのバックアップにはありません";
    QTest::newRow("a goal taken away since") << 2 << "";
    QTest::newRow("a goal moved since") << 3 << "今のデータにある目標日 はこのバックアップにはありません";
    QTest::newRow("an older challenge than the backup's") << 4 << "";
}

// What a restore would drop is what the current data hold and the backup
// lacks, never what the backup holds beyond them.
void TestBackup::droppedByRestore()
{
    QFETCH(int, change);
    QFETCH(QString, dropped);
    Backups::Check backup;
    backup.challenge = 2;
    backup.challengeRoute = 1;
    backup.ownRoutes = { { 5, QStringLiteral("川沿いの道") } };
    backup.goalDate = QDate(2009, 12, 31);
    Backups::Check current = backup;
    switch (change) {
    case 1:
        current.ownRoutes = { { 5, QStringLiteral("山の道") } };
        break;
    case 2:
        current.goalDate.reset();
        break;
    case 3:
        current.goalDate = QDate(2010, 1, 31);
        break;
    case 4:
        current.challenge = 1;
        current.challengeRoute = 3;
        break;
    }
    QCOMPARE(Backups::droppedByRestore(current, backup), dropped);
}

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
