// SPDX-License-Identifier: GPL-3.0-or-later
// The store after accidents: a crash inside a transaction, another program
// holding the file, damaged pages, a file or folder that cannot be written,
// the leftovers of an interrupted first start; and the user's texts for the
// engine's failures.
#include "core/apperror.h"
#include "errortext.h"
#include "filefaults.h"
#include "logbook/routecatalogue.h"
#include "store/engine.h"
#include "store/query.h"
#include "store/schema.h"
#include "storefixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace {

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString integrity(Store &store)
{
    QSqlQuery query(store.database());
    if (!query.exec(Catalogue::integrityCheck()) || !query.next())
        return query.lastError().text();
    return query.value(0).toString();
}

int dayCount(Store &store)
{
    Table daily(store, Schema::DailyTable);
    daily.open();
    return daily.rowCount();
}

std::vector<Day> julyDays()
{
    std::vector<Day> days;
    for (int day = 1; day <= 20; ++day)
        days.push_back(
            { .date = QStringLiteral("2009/07/%1").arg(day, 2, 10, QLatin1Char('0')), .steps = 8000 + day });
    return days;
}

// The child of hotJournalAfterACrash: a long entry that is still being
// written when it is killed. A small page cache makes the engine write
// changed pages into the file before the commit, so that only the journal
// can put the file right.
int interruptedEntry(const QString &folder)
{
    std::unique_ptr<Store> store = Store::open(folder, RouteCatalogue::delivered);
    QSqlQuery(store->database()).exec(QStringLiteral("PRAGMA cache_size = 10"));
    store->transaction([&] {
        std::vector<Day> days;
        for (int i = 0; i < 3000; ++i)
            days.push_back({ .date = Values::dateText(QDate(2001, 1, 1).addDays(i)),
                .steps = i,
                .diary = QString(80, QChar(u'歩')) });
        addDays(*store, days);
        std::fputs("inside\n", stdout);
        std::fflush(stdout);
        QThread::sleep(60);
    });
    return 0;
}

} // namespace

class TestStoreFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hotJournalAfterACrash();
    void heldByAnotherProgram_data();
    void heldByAnotherProgram();
    void damagedPage_data();
    void damagedPage();
    void damageFoundLater();
    void readOnlyFile();
    void leftoversOfAFirstStart_data();
    void leftoversOfAFirstStart();
    void chooseFolder_data();
    void chooseFolder();
    void engineTexts_data();
    void engineTexts();
};

void TestStoreFaults::hotJournalAfterACrash()
{
    StoreFixture fixture;
    addDays(fixture.store(), julyDays());
    const QString path = fixture.store().filePath();
    const QByteArray before = bytesOf(path);

    QProcess child;
    child.start(
        QCoreApplication::applicationFilePath(), { QStringLiteral("--interrupted-entry"), fixture.folder() });
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() == QProcess::NotRunning, 30000);
    QCOMPARE(child.readLine(), QByteArray("inside\n"));
    child.kill();
    QVERIFY(child.waitForFinished());

    // The entry had already changed the file; its journal holds the old pages.
    QVERIFY(bytesOf(path) != before);
    QVERIFY(QFileInfo(path + QStringLiteral("-journal")).size() > 0);

    std::unique_ptr<Store> store;
    QCOMPARE(errorOf([&] { store = Store::open(fixture.folder(), RouteCatalogue::delivered); }),
        QStringLiteral("(no error)"));
    QCOMPARE(store->writeRefusal(), QString());
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
    QCOMPARE(integrity(*store), QStringLiteral("ok"));
    QCOMPARE(dayCount(*store), 20);
    addDays(*store, { { .date = "2009/07/21" } });
    QCOMPARE(dayCount(*store), 21);
}

void TestStoreFaults::heldByAnotherProgram_data()
{
    QTest::addColumn<QString>("hold");
    QTest::newRow("another program reads nor writes") << "exclusive";
    QTest::newRow("another program writes") << "writing";
    // The entry's statements run; only its commit is held up.
    QTest::newRow("another program reads") << "reading";
}

