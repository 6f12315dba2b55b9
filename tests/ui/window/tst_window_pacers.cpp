// SPDX-License-Identifier: GPL-3.0-or-later
// The walkers beside the user: off by default, switched in the view menu and
// kept across a start, the status bar's lead of the first one on, the
// journey window's lines, the marks on the route strip and the map, and
// the leads in the window's language.
#include "walklogsteps.h"

#include "store/goals.h"
#include "store/routetables.h"
#include "ui/map/mapdialog.h"
#include "ui/map/mapview.h"
#include "ui/views/routestrip.h"
#include "ui/widgets/language.h"
#include "walklog/route.h"

#include <QChart>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QScatterSeries>
#include <QSettings>
#include <QStatusBar>
#include <QToolTip>

namespace {

// Day 7 of challenge 2, begun on 2009/07/20 with 1 km a day.
const QDate Today(2009, 7, 26);

Routes::Point point(const char *name, int km, Routes::Coordinate position)
{
    return { QString::fromUtf8(name), {}, Decimal::fromWhole(km), {}, {}, position };
}

// 20 km in two sides of 10 km each.
Routes::Route pacedRoute()
{
    Routes::Route route;
    route.name = QStringLiteral("並走の道");
    route.attribution = QStringLiteral("test.gpx");
    route.points = { point("起点", 0, { 35.00, 137.00 }), point("中の橋", 10, { 35.00, 137.11 }),
        point("終点", 20, { 35.09, 137.11 }) };
    return route;
}

QAction *action(WindowFixture &f, const char *name)
{
    return f.window->findChild<QAction *>(QLatin1String(name));
}

QString statusLead(WindowFixture &f)
{
    return f.window->findChild<QStatusBar *>(QStringLiteral("statusBar"))
        ->findChild<QLabel *>(QStringLiteral("lblPacer"))
        ->text();
}

} // namespace

class TestWindowPacers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void offByDefault();
    void switchedOnAndKept();
    void statusBarSaysTheFirstOn_data();
    void statusBarSaysTheFirstOn();
    void journeyLines();
    void stripAndMapMarks();
    void followTheLanguage();

private:
    // The history: challenge 1 from 2008/07/22 with 1.5 km a day for ten
    // days (a year ago it had walked 5 days, by day 7 it had 10.5 km), the
    // current challenge 2 from 2009/07/20 with 7 km; the goal date 2009/08/13
    // is day 25 of it.
    void writeHistory(std::optional<QDate> goalDate = QDate(2009, 8, 13));
    std::unique_ptr<WindowFixture> m_fixture;
    std::unique_ptr<QTemporaryDir> m_settings;
};

void TestWindowPacers::initTestCase()
{
    // The language chosen is kept in settings of the test's own.
    m_settings = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings->path());
}

void TestWindowPacers::init()
{
    m_fixture = std::make_unique<WindowFixture>(Today);
    m_fixture->writeProfile({ { "cha_count", qint64(2) } });
}

