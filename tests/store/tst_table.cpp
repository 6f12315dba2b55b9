// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/apperror.h"
#include "errortext.h"
#include "filefaults.h"
#include "store/catalogue.h"
#include "store/query.h"
#include "store/schema.h"
#include "storefixture.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

namespace {

// The tests drive a Table cursor through its cycle: a row is appended or edited, stays pending
// while its columns are set, and is then posted, cancelled or dropped. The result is usually read
// twice, from the cursor and through storedRows by a new one, so a difference between what is
// shown and what is stored comes to light. The later tests add a Query that shares the table's
// rows and a transaction that fails, and check that neither leaves the cursor out of step with the
// database. Each test starts from a new fixture made in init, and store() depends on it.
const QString Daily = QStringLiteral("velmoro:zkrecord");
const QString Profile = QStringLiteral("velmoro:gbasic");

// The stored rows of a table as a fresh cursor reads them.
QStringList storedRows(Store &store, const QString &table)
{
    // This second cursor uses the same store but has rows of its own, so it shows nothing that the
    // tested cursor merely holds as pending.
    Table reader(store, table);
    reader.open();
    return rowTexts(reader);
}

// A day row with only its keys set.
void fillKeys(Table &table, const QDate &date)
{
    table.setDate(QStringLiteral("rcd_date"), date);
    // Both columns must name the same day: 2009-07-02 is stored as 2009/07/02 and as the number
    // 20090702. The database's unique constraint is on the number.
    table.setInteger(QStringLiteral("rcd_dateInt"), dateKey(date));
}

} // namespace

class TestTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function and around each data row, so no row
    // or lock carries over from one case to the next.
    void init();
    void cleanup();

    void opensOnTheFirstRowInStoredOrder();
    void appendAndPost();
    void editAndPost();
    void pendingRowOnMove_data();
    void pendingRowOnMove();
    void cancelRestores();
    void closeDropsThePendingRow();
    void editOnAnEmptyTableBeginsARow();
    void oneDayRowPerDateKey();
    void refusedWrites_data();
    void refusedWrites();
    void signalsWhileFilling();
    void ordersOverTheTableKeepTheirRows();
    void rolledBackTransaction_data();
    void rolledBackTransaction();
    void batchOfWrites();
    void batchRolledBack();

private:
    std::unique_ptr<StoreFixture> m_fixture;
    // Valid only between init and cleanup, since the fixture pointer is empty outside them.
    Store &store() { return m_fixture->store(); }
};

void TestTable::init()
{
    m_fixture = std::make_unique<StoreFixture>();
}

void TestTable::cleanup()
{
    // The cursors are local to the test functions, so they are already gone when the store they
    // refer to is destroyed.
    m_fixture.reset();
}

void TestTable::opensOnTheFirstRowInStoredOrder()
{
    Table stations(store(), Schema::StationTable);
    stations.open();
    QCOMPARE(stations.currentRow(), 0);
    QCOMPARE(columnTexts(stations, QStringLiteral("stn_name")),
        QStringList({ "東京", "品川", "川崎", "横浜", "神戸" }));
    // The column is asked for in upper case here and in lower case below: names are found
    // regardless of case.
    QCOMPARE(stations.fieldText(QStringLiteral("DISTANCE")), QStringLiteral("0"));
    stations.last();
    QCOMPARE(stations.fieldText(QStringLiteral("distance")), QStringLiteral("589.5"));
    QCOMPARE(stations.fieldText(QStringLiteral("line_name")), QStringLiteral("東海道"));
}

void TestTable::appendAndPost()
{
    addDays(store(), { { .date = "2009/07/01", .steps = 1000 } });
    Table table(store(), Daily);
    table.open();
    table.append();
    // The appended row counts at once, before it is stored: one stored row and one pending make 2,
    // with the cursor on index 1.
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.currentRow(), 1);
    QCOMPARE(table.fieldText(QStringLiteral("rcd_footstep")), QString());
    fillKeys(table, QDate(2009, 7, 2));
    table.setDecimal(QStringLiteral("rcd_km"), Values::toDecimal(QStringLiteral("8.64150")));
    table.setDateTime(QStringLiteral("rcd_date_time"), QDateTime(QDate(2009, 7, 2), QTime(21, 5, 9)));
    QVERIFY(table.hasPending());
    table.post();
    QVERIFY(!table.hasPending());
    // On the new row, which now shows what was stored.
    QCOMPARE(table.currentRow(), 1);
    // The value was set as 8.64150 and comes back without its last zero, because after the post
    // the row shows its stored form.
    QCOMPARE(table.fieldText(QStringLiteral("rcd_km")), QStringLiteral("8.6415"));
    QCOMPARE(table.fieldText(QStringLiteral("rcd_date_time")), QStringLiteral("2009/07/02 21:05:09"));
    QCOMPARE(storedRows(store(), Daily), rowTexts(table));
}

