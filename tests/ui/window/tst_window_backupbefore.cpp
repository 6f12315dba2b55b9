// SPDX-License-Identifier: GPL-3.0-or-later
// A backup before every change that a restore of an older backup would drop
// (a route imported, a route chosen, the next challenge, a goal), and the
// restore's question naming what the current data hold beyond the backup.
#include "files.h"
#include "logbook/routecatalogue.h"
#include "store/backup.h"
#include "store/catalogue.h"
#include "store/connection.h"
#include "store/goals.h"
#include "store/routetables.h"
#include "ui/backup/restoredialog.h"
#include "ui/import/routeimportdialog.h"
#include "ui/widgets/language.h"
#include "walklogsteps.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>
#include <QTableWidget>

namespace {

enum class Change {
    RouteImported,
    RouteChosen,
    NextChallenge,
    GoalDate,
    GoalWeight,
};

QString databaseOf(const WindowFixture &f)
{
    return QDir(f.folder()).filePath(Store::fileName());
}

void trigger(WindowFixture &f, const char *action)
{
    f.window->findChild<QAction *>(QString::fromLatin1(action))->trigger();
}

// A route of three points along a parallel, as a GPX file.
QString routeFile(WindowFixture &f)
{
    const QString path = QDir(f.folder()).filePath(QStringLiteral("walk.gpx"));
    writeFile(path,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
        "<metadata><name>川沿いの道</name></metadata>\n"
        "<rte><rtept lat=\"35.0\" lon=\"139.0\"><name>橋</name></rtept>"
        "<rtept lat=\"35.0\" lon=\"139.01\"/><rtept lat=\"35.0\" "
        "lon=\"139.02\"><name>堰</name></rtept></rte>\n"
        "</gpx>\n");
    return path;
}

void importRoute(WindowFixture &f)
{
    FileDialog::setNextFileName(routeFile(f));
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *dialog = f.window->findChild<RouteImportDialog *>();
        if (!dialog || !dialog->isVisible())
            return;
        watch.stop();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnRouteImport")), Qt::LeftButton);
    });
    watch.start();
    trigger(f, "actImportRoute");
}

void chooseGoalDate(WindowFixture &f, QDate date)
{
    QTimer::singleShot(0, f.window.get(), [&f, date] {
        auto *dialog = f.window->findChild<QDialog *>("GoalDateDialog");
        QVERIFY(dialog);
        dialog->findChild<QCheckBox *>("chkNoGoalDate")->setChecked(false);
        dialog->findChild<QDateEdit *>("dteGoalDate")->setDate(date);
        QTest::mouseClick(
            dialog->findChild<QDialogButtonBox *>("btnGoalDateBox")->button(QDialogButtonBox::Ok),
            Qt::LeftButton);
    });
    trigger(f, "actGoalDate");
}

void saveGoalWeight(WindowFixture &f, const QString &weight)
{
    trigger(f, "actWeightChart");
    Walk::type(f, "edtGoalWeight", weight);
    Walk::click(f, "btnGoalWeightSave");
}

Routes::Point point(const QString &name, const QString &km)
{
    Routes::Point row;
    row.name = name;
    row.km = Values::toDecimal(km);
    return row;
}

// The second delivered route, which no challenge walks yet.
QString anotherRoute()
{
    return RouteCatalogue::delivered().value(1).route.name;
}

void make(WindowFixture &f, Change change)
{
    switch (change) {
    case Change::RouteImported:
        importRoute(f);
        break;
    case Change::RouteChosen:
        Walk::chooseRoute(f, anotherRoute());
        break;
    case Change::NextChallenge:
        Walk::startNextChallenge(f);
        break;
    case Change::GoalDate:
        chooseGoalDate(f, QDate(2009, 12, 31));
        break;
    case Change::GoalWeight:
        saveGoalWeight(f, QStringLiteral("60"));
        break;
    }
}

// The synchronous level of every connection opened while it lives.
class Levels
{
public:
    Levels()
    {
        Connection::setWatcher([this](QSqlDatabase database) {
            QSqlQuery query(database);
            const bool read = query.exec(Catalogue::synchronousLevel()) && query.next();
            seen.append(read ? query.value(0).toInt() : -1);
        });
    }
    ~Levels() { Connection::setWatcher({}); }
    QList<int> seen;
};

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Backups::Reason)

class TestWindowBackupBefore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void backupBeforeTheChange_data();
    void backupBeforeTheChange();
    void changeWithoutABackupIsStopped();
    void restoreQuestionNamesWhatTheBackupLacks_data();
    void restoreQuestionNamesWhatTheBackupLacks();
    void windowsConnectionsCommitDurably();
};

void TestWindowBackupBefore::backupBeforeTheChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<Backups::Reason>("reason");
    QTest::addColumn<QString>("reasonText");
    QTest::addColumn<QString>("dropped");
    QTest::newRow("a route imported")
        << Change::RouteImported << Backups::Reason::BeforeRouteImport << "経路取込前"
        << "今のデータにある経路 1 本 はこのバックアップにはありません";
    QTest::newRow("a route chosen") << Change::RouteChosen << Backups::Reason::BeforeChallenge << "挑戦前"
                                    << "今のデータにある挑戦 1 の経路 はこのバックアップにはありません";
    QTest::newRow("the next challenge")
        << Change::NextChallenge << Backups::Reason::BeforeChallenge << "挑戦前"
        << "今のデータにある挑戦 2 はこのバックアップにはありません";
    QTest::newRow("a goal date") << Change::GoalDate << Backups::Reason::BeforeGoal << "目標前"
                                 << "今のデータにある目標日 はこのバックアップにはありません";
    QTest::newRow("a goal weight") << Change::GoalWeight << Backups::Reason::BeforeGoal << "目標前"
                                   << "今のデータにある目標体重 はこのバックアップにはありません";
}