void TestWindowPacers::cleanup()
{
    Language::apply(Language::Japanese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    m_fixture.reset();
    MessageBox::takeCaptured();
}

void TestWindowPacers::writeHistory(std::optional<QDate> goalDate)
{
    WindowFixture &f = *m_fixture;
    for (int i = 0; i < 10; ++i)
        Walk::writeWalk(f, QDate(2008, 7, 22).addDays(i), 2000, QStringLiteral("1.5"), 1);
    for (QDate day(2009, 7, 20); day <= Today; day = day.addDays(1))
        Walk::writeWalk(f, day, 1500, QStringLiteral("1"), 2);
    f.prepare([&](Store &store) { Goals::write(store, { goalDate, std::nullopt }); });
}

void TestWindowPacers::offByDefault()
{
    WindowFixture &f = *m_fixture;
    writeHistory();
    QVERIFY(f.openShown());
    QAction *pacers = action(f, "actPacers");
    QVERIFY(pacers);
    QVERIFY(pacers->menu());
    QCOMPARE(pacers->menu()->actions().size(), 3);
    for (QAction *walker : pacers->menu()->actions()) {
        QVERIFY(walker->isCheckable());
        QVERIFY2(!walker->isChecked(), qPrintable(walker->objectName()));
    }
    QCOMPARE(statusLead(f), QString());
    QVERIFY(f.window->findChild<RouteStrip *>()->markers().isEmpty());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowPacers::switchedOnAndKept()
{
    WindowFixture &f = *m_fixture;
    writeHistory();
    QVERIFY(f.openShown());
    action(f, "actPacerPrevious")->trigger();
    QVERIFY(action(f, "actPacerPrevious")->isChecked());
    QCOMPARE(statusLead(f), QStringLiteral("前回の挑戦より 3.5 km 後"));
    // On the station strip 10.5 km lie between 大井町 (row 7, 9.2 km) and 大森
    // (11.4 km).
    const QList<RouteStrip::Marker> marks = f.window->findChild<RouteStrip *>()->markers();
    QCOMPARE(marks.size(), 1);
    QCOMPARE(marks.first().row, 7 + 1.3 / 2.2);

    // Kept beside the database: on again after a start, the others still off.
    f.window.reset();
    QVERIFY(f.openShown());
    QVERIFY(action(f, "actPacerPrevious")->isChecked());
    QVERIFY(!action(f, "actPacerGoal")->isChecked());
    QVERIFY(!action(f, "actPacerLastYear")->isChecked());
    QCOMPARE(statusLead(f), QStringLiteral("前回の挑戦より 3.5 km 後"));

    // And off again after the next.
    action(f, "actPacerPrevious")->trigger();
    QCOMPARE(statusLead(f), QString());
    f.window.reset();
    QVERIFY(f.openShown());
    QVERIFY(!action(f, "actPacerPrevious")->isChecked());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowPacers::statusBarSaysTheFirstOn_data()
{
    QTest::addColumn<QStringList>("switched");
    QTest::addColumn<bool>("goalDate");
    QTest::addColumn<QString>("expected");

    // 20 km... on the station table's 589.5 km: 7 of 25 days are 165.06 km.
    QTest::newRow("goal pace") << QStringList { "actPacerGoal", "actPacerLastYear" } << true
                               << "目標ペースより 158.1 km 後";
    QTest::newRow("last year") << QStringList { "actPacerLastYear", "actPacerPrevious" } << true
                               << "1年前の自分より 0.5 km 後";
    // Without a goal date the goal pace has no place; the next one speaks.
    QTest::newRow("goal pace without a goal date")
        << QStringList { "actPacerGoal", "actPacerPrevious" } << false << "前回の挑戦より 3.5 km 後";
}

void TestWindowPacers::statusBarSaysTheFirstOn()
{
    QFETCH(QStringList, switched);
    QFETCH(bool, goalDate);
    QFETCH(QString, expected);
    WindowFixture &f = *m_fixture;
    writeHistory(goalDate ? std::optional(QDate(2009, 8, 13)) : std::nullopt);
    QVERIFY(f.openShown());
    for (const QString &name : switched)
        f.window->findChild<QAction *>(name)->trigger();
    QCOMPARE(statusLead(f), expected);

    // A day's entry moves the user on, and the lead with it: 2000 steps of
    // 65 cm make today 1.3 km instead of 1.
    Walk::recordDay(f, QStringLiteral("2000"));
    const Decimal lead = Values::toDecimal(expected.section(u' ', 1, 1));
    const QString after = expected.section(u' ', 0, 0) + u' '
        + Values::tenthsText(lead - Values::toDecimal(QStringLiteral("0.3"))) + u' '
        + expected.section(u' ', 2);
    QCOMPARE(statusLead(f), after);
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowPacers::journeyLines()
{
    WindowFixture &f = *m_fixture;
    writeHistory();
    QVERIFY(f.openShown());
    for (const char *name : { "actPacerGoal", "actPacerLastYear", "actPacerPrevious" })
        action(f, name)->trigger();
    action(f, "actJourney")->trigger();
    auto *lines = f.window->findChild<QLabel *>(QStringLiteral("lblPacers"));
    QVERIFY(lines);
    QVERIFY(lines->isVisible());
    QCOMPARE(lines->text(),
        QStringLiteral("目標ペースより 158.1 km 後\n1年前の自分より 0.5 km 後\n前回の挑戦より 3.5 km 後"));

    // An earlier challenge has nobody beside it.
    auto *challenges = f.window->findChild<QComboBox *>(QStringLiteral("cmbJourneyChallenge"));
    challenges->setCurrentIndex(challenges->findData(1));
    QVERIFY(!lines->isVisible());
    challenges->setCurrentIndex(challenges->findData(2));
    QVERIFY(lines->isVisible());

    // Switched off while the window is open: the line goes with it.
    action(f, "actPacerGoal")->trigger();
    QCOMPARE(lines->text(), QStringLiteral("1年前の自分より 0.5 km 後\n前回の挑戦より 3.5 km 後"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowPacers::stripAndMapMarks()
{
    // On a route of 20 km, 10 km a side: the goal pace at 5.6 km (7 of 25
    // days), a year ago 7.5 km, the previous challenge 10.5 km.
    WindowFixture &f = *m_fixture;
    writeHistory();
    QVERIFY(f.openShown());
    const qint64 route = f.window->routes().add(pacedRoute());
    f.window.reset();
    f.prepare([&](Store &store) { RouteTables::setRouteOf(store.database(), 2, route); });
    QVERIFY(f.openShown());
    for (const char *name : { "actPacerGoal", "actPacerLastYear", "actPacerPrevious" })
        action(f, name)->trigger();

    const QList<RouteStrip::Marker> marks = f.window->findChild<RouteStrip *>()->markers();
    QCOMPARE(marks.size(), 3);
    QCOMPARE(marks.at(0).pacer.kind, Pacers::Kind::GoalPace);
    QCOMPARE(marks.at(0).row, 0.56);
    QCOMPARE(marks.at(1).row, 0.75);
    QCOMPARE(marks.at(2).row, 1.05);
    QVERIFY(f.find<QWidget>("DBChart7")
                ->accessibleDescription()
                .contains(QStringLiteral("前回の挑戦より 3.5 km 後")));

    // The strip names a mark with its lead when the mouse rests on it.
    QScatterSeries *previousMark = nullptr;
    for (QAbstractSeries *series : f.window->findChild<RouteStrip *>()->chart()->series()) {
        auto *scatter = qobject_cast<QScatterSeries *>(series);
        if (scatter && scatter->count() == 1 && scatter->at(0).y() > 1)
            previousMark = scatter;
    }
    QVERIFY(previousMark);
    Q_EMIT previousMark->hovered(previousMark->at(0), true);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("前回の挑戦より 3.5 km 後"));
    QToolTip::hideText();

    action(f, "actMap")->trigger();
    auto *map = f.window->findChild<MapDialog *>(QStringLiteral("MapDialog"));
    QVERIFY(map);
    MapView *view = map->view();
    QCOMPARE(view->pacers().size(), 3);
    // 10.5 km: a twentieth of the way up the second side.
    const QPointF previous = view->pacerPixel(2);
    const QPointF expected = view->pixelOf({ 35.0045, 137.11 });
    QVERIFY2(std::abs(previous.x() - expected.x()) < 1 && std::abs(previous.y() - expected.y()) < 1,
        qPrintable(QStringLiteral("%1, %2").arg(previous.x()).arg(previous.y())));

    // Named with the lead where the mouse rests.
    QHelpEvent help(QEvent::ToolTip, previous.toPoint(), view->mapToGlobal(previous.toPoint()));
    QApplication::sendEvent(view, &help);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("前回の挑戦より 3.5 km 後"));

    // A day's entry moves the marks with the user's lead; switched off, they go.
    action(f, "actPacerLastYear")->trigger();
    action(f, "actPacerGoal")->trigger();
    QCOMPARE(view->pacers().size(), 1);
    QCOMPARE(f.window->findChild<RouteStrip *>()->markers().size(), 1);
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowPacers::followTheLanguage()
{
    WindowFixture &f = *m_fixture;
    writeHistory();
    QVERIFY(f.openShown());
    action(f, "actPacerPrevious")->trigger();
    action(f, "actJourney")->trigger();
    action(f, "actLanguage_en")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
    QCOMPARE(statusLead(f), QStringLiteral("3.5 km behind the previous challenge"));
    QCOMPARE(f.window->findChild<QLabel *>(QStringLiteral("lblPacers"))->text(),
        QStringLiteral("3.5 km behind the previous challenge"));
    QCOMPARE(action(f, "actPacers")->text(), QStringLiteral("Wal&kers"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

QTEST_MAIN(TestWindowPacers)
#include "tst_window_pacers.moc"
