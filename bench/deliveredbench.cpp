// SPDX-License-Identifier: GPL-3.0-or-later
// The longest delivered route through the real window: switching the current
// challenge to it from the route dialog, drawing the station page with its
// points, and the route dialog with the route selected: its points' grid and
// its small map filled, and the map drawn at the dialog's size. Each figure
// the median of five, as time on the clock and as processor time.
#include "deliveredbench.h"

#include "common.h"
#include "logbook/routecatalogue.h"
#include "store/routetables.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/tform1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Bench::Figure;
using Bench::median;
using Bench::out;

void line(const QString &what, Figure figure)
{
    Bench::line(what, figure, 40);
}

// Runs work on the route dialog that actChooseRoute opens, with the route of
// that name selected, then presses the button named.
void inDialog(TForm1 &window, const QString &name, const QString &button,
    const std::function<void(QDialog &)> &work = {})
{
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no route dialog");
        auto *routes = dialog->findChild<QTableWidget *>(QStringLiteral("tblRoutes"));
        for (int row = 0; row < routes->rowCount(); ++row) {
            if (routes->item(row, 0)->text() == name)
                routes->selectRow(row);
        }
        if (work)
            work(*dialog);
        dialog->findChild<QAbstractButton *>(button)->click();
    });
    window.findChild<QAction *>(QStringLiteral("actChooseRoute"))->trigger();
    QApplication::processEvents();
}

} // namespace

void benchDeliveredRoute()
{
    const QList<RouteTables::Delivered> delivered = RouteCatalogue::delivered();
    const auto longest = std::max_element(delivered.cbegin(), delivered.cend(),
        [](const RouteTables::Delivered &a, const RouteTables::Delivered &b) {
            return a.route.length < b.route.length;
        });
    const RouteTables::Delivered &route = *longest;
    out() << QStringLiteral("  %1: %2 km, %3 points")
                 .arg(route.route.name, Values::decimalText(route.route.length))
                 .arg(route.points.size())
          << Qt::endl;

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

    const QString stations = delivered.constFirst().route.name;
    const QString choose = QStringLiteral("btnRouteChoose");
    const Figure to = median(
        5, [&] { inDialog(window, route.route.name, choose); }, [&] { inDialog(window, stations, choose); });
    line(QStringLiteral("switch to it from the dialog"), to);
    const Figure drawn = median(5, [&] { stationPage->grab(); });
    line(QStringLiteral("station page drawn"), drawn);

    // The dialog opened on the current route (the longest), its points and
    // map (where it has coordinates) filled, and closed.
    const QString cancel = QStringLiteral("btnRouteCancel");
    const Figure dialog = median(5, [&] { inDialog(window, route.route.name, cancel); });
    line(QStringLiteral("dialog opened with its points and map"), dialog);
    // The dialog's map, of the longest route whose points have coordinates
    // (a route without them shows a line of text instead).
    const auto mapped = std::max_element(delivered.cbegin(), delivered.cend(),
        [](const RouteTables::Delivered &a, const RouteTables::Delivered &b) {
            const auto located = [](const RouteTables::Delivered &route) {
                return std::count_if(route.points.cbegin(), route.points.cend(),
                           [](const Routes::Point &point) { return point.position.has_value(); })
                    >= 2;
            };
            return std::pair(located(a), a.route.length) < std::pair(located(b), b.route.length);
        });
    Figure selected;
    Figure map;
    inDialog(window, stations, cancel, [&](QDialog &shown) {
        auto *routes = shown.findChild<QTableWidget *>(QStringLiteral("tblRoutes"));
        int row = 0;
        while (row < routes->rowCount() && routes->item(row, 0)->text() != mapped->route.name)
            ++row;
        QWidget *view = shown.findChild<QWidget *>(QStringLiteral("mapRoute"));
        selected = median(
            5, [&] { routes->selectRow(row); }, [&] { routes->selectRow(0); });
        map = median(5, [&] { view->grab(); });
    });
    line(QStringLiteral("%1 selected in the dialog, its map filled").arg(mapped->route.name), selected);
    line(QStringLiteral("its map drawn at the dialog's size"), map);
    for (const MessageBox::Shown &shown : MessageBox::takeCaptured())
        out() << "  message: " << shown.text << Qt::endl;
}
