// SPDX-License-Identifier: GPL-3.0-or-later
// A long route of the user's through the real window: storing it, switching
// the current challenge to it from the route dialog (the banner, the points'
// grid and the strip follow), and drawing the station page with its strip.
// Then the map of such a route. Each figure as time on the clock and as
// processor time.
#include "routebench.h"

#include "common.h"
#include "formats/coastline.h"
#include "logbook/routecatalogue.h"
#include "sampledata.h"
#include "ui/map/mapdialog.h"
#include "ui/map/mapview.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/tform1.h"
#include "walklog/route.h"
#include "walklog/routemap.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

using Bench::Figure;
using Bench::median;
using Bench::out;
using Bench::timed;

void line(const QString &what, Figure figure)
{
    Bench::line(what, figure, 34);
}

Routes::Route longRoute(int points)
{
    Routes::Route route;
    route.name = QStringLiteral("長い道");
    route.attribution = QStringLiteral("bench");
    for (int i = 0; i < points; ++i)
        route.points.append({ QStringLiteral("地点%1").arg(i + 1), {}, Decimal::fromUnits(qint64(i) * 7503),
            {}, {}, Routes::Coordinate { 35.0 + i * 1e-4, 139.0 + i * 1e-4 } });
    return route;
}

// Chooses the route of that name in the dialog actChooseRoute opens.
void choose(TForm1 &window, const QString &name)
{
    QTimer::singleShot(0, [name] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            qFatal("no route dialog");
        auto *routes = dialog->findChild<QTableView *>(QStringLiteral("tblRoutes"));
        for (int row = 0; row < routes->model()->rowCount(); ++row) {
            if (routes->model()->index(row, 0).data().toString() == name)
                routes->selectRow(row);
        }
        dialog->findChild<QAbstractButton *>(QStringLiteral("btnRouteChoose"))->click();
    });
    window.findChild<QAction *>(QStringLiteral("actChooseRoute"))->trigger();
    QApplication::processEvents();
}

// An arc about 600 km long over Honshu, a point every 300 m.
Routes::Route arcRoute(int points)
{
    Routes::Route route;
    route.name = QStringLiteral("地図の長い道");
    route.attribution = QStringLiteral("bench");
    for (int i = 0; i < points; ++i) {
        const double t = double(i) / (points - 1);
        route.points.append(
            { QStringLiteral("地点%1").arg(i + 1), {}, Decimal::fromUnits(qint64(i) * 3000), {}, {},
                Routes::Coordinate { 34.7 + t + 0.3 * std::sin(std::numbers::pi * t), 135.2 + 4.5 * t } });
    }
    return route;
}

} // namespace

void benchRoute(int points)
{
    QTemporaryDir folder;
    Bench::EveningClock clock;
    MessageBox::startCapture();
    TForm1 window(folder.path(), clock);
    window.show();
    QApplication::processEvents();
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    QWidget *stationPage = window.findChild<QWidget *>(QStringLiteral("tabRailroad"));
    pages->setCurrentWidget(stationPage);
    QApplication::processEvents();

    const Routes::Route route = longRoute(points);
    line(QStringLiteral("stored (%1 points)").arg(points), timed([&] { window.routes().add(route); }));

    const QString stations = QStringLiteral("東海道本線");
    const Figure to = median(
        5, [&] { choose(window, route.name); }, [&] { choose(window, stations); });
    line(QStringLiteral("switch to it, with the strip"), to);
    const Figure drawn = median(5, [&] { stationPage->grab(); });
    line(QStringLiteral("station page drawn"), drawn);
    const Figure back = median(
        5, [&] { choose(window, stations); }, [&] { choose(window, route.name); });
    line(QStringLiteral("switch back to the stations"), back);
    for (const MessageBox::Shown &shown : MessageBox::takeCaptured())
        out() << "  message: " << shown.text << Qt::endl;
}

