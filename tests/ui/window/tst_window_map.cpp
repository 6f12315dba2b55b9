// SPDX-License-Identifier: GPL-3.0-or-later
// The map opened from the menu: the walker's place on the current route, how
// it follows an entry and a route chosen while it is open, the wheel, a drag
// and a double click, the keys, a point activated, a route without
// coordinates, land and water under their places, the resolution for the
// scale, the names over the delivered routes, a route across the 180th
// meridian, and the map saved as a picture.
#include "walklogsteps.h"

#include "ui/map/mapdialog.h"
#include "ui/map/mapview.h"
#include "walklog/route.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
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
    route.attribution = QStringLiteral("test.gpx");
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

// Puts a coordinate at the view's centre and zooms in about it with the key
// until a pixel is at most metresPerPixel.
void centreOn(MapView *view, Routes::Coordinate place, double metresPerPixel)
{
    view->panBy(QPointF(view->rect().center()) - view->pixelOf(place));
    while (view->metresPerPixel() > metresPerPixel)
        QTest::keyClick(view, Qt::Key_Plus);
}

QColor pixelAt(MapView *view, Routes::Coordinate place)
{
    return view->grab().toImage().pixelColor(view->pixelOf(place).toPoint());
}

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    return dark;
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
    void keysZoomAndPan();
    void pointActivated();
    void landAndWater_data();
    void landAndWater();
    void resolutionByScale();
    void namesInsideTheView_data();
    void namesInsideTheView();
    void acrossTheMeridian();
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
    f.window->routes().add(mappedRoute());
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
    f.window->routes().add(unmappedRoute());
    f.window->routes().add(mappedRoute());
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
    f.window->routes().add(route);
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
    f.window->routes().add(mappedRoute());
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

void TestWindowMap::keysZoomAndPan()
{
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    f.window->routes().add(mappedRoute());
    Walk::chooseRoute(f, QStringLiteral("地図の道"));
    MapDialog *map = openMap(f);
    QVERIFY(map);
    MapView *view = map->view();
    // Tab reaches the map like any other control.
    QVERIFY(view->focusPolicy() & Qt::TabFocus);
    view->clearFocus();
    QTest::keyClick(map, Qt::Key_Tab);
    QTRY_COMPARE(map->focusWidget(), view);
    const Routes::Coordinate bridge { 35.01, 137.01 };
    const double fitted = view->metresPerPixel();
    const QPointF centre(view->width() / 2.0, view->height() / 2.0);
    const QPointF before = view->pixelOf(bridge);

    // + and − zoom about the centre, as do the zoom keys with Ctrl.
    QTest::keyClick(view, Qt::Key_Plus);
    QCOMPARE(view->metresPerPixel(), fitted / 1.25);
    QVERIFY2(samePixel(view->pixelOf(bridge), centre + (before - centre) * 1.25),
        pixelText(view->pixelOf(bridge)));
    QTest::keyClick(view, Qt::Key_Minus);
    QCOMPARE(view->metresPerPixel(), fitted);
    QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(view->metresPerPixel(), fitted / 1.25);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(view->metresPerPixel(), fitted);
    QVERIFY2(samePixel(view->pixelOf(bridge), before), pixelText(view->pixelOf(bridge)));

    // An arrow shows more on its side: the map moves the other way by an
    // eighth of the view.
    QTest::keyClick(view, Qt::Key_Left);
    QVERIFY2(samePixel(view->pixelOf(bridge), before + QPointF(view->width() / 8.0, 0)),
        pixelText(view->pixelOf(bridge)));
    QTest::keyClick(view, Qt::Key_Down);
    QVERIFY2(samePixel(view->pixelOf(bridge), before + QPointF(view->width() / 8.0, -view->height() / 8.0)),
        pixelText(view->pixelOf(bridge)));
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Up);
    QVERIFY2(samePixel(view->pixelOf(bridge), before), pixelText(view->pixelOf(bridge)));

    // Home fits the route again.
    QTest::keyClick(view, Qt::Key_Plus);
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(view->metresPerPixel(), fitted);
    QVERIFY2(samePixel(view->pixelOf(bridge), before), pixelText(view->pixelOf(bridge)));
}

