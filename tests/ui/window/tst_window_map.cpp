// SPDX-License-Identifier: GPL-3.0-or-later
// The map opened from the menu: the walker's place on the current route, how
// it follows an entry and a route chosen while it is open, the wheel, a drag
// and a double click, a route without coordinates, and the map saved as a
// picture.
#include "walklogsteps.h"

#include "ui/map/mapdialog.h"
#include "ui/map/mapview.h"
#include "walklog/route.h"

#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QWheelEvent>

namespace {

const QDate Today(2009, 7, 26);

Routes::Point point(const char *name, const char *km, std::optional<Routes::Coordinate> position)
{
    return { QString::fromUtf8(name), {}, Values::toDecimal(QString::fromLatin1(km)), {}, {}, position };
}

// Four points on a small square's sides; 1.3 km are 2000 steps of 65 cm.
Routes::Route mappedRoute()
{
    Routes::Route route;
    route.name = QStringLiteral("地図の道");
    route.source = QStringLiteral("test.gpx");
    route.points = { point("起点", "0", Routes::Coordinate { 35.00, 137.00 }),
        point("一の橋", "1.3", Routes::Coordinate { 35.00, 137.01 }),
        point("二の橋", "2.6", Routes::Coordinate { 35.01, 137.01 }),
        point("終点", "5.2", Routes::Coordinate { 35.01, 137.03 }) };
    return route;
}

Routes::Route unmappedRoute()
{
    Routes::Route route = mappedRoute();
    route.name = QStringLiteral("距離だけの道");
    for (Routes::Point &p : route.points)
        p.position.reset();
    return route;
}

MapDialog *openMap(WindowFixture &f)
{
    auto *action = f.window->findChild<QAction *>(QStringLiteral("actMap"));
    if (!action)
        return nullptr;
    action->trigger();
    return f.window->findChild<MapDialog *>(QStringLiteral("MapDialog"));
}

bool samePixel(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
}

QByteArray pixelText(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()).toUtf8();
}

void send(QWidget *widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at),
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestWindowMap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void followsAnEntry();
    void stationTableRoute();
    void routeWithoutCoordinates();
    void pointWithoutCoordinates();
    void zoomAndPanKeepThePlaceUnderThePointer();
    void savedAsAPicture_data();
    void savedAsAPicture();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestWindowMap::init()
{
    m_fixture = std::make_unique<WindowFixture>(Today);
    m_fixture->writeProfile();
}

void TestWindowMap::cleanup()
{
    m_fixture.reset();
    MessageBox::takeCaptured();
}

