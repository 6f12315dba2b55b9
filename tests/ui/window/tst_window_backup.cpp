// SPDX-License-Identifier: GPL-3.0-or-later
// Backups through the window: the day's first start, "backup now", the
// restore dialog, and the offer of the newest backup at a damaged start.
#include "files.h"
#include "store/backup.h"
#include "store/catalogue.h"
#include "store/connection.h"
#include "ui/backup/restoredialog.h"
#include "walklogsteps.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>

namespace {

const QDateTime EveningBefore(QDate(2009, 7, 25), QTime(21, 0, 0));

QString databaseOf(const WindowFixture &fixture)
{
    return QDir(fixture.folder()).filePath(Store::fileName());
}

QString backupPath(const WindowFixture &fixture, const QString &name)
{
    return QDir(Backups::folder(databaseOf(fixture))).filePath(name);
}

QStringList backupNames(const WindowFixture &fixture)
{
    QStringList names;
    for (const Backups::Backup &backup : Backups::list(databaseOf(fixture)))
        names.append(QFileInfo(backup.path).fileName());
    return names;
}

// Everything in the data folder but the backups, by name.
QStringList dataFiles(const WindowFixture &fixture)
{
    return QDir(fixture.folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

int historyRows(WindowFixture &fixture)
{
    return fixture.find<QTableView>("dbgWalkRecord")->model()->rowCount();
}

void trigger(WindowFixture &fixture, const char *action)
{
    fixture.window->findChild<QAction *>(QString::fromLatin1(action))->trigger();
}

// Runs the restore command; while its dialog is open, act works on it. The
// dialog is cancelled afterwards unless act closed it, so that a failed check
// never leaves the test waiting.
void withRestoreDialog(
    WindowFixture &fixture, const std::function<void(RestoreDialog &, QTableWidget &)> &act)
{
    bool acted = false;
    QTimer::singleShot(0, fixture.window.get(), [&] {
        auto *dialog = fixture.window->findChild<RestoreDialog *>();
        if (dialog) {
            act(*dialog, *dialog->findChild<QTableWidget *>("tblBackups"));
            if (dialog->isVisible())
                dialog->reject();
        }
        acted = true;
    });
    trigger(fixture, "actRestore");
    QTRY_VERIFY(acted);
}

// The profile and the day before today, backed up the evening before.
void writeOlderBackup(WindowFixture &fixture)
{
    fixture.writeProfile();
    fixture.writeDay(QDate(2009, 7, 25));
    fixture.prepare(
        [](Store &store) { Backups::make(store.filePath(), EveningBefore, Backups::Reason::Manual); });
}

// Today's entry, as the user types it, with the weight and body fat the
// profile asks for.
void enterDay(WindowFixture &fixture, const QString &steps)
{
    Walk::type(fixture, "edtRFootstep", steps);
    Walk::type(fixture, "edtRWeight", "65.5");
    Walk::type(fixture, "edtRBFP", "21.3");
    Walk::click(fixture, "btnWalkRecord");
}

void clickRow(QTableWidget &table, int row)
{
    QTest::mouseClick(
        table.viewport(), Qt::LeftButton, {}, table.visualItemRect(table.item(row, 0)).center());
}

QStringList rowTexts(QTableWidget &table, int row)
{
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts.append(table.item(row, column)->text());
    return texts;
}

} // namespace

class TestWindowBackup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartOfTheDay();
    void failedBackupStopsNothing();
    void olderFileGetsItsIndexesAfterTheBackup();
    void backupNow();
    void restoresAnOlderBackup();
    void openJourneyFollowsTheRestore();
    void unverifiedBackupIsRefused();
    void backupChosenByKeys();
    void cancellingChangesNothing_data();
    void cancellingChangesNothing();
    void damagedStart_data();
    void damagedStart();
    void restoresTheOldestOfAWeek();
    void missingDatabase_data();
    void missingDatabase();
};

void TestWindowBackup::firstStartOfTheDay()
{
    WindowFixture fixture;
    fixture.writeProfile();
    fixture.writeDay(QDate(2009, 7, 25));
    fixture.open();
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(backupNames(fixture), QStringList { "orvessa-20090726-093000.sqlite" });
    const Backups::Check made = Backups::check(backupPath(fixture, "orvessa-20090726-093000.sqlite"));
    QVERIFY2(made.verified, qPrintable(made.problem));
    QCOMPARE(made.days, 1);

    // Later the same day: none.
    fixture.window.reset();
    fixture.clock.set(QDateTime(QDate(2009, 7, 26), QTime(23, 59, 59)));
    fixture.open();
    QCOMPARE(backupNames(fixture), QStringList { "orvessa-20090726-093000.sqlite" });

    // The next day: one more.
    fixture.window.reset();
    fixture.clock.set(QDateTime(QDate(2009, 7, 27), QTime(0, 0, 1)));
    fixture.open();
    QCOMPARE(backupNames(fixture),
        QStringList({ "orvessa-20090727-000001.sqlite", "orvessa-20090726-093000.sqlite" }));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowBackup::failedBackupStopsNothing()
{
    WindowFixture fixture;
    fixture.writeProfile();
    // Nothing can be written where the folder should be; a file stands there.
    const QString backups = Backups::folder(databaseOf(fixture));
    writeFile(backups, "not a folder");
    const QByteArray before = bytesOf(databaseOf(fixture));
    QVERIFY(fixture.openShown());

    const QList<MessageBox::Shown> atStart = MessageBox::takeCaptured();
    QCOMPARE(atStart.size(), 1);
    QCOMPARE(atStart[0].icon, QMessageBox::Warning);
    QCOMPARE(atStart[0].text,
        QStringLiteral(
            "バックアップを作成できません: フォルダ '%1' を作成できません\n記録はこのまま続けられます。")
            .arg(QDir::toNativeSeparators(backups)));
    QCOMPARE(bytesOf(databaseOf(fixture)), before);

    // The start went on, and the day's entry is stored.
    QCOMPARE(fixture.text("edtInputdate"), QStringLiteral("2009/07/26"));
    enterDay(fixture, "9000");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(Walk::days(fixture, 20090726).size(), 1);

    // Asked for, the backup says why it fails, and nothing is made.
    trigger(fixture, "actBackupNow");
    const QList<MessageBox::Shown> later = MessageBox::takeCaptured();
    QCOMPARE(later.size(), 1);
    QCOMPARE(later[0].icon, QMessageBox::Critical);
    QVERIFY2(later[0].text.startsWith(QStringLiteral("バックアップを作成できません: ")),
        qPrintable(later[0].text));
    QVERIFY(QFileInfo(backups).isFile());
}

// Lists the order indexes of a database file.
QStringList orderIndexesOf(const QString &path)
{
    QStringList names;
    Connection connection(path, true);
    QSqlQuery query(connection.database());
    query.exec(Catalogue::indexNames());
    while (query.next()) {
        // The daily table's, but its unique date key; the route catalogue's are not among them.
        const QString name = query.value(0).toString();
        if (name.startsWith(Schema::DailyTable + u'_') && !name.endsWith(QLatin1String("_rcd_dateInt")))
            names.append(name);
    }
    names.sort();
    return names;
}

void dropOrderIndexes(WindowFixture &fixture)
{
    for (const Catalogue::Index &index : Catalogue::orderIndexes())
        fixture.execute(QStringLiteral("DROP INDEX \"%1\"").arg(index.name));
}

// A file made before the order indexes gets them at the day's first start,
// after the backup that keeps the file as it was; without a backup, not yet.
void TestWindowBackup::olderFileGetsItsIndexesAfterTheBackup()
{
    WindowFixture fixture;
    fixture.writeProfile();
    fixture.writeDay(QDate(2009, 7, 25));
    dropOrderIndexes(fixture);
    fixture.open();
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(orderIndexesOf(databaseOf(fixture)),
        QStringList({ "velmoro:zkrecord_best", "velmoro:zkrecord_challenge", "velmoro:zkrecord_worst" }));
    QCOMPARE(orderIndexesOf(backupPath(fixture, "orvessa-20090726-093000.sqlite")), QStringList());
    QCOMPARE(historyRows(fixture), 1);

    WindowFixture unsaved;
    unsaved.writeProfile();
    dropOrderIndexes(unsaved);
    writeFile(Backups::folder(databaseOf(unsaved)), "not a folder");
    const QByteArray before = bytesOf(databaseOf(unsaved));
    unsaved.open();
    QCOMPARE(MessageBox::takeCaptured().size(), 1);
    QCOMPARE(bytesOf(databaseOf(unsaved)), before);
}

void TestWindowBackup::backupNow()
{
    WindowFixture fixture;
    fixture.writeProfile();
    fixture.open();
    fixture.clock.set(QDateTime(QDate(2009, 7, 26), QTime(12, 0, 0)));

    trigger(fixture, "actBackupNow");

    const QString made = backupPath(fixture, "orvessa-20090726-120000.sqlite");
    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, QMessageBox::NoIcon);
    QCOMPARE(
        shown[0].text, QStringLiteral("バックアップを作成しました。\n") + QDir::toNativeSeparators(made));
    QVERIFY(Backups::check(made).verified);
    QCOMPARE(backupNames(fixture),
        QStringList({ "orvessa-20090726-120000.sqlite", "orvessa-20090726-093000.sqlite" }));
}

void TestWindowBackup::restoresAnOlderBackup()
{
    WindowFixture fixture;
    writeOlderBackup(fixture);
    fixture.writeDay(QDate(2009, 7, 26));
    fixture.writeProfile({ { "bsc_name", QStringLiteral("別の名前") }, { "use_bfp", qint64(0) } });
    QVERIFY(fixture.openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(historyRows(fixture), 2);
    QCOMPARE(fixture.text("edtRFootstep"), QStringLiteral("8000"));

    // The profile is being edited when the restore comes.
    Walk::click(fixture, "btnPinfoUpdate");
    Walk::type(fixture, "dbeName", QStringLiteral("書きかけ"));

    MessageBox::setNextAnswer(true);
    withRestoreDialog(fixture, [](RestoreDialog &dialog, QTableWidget &table) {
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(rowTexts(table, 0),
            QStringList({ "2009/07/26 09:30:00", "日次", "2", "16000", "2009/07/26", "1",
                rowTexts(table, 0).at(6), "OK" }));
        QCOMPARE(rowTexts(table, 1),
            QStringList({ "2009/07/25 21:00:00", "手動", "1", "8000", "2009/07/25", "1",
                rowTexts(table, 1).at(6), "OK" }));
        QVERIFY(rowTexts(table, 1).at(6).endsWith(QStringLiteral(" KB")));
        auto *restore = dialog.findChild<QPushButton *>("btnRestore");
        QVERIFY(!restore->isEnabled());
        clickRow(table, 1);
        QVERIFY(restore->isEnabled());
        QTest::mouseClick(restore, Qt::LeftButton);
    });

    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].icon, QMessageBox::Question);
    QCOMPARE(shown[0].text,
        QStringLiteral("2009/07/25 21:00:00 のバックアップ (記録 1 日) から復元します。\n"
                       "今のデータはバックアップしてから置き換えます。\nよろしいですか?"));
    QCOMPARE(shown[1].text,
        QStringLiteral("2009/07/25 21:00:00 のバックアップから復元しました。\n"
                       "置き換えたデータはバックアップ '%1' に残しています。")
            .arg(QDir::toNativeSeparators(backupPath(fixture, "orvessa-20090726-093000-2.sqlite"))));