void TestWindowMap::pointActivated()
{
    // The map's points are those with coordinates; what it activates is
    // the route's own point.
    Routes::Route route = mappedRoute();
    route.name = QStringLiteral("一点の欠けた道");
    route.points[1].position.reset();
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    f.window->routes().add(route);
    Walk::chooseRoute(f, route.name);
    MapDialog *map = openMap(f);
    QVERIFY(map);
    MapView *view = map->view();
    QSignalSpy activated(map, &MapDialog::pointActivated);

    // Enter stands for the next point: 二の橋, the route's third.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated.takeFirst().at(0).toInt(), 2);

    // A double click on a point's mark activates that point; away from the
    // points it fits the route, as before.
    send(
        view, QEvent::MouseButtonDblClick, view->pixelOf({ 35.01, 137.03 }) + QPointF(3, -2), Qt::LeftButton);
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated.takeFirst().at(0).toInt(), 3);
    send(view, QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton);
    QCOMPARE(activated.size(), 0);
}

void TestWindowMap::landAndWater_data()
{
    QTest::addColumn<Routes::Coordinate>("place");
    QTest::addColumn<bool>("land");
    QTest::addColumn<bool>("dark");

    // 箱根 (the 東海道五十三次's file) in the hills above the line; the middle
    // of 相模湾 off 小田原; 琵琶湖 off 近江八幡; in a light and a dark theme.
    for (const bool dark : { false, true }) {
        const QByteArray theme = dark ? " (dark)" : " (light)";
        QTest::newRow(QByteArray("箱根" + theme).constData())
            << Routes::Coordinate { 35.190417, 139.026361 } << true << dark;
        QTest::newRow(QByteArray("相模湾" + theme).constData())
            << Routes::Coordinate { 35.12, 139.35 } << false << dark;
        QTest::newRow(QByteArray("琵琶湖" + theme).constData())
            << Routes::Coordinate { 35.25, 136.08 } << false << dark;
    }
}

void TestWindowMap::landAndWater()
{
    QFETCH(Routes::Coordinate, place);
    QFETCH(bool, land);
    QFETCH(bool, dark);

    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    MapDialog *map = openMap(f);
    QVERIFY(map);
    MapView *view = map->view();
    if (dark)
        view->setPalette(darkPalette());
    // At a town's scale, away from the line and its names.
    centreOn(view, place, 50);
    const MapColours colours = mapColours(view->palette());
    const QColor pixel = pixelAt(view, place);
    QCOMPARE(pixel.rgb(), (land ? colours.land : colours.water).rgb());
    QVERIFY(colours.land != colours.water);
    // A dark theme gives a dark map.
    if (dark)
        QVERIFY(pixel.lightness() < 100);
    else
        QVERIFY(pixel.lightness() > 150);
}

void TestWindowMap::resolutionByScale()
{
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    MapDialog *map = openMap(f);
    QVERIFY(map);
    MapView *view = map->view();
    using R = Coastline::Resolution;
    // As the low package alone gives them, whatever else is installed here.
    view->setResolutions({ R::Crude, R::Low, R::Intermediate });
    auto *source = f.find<QLabel>("lblMapSource");
    // The 東海道本線 whole, at about a km a pixel: the intermediate files.
    QVERIFY(view->metresPerPixel() > 500 && view->metresPerPixel() < 2000);
    QCOMPARE(view->resolution(), std::optional(R::Intermediate));
    QCOMPARE(source->text(), QStringLiteral("陸と海・川・国境: GSHHG (Wessel & Smith, 1996)、中解像度"));
    // Out to all Japan: the low ones.
    while (view->metresPerPixel() < 3000)
        QTest::keyClick(view, Qt::Key_Minus);
    QCOMPARE(view->resolution(), std::optional(R::Low));
    QCOMPARE(source->text(), QStringLiteral("陸と海・川・国境: GSHHG (Wessel & Smith, 1996)、低解像度"));
    // In to a town: the finest there is.
    while (view->metresPerPixel() > 20)
        QTest::keyClick(view, Qt::Key_Plus);
    QCOMPARE(view->resolution(), std::optional(R::Intermediate));
    QVERIFY(!f.find<QLabel>("lblMapStatus")->text().contains(QStringLiteral("binned_")));
    // A file that cannot be read leaves the route on its own, with the reason.
    if (!QFile::exists(Coastline::coastFile(R::Full))) {
        view->setResolutions({ R::Full });
        QCOMPARE(view->resolution(), std::nullopt);
        QVERIFY(f.find<QLabel>("lblMapStatus")->text().contains(QStringLiteral("binned_GSHHS_f.nc")));
        QVERIFY(source->text().isEmpty());
    }
}