void TestWindowMap::followsAnEntry()
{
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    f.window->addRoute(mappedRoute());
    Walk::chooseRoute(f, QStringLiteral("地図の道"));
    Walk::recordDay(f, QStringLiteral("2000"));

    MapDialog *map = openMap(f);
    QVERIFY(map);
    QVERIFY(map->isVisible());
    QVERIFY(!map->isModal());
    QVERIFY(map->showsMap());
    MapView *view = map->view();
    // 1.3 km: at 一の橋.
    QVERIFY2(
        samePixel(view->walkerPixel(), view->pixelOf({ 35.00, 137.01 })), pixelText(view->walkerPixel()));
    QCOMPARE(f.find<QLabel>("lblMapStatus")->text().section(u'\n', 0, 0),
        QStringLiteral("地図の道  起点 → 終点  1.3 / 5.2 km"));

    // 3000 steps are 1.95 km: half way along the side to 二の橋, not at it.
    Walk::recordDay(f, QStringLiteral("3000"));
    QVERIFY2(
        samePixel(view->walkerPixel(), view->pixelOf({ 35.005, 137.01 })), pixelText(view->walkerPixel()));
    QCOMPARE(f.find<QLabel>("lblMapStatus")->text().section(u'\n', 0, 0),
        QStringLiteral("地図の道  起点 → 終点  1.95 / 5.2 km"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowMap::stationTableRoute()
{
    // The station table keeps no coordinates; the map takes them from the
    // delivered file of its route, station by station.
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    Walk::recordDay(f, QStringLiteral("2000"));

    MapDialog *map = openMap(f);
    QVERIFY(map);
    QVERIFY(map->showsMap());
    // 1.3 km: beyond 有楽町 (0.8 km), before 新橋 (1.9 km).
    const QPointF yurakucho = map->view()->pixelOf({ 35.67504, 139.76326 });
    const QPointF walker = map->view()->walkerPixel();
    QVERIFY2(!samePixel(walker, yurakucho), pixelText(walker));
    QVERIFY2(walker.y() > yurakucho.y(), pixelText(walker)); // south of it, on the way to 新橋
    QVERIFY(!f.find<QLabel>("lblMapStatus")->text().contains(QStringLiteral("座標のない地点")));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowMap::routeWithoutCoordinates()
{
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    f.window->addRoute(unmappedRoute());
    f.window->addRoute(mappedRoute());
    Walk::chooseRoute(f, QStringLiteral("距離だけの道"));

    MapDialog *map = openMap(f);
    QVERIFY(map);
    QVERIFY(!map->showsMap());
    QCOMPARE(f.find<QStackedWidget>("stkMap")->currentWidget()->objectName(), QStringLiteral("pgNoMap"));
    QCOMPARE(f.find<QLabel>("lblMapMessage")->text(),
        QStringLiteral("経路「距離だけの道」の地点には緯度と経度がないため、地図を表示できません。"));

    // A route with coordinates chosen while the map is open shows its map.
    Walk::chooseRoute(f, QStringLiteral("地図の道"));
    QVERIFY(map->showsMap());
    QVERIFY2(samePixel(map->view()->walkerPixel(), map->view()->pixelOf({ 35.00, 137.00 })),
        pixelText(map->view()->walkerPixel()));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowMap::pointWithoutCoordinates()
{
    // A point no source places is left off; the line and the walk run from
    // the point before it to the one after.
    Routes::Route route = mappedRoute();
    route.name = QStringLiteral("一点の欠けた道");
    route.points[1].position.reset();
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    f.window->addRoute(route);
    Walk::chooseRoute(f, route.name);
    Walk::recordDay(f, QStringLiteral("2000"));

    MapDialog *map = openMap(f);
    QVERIFY(map);
    QVERIFY(map->showsMap());
    // 1.3 km of the 2.6 from 起点 to 二の橋: half way between them.
    QVERIFY2(samePixel(map->view()->walkerPixel(), map->view()->pixelOf({ 35.005, 137.005 })),
        pixelText(map->view()->walkerPixel()));
    QCOMPARE(f.find<QLabel>("lblMapStatus")->text(),
        QStringLiteral(
            "一点の欠けた道  起点 → 終点  1.3 / 5.2 km\n座標のない地点は地図にありません: 一の橋"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowMap::zoomAndPanKeepThePlaceUnderThePointer()
{
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    f.window->addRoute(mappedRoute());
    Walk::chooseRoute(f, QStringLiteral("地図の道"));
    MapDialog *map = openMap(f);
    QVERIFY(map);
    MapView *view = map->view();
    const Routes::Coordinate bridge { 35.01, 137.01 };
    const QPointF fitted = view->pixelOf(bridge);
    QVERIFY(view->rect().contains(fitted.toPoint()));
    const double fittedScale = view->metresPerPixel();

    // Two notches in about 二の橋: it stays under the pointer, the map larger.
    QWheelEvent wheel(fitted, view->mapToGlobal(fitted), QPoint(), QPoint(0, 240), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    QVERIFY2(samePixel(view->pixelOf(bridge), fitted), pixelText(view->pixelOf(bridge)));
    QCOMPARE(view->metresPerPixel(), fittedScale / 1.25 / 1.25);
    // A notch out about another point keeps that one.
    const QPointF corner(20, 30);
    const QPointF start = view->pixelOf({ 35.00, 137.00 });
    QWheelEvent out(corner, view->mapToGlobal(corner), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &out);
    QVERIFY2(samePixel(view->pixelOf({ 35.00, 137.00 }), corner + (start - corner) / 1.25),
        pixelText(view->pixelOf({ 35.00, 137.00 })));

    // A drag carries the map with the pointer.
    const QPointF grabbed = view->pixelOf(bridge);
    send(view, QEvent::MouseButtonPress, grabbed, Qt::LeftButton);
    send(view, QEvent::MouseMove, grabbed + QPointF(30, 10), Qt::LeftButton);
    send(view, QEvent::MouseMove, grabbed + QPointF(45, -20), Qt::LeftButton);
    send(view, QEvent::MouseButtonRelease, grabbed + QPointF(45, -20), Qt::NoButton);
    QVERIFY2(samePixel(view->pixelOf(bridge), grabbed + QPointF(45, -20)), pixelText(view->pixelOf(bridge)));
    // Moving without a button held moves nothing.
    send(view, QEvent::MouseMove, QPointF(5, 5), Qt::NoButton);
    QVERIFY(samePixel(view->pixelOf(bridge), grabbed + QPointF(45, -20)));

    // A double click fits the route again.
    send(view, QEvent::MouseButtonDblClick, QPointF(50, 50), Qt::LeftButton);
    QVERIFY2(samePixel(view->pixelOf(bridge), fitted), pixelText(view->pixelOf(bridge)));
    QCOMPARE(view->metresPerPixel(), fittedScale);
}

void TestWindowMap::savedAsAPicture_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("begins");

    QTest::newRow("PNG") << "map.png" << QByteArray("\x89PNG");
    QTest::newRow("SVG") << "map.svg" << QByteArray("<?xml");
}

void TestWindowMap::savedAsAPicture()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, begins);

    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    f.window->addRoute(mappedRoute());
    Walk::chooseRoute(f, QStringLiteral("地図の道"));
    auto *save = f.window->findChild<QAction *>(QStringLiteral("actSaveChartImage"));
    // The entry page has no chart: nothing to save until the map is in front.
    QVERIFY(!save->isEnabled());
    MapDialog *map = openMap(f);
    QVERIFY(map);
    QVERIFY(save->isEnabled());

    const QString path = QDir(f.folder()).filePath(fileName);
    FileDialog::setNextFileName(path);
    save->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes.startsWith(begins), bytes.left(20).constData());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);

    // Closed, the map is no longer what the command saves.
    map->close();
    QVERIFY(!save->isEnabled());
}

QTEST_MAIN(TestWindowMap)
#include "tst_window_map.moc"
