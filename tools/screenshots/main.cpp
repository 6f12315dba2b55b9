// SPDX-License-Identifier: GPL-3.0-or-later
// orvessa-screenshots [--language xx] [--dark] <data-folder> <output-folder> [yyyy-mm-dd]
//
// Opens the real window on the data folder, as if today were the given day
// (else the real today), and writes one picture per page, named after the
// page: tabInput.png ... tabUserGuide.png, the steps charts with the moving
// average and the target line, chartLines.png, and the report's first page
// as the preview shows it, reportPreview.png; the status bar, statusBar.png,
// the calendar with its marks, calendar.png, and the weight chart,
// weightChart.png; the map of the current route, map.png, and of each other
// delivered route a third of the way along, map-<key>.png. The window speaks
// Japanese unless --language names another of its languages ("en"); --dark
// gives it a dark theme. Runs without a display.
#include "app/identity.h"
#include "core/clock.h"
#include "formats/deliveredroutes.h"
#include "logbook/currentwalk.h"
#include "store/routetables.h"
#include "ui/map/mapdialog.h"
#include "ui/widgets/language.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/tform1.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDir>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

class DayClock : public Clock
{
public:
    explicit DayClock(QDate day)
        : m_day(day)
    {
    }
    QDateTime now() const override { return QDateTime(m_day, QTime::currentTime()); }

private:
    QDate m_day;
};

// A dark desktop theme, as a user's might be.
void applyDarkTheme()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(225, 225, 225));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(40, 40, 44));
    dark.setColor(QPalette::Text, QColor(225, 225, 225));
    dark.setColor(QPalette::Button, QColor(50, 50, 54));
    dark.setColor(QPalette::ButtonText, QColor(225, 225, 225));
    dark.setColor(QPalette::Highlight, QColor(60, 110, 190));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(50, 50, 54));
    dark.setColor(QPalette::ToolTipText, QColor(225, 225, 225));
    QApplication::setPalette(dark);
}

Routes::Route routeOf(const DeliveredRoutes::File &file)
{
    Routes::Route route;
    route.name = file.route.name;
    route.reading = file.route.reading;
    route.attribution = file.route.attribution;
    for (const Routes::Point &point : file.route.points)
        route.points.append(
            { point.name, point.reading, point.km, point.region, point.note, point.position });
    return route;
}