void TestStoreFaults::heldByAnotherProgram()
{
    QFETCH(QString, hold);
    QTemporaryDir dir;
    Store::open(dir.path(), RouteCatalogue::delivered);
    const QString path = QDir(dir.path()).filePath(Store::fileName());
    const QByteArray bytes = bytesOf(path);
    OtherConnection other(path);
    QVERIFY(hold == u"exclusive" ? other.lockExclusive()
            : hold == u"writing" ? other.lockForWriting()
                                 : other.holdForReading());

    const QString busy = QStringLiteral("データベースは他のプログラムが使用中です。しばらくしてから"
                                        "もう一度お試しください (database is locked)");
    if (hold == u"exclusive") {
        // Not a damaged file: the user is told to try again.
        try {
            Store::open(dir.path(), RouteCatalogue::delivered);
            QFAIL("opened a file another program holds");
        } catch (const StoreInUse &error) {
            QCOMPARE(error.message(), QStringLiteral("データベース '%1' を開けません: %2").arg(path, busy));
        }
    } else {
        // The file reads, but an entry waits only a moment and changes nothing.
        std::unique_ptr<Store> store = Store::open(dir.path(), RouteCatalogue::delivered);
        QCOMPARE(errorOf([&] { store->transaction([&] { addDays(*store, { { .date = "2009/07/01" } }); }); }),
            busy);
        QCOMPARE(dayCount(*store), 0);
        QCOMPARE(store->writeRefusal(), QString());
    }
    QVERIFY(other.release());
    QCOMPARE(bytesOf(path), bytes);

    std::unique_ptr<Store> store = Store::open(dir.path(), RouteCatalogue::delivered);
    addDays(*store, { { .date = "2009/07/01" } });
    QCOMPARE(dayCount(*store), 1);
}

void TestStoreFaults::damagedPage_data()
{
    QTest::addColumn<QString>("object");
    QTest::newRow("the day index") << Schema::DailyTable + QStringLiteral("_rcd_dateInt");
    QTest::newRow("the day table") << Schema::DailyTable;
}

void TestStoreFaults::damagedPage()
{
    QFETCH(QString, object);
    QString path;
    QTemporaryDir dir;
    {
        const auto store = Store::open(dir.path(), RouteCatalogue::delivered);
        addDays(*store, julyDays());
        path = store->filePath();
    }
    damagePage(path, object);
    const QByteArray bytes = bytesOf(path);

    const auto store = Store::open(dir.path(), RouteCatalogue::delivered);
    const QString refusal = store->writeRefusal();
    QVERIFY2(
        refusal.startsWith(
            QStringLiteral("データベース '%1' は壊れているため、記録や変更は保存できません (").arg(path)),
        qPrintable(refusal));

    // No way of writing gets through: a transaction, a table row, a statement.
    QCOMPARE(errorOf([&] { store->transaction([] {}); }), refusal);
    Table profile(*store, Schema::ProfileTable);
    profile.open();
    profile.edit();
    profile.setText(Column::bsc_name, QStringLiteral("山田"));
    QCOMPARE(errorOf([&] { profile.post(); }), refusal);
    profile.cancel();
    Query update(*store, Statement::BFPUpdate);
    update.setDecimal(QStringLiteral("bfp"), Decimal::fromWhole(20));
    update.setInteger(QStringLiteral("dateint"), 20090701);
    QCOMPARE(errorOf([&] { update.execute(); }), refusal);
    QCOMPARE(bytesOf(path), bytes);
}

void TestStoreFaults::damageFoundLater()
{
    // A page damaged while the program runs: the statement that meets it
    // fails, and from then on nothing is written.
    QTemporaryDir dir;
    const auto store = Store::open(dir.path(), RouteCatalogue::delivered);
    addDays(*store, julyDays());
    QCOMPARE(store->writeRefusal(), QString());
    store->database().close();
    damagePage(store->filePath(), Schema::DailyTable);
    QVERIFY(store->database().open());

    Query history(*store, Statement::zkrecordSort);
    const QString error = errorOf([&] { history.open(); });
    QVERIFY2(error.startsWith(QStringLiteral("データベースファイルが壊れています (")), qPrintable(error));
    QVERIFY(store->writeRefusal().startsWith(
        QStringLiteral("データベース '%1' は壊れているため").arg(store->filePath())));
    QCOMPARE(errorOf([&] { store->transaction([] {}); }), store->writeRefusal());
}

void TestStoreFaults::readOnlyFile()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("portable"));
    QDir().mkpath(folder);
    {
        const auto store = Store::open(folder, RouteCatalogue::delivered);
        addDays(*store, julyDays());
    }
    const QString path = QDir(folder).filePath(Store::fileName());
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool overridden = QFileInfo(folder).isWritable() || QFileInfo(path).isWritable();
    const QByteArray bytes = bytesOf(path);
    std::unique_ptr<Store> store;
    const QString error = errorOf([&] { store = Store::open(folder, RouteCatalogue::delivered); });
    if (store) {
        QCOMPARE(dayCount(*store), 20);
        if (!overridden)
            QCOMPARE(errorOf([&] { store->transaction([] {}); }), store->writeRefusal());
    }
    store.reset();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (overridden)
        QSKIP("this user may write into any file and folder, so nothing here is read-only");
    QCOMPARE(error, QStringLiteral("(no error)"));
    QCOMPARE(bytesOf(path), bytes);
}