void TestTable::editAndPost()
{
    Table profile(store(), Profile);
    profile.open();
    profile.edit();
    profile.setText(QStringLiteral("bsc_name"), QStringLiteral("歩 太郎"));
    profile.setInteger(QStringLiteral("CHA_COUNT"), 2);
    // The row in editing shows what was set.
    QCOMPARE(profile.fieldText(QStringLiteral("bsc_name")), QStringLiteral("歩 太郎"));
    profile.post();
    QCOMPARE(profile.currentRow(), 0);
    const QStringList stored = storedRows(store(), Profile);
    QCOMPARE(stored.size(), 1);
    // Only the first and last columns differ from the fixture's profile. The empty place between
    // 8000 and 5.6 is a column without a value.
    QCOMPARE(stored.at(0), QStringLiteral("歩 太郎|1970/05/05|170|65|70|8000||5.6|842142.8571|1|1|2"));
}

void TestTable::pendingRowOnMove_data()
{
    QTest::addColumn<bool>("appending");
    QTest::addColumn<bool>("setAColumn");
    QTest::addColumn<QStringList>("stored");
    const QString first = QStringLiteral("1|2009/07/01|20090701|水|2009/07|1000|8000||70||||||||");
    QTest::newRow("new row with a value: stored")
        << true << true << QStringList { first, "|2009/07/02|20090702||||||||||||||" };
    QTest::newRow("untouched new row: dropped") << true << false << QStringList { first };
    QTest::newRow("edited row with a value: stored")
        << false << true << QStringList { "1|2009/07/01|20090701|水|2009/07|1000|8000||70|||||||晴れ|" };
    QTest::newRow("untouched edited row: nothing written") << false << false << QStringList { first };
}

// A move commits a pending row that has any column set and drops an
// untouched one.
void TestTable::pendingRowOnMove()
{
    QFETCH(bool, appending);
    QFETCH(bool, setAColumn);
    QFETCH(QStringList, stored);
    addDays(store(), { { .date = "2009/07/01", .steps = 1000 } });
    Table table(store(), Daily);
    table.open();
    if (appending) {
        table.append();
        if (setAColumn)
            fillKeys(table, QDate(2009, 7, 2));
    } else {
        table.edit();
        if (setAColumn)
            table.setText(QStringLiteral("diary"), QStringLiteral("晴れ"));
    }
    // The cursor is already on the last row in all four cases, yet the call still settles the
    // pending row. Changing the position is not what triggers it.
    table.last();
    QVERIFY(!table.hasPending());
    // With the new row stored there are 2 rows and the cursor is on index 1; with it dropped,
    // last() lands on index 0.
    QCOMPARE(table.currentRow(), stored.size() - 1);
    QCOMPARE(rowTexts(table), stored);
    QCOMPARE(storedRows(store(), Daily), stored);
}

void TestTable::cancelRestores()
{
    addDays(store(), { { .date = "2009/07/01", .steps = 1000, .diary = "雨" } });
    Table table(store(), Daily);
    table.open();
    const QStringList before = rowTexts(table);

    table.edit();
    table.setText(QStringLiteral("diary"), QStringLiteral("晴れ"));
    table.cancel();
    QCOMPARE(rowTexts(table), before);

    table.append();
    fillKeys(table, QDate(2009, 7, 2));
    table.cancel();
    // Cancelling an append removes the row and brings the cursor back to where it was, not to a
    // position past the end.
    QCOMPARE(table.currentRow(), 0);
    QCOMPARE(rowTexts(table), before);
    QCOMPARE(storedRows(store(), Daily), before);
}