void TestWindowMap::namesInsideTheView_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QSize>("size");

    for (const char *route : { "東海道本線", "東海道五十三次", "カミーノ・フランセス" }) {
        for (const QSize size : { QSize(420, 320), QSize(760, 560), QSize(1400, 1000) }) {
            const QByteArray row = QByteArray(route) + " at " + QByteArray::number(size.width());
            QTest::newRow(row.constData()) << QString::fromUtf8(route) << size;
        }
    }
}

void TestWindowMap::namesInsideTheView()
{
    QFETCH(QString, route);
    QFETCH(QSize, size);

    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    if (route != QStringLiteral("東海道本線"))
        Walk::chooseRoute(f, route);
    Walk::recordDay(f, QStringLiteral("30000"));
    MapDialog *map = openMap(f);
    QVERIFY(map);
    MapView *view = map->view();
    view->resize(size);
    // At the window's font and at 125 % and 150 % of it.
    for (const double scale : { 1.0, 1.25, 1.5 }) {
        QFont font = view->font();
        font.setPointSizeF(font.pointSizeF() * scale);
        const QList<MapView::Label> labels = view->labels(view->size(), font);
        const QList<QRectF> reserved = view->reserved(view->size(), font);
        QVERIFY(!labels.isEmpty());
        bool nextNamed = false;
        for (const MapView::Label &label : labels) {
            QVERIFY2(QRectF(view->rect()).contains(label.box), qPrintable(label.text));
            for (const QRectF &box : reserved)
                QVERIFY2(!box.intersects(label.box), qPrintable(label.text));
            // Each name wide enough for its text at that font.
            QVERIFY(label.box.width() >= QFontMetricsF(font).horizontalAdvance(label.text));
            nextNamed = nextNamed || label.point == view->nextPoint();
        }
        QVERIFY2(nextNamed, qPrintable(QStringLiteral("scale %1").arg(scale)));
        // And the ends, where there is room for them at all.
        QVERIFY(labels.size() >= 2);
    }
}

void TestWindowMap::acrossTheMeridian()
{
    // Vanua Levu's two sides of the 180th meridian.
    Routes::Route fiji;
    fiji.name = QStringLiteral("Fiji");
    fiji.attribution = QStringLiteral("test.gpx");
    fiji.points = { point("West", "0", Routes::Coordinate { -16.6, 179.9 }),
        point("East", "21.3", Routes::Coordinate { -16.6, -179.9 }) };
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    f.window->routes().add(fiji);
    Walk::chooseRoute(f, fiji.name);
    Walk::recordDay(f, QStringLiteral("16000")); // 10.4 km, about half way
    MapDialog *map = openMap(f);
    QVERIFY(map);
    MapView *view = map->view();
    const QPointF west = view->pixelOf({ -16.6, 179.9 });
    const QPointF east = view->pixelOf({ -16.6, -179.9 });
    // Both ends in view, a few hundred pixels apart, east to the right; the
    // walker between them.
    QVERIFY2(view->rect().contains(west.toPoint()) && view->rect().contains(east.toPoint()),
        QByteArray(pixelText(west) + pixelText(east)).constData());
    QVERIFY(east.x() > west.x());
    const QPointF walker = view->walkerPixel();
    QVERIFY2(walker.x() > west.x() && walker.x() < east.x(), pixelText(walker));
    // At a scale of metres a pixel, not the globe's.
    QVERIFY2(view->metresPerPixel() < 100, qPrintable(QString::number(view->metresPerPixel())));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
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
    f.window->routes().add(mappedRoute());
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