    // Every page shows the restored rows, without a restart.
    QCOMPARE(historyRows(fixture), 1);
    QCOMPARE(fixture.text("dbeName"), QStringLiteral("山田太郎"));
    QCOMPARE(fixture.text("edtRFootstep"), QString());
    QCOMPARE(fixture.text("dbeRFootstep"), QString());
    QVERIFY(fixture.find<QCheckBox>("ckbUseBFP")->isChecked());
    QVERIFY(!fixture.find("dbeName")->isEnabled());
    QVERIFY(!Walk::isYellow(fixture, "dbeName"));
    QVERIFY(fixture.find("btnPinfoUpdate")->isEnabled());
    QVERIFY(!fixture.find("btnPinfoRegi")->isEnabled());
    QCOMPARE(Walk::days(fixture, 20090726).size(), 0);
    QCOMPARE(Walk::days(fixture, 20090725).size(), 1);

    // The database as it was before is the newest backup.
    QCOMPARE(backupNames(fixture),
        QStringList({ "orvessa-20090726-093000-2.sqlite", "orvessa-20090726-093000.sqlite",
            "orvessa-20090725-210000.sqlite" }));
    QCOMPARE(Backups::check(backupPath(fixture, "orvessa-20090726-093000-2.sqlite")).days, 2);
    QCOMPARE(Backups::list(databaseOf(fixture)).value(0).reason, Backups::Reason::BeforeRestore);
    QCOMPARE(dataFiles(fixture), QStringList { Store::fileName() });