void TestWindowBackupBefore::backupBeforeTheChange()
{
    QFETCH(Change, change);
    QFETCH(Backups::Reason, reason);
    QFETCH(QString, reasonText);
    QFETCH(QString, dropped);
    WindowFixture f;
    f.writeProfile();
    // The next challenge is offered once the goal is reached: 842143 steps
    // of 70 cm are the 589.5 km of the station table.
    if (change == Change::NextChallenge) {
        f.writeProfile({ { "bsc_pace", qint64(70) }, { "cha_footstep", qint64(8421428571) } });
        Walk::writeWalk(f, QDate(2009, 7, 20), 842143, "589.5001");
    }
    QVERIFY(f.openShown());
    MessageBox::takeCaptured();
    const qsizetype before = Backups::list(databaseOf(f)).size();

    make(f, change);
    MessageBox::takeCaptured(); // what the change says it did

    // One backup more, made before the change: a restore of it would drop
    // the change, and the question says so.
    const QList<Backups::Backup> backups = Backups::list(databaseOf(f));
    QCOMPARE(backups.size(), before + 1);
    QCOMPARE(backups.constFirst().reason, reason);
    QCOMPARE(Backups::reasonText(reason), reasonText);
    const Backups::Check backup = Backups::check(backups.constFirst().path);
    QVERIFY2(backup.verified, qPrintable(backup.problem));
    QCOMPARE(Backups::droppedByRestore(Backups::check(databaseOf(f)), backup), dropped);
}

void TestWindowBackupBefore::changeWithoutABackupIsStopped()
{
    WindowFixture f;
    f.writeProfile();
    QVERIFY(f.openShown());
    MessageBox::takeCaptured();
    // The backups' folder gives way to a file: no backup can be made.
    const QString backups = Backups::folder(databaseOf(f));
    QVERIFY(QDir(backups).removeRecursively());
    writeFile(backups, "not a folder");

    chooseGoalDate(f, QDate(2009, 12, 31));

    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).icon, QMessageBox::Critical);
    QCOMPARE(shown.at(0).text,
        QStringLiteral("バックアップを作成できません: フォルダ '%1' を作成できません\n"
                       "書き換える前のバックアップがないため、中止しました.")
            .arg(QDir::toNativeSeparators(backups)));
    f.prepare([](Store &store) { QVERIFY(!Goals::read(store).date); });
}

void TestWindowBackupBefore::restoreQuestionNamesWhatTheBackupLacks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("question");
    QTest::newRow("Japanese")
        << Language::Japanese
        << "2009/07/25 21:00:00 のバックアップ (記録 1 日) から復元します。\n"
           "今のデータにある経路 2 本、目標日、挑戦 2～3 はこのバックアップにはありません\n"
           "今のデータはバックアップしてから置き換えます。\nよろしいですか?";
    // Each count with its own plural.
    QTest::newRow("English") << Language::English
                             << "Restore the backup of 2009/07/25 21:00:00 (1 day recorded).\n"
                                "This backup lacks what the current data hold: 2 routes, the goal date, "
                                "challenges 2 to 3\n"
                                "The current data is backed up before it is replaced.\nGo ahead?";
}

// A backup from before two routes, a goal date and two more challenges.
void TestWindowBackupBefore::restoreQuestionNamesWhatTheBackupLacks()
{
    QFETCH(QString, language);
    QFETCH(QString, question);
    // The choice of language is kept in settings of the test's own.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const auto japaneseAgain = qScopeGuard([] { Language::apply(Language::Japanese); });
    QVERIFY(Language::apply(language));
    WindowFixture f;
    f.writeProfile();
    f.writeDay(QDate(2009, 7, 25));
    f.prepare([](Store &store) {
        Backups::make(store.filePath(), QDateTime(QDate(2009, 7, 25), QTime(21, 0)), Backups::Reason::Manual);
        store.transaction([&] {
            for (const QString &name : { QStringLiteral("川沿いの道"), QStringLiteral("山の道") }) {
                RouteTables::RouteRow route;
                route.name = name;
                RouteTables::insert(store.database(), route,
                    { point(QStringLiteral("橋"), QStringLiteral("0")),
                        point(QStringLiteral("堰"), QStringLiteral("1.5")) });
            }
        });
        Goals::write(store, { QDate(2009, 12, 31), std::nullopt });
    });
    f.writeProfile({ { "cha_count", qint64(3) } });
    QVERIFY(f.openShown());
    MessageBox::takeCaptured();

    MessageBox::setNextAnswer(false);
    bool acted = false;
    QTimer::singleShot(0, f.window.get(), [&] {
        auto *dialog = f.window->findChild<RestoreDialog *>();
        QVERIFY(dialog);
        auto *table = dialog->findChild<QTableWidget *>("tblBackups");
        QCOMPARE(table->rowCount(), 2);
        table->selectRow(1); // the evening before, not the day's own
        QTest::mouseClick(dialog->findChild<QPushButton *>("btnRestore"), Qt::LeftButton);
        acted = true;
    });
    trigger(f, "actRestore");
    QTRY_VERIFY(acted);

    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, question);
}

void TestWindowBackupBefore::windowsConnectionsCommitDurably()
{
    WindowFixture f;
    f.writeProfile();
    const Levels levels;
    QVERIFY(f.openShown());
    Walk::recordDay(f, QStringLiteral("9000"));
    trigger(f, "actBackupNow");
    QCOMPARE(MessageBox::takeCaptured().size(), 1);
    QVERIFY(levels.seen.size() >= 2);
    QCOMPARE(levels.seen, QList<int>(levels.seen.size(), 3));
}

QTEST_MAIN(TestWindowBackupBefore)
#include "tst_window_backupbefore.moc"