// The map of a long route: opening it (the coasts read, the line projected
// and drawn), a day's entry while it is open (the map follows and is drawn
// again) against the same entry with it closed, and one drawing of the map
// alone.
void benchMap(int points)
{
    QTemporaryDir folder;
    SampleData::write(folder.path(), 0, Bench::LastDay);
    Bench::EveningClock clock;
    MessageBox::startCapture();
    TForm1 window(folder.path(), clock);
    window.show();
    QApplication::processEvents();

    const Routes::Route route = arcRoute(points);
    window.routes().add(route);
    choose(window, route.name);

    auto *steps = window.findChild<QLineEdit *>(QStringLiteral("edtRFootstep"));
    auto *weight = window.findChild<QLineEdit *>(QStringLiteral("edtRWeight"));
    auto *bodyFat = window.findChild<QLineEdit *>(QStringLiteral("edtRBFP"));
    auto *record = window.findChild<QAbstractButton *>(QStringLiteral("btnWalkRecord"));
    int count = 100000;
    const auto enter = [&] {
        steps->setText(QString::number(count += 1000));
        weight->setText(QStringLiteral("65.5"));
        bodyFat->setText(QStringLiteral("21.5"));
        QTest::mouseClick(record, Qt::LeftButton);
        QApplication::processEvents();
    };
    enter();

    QAction *open = window.findChild<QAction *>(QStringLiteral("actMap"));
    MapDialog *map = nullptr;
    const auto openMap = [&] {
        open->trigger();
        map = window.findChild<MapDialog *>(QStringLiteral("MapDialog"));
        QApplication::processEvents();
    };
    line(QStringLiteral("map opened, first time (%1 points)").arg(points), timed(openMap));
    line(QStringLiteral("map opened again"), median(5, openMap, [&] {
        map->hide();
        QApplication::processEvents();
    }));
    line(QStringLiteral("map drawn"), median(5, [&] { map->view()->grab(); }));
    line(QStringLiteral("entry, map open and redrawn"), median(5, enter));
    map->hide();
    QApplication::processEvents();
    line(QStringLiteral("entry, map closed"), median(5, enter));
    for (const MessageBox::Shown &shown : MessageBox::takeCaptured())
        out() << "  message: " << shown.text << Qt::endl;
}

namespace {

// The floor: the map as it was drawn before land and water were filled,
// the coasts and borders of the low files as lines, at the route's whole
// extent.
Figure lineOnlyCoast(MapView *view)
{
    view->setResolutions({ Coastline::Resolution::Low });
    view->setFilled(false);
    view->fit();
    view->grab();
    const Figure floor = median(5, [&] { view->grab(); });
    view->setResolutions(Coastline::installed());
    view->setFilled(true);
    view->fit();
    return floor;
}

QString resolutionOf(const MapView *view)
{
    const std::optional<Coastline::Resolution> resolution = view->resolution();
    return resolution ? Coastline::name(*resolution) : QStringLiteral("none");
}

// The map open on the window's current route: opened, drawn whole, zoomed to
// a town about the walker and drawn there, each beside the floor.
void mapAtScales(TForm1 &window, const QString &what)
{
    QAction *open = window.findChild<QAction *>(QStringLiteral("actMap"));
    MapDialog *map = nullptr;
    line(QStringLiteral("%1: map opened and drawn").arg(what), timed([&] {
        open->trigger();
        map = window.findChild<MapDialog *>(QStringLiteral("MapDialog"));
        map->resize(900, 640);
        QApplication::processEvents();
        map->view()->grab();
    }));
    MapView *view = map->view();
    const Figure floor = lineOnlyCoast(view);
    line(QStringLiteral("%1: floor, line-only coast").arg(what), floor);
    const auto ratio = [&](const Figure &figure) {
        out() << QStringLiteral("    %1× the floor on the clock, %2× in processor time")
                     .arg(figure.ms / floor.ms, 0, 'f', 2)
                     .arg(figure.cpuMs / floor.cpuMs, 0, 'f', 2)
              << Qt::endl;
    };
    const Figure whole = median(5, [&] { view->grab(); });
    line(QStringLiteral("%1: redraw, whole extent (%2, %3 m/px)")
             .arg(what, resolutionOf(view))
             .arg(view->metresPerPixel(), 0, 'f', 0),
        whole);
    ratio(whole);
    // A town's scale about the walker: the finer files read for the bins in
    // view, then drawn.
    line(QStringLiteral("%1: zoomed to a town and drawn").arg(what), timed([&] {
        view->panBy(QPointF(view->rect().center()) - view->walkerPixel());
        while (view->metresPerPixel() > 20)
            view->zoomAbout(QPointF(view->rect().center()), 1.25);
        view->grab();
    }));
    const Figure town = median(5, [&] { view->grab(); });
    line(QStringLiteral("%1: redraw, a town (%2, %3 m/px)")
             .arg(what, resolutionOf(view))
             .arg(view->metresPerPixel(), 0, 'f', 0),
        town);
    ratio(town);
    map->hide();
    QApplication::processEvents();
}

} // namespace

void benchMapScales(int points)
{
    QTemporaryDir folder;
    SampleData::write(folder.path(), 0, Bench::LastDay);
    Bench::EveningClock clock;
    MessageBox::startCapture();
    {
        // The 東海道本線, every new file's route.
        TForm1 window(folder.path(), clock);
        window.show();
        QApplication::processEvents();
        mapAtScales(window, QStringLiteral("東海道本線"));
    }
    {
        TForm1 window(folder.path(), clock);
        window.show();
        QApplication::processEvents();
        const Routes::Route route = arcRoute(points);
        window.routes().add(route);
        choose(window, route.name);
        mapAtScales(window, QStringLiteral("%1 points").arg(points));
    }
    for (const MessageBox::Shown &shown : MessageBox::takeCaptured())
        out() << "  message: " << shown.text << Qt::endl;
}