void TestTable::closeDropsThePendingRow()
{
    {
        Table table(store(), Daily);
        table.open();
        table.append();
        fillKeys(table, QDate(2009, 7, 2));
        // The keys are set, so a move would have stored this row. Closing must not, which makes
        // close the way to leave without saving.
        table.close();
        QVERIFY(!table.isActive());
        QVERIFY(!table.hasPending());
    }
    {
        // Destroyed with a pending row: nothing is written at the end either.
        Table table(store(), Daily);
        table.open();
        table.append();
        fillKeys(table, QDate(2009, 7, 3));
    }
    QCOMPARE(storedRows(store(), Daily), QStringList());
}

void TestTable::editOnAnEmptyTableBeginsARow()
{
    // The fixture's profile row is deleted by a direct statement before the cursor opens; an open
    // cursor would go on holding it.
    QSqlQuery(store().database()).exec(QStringLiteral("DELETE FROM \"velmoro:gbasic\""));
    Table profile(store(), Profile);
    profile.open();
    // An open cursor without rows stands on -1. From there edit acts like append, so a caller can
    // fill in a profile without first asking whether one exists.
    QCOMPARE(profile.currentRow(), -1);
    profile.edit();
    QCOMPARE(profile.rowCount(), 1);
    profile.setInteger(QStringLiteral("bsc_pace"), 65);
    profile.post();
    QCOMPARE(storedRows(store(), Profile), QStringList({ "||||65|||||||" }));
}

void TestTable::oneDayRowPerDateKey()
{
    addDays(store(), { { .date = "2009/07/01", .steps = 1000 } });
    Table table(store(), Daily);
    table.open();
    table.append();
    // The key is 20090701, the same as the stored day's. Setting it is accepted; the constraint
    // speaks only when the row is posted.
    fillKeys(table, QDate(2009, 7, 1));
    QCOMPARE(errorOf([&] { table.post(); }),
        QStringLiteral("保存する値がデータベースの制約に反しています (UNIQUE constraint failed: "
                       "velmoro:zkrecord.rcd_dateInt)"));
    // The row stays pending, so it can still be corrected or dropped.
    QVERIFY(table.hasPending());
    table.cancel();
    QCOMPARE(storedRows(store(), Daily).size(), 1);
}

void TestTable::refusedWrites_data()
{
    QTest::addColumn<bool>("editFirst");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("error");
    // The column and the value are both valid here, so the missing edit() is the only reason for
    // the refusal.
    QTest::newRow("not in editing") << false << "bsc_pace" << QVariant::fromValue(qint64(70))
                                    << "テーブル 'velmoro:gbasic' は編集中ではありません";
    QTest::newRow("unknown column") << true << "bsc_stride" << QVariant::fromValue(qint64(70))
                                    << "フィールド 'bsc_stride' が見つかりません";
    // A double is not converted for a decimal column, even though 170.5 has an exact binary form.
    // The kind of the value decides, not its number.
    QTest::newRow("value of another kind")
        << true << "bsc_heigh" << QVariant(170.5) << "小数 の値として double 型は使えません";
}

void TestTable::refusedWrites()
{
    QFETCH(bool, editFirst);
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(QString, error);
    Table profile(store(), Profile);
    profile.open();
    if (editFirst)
        profile.edit();
    QCOMPARE(errorOf([&] { profile.setValue(column, value); }), error);
}

void TestTable::signalsWhileFilling()
{
    Table table(store(), Daily);
    table.open();
    // The spies are made after open(), so the signals of opening are not counted.
    QSignalSpy reset(&table, &Dataset::reset);
    QSignalSpy moved(&table, &Dataset::currentRowChanged);
    QSignalSpy changed(&table, &Dataset::valueChanged);
    table.append();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(moved.count(), 1);
    table.setInteger(QStringLiteral("rcd_footstep"), 1000);
    QCOMPARE(changed.count(), 1);
    // The arguments are row and column. The table was empty, so the new row is 0, and rcd_footstep
    // is the sixth column, index 5.
    QCOMPARE(changed.at(0).at(0).toInt(), 0);
    QCOMPARE(changed.at(0).at(1).toInt(), 5);
    table.post();
    // Posting resets the dataset a second time, so views have to read the row again in its stored
    // form.
    QCOMPARE(reset.count(), 2);
}