    // The restored database takes the day's entry as any other.
    enterDay(fixture, "9000");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(historyRows(fixture), 2);
}

// The journey window, open while a backup is restored, shows the restored
// days: 5.2 km a day reaches 品川 (6.8 km) on the second day only.
void TestWindowBackup::openJourneyFollowsTheRestore()
{
    WindowFixture fixture;
    writeOlderBackup(fixture);
    fixture.writeDay(QDate(2009, 7, 26));
    QVERIFY(fixture.openShown());
    trigger(fixture, "actJourney");
    auto *journey = fixture.find<QTableWidget>("tblJourney");
    QVERIFY(journey);
    const auto shinagawa = [journey]() -> QString {
        for (int row = 0; row < journey->rowCount(); ++row) {
            if (journey->item(row, 1)->text() == u"品川")
                return journey->item(row, 3)->text() + u'|' + journey->item(row, 5)->text();
        }
        return QStringLiteral("<no 品川>");
    };
    QCOMPARE(shinagawa(), QStringLiteral("2009/07/26|通過"));

    MessageBox::setNextAnswer(true);
    withRestoreDialog(fixture, [](RestoreDialog &dialog, QTableWidget &table) {
        clickRow(table, 1);
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnRestore"), Qt::LeftButton);
    });
    QCOMPARE(MessageBox::takeCaptured().size(), 2);
    QCOMPARE(historyRows(fixture), 1);
    QVERIFY(journey->isVisible());
    QVERIFY(shinagawa().endsWith(QStringLiteral("|予定")));
}