void TestStoreFaults::leftoversOfAFirstStart_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("a half-built database and its journal")
        << QStringList { "orvessa-a1B2c3.tmp", "orvessa-a1B2c3.tmp-journal" } << QStringList {};
    QTest::newRow("files that are not ours stay")
        << QStringList { "orvessa-notes.tmp", "orvessa-a1B2c3.tmp.bak", "other-a1B2c3.tmp", "orvessa.tmp" }
        << QStringList { "orvessa-a1B2c3.tmp.bak", "orvessa-notes.tmp", "orvessa.tmp", "other-a1B2c3.tmp" };
}

void TestStoreFaults::leftoversOfAFirstStart()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    for (const bool existing : { false, true }) {
        QTemporaryDir dir;
        if (existing)
            Store::open(dir.path(), RouteCatalogue::delivered);
        for (const QString &name : before) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        Store::open(dir.path(), RouteCatalogue::delivered);
        QStringList expected = after;
        expected.append(Store::fileName());
        expected.sort();
        QCOMPARE(filesIn(dir.path()), expected);
    }
}

void TestStoreFaults::chooseFolder_data()
{
    QTest::addColumn<bool>("database");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("programFolder");
    QTest::newRow("a writable program folder") << false << true << true;
    QTest::newRow("a database beside the program") << true << true << true;
    QTest::newRow("a database in a read-only program folder") << true << false << true;
    QTest::newRow("a read-only program folder without a database") << false << false << false;
}

void TestStoreFaults::chooseFolder()
{
    QFETCH(bool, database);
    QFETCH(bool, writable);
    QFETCH(bool, programFolder);
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("program"));
    const QString user = dir.filePath(QStringLiteral("user"));
    QDir().mkpath(program);
    if (database)
        Store::open(program, RouteCatalogue::delivered);
    if (!writable)
        QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool overridden = !writable && QFileInfo(program).isWritable();
    const QString chosen = Store::chooseFolder(program, user);
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (overridden)
        QSKIP("this user may write into any folder, so none is read-only");
    QCOMPARE(chosen, programFolder ? program : user);
    QVERIFY(!QFileInfo::exists(user));
}

void TestStoreFaults::engineTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("engineText");
    QTest::addColumn<QString>("text");
    QTest::newRow("busy")
        << "5"
        << "database is locked"
        << "データベースは他のプログラムが使用中です。しばらくしてからもう一度お試しください "
           "(database is locked)";
    QTest::newRow("busy, extended code")
        << "261"
        << "database is locked"
        << "データベースは他のプログラムが使用中です。しばらくしてからもう一度お"
           "試しください (database is locked)";
    QTest::newRow("locked table")
        << "6"
        << "database table is locked"
        << "データベースは他のプログラムが使用中です。しばらくしてからもう一度お試し"
           "ください (database table is locked)";
    QTest::newRow("read-only") << "8"
                               << "attempt to write a readonly database"
                               << "データベースに書き込めません。ファイルまたはフォルダーが読み取り専用です "
                                  "(attempt to write a readonly database)";
    QTest::newRow("disk full") << "13"
                               << "database or disk is full"
                               << "ディスクの空きが足りないため、保存できません (database or disk is full)";
    QTest::newRow("damaged") << "11"
                             << "database disk image is malformed"
                             << "データベースファイルが壊れています (database disk image is malformed)";
    QTest::newRow("not a database") << "26"
                                    << "file is not a database"
                                    << "データベースファイルが壊れています (file is not a database)";
    QTest::newRow("cannot open") << "14"
                                 << "unable to open database file"
                                 << "データベースファイルを開けません (unable to open database file)";
    QTest::newRow("input and output") << "10"
                                      << "disk I/O error"
                                      << "データベースファイルの読み書きに失敗しました (disk I/O error)";
    QTest::newRow("constraint") << "19"
                                << "UNIQUE constraint failed: velmoro:zkrecord.rcd_dateInt"
                                << "保存する値がデータベースの制約に反しています (UNIQUE constraint failed: "
                                   "velmoro:zkrecord.rcd_dateInt)";
    QTest::newRow("anything else") << "1"
                                   << "no such table: x"
                                   << "データベースの処理に失敗しました (no such table: x)";
}

void TestStoreFaults::engineTexts()
{
    QFETCH(QString, code);
    QFETCH(QString, engineText);
    QFETCH(QString, text);
    const QSqlError error(QStringLiteral("Unable to fetch row"), engineText, QSqlError::StatementError, code);
    QCOMPARE(Engine::message(error), text);
    QCOMPARE(errorOf([&] { Engine::fail(error); }), text);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--interrupted-entry") == 0)
        return interruptedEntry(QString::fromLocal8Bit(argv[2]));
    TestStoreFaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storefaults.moc"