// The history shows the table's rows in date order and shares them. A row
// the table adds is no concern of the history's, so the rows are not copied
// for it; a row the history shows is copied before the table changes it.
void TestTable::ordersOverTheTableKeepTheirRows()
{
    addDays(store(),
        { { .date = "2009/07/03", .steps = 3000 }, { .date = "2009/07/01", .steps = 1000 },
            { .date = "2009/07/02", .steps = 2000 } });
    Table table(store(), Daily);
    table.open();
    Query history(store(), Statement::zkrecordSort);
    history.openOver(table);
    QVERIFY(history.sharesRowsWith(table));
    QCOMPARE(columnTexts(history, QStringLiteral("rcd_footstep")), QStringList({ "1000", "2000", "3000" }));

    table.append();
    fillKeys(table, QDate(2009, 7, 4));
    table.setInteger(QStringLiteral("rcd_footstep"), 4000);
    table.post();
    QVERIFY(history.sharesRowsWith(table));
    QCOMPARE(history.rowCount(), 3);

    // A statement changes a day behind the table's back; the table reads it again.
    QSqlQuery sql(store().database());
    QVERIFY(sql.exec(
        QStringLiteral("UPDATE \"%1\" SET rcd_footstep=9000 WHERE rcd_dateInt=20090701").arg(Daily)));
    table.reread(1);
    QVERIFY(!history.sharesRowsWith(table));
    QCOMPARE(table.fieldText(QStringLiteral("rcd_footstep")), QStringLiteral("4000"));
    QCOMPARE(
        columnTexts(table, QStringLiteral("rcd_footstep")), QStringList({ "3000", "9000", "2000", "4000" }));
    QCOMPARE(columnTexts(history, QStringLiteral("rcd_footstep")), QStringList({ "1000", "2000", "3000" }));

    // Once the history has let go, the table changes its rows in place.
    history.close();
    table.moveTo(2);
    table.edit();
    table.setInteger(QStringLiteral("rcd_footstep"), 2500);
    table.post();
    history.openOver(table);
    QCOMPARE(columnTexts(history, QStringLiteral("rcd_footstep")),
        QStringList({ "9000", "2500", "3000", "4000" }));

    // Over a table that is not open: the table's error, and the view closed.
    table.close();
    QCOMPARE(errorOf([&] { history.openOver(table); }),
        QStringLiteral("テーブル 'velmoro:zkrecord' が開かれていません"));
    QVERIFY(!history.isActive());
}

// The two cases fail at different points: in the first the work itself throws, in the second it
// finishes and only the commit is refused. The table has to come back the same way from both.
void TestTable::rolledBackTransaction_data()
{
    QTest::addColumn<bool>("heldUp");
    QTest::addColumn<QString>("error");
    QTest::newRow("the work fails after its writes") << false << "止めました";
    QTest::newRow("another program holds up the commit")
        << true
        << "データベースは他のプログラムが使用中です。しばらくしてからもう一度お試しください (database is "
           "locked)";
}

// A transaction that stores nothing leaves the table as stored: no row it
// added, no value it changed, nothing pending.
void TestTable::rolledBackTransaction()
{
    QFETCH(bool, heldUp);
    QFETCH(QString, error);
    addDays(store(),
        { { .date = "2009/07/01", .steps = 1000 }, { .date = "2009/07/02", .steps = 2000 },
            { .date = "2009/07/03", .steps = 3000 } });
    Table table(store(), Daily);
    table.open();
    Query history(store(), Statement::zkrecordSort);
    history.openOver(table);
    const QStringList before = rowTexts(table);
    // Moving would commit a pending row with set columns, so each call ends with its own post and
    // leaves nothing behind for the next move.
    const auto setSteps = [&](int row, qint64 steps) {
        table.moveTo(row);
        table.edit();
        table.setInteger(QStringLiteral("rcd_footstep"), steps);
        table.post();
    };

    OtherConnection reader(store().filePath());
    if (heldUp)
        QVERIFY(reader.holdForReading());
    QCOMPARE(errorOf([&] {
        store().transaction([&] {
            setSteps(0, 1100);
            table.append();
            fillKeys(table, QDate(2009, 7, 4));
            table.post();
            // Row 0 is changed a second time, with an added row in between. Undoing must lead back
            // to the stored 1000, not to the 1100 of the first change.
            setSteps(0, 1200);
            setSteps(2, 3300);
            table.append();
            // This row is never posted, so the transaction ends while it is pending; the rollback
            // has to clear it as well.
            fillKeys(table, QDate(2009, 7, 5));
            if (!heldUp)
                throw AppError(QStringLiteral("止めました"));
        });
    }),
        error);
    if (heldUp)
        QVERIFY(reader.release());

    QVERIFY(!table.hasPending());
    QCOMPARE(rowTexts(table), before);
    QCOMPARE(storedRows(store(), Daily), before);
    QCOMPARE(columnTexts(history, QStringLiteral("rcd_footstep")), QStringList({ "1000", "2000", "3000" }));

    // The next transaction goes on from the stored rows.
    store().transaction([&] {
        // The same date as a row that was rolled back: had that row stayed in the database, its
        // key 20090704 would now break the unique constraint. The count of 4 is the three first
        // days and this one.
        table.append();
        fillKeys(table, QDate(2009, 7, 4));
        table.post();
    });
    QCOMPARE(table.rowCount(), 4);
    QCOMPARE(storedRows(store(), Daily), rowTexts(table));
}