int fail(const QString &text)
{
    QTextStream(stderr) << text << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Identity::apply();

    const QString usage = QStringLiteral(
        "usage: orvessa-screenshots [--language xx] <data-folder> <output-folder> [yyyy-mm-dd]");
    QStringList args = QApplication::arguments();
    QString language = Language::Japanese;
    if (const qsizetype flag = args.indexOf(QStringLiteral("--language")); flag > 0) {
        if (flag + 1 >= args.size())
            return fail(usage);
        language = args.at(flag + 1);
        args.remove(flag, 2);
    }
    if (const qsizetype flag = args.indexOf(QStringLiteral("--dark")); flag > 0) {
        applyDarkTheme();
        args.remove(flag);
    }
    if (!Language::apply(language))
        return fail(QStringLiteral("no catalogue for the language %1").arg(language));
    if (args.size() < 3 || args.size() > 4)
        return fail(usage);
    const QString dataFolder = args[1];
    const QDir output(args[2]);
    if (!QDir().mkpath(output.path()))
        return fail(QStringLiteral("cannot create %1").arg(output.path()));

    std::unique_ptr<Clock> clock;
    if (args.size() == 4) {
        const QDate day = QDate::fromString(args[3], Qt::ISODate);
        if (!day.isValid())
            return fail(QStringLiteral("not a day: %1").arg(args[3]));
        clock = std::make_unique<DayClock>(day);
    } else {
        clock = std::make_unique<SystemClock>();
    }

    // Errors are written out rather than waited on.
    MessageBox::startCapture();
    TForm1 window(dataFolder, *clock);
    window.show();
    QApplication::processEvents();

    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        const QString file = output.filePath(pages->widget(i)->objectName() + QStringLiteral(".png"));
        if (!window.grab().save(file))
            return fail(QStringLiteral("cannot write %1").arg(file));
    }

    // The steps charts with both extra lines; the switches are put back as
    // they were, so the data folder's settings stay the user's.
    pages->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("tabFootstepChart")));
    QList<QAction *> switched;
    for (const char *name : { "actMovingAverage", "actTargetLine" }) {
        auto *lines = window.findChild<QAction *>(QString::fromLatin1(name));
        if (!lines->isChecked()) {
            lines->trigger();
            switched.append(lines);
        }
    }
    QApplication::processEvents();
    const QString linesFile = output.filePath(QStringLiteral("chartLines.png"));
    if (!window.grab().save(linesFile))
        return fail(QStringLiteral("cannot write %1").arg(linesFile));
    for (QAction *lines : std::as_const(switched))
        lines->trigger();

    // The day's feedback: the status bar, the calendar's marks and the
    // weight chart, each on its own.
    pages->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("tabInput")));
    QApplication::processEvents();
    for (const auto &[name, file] :
        { std::pair { "statusBar", "statusBar.png" }, std::pair { "MonthCalendar1", "calendar.png" } }) {
        const QString path = output.filePath(QString::fromLatin1(file));
        if (!window.findChild<QWidget *>(QString::fromLatin1(name))->grab().save(path))
            return fail(QStringLiteral("cannot write %1").arg(path));
    }
    window.findChild<QAction *>(QStringLiteral("actWeightChart"))->trigger();
    QApplication::processEvents();
    if (auto *weight = window.findChild<QDialog *>(QStringLiteral("WeightDialog"))) {
        const QString file = output.filePath(QStringLiteral("weightChart.png"));
        if (!weight->grab().save(file))
            return fail(QStringLiteral("cannot write %1").arg(file));
        weight->close();
    }

    // The report, as "プレビューと印刷" opens it on the history page.
    window.findChild<QPushButton *>(QStringLiteral("Button12"))->click();
    QApplication::processEvents();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->windowTitle() == QStringLiteral("Report Preview")) {
            const QString file = output.filePath(QStringLiteral("reportPreview.png"));
            if (!top->grab().save(file))
                return fail(QStringLiteral("cannot write %1").arg(file));
        }
    }

    // The map of the current challenge's route, when its points have
    // coordinates.
    window.findChild<QAction *>(QStringLiteral("actMap"))->trigger();
    if (auto *map = window.findChild<MapDialog *>(QStringLiteral("MapDialog")); map && map->showsMap()) {
        map->resize(900, 640);
        QApplication::processEvents();
        const QString file = output.filePath(QStringLiteral("map.png"));
        if (!map->grab().save(file))
            return fail(QStringLiteral("cannot write %1").arg(file));
        map->close();
    }

    // The other delivered routes, each in a map of its own.
    for (const DeliveredRoutes::File &file : DeliveredRoutes::read(DeliveredRoutes::folder())) {
        if (file.key == RouteTables::StationTableKey)
            continue;
        const Routes::Route route = routeOf(file);
        MapDialog map(&window);
        map.resize(900, 640);
        map.show();
        // A third of the way walked in one day, in steps of 70 cm.
        const Decimal third = Decimal::fromUnits(route.length().units() / 3);
        CurrentWalk walk;
        walk.readWalk({ { QDate(2026, 12, 1), third.units() * 10 / 70, third } }, route);
        map.follow(walk);
        QApplication::processEvents();
        const QString path = output.filePath(QStringLiteral("map-%1.png").arg(file.key));
        if (!map.grab().save(path))
            return fail(QStringLiteral("cannot write %1").arg(path));
    }

    for (const MessageBox::Shown &shown : MessageBox::takeCaptured())
        QTextStream(stderr) << "message: " << shown.text << Qt::endl;
    return 0;
}
