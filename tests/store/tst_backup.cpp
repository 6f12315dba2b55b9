#include "core/apperror.h"
#include "errortext.h"
#include "files.h"
#include "store/backup.h"
#include "store/schema.h"
#include "storefixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

const QDateTime Morning(QDate(2009, 7, 26), QTime(9, 30, 0));

Backups::Backup at(const QString &when, int sequence = 1)
{
    const QDateTime made = QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd HH:mm"));
    return { Backups::fileName(made, sequence), made, sequence };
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
};

void TestBackup::makesAVerifiedCopy()
{
    StoreFixture fixture;
    addDays(fixture.store(),
        { { .date = "2009/07/24", .steps = 8000, .km = "5.2" }, { .date = "2009/07/25", .steps = 9000 } });
    const QString database = fixture.store().filePath();
    const QByteArray before = bytesOf(database);

    const QString path = Backups::make(database, Morning);

    QCOMPARE(path, QDir(fixture.folder()).filePath(QStringLiteral("backups/orvessa-20090726-093000.sqlite")));
    QCOMPARE(
        filesIn(Backups::folder(database)), QStringList { QStringLiteral("orvessa-20090726-093000.sqlite") });
    QCOMPARE(bytesOf(database), before);
    const Backups::Check copy = Backups::check(path);
    QVERIFY2(copy.verified, qPrintable(copy.problem));
    QCOMPARE(copy.rows, Backups::check(database).rows);
    QCOMPARE(copy.rows, QList<qint64>({ 5, 2, 1 }));
    QCOMPARE(copy.days, 2);
    QCOMPARE(copy.lastDay, QDate(2009, 7, 25));
    QCOMPARE(copy.challenge, 1);
    QCOMPARE(copy.size, QFileInfo(path).size());
    QVERIFY(Backups::madeOn(database, Morning.date()));
    QVERIFY(!Backups::madeOn(database, Morning.date().addDays(1)));

    // The copy is a database the program opens as its own.
    QTemporaryDir other;
    QVERIFY(QFile::copy(path, other.filePath(Store::fileName())));
    const auto reopened = Store::open(other.path());
    Table daily(*reopened, Schema::DailyTable);
    daily.open();
    QCOMPARE(columnTexts(daily, Column::rcd_footstep), QStringList({ "8000", "9000" }));
}

void TestBackup::sameSecondGetsTheNextNumberAndLeftoversGo()
{
    StoreFixture fixture;
    const QString database = fixture.store().filePath();
    Backups::make(database, Morning);
    // What a crash left of an earlier copy goes with the next one.
    writeFile(QDir(Backups::folder(database)).filePath(QStringLiteral("orvessa-a1B2c3.part")), "half a copy");
    const QString second = Backups::make(database, Morning);
    QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("orvessa-20090726-093000-2.sqlite"));
    Backups::make(database, Morning.addSecs(1));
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

    const QString error = errorOf([&] { Backups::make(database, Morning); });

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
        Backups::make(database, Morning);
    }).startsWith(QStringLiteral("バックアップを作成できません")));
    QCOMPARE(filesIn(Backups::folder(database)), old);

    writeFile(database, sound);
    Backups::make(database, Morning);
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
    const QString path = Backups::make(fixture.store().filePath(), Morning);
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
    const QString backup = Backups::make(database, Morning);

    const QString copy = Backups::copyForRestore(backup, database);
    QCOMPARE(QFileInfo(copy).absolutePath(), QFileInfo(database).absolutePath());
    QVERIFY(QFileInfo(copy).fileName().startsWith(QStringLiteral("orvessa-")));
    QCOMPARE(bytesOf(copy), bytesOf(backup));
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

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