// The list is used without a mouse: Space chooses the row the keys are on,
// the arrows move to another, and nothing is chosen before either.
void TestWindowBackup::backupChosenByKeys()
{
    WindowFixture fixture;
    fixture.writeProfile();
    fixture.writeDay(QDate(2009, 7, 25));
    QVERIFY(fixture.openShown());
    trigger(fixture, "actBackupNow");
    MessageBox::takeCaptured();
    QStringList chosen;
    withRestoreDialog(fixture, [&](RestoreDialog &dialog, QTableWidget &table) {
        QCOMPARE(table.rowCount(), 2);
        auto *restore = dialog.findChild<QPushButton *>("btnRestore");
        const auto shown = [&] {
            return restore->isEnabled() ? QFileInfo(dialog.chosenPath()).fileName() : QStringLiteral("none");
        };
        table.setFocus(Qt::TabFocusReason);
        chosen.append(shown());
        QTest::keyClick(&table, Qt::Key_Space);
        chosen.append(shown());
        QTest::keyClick(&table, Qt::Key_Down);
        chosen.append(shown());
    });
    QCOMPARE(chosen.size(), 3);
    QCOMPARE(chosen.at(0), QStringLiteral("none"));
    QVERIFY2(chosen.at(1) != u"none" && chosen.at(2) != u"none" && chosen.at(1) != chosen.at(2),
        qPrintable(chosen.join(u", ")));
}

void TestWindowBackup::unverifiedBackupIsRefused()
{
    WindowFixture fixture;
    fixture.writeProfile();
    QVERIFY(fixture.openShown());
    writeFile(backupPath(fixture, "orvessa-20090720-120000.sqlite"), QByteArray(8192, 'x'));
    const QByteArray before = bytesOf(databaseOf(fixture));

    withRestoreDialog(fixture, [&fixture](RestoreDialog &dialog, QTableWidget &table) {
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.item(1, 0)->text(), QStringLiteral("2009/07/20 12:00:00"));
        QVERIFY2(table.item(1, 7)->text().startsWith(QStringLiteral("検証できません (")),
            qPrintable(table.item(1, 7)->text()));
        QCOMPARE(table.item(1, 0)->flags(), Qt::NoItemFlags);
        auto *restore = dialog.findChild<QPushButton *>("btnRestore");
        clickRow(table, 1);
        QVERIFY(!restore->isEnabled());
        QVERIFY(dialog.chosenPath().isEmpty());

        // One that verified when listed is checked again when chosen.
        clickRow(table, 0);
        QVERIFY(restore->isEnabled());
        writeFile(backupPath(fixture, "orvessa-20090726-093000.sqlite"), QByteArray(8192, 'x'));
        QTest::mouseClick(restore, Qt::LeftButton);
    });

    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, QMessageBox::Critical);
    QVERIFY2(shown[0].text.startsWith(
                 QStringLiteral("2009/07/26 09:30:00 のバックアップは検証できないため、復元できません (")),
        qPrintable(shown[0].text));
    QCOMPARE(bytesOf(databaseOf(fixture)), before);
    QCOMPARE(backupNames(fixture).size(), 2);
}