// Many rows written at once (an import): what is stored and shown is what the
// same writes one by one give, and the followers hear of it once, at the end.
void TestTable::batchOfWrites()
{
    addDays(store(), { { .date = "2009/07/01", .steps = 1000 }, { .date = "2009/07/02", .steps = 2000 } });
    Table table(store(), Daily);
    table.open();
    QSignalSpy reset(&table, &Dataset::reset);
    QSignalSpy moved(&table, &Dataset::currentRowChanged);
    QSignalSpy changed(&table, &Dataset::valueChanged);
    store().transaction([&] {
        table.batch([&] {
            for (int day = 3; day <= 4; ++day) {
                table.append();
                fillKeys(table, QDate(2009, 7, day));
                table.setDecimal(QStringLiteral("rcd_km"), Values::toDecimal(QStringLiteral("8.64150")));
                table.setDateTime(
                    QStringLiteral("rcd_date_time"), QDateTime(QDate(2009, 7, day), QTime(21, 5, 9, 120)));
                table.post();
            }
            table.moveTo(0);
            table.edit();
            table.setInteger(QStringLiteral("rcd_footstep"), 1100);
            table.post();
            // Left pending: the batch's end stores it as a move would.
            table.append();
            fillKeys(table, QDate(2009, 7, 5));
            QCOMPARE(reset.count(), 0);
            QCOMPARE(moved.count(), 0);
            QCOMPARE(changed.count(), 0);
        });
    });
    QCOMPARE(reset.count(), 1);
    QCOMPARE(moved.count(), 1);
    QVERIFY(!table.hasPending());
    QCOMPARE(columnTexts(table, QStringLiteral("rcd_footstep")), QStringList({ "1100", "2000", "", "", "" }));
    QCOMPARE(
        columnTexts(table, QStringLiteral("rcd_date_time")).at(3), QStringLiteral("2009/07/04 21:05:09"));
    QCOMPARE(storedRows(store(), Daily), rowTexts(table));
}

// A batch whose transaction fails leaves the table as stored, and the table
// is heard again afterwards.
void TestTable::batchRolledBack()
{
    addDays(store(), { { .date = "2009/07/01", .steps = 1000 }, { .date = "2009/07/02", .steps = 2000 } });
    Table table(store(), Daily);
    table.open();
    const QStringList before = rowTexts(table);
    QCOMPARE(errorOf([&] {
        store().transaction([&] {
            table.batch([&] {
                table.moveTo(1);
                table.edit();
                table.setInteger(QStringLiteral("rcd_footstep"), 2200);
                table.post();
                table.append();
                fillKeys(table, QDate(2009, 7, 3));
                table.post();
                table.append();
                fillKeys(table, QDate(2009, 7, 1));
                table.post();
            });
        });
    }),
        QStringLiteral("保存する値がデータベースの制約に反しています (UNIQUE constraint failed: "
                       "velmoro:zkrecord.rcd_dateInt)"));
    table.cancel();
    QCOMPARE(rowTexts(table), before);
    QCOMPARE(storedRows(store(), Daily), before);

    QSignalSpy reset(&table, &Dataset::reset);
    store().transaction([&] {
        table.append();
        fillKeys(table, QDate(2009, 7, 3));
        table.post();
    });
    QVERIFY(reset.count() > 0);
    QCOMPARE(storedRows(store(), Daily), rowTexts(table));
}

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestTable)
#include "tst_table.moc"
