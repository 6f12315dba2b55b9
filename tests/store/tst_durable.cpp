// SPDX-License-Identifier: GPL-3.0-or-later
// What a power cut cannot take: every connection commits at the synchronous
// level EXTRA, and a backup's and a restore's files are synced before they
// are renamed, their folders after.
#include "files.h"
#include "logbook/routecatalogue.h"
#include "store/backup.h"
#include "store/catalogue.h"
#include "store/connection.h"
#include "storefixture.h"
#include "synclog.h"

#include <QSqlQuery>
#include <QTest>

namespace {

const QDateTime Morning(QDate(2009, 7, 26), QTime(9, 30, 0));

// The synchronous level of every connection opened while it lives.
class Levels
{
public:
    Levels()
    {
        Connection::setWatcher([this](QSqlDatabase database) {
            QSqlQuery query(database);
            seen.append(
                query.exec(Catalogue::synchronousLevel()) && query.next() ? query.value(0).toInt() : -1);
        });
    }
    ~Levels() { Connection::setWatcher({}); }
    QList<int> seen;
};

QString listing(const QString &folder)
{
    return filesIn(folder).join(u' ');
}

} // namespace

class TestDurable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyConnectionCommitsDurably_data();
    void everyConnectionCommitsDurably();
    void backupIsSyncedBeforeItsNameAndItsFolderAfter();
    void firstBackupsFolderIsSyncedIntoTheDataFolder();
    void restoreSyncsItsCopyAndEachRename();
};

void TestDurable::everyConnectionCommitsDurably_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("the first start") << "first start";
    QTest::newRow("the window's store") << "open";
    QTest::newRow("a backup") << "backup";
    QTest::newRow("a backup's check") << "check";
    QTest::newRow("the restore's copy and check") << "restore";
}

void TestDurable::everyConnectionCommitsDurably()
{
    QFETCH(QString, what);
    QTemporaryDir dir;
    const QString database = QDir(dir.path()).filePath(Store::fileName());
    std::unique_ptr<Store> store;
    QString backup;
    if (what != u"first start") {
        store = Store::open(dir.path(), RouteCatalogue::delivered);
        backup = Backups::make(database, Morning, Backups::Reason::Manual);
    }

    const Levels levels;
    if (what == u"first start" || what == u"open") {
        store.reset();
        store = Store::open(dir.path(), RouteCatalogue::delivered);
        QSqlQuery query(store->database());
        QVERIFY(query.exec(Catalogue::synchronousLevel()) && query.next());
        QCOMPARE(query.value(0).toInt(), 3);
    } else if (what == u"backup") {
        Backups::make(database, Morning.addSecs(1), Backups::Reason::Manual);
    } else if (what == u"check") {
        QVERIFY(Backups::check(backup).verified);
    } else {
        Backups::putInPlace(Backups::copyForRestore(backup, database), database);
    }

    QVERIFY(!levels.seen.isEmpty());
    QCOMPARE(levels.seen, QList<int>(levels.seen.size(), 3));
}

void TestDurable::backupIsSyncedBeforeItsNameAndItsFolderAfter()
{
    StoreFixture fixture;
    const QString database = fixture.store().filePath();
    const QString folder = Backups::folder(database);
    // A folder of backups already there; a new one is synced into its own below.
    QVERIFY(QDir().mkpath(folder));
    const SyncLog log([&] { return listing(folder); });

    const QString backup = Backups::make(database, Morning, Backups::Reason::Manual);

    QCOMPARE(log.entries.size(), 2);
    const SyncLog::Entry &file = log.entries.at(0);
    QCOMPARE(file.call, DiskSync::Call::File);
    QVERIFY2(file.path.endsWith(u".part"), qPrintable(file.path));
    // Synced under its temporary name: no backup is there yet.
    QCOMPARE(file.seen, QFileInfo(file.path).fileName());
    const SyncLog::Entry &named = log.entries.at(1);
    QCOMPARE(named.call, DiskSync::Call::Folder);
    QCOMPARE(named.path, folder);
    QCOMPARE(named.seen, QFileInfo(backup).fileName());
}

void TestDurable::firstBackupsFolderIsSyncedIntoTheDataFolder()
{
    // Without it a power cut could take the new folder, and the backup in it.
    QTemporaryDir dir;
    std::unique_ptr<Store> store = Store::open(dir.path(), RouteCatalogue::delivered);
    const QString folder = Backups::folder(store->filePath());
    QVERIFY(!QFileInfo::exists(folder));
    const SyncLog log([&] { return listing(folder); });

    const QString backup = Backups::make(store->filePath(), Morning, Backups::Reason::Manual);

    const auto dataFolder
        = std::find_if(log.entries.cbegin(), log.entries.cend(), [&](const SyncLog::Entry &entry) {
              return entry.call == DiskSync::Call::Folder && entry.path == QDir(dir.path()).absolutePath();
          });
    QVERIFY(dataFolder != log.entries.cend());
    // Synced when the folder is there, before the backup counts as made.
    QVERIFY(dataFolder < log.entries.cend() - 1);
    QVERIFY(QFileInfo(backup).isFile());
}

void TestDurable::restoreSyncsItsCopyAndEachRename()
{
    StoreFixture fixture;
    const QString database = fixture.store().filePath();
    const QString backup = Backups::make(database, Morning, Backups::Reason::Manual);
    const QString pending = QFileInfo(Backups::pendingName(database)).fileName();
    const SyncLog log([&] { return listing(fixture.folder()); });

    const QString copy = Backups::copyForRestore(backup, database);
    Backups::putInPlace(copy, database);

    QCOMPARE(log.entries.size(), 3);
    const SyncLog::Entry &file = log.entries.at(0);
    QCOMPARE(file.call, DiskSync::Call::File);
    QVERIFY2(file.path.endsWith(u".tmp"), qPrintable(file.path));
    QVERIFY2(!file.seen.contains(pending), qPrintable(file.seen));
    QCOMPARE(log.entries.at(1).call, DiskSync::Call::Folder);
    QCOMPARE(log.entries.at(1).path, fixture.folder());
    QVERIFY2(log.entries.at(1).seen.contains(pending), qPrintable(log.entries.at(1).seen));
    // Put in place: the copy's name is gone into the database's.
    QCOMPARE(log.entries.at(2).call, DiskSync::Call::Folder);
    QCOMPARE(log.entries.at(2).path, fixture.folder());
    QVERIFY2(!log.entries.at(2).seen.contains(pending), qPrintable(log.entries.at(2).seen));
}

QTEST_GUILESS_MAIN(TestDurable)
#include "tst_durable.moc"