void TestWindowBackup::cancellingChangesNothing_data()
{
    QTest::addColumn<bool>("inDialog");
    QTest::newRow("the dialog cancelled") << true;
    QTest::newRow("the question answered no") << false;
}

void TestWindowBackup::cancellingChangesNothing()
{
    QFETCH(bool, inDialog);
    WindowFixture fixture;
    writeOlderBackup(fixture);
    fixture.writeDay(QDate(2009, 7, 26));
    QVERIFY(fixture.openShown());
    const QByteArray before = bytesOf(databaseOf(fixture));
    const QStringList backups = backupNames(fixture);

    MessageBox::setNextAnswer(false);
    withRestoreDialog(fixture, [inDialog](RestoreDialog &dialog, QTableWidget &table) {
        clickRow(table, 1);
        QTest::mouseClick(
            dialog.findChild<QPushButton *>(inDialog ? "btnCancel" : "btnRestore"), Qt::LeftButton);
    });

    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), inDialog ? 0 : 1);
    QCOMPARE(bytesOf(databaseOf(fixture)), before);
    QCOMPARE(backupNames(fixture), backups);
    QCOMPARE(dataFiles(fixture), QStringList { Store::fileName() });
    QCOMPARE(historyRows(fixture), 2);
}

void TestWindowBackup::damagedStart_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("restored") << true;
    QTest::newRow("declined") << false;
}

void TestWindowBackup::damagedStart()
{
    QFETCH(bool, restore);
    WindowFixture fixture;
    writeOlderBackup(fixture);
    const QByteArray damage(8192, 'x');
    writeFile(databaseOf(fixture), damage);
    const QString aside = databaseOf(fixture) + QStringLiteral(".damaged-20090726-093000");

    MessageBox::setNextAnswer(restore);
    QVERIFY(fixture.openShown());

    QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].icon, QMessageBox::Question);
    QCOMPARE(shown[0].text,
        QStringLiteral("データベース '%1' は壊れています。\n"
                       "2009/07/25 21:00:00 のバックアップ (記録 1 日) から復元しますか?\n"
                       "壊れたファイルは削除せず、名前を変えて残します。")
            .arg(QDir::toNativeSeparators(databaseOf(fixture))));
    if (!restore) {
        // The start stops as it would without a backup; nothing is touched.
        QCOMPARE(shown[1].icon, QMessageBox::Critical);
        QCOMPARE(bytesOf(databaseOf(fixture)), damage);
        QCOMPARE(dataFiles(fixture), QStringList { Store::fileName() });
        QCOMPARE(backupNames(fixture), QStringList { "orvessa-20090725-210000.sqlite" });
        QCOMPARE(fixture.text("edtChallengeKM"), QString());

        // The restore command still offers the way back.
        MessageBox::setNextAnswer(true);
        withRestoreDialog(fixture, [](RestoreDialog &dialog, QTableWidget &table) {
            clickRow(table, 0);
            QTest::mouseClick(dialog.findChild<QPushButton *>("btnRestore"), Qt::LeftButton);
        });
        shown = MessageBox::takeCaptured();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].text,
            QStringLiteral("2009/07/25 21:00:00 のバックアップ (記録 1 日) から復元します。\n"
                           "壊れた今のデータベースは削除せず、名前を変えて残します。\nよろしいですか?"));
        QCOMPARE(shown[1].text,
            QStringLiteral("2009/07/25 21:00:00 のバックアップから復元しました。\n"
                           "壊れたファイルは '%1' として残しています。")
                .arg(QDir::toNativeSeparators(aside)));
    } else {
        QCOMPARE(shown[1].text,
            QStringLiteral("2009/07/25 21:00:00 のバックアップから復元しました。\n"
                           "壊れたファイルは '%1' として残しています。")
                .arg(QDir::toNativeSeparators(aside)));
    }

    // The damaged file is kept under its new name, the backup is in place
    // and the window shows it.
    QCOMPARE(bytesOf(aside), damage);
    QCOMPARE(dataFiles(fixture), QStringList({ Store::fileName(), QFileInfo(aside).fileName() }));
    QCOMPARE(fixture.text("edtChallengeKM"), QStringLiteral("589.5"));
    QCOMPARE(fixture.text("dbeName"), QStringLiteral("山田太郎"));
    QCOMPARE(historyRows(fixture), 1);
    QCOMPARE(Walk::days(fixture, 20090725).size(), 1);
    QVERIFY(backupNames(fixture).contains(QStringLiteral("orvessa-20090725-210000.sqlite")));
}

