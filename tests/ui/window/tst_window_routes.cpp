// SPDX-License-Identifier: GPL-3.0-or-later
// The routes through the window: an older file opens as it was, the user's
// route stored, a challenge on another route shows its ends, points, next
// point and goal, the next challenge asks for its route, and the route of a
// challenge changes only before its first day.
#include "walklogsteps.h"

#include "logbook/routecatalogue.h"
#include "store/catalogue.h"
#include "store/routetables.h"
#include "walklog/route.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSqlRecord>
#include <QTableWidget>

namespace {

const QDate Today(2009, 7, 26);

// The banner and the route's boxes on the entry page.
const QStringList BannerBoxes { "edtStartStn", "edtGoalStn", "edtChallengeKM", "dbeChafootstep",
    "edtNowFootstepSum", "edtNowKMSum", "edtRestFootstep", "edtRestKM", "edtProgressRate", "edtNextStn",
    "edtNextStnKM" };

QStringList banner(WindowFixture &f)
{
    QStringList texts;
    for (const QString &box : BannerBoxes)
        texts.append(f.text(box));
    return texts;
}

Routes::Point point(const char *name, const char *km)
{
    return { QString::fromUtf8(name), {}, Values::toDecimal(QString::fromLatin1(km)), {}, {}, std::nullopt };
}

// Four points, the middle two close together; 5.2 km are 8000 steps of 65 cm.
Routes::Route shortRoute()
{
    Routes::Route route;
    route.name = QStringLiteral("試しの道");
    route.attribution = QStringLiteral("test.gpx");
    route.points
        = { point("起点", "0"), point("一の橋", "1.3"), point("二の橋", "2.6"), point("終点", "5.2") };
    return route;
}

// Every row of the three tables every file has, as text.
QStringList dump(WindowFixture &f)
{
    QStringList rows;
    f.prepare([&](Store &store) {
        QSqlQuery query(store.database());
        for (const QString &table : Schema::tables()) {
            QVERIFY(query.exec(Catalogue::selectTable(table)));
            while (query.next()) {
                QStringList cells;
                for (int i = 0; i < query.record().count(); ++i)
                    cells.append(
                        query.value(i).isNull() ? QStringLiteral("<null>") : query.value(i).toString());
                rows.append(table + u':' + cells.join(u'|'));
            }
        }
    });
    return rows;
}

QByteArray exported(WindowFixture &f, const QString &name)
{
    const QString path = QDir(f.folder()).filePath(name);
    FileDialog::setNextFileName(path);
    Walk::click(f, QStringLiteral("Button11"));
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestWindowRoutes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void olderFileOpensAsBefore();
    void addRoute();
    void addRouteRefused();
    void deliveredRoutes();
    void severalPointsInOneDay();
    void exactlyToTheGoal();
    void nextChallengeOnAChosenRoute();
    void nextChallengeCancelled();
    void routeChangedOnlyBeforeTheFirstDay();
    void journeyShowsEachChallengesRoute();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestWindowRoutes::init()
{
    m_fixture = std::make_unique<WindowFixture>(Today);
    m_fixture->writeProfile();
}

void TestWindowRoutes::cleanup()
{
    m_fixture.reset();
}

void TestWindowRoutes::olderFileOpensAsBefore()
{
    WindowFixture &f = *m_fixture;
    Walk::writeWalk(f, QDate(2009, 7, 20), 100000, "65");
    const QByteArray newFileExport = [&] {
        f.openShown();
        const QByteArray bytes = exported(f, QStringLiteral("new.txt"));
        f.window.reset();
        return bytes;
    }();
    // A file of a version before the routes: the catalogue's tables gone.
    for (const QString &table : Schema::routeTables())
        f.execute(QStringLiteral("DROP TABLE \"%1\"").arg(table));
    const QStringList before = dump(f);

    QVERIFY(f.openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    // 65 cm: 906923.0769 steps for 589.5 km; the next station after 65 km is 大磯 at 67.8.
    QCOMPARE(banner(f),
        (QStringList { "東京", "神戸", "589.5", "906923.0769", "100000", "65", "806923", "524.5", "11.03",
            "大磯", "2.8" }));
    QVERIFY(!f.find("dbgRailRoad")->isHidden());
    QVERIFY(f.find("dbgRoutePoints")->isHidden());
    QCOMPARE(exported(f, QStringLiteral("older.txt")), newFileExport);
    f.window.reset();
    // Its rows are as they were; the catalogue was added beside them.
    QCOMPARE(dump(f), before);
    f.prepare([](Store &store) {
        QVERIFY(RouteTables::present(store.database()));
        QCOMPARE(RouteTables::routeOf(store.database(), 1), Routes::StationTableRouteId);
    });
}

void TestWindowRoutes::addRoute()
{
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    const qint64 id = f.window->routes().add(shortRoute());
    QVERIFY(id > Routes::StationTableRouteId);
    f.prepare([&](Store &store) {
        const RouteTables::RouteRow listed = RouteTables::list(store.database()).constLast();
        QCOMPARE(listed.id, id);
        QCOMPARE(listed.name, QStringLiteral("試しの道"));
        QCOMPARE(RouteTables::points(store.database(), id).size(), 4);
    });
    // The route dialog, from 表示, lists it after the delivered routes.
    auto *command = f.window->findChild<QAction *>(QStringLiteral("actChooseRoute"));
    QVERIFY(f.find<QMenu>("menuView")->actions().contains(command));
    QCOMPARE(command->text(), QStringLiteral("経路を選ぶ(&O)..."));
    bool answered = false;
    QStringList names;
    QStringList first;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget *dialog = QApplication::activeModalWidget();
        auto *routes = dialog->findChild<QTableView *>(QStringLiteral("tblRoutes"));
        for (int row = 0; row < routes->model()->rowCount(); ++row)
            names.append(routes->model()->index(row, 0).data().toString());
        for (int column = 0; column < routes->model()->columnCount(); ++column)
            first.append(routes->model()->headerData(column, Qt::Horizontal).toString() + u'='
                + routes->model()->index(0, column).data().toString());
        for (const char *button : { "btnRouteChoose", "btnRouteCancel" })
            buttons.append(dialog->findChild<QAbstractButton *>(QString::fromLatin1(button))->text());
        answered = true;
        dialog->findChild<QAbstractButton *>(QStringLiteral("btnRouteCancel"))->click();
    });
    command->trigger();
    QTRY_VERIFY(answered);
    QCOMPARE(names.constFirst(), QStringLiteral("東海道本線"));
    QCOMPARE(names.constLast(), QStringLiteral("試しの道"));
    QCOMPARE(first.mid(0, 4),
        (QStringList { "経路=東海道本線", "起点 → 終点=東京 → 神戸", "距離 (km)=589.5", "地点数=167" }));
    QVERIFY(first.at(4).startsWith(QStringLiteral("出典=")) && first.at(4).size() > 4);
    QCOMPARE(buttons, (QStringList { "この経路で始める", "キャンセル" }));
    // Cancelled: the challenge keeps its route.
    QCOMPARE(f.text("edtGoalStn"), QStringLiteral("神戸"));
}

void TestWindowRoutes::addRouteRefused()
{
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    Routes::Route backwards = shortRoute();
    backwards.points[2].km = Values::toDecimal(QStringLiteral("1.2"));
    try {
        f.window->routes().add(backwards);
        QFAIL("a route that goes backwards was stored");
    } catch (const AppError &error) {
        QCOMPARE(error.message(),
            QStringLiteral("地点「二の橋」(3番目) の距離 1.2 km が前の地点より短くなっています"));
    }
    f.prepare([](Store &store) {
        for (const RouteTables::RouteRow &route : RouteTables::list(store.database()))
            QVERIFY(!route.key.isEmpty());
    });
}

void TestWindowRoutes::deliveredRoutes()
{
    // Whichever routes are delivered: each shows its ends, length and first point.
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    QList<RouteTables::Delivered> delivered = RouteCatalogue::delivered();
    for (const RouteTables::Delivered &route : std::as_const(delivered)) {
        Walk::chooseRoute(f, route.route.name);
        QCOMPARE(MessageBox::takeCaptured().size(), 0);
        QCOMPARE(f.text("edtStartStn"), route.points.constFirst().name);
        QCOMPARE(f.text("edtGoalStn"), route.points.constLast().name);
        QCOMPARE(f.text("edtChallengeKM"), Values::decimalText(route.route.length));
        QCOMPARE(f.text("edtRestKM"), Values::decimalText(route.route.length));
        QCOMPARE(f.text("edtNextStn"), route.points.constFirst().name);
        const bool stations = route.route.key == RouteTables::StationTableKey;
        QCOMPARE(f.find("dbgRailRoad")->isHidden(), !stations);
        QCOMPARE(f.find("dbgRoutePoints")->isHidden(), stations);
        if (!stations) {
            auto *grid = f.find<QTableView>("dbgRoutePoints");
            QCOMPARE(grid->model()->rowCount(), route.points.size());
            QCOMPARE(grid->model()->index(grid->model()->rowCount() - 1, 1).data().toString(),
                route.points.constLast().name);
        }
    }
}

void TestWindowRoutes::severalPointsInOneDay()
{
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    f.window->routes().add(shortRoute());
    Walk::chooseRoute(f, QStringLiteral("試しの道"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    // 全行程の歩数 follows the route: 520000 cm ÷ 65 cm.
    QCOMPARE(banner(f),
        (QStringList { "起点", "終点", "5.2", "8000", "0", "0", "8000", "5.2", "0.00", "起点", "0" }));
    QCOMPARE(Walk::profile(f).value("cha_footstep"), QStringLiteral("8000"));

    // 4616 steps of 65 cm are 3.0004 km: past both bridges in one day.
    Walk::recordDay(f, QStringLiteral("4616"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(banner(f),
        (QStringList {
            "起点", "終点", "5.2", "8000", "4616", "3.0004", "3384", "2.1996", "57.70", "終点", "2.1996" }));
    QVERIFY(!f.find("btnNextChallenge")->isEnabled());
    // The grid stands on the next point and the strip marks the three passed.
    auto *grid = f.find<QTableView>("dbgRoutePoints");
    QCOMPARE(grid->currentIndex().row(), 3);
    QCOMPARE(grid->model()->index(2, 1).data().toString(), QStringLiteral("二の橋"));
}

void TestWindowRoutes::exactlyToTheGoal()
{
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    f.window->routes().add(shortRoute());
    Walk::chooseRoute(f, QStringLiteral("試しの道"));
    Walk::recordDay(f, QStringLiteral("8000"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(banner(f),
        (QStringList { "起点", "終点", "5.2", "8000", "8000", "5.2", "0", "0", "100.00", "終点", "0" }));
    QVERIFY(f.find("btnNextChallenge")->isEnabled());
    QVERIFY(f.find<QLabel>("lblNextTry")->isVisible());
}

void TestWindowRoutes::nextChallengeOnAChosenRoute()
{
    WindowFixture &f = *m_fixture;
    Walk::writeWalk(f, QDate(2009, 7, 20), 906924, "589.5006");
    QVERIFY(f.openShown());
    f.window->routes().add(shortRoute());
    QVERIFY(f.find("btnNextChallenge")->isEnabled());

    Walk::startNextChallenge(f, QStringLiteral("試しの道"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(f.text("dbeChacount"), QStringLiteral("2"));
    QCOMPARE(banner(f),
        (QStringList { "起点", "終点", "5.2", "8000", "0", "0", "8000", "5.2", "0", "起点", "0" }));
    QVERIFY(!f.find("btnNextChallenge")->isEnabled());
    // Stored: the challenge's route and 全行程の歩数 for it.
    QCOMPARE(Walk::profile(f).value("cha_footstep"), QStringLiteral("8000"));
    f.window.reset();
    f.prepare([](Store &store) {
        QCOMPARE(RouteTables::routeOf(store.database(), 1), Routes::StationTableRouteId);
        QVERIFY(RouteTables::routeOf(store.database(), 2) != Routes::StationTableRouteId);
    });
    // A new start shows the same.
    QVERIFY(f.openShown());
    QCOMPARE(f.text("edtGoalStn"), QStringLiteral("終点"));
    QCOMPARE(f.text("edtRestFootstep"), QStringLiteral("8000"));
}

void TestWindowRoutes::nextChallengeCancelled()
{
    WindowFixture &f = *m_fixture;
    Walk::writeWalk(f, QDate(2009, 7, 20), 906924, "589.5006");
    QVERIFY(f.openShown());
    const QStringList shown = banner(f);
    bool answered = false;
    Walk::answerRouteDialog({}, true, &answered);
    Walk::click(f, QStringLiteral("btnNextChallenge"));
    QTRY_VERIFY(answered);
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(f.text("dbeChacount"), QStringLiteral("1"));
    QCOMPARE(banner(f), shown);
    QVERIFY(f.find("btnNextChallenge")->isEnabled());
    QCOMPARE(Walk::profile(f).value("cha_count"), QStringLiteral("1"));
}

void TestWindowRoutes::routeChangedOnlyBeforeTheFirstDay()
{
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    f.window->routes().add(shortRoute());
    Walk::chooseRoute(f, QStringLiteral("試しの道"));
    QCOMPARE(f.text("edtGoalStn"), QStringLiteral("終点"));
    // Back to the station table's route, still before a day.
    Walk::chooseRoute(f, QStringLiteral("東海道本線"));
    QCOMPARE(f.text("edtGoalStn"), QStringLiteral("神戸"));
    QCOMPARE(Walk::profile(f).value("cha_footstep"), QStringLiteral("906923.0769"));
    QCOMPARE(f.text("edtRestFootstep"), QStringLiteral("906923"));

    Walk::recordDay(f, QStringLiteral("1000"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    // The dialog still opens to look at the routes, but takes none.
    QString why;
    bool choosable = true;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget *dialog = QApplication::activeModalWidget();
        why = dialog->findChild<QLabel *>(QStringLiteral("lblRouteWhy"))->text();
        auto *choose = dialog->findChild<QAbstractButton *>(QStringLiteral("btnRouteChoose"));
        choosable = choose->isEnabled();
        auto *routes = dialog->findChild<QTableView *>(QStringLiteral("tblRoutes"));
        for (int row = 0; row < routes->model()->rowCount(); ++row) {
            if (routes->model()->index(row, 0).data().toString() == u"試しの道")
                routes->selectRow(row);
        }
        QTest::mouseDClick(routes->viewport(), Qt::LeftButton, {},
            routes->visualRect(routes->selectionModel()->selectedRows().constFirst()).center());
        choose->click();
        dialog->findChild<QAbstractButton *>(QStringLiteral("btnRouteCancel"))->click();
    });
    f.window->findChild<QAction *>(QStringLiteral("actChooseRoute"))->trigger();
    QTRY_VERIFY(!why.isEmpty());
    QVERIFY(!choosable);
    QCOMPARE(why,
        QStringLiteral("第1回の挑戦には記録した日があるため、経路を変えられません。経路は次の挑戦を始めるとき"
                       "に選べます"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(f.text("edtGoalStn"), QStringLiteral("神戸"));
}

void TestWindowRoutes::journeyShowsEachChallengesRoute()
{
    WindowFixture &f = *m_fixture;
    Walk::writeWalk(f, QDate(2009, 7, 20), 906924, "589.5006");
    QVERIFY(f.openShown());
    f.window->routes().add(shortRoute());
    Walk::startNextChallenge(f, QStringLiteral("試しの道"));
    f.window->findChild<QAction *>(QStringLiteral("actJourney"))->trigger();
    auto *journey = f.window->findChild<QDialog *>(QStringLiteral("JourneyDialog"));
    QVERIFY(journey);
    auto *label = journey->findChild<QLabel *>(QStringLiteral("lblJourneyRoute"));
    auto *grid = journey->findChild<QTableWidget *>(QStringLiteral("tblJourney"));
    QCOMPARE(label->text(), QStringLiteral("試しの道 起点 → 終点 5.2 km"));
    QCOMPARE(grid->rowCount(), 4);
    auto *challenges = journey->findChild<QComboBox *>(QStringLiteral("cmbJourneyChallenge"));
    challenges->setCurrentIndex(challenges->findData(1));
    QCOMPARE(label->text(), QStringLiteral("東海道本線 東京 → 神戸 589.5 km"));
    QCOMPARE(grid->rowCount(), 167);
}

QTEST_MAIN(TestWindowRoutes)
#include "tst_window_routes.moc"