// A week of backups, and the oldest restored: the backup made before the
// restore keeps seven besides the one restored.
void TestWindowBackup::restoresTheOldestOfAWeek()
{
    WindowFixture fixture;
    fixture.writeProfile();
    for (int day = 20; day <= 26; ++day) {
        fixture.writeDay(QDate(2009, 7, day - 1));
        fixture.prepare([day](Store &store) {
            Backups::make(
                store.filePath(), QDateTime(QDate(2009, 7, day), QTime(8, 0)), Backups::Reason::Daily);
        });
    }
    QVERIFY(fixture.openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    const QString oldest = backupPath(fixture, "orvessa-20090720-080000.sqlite");

    MessageBox::setNextAnswer(true);
    withRestoreDialog(fixture, [](RestoreDialog &dialog, QTableWidget &table) {
        QCOMPARE(table.rowCount(), 7);
        clickRow(table, 6);
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnRestore"), Qt::LeftButton);
    });

    const QStringList shown = shownTexts(MessageBox::takeCaptured());
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1],
        QStringLiteral("2009/07/20 08:00:00 のバックアップから復元しました。\n"
                       "置き換えたデータはバックアップ '%1' に残しています。")
            .arg(QDir::toNativeSeparators(backupPath(fixture, "orvessa-20090726-093000.sqlite"))));
    QCOMPARE(historyRows(fixture), 1);
    QVERIFY(Backups::check(oldest).verified);
    QCOMPARE(backupNames(fixture).size(), 8);
    QCOMPARE(dataFiles(fixture), QStringList { Store::fileName() });
}

void TestWindowBackup::missingDatabase_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("days");
    const QString missing
        = QStringLiteral("データベース '%1' がありません。\n"
                         "2009/07/25 21:00:00 のバックアップ (記録 1 日) から復元しますか?\n"
                         "「いいえ」を選ぶと、空のデータベースを新しく作ります。");
    QTest::newRow("restored from the newest backup")
        << "backups" << true
        << QStringList({ missing, "2009/07/25 21:00:00 のバックアップから復元しました。" }) << 1;
    QTest::newRow("made anew when the restore is declined")
        << "backups" << false << QStringList { missing } << 0;
    QTest::newRow("a damaged one set aside, no backups")
        << "aside" << true
        << QStringList { "データベース '%1' がないため、空のデータベースを新しく作ります。\n"
                         "壊れたデータベースは '%1.damaged-20090720-120000' に残っています。" }
        << 0;
    // Killed after the damaged database was set aside: the start finishes it.
    QTest::newRow("a restore stopped half way") << "pending" << true << QStringList() << 1;
}

void TestWindowBackup::missingDatabase()
{
    QFETCH(QString, state);
    QFETCH(bool, answer);
    QFETCH(QStringList, shown);
    QFETCH(int, days);
    WindowFixture fixture;
    writeOlderBackup(fixture);
    const QString database = databaseOf(fixture);
    const QString backup = backupPath(fixture, "orvessa-20090725-210000.sqlite");
    if (state == u"pending") {
        Backups::copyForRestore(backup, database);
        Backups::setAside(database, QDateTime(QDate(2009, 7, 20), QTime(12, 0)));
    } else if (state == u"aside") {
        QVERIFY(QDir(Backups::folder(database)).removeRecursively());
        QVERIFY(QFile::rename(database, database + QStringLiteral(".damaged-20090720-120000")));
    } else {
        QVERIFY(QFile::remove(database));
    }

    MessageBox::setNextAnswer(answer);
    QVERIFY(fixture.openShown());

    for (QString &text : shown)
        text.replace(QStringLiteral("%1"), QDir::toNativeSeparators(database));
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), shown);
    QCOMPARE(historyRows(fixture), days);
    QCOMPARE(fixture.text("edtChallengeKM"), QStringLiteral("589.5"));
    QVERIFY(!QFileInfo::exists(Backups::pendingName(database)));
    if (state != u"aside")
        QVERIFY(Backups::check(backup).verified);
}

QTEST_MAIN(TestWindowBackup)
#include "tst_window_backup.moc"
