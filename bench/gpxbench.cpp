// SPDX-License-Identifier: GPL-3.0-or-later
// A user's own route from a GPX file of 50 MB: a track of some 520,000 points,
// each with its height and time as a phone records them, and 100 named
// waypoints beside it. Timed twice: the reader alone (the XML and the
// thinning of the line, then the route the preview offers made of it: the
// line kept measured on the ellipsoid and the waypoints placed on it), and
// through the real window from the menu command until the preview is on the
// screen. Then the peak memory of reading it, in a child of its own
// (--route-peak-memory FILE, which another build runs the same on a file
// --write-gpx FILE wrote, to compare one reader with another).
#include "gpxbench.h"

#include "common.h"
#include "formats/gpxroute.h"
#include "ui/import/routeimportdialog.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/tform1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>

namespace {

using Bench::cpuMs;
using Bench::out;

constexpr qint64 FileBytes = 50 * 1000 * 1000;

// A walk westward from 東京 in steps of about 5 m, wavering, written in
// pieces so that the bench itself never holds the file.
QString writeTrack(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray piece
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<gpx version=\"1.1\" creator=\"orvessa-bench\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
          "<metadata><name>東京から西へ</name></metadata>\n";
    for (int i = 0; i < 100; ++i) {
        const double longitude = 139.7671 - i * 0.25;
        piece += "<wpt lat=\"" + QByteArray::number(35.6812 + 0.001, 'f', 6) + "\" lon=\""
            + QByteArray::number(longitude, 'f', 6) + "\"><name>地点" + QByteArray::number(i + 1)
            + "</name></wpt>\n";
    }
    piece += "<trk><name>東京から西へ</name><trkseg>\n";
    qint64 written = 0;
    for (qint64 i = 0; written + piece.size() < FileBytes - 100; ++i) {
        const double latitude = 35.6812 + 0.0004 * std::sin(double(i) / 40);
        const double longitude = 139.7671 - double(i) * 0.000055;
        piece += "<trkpt lat=\"" + QByteArray::number(latitude, 'f', 7) + "\" lon=\""
            + QByteArray::number(longitude, 'f', 7) + "\"><ele>"
            + QByteArray::number(10 + (i % 500) / 10.0, 'f', 1) + "</ele><time>2026-12-01T"
            + QByteArray::number(10 + (i / 3600) % 10) + ":" + QByteArray::number(10 + (i / 60) % 50) + ":"
            + QByteArray::number(10 + i % 50) + "Z</time></trkpt>\n";
        if (piece.size() > 1 << 20) {
            written += file.write(piece);
            piece.clear();
        }
    }
    piece += "</trkseg></trk>\n</gpx>\n";
    written += file.write(piece);
    if (!file.flush())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The file read and its line thinned, and the route the preview offers
// first made of it.
std::optional<Routes::Route> readTrack(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    const std::optional<GpxRoute::File> read = GpxRoute::read(file, path);
    if (!read)
        return std::nullopt;
    return GpxRoute::make(*read, GpxRoute::firstChoice(*read)).route;
}

} // namespace

void writeRouteTrack(const QString &path)
{
    writeTrack(path);
}

void benchRouteImport()
{
    QTemporaryDir folder;
    const QString path = writeTrack(QDir(folder.path()).filePath(QStringLiteral("track.gpx")));
    out() << QStringLiteral("  file %1 MB").arg(QFile(path).size() / 1e6, 0, 'f', 1) << Qt::endl;

    QElapsedTimer timer;
    double cpuStart = cpuMs();
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    const std::optional<GpxRoute::File> read = GpxRoute::read(file, path);
    const double readMs = timer.nsecsElapsed() / 1e6;
    const double readCpuMs = cpuMs() - cpuStart;
    const std::optional<Routes::Route> route
        = read ? std::optional(GpxRoute::make(*read, GpxRoute::firstChoice(*read)).route) : std::nullopt;
    out() << QStringLiteral("  reading and thinning      %1 ms (cpu %2)")
                 .arg(readMs, 7, 'f', 1)
                 .arg(readCpuMs, 7, 'f', 1)
          << Qt::endl;
    out() << QStringLiteral("  with the route made       %1 ms (cpu %2)   %3 points, %4 km, line of %5")
                 .arg(timer.nsecsElapsed() / 1e6, 7, 'f', 1)
                 .arg(cpuMs() - cpuStart, 7, 'f', 1)
                 .arg(route ? route->points.size() : 0)
                 .arg(route ? Values::decimalText(route->length()) : QString())
                 .arg(route ? route->line.size() : 0)
          << Qt::endl;

    // Through the window: the progress dialog moves while the file is read,
    // and the preview is closed as soon as it is shown.
    Bench::EveningClock clock;
    MessageBox::startCapture();
    QTemporaryDir data;
    TForm1 window(data.path(), clock);
    window.show();
    QApplication::processEvents();
    double shownMs = 0;
    double shownCpuMs = 0;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *preview = window.findChild<RouteImportDialog *>();
        if (!preview || !preview->isVisible())
            return;
        shownMs = timer.nsecsElapsed() / 1e6;
        shownCpuMs = cpuMs() - cpuStart;
        preview->reject();
    });
    watch.start();
    FileDialog::setNextFileName(path);
    cpuStart = cpuMs();
    timer.start();
    window.findChild<QAction *>(QStringLiteral("actImportRoute"))->trigger();
    watch.stop();
    out() << QStringLiteral("  menu to preview           %1 ms (cpu %2)")
                 .arg(shownMs, 7, 'f', 1)
                 .arg(shownCpuMs, 7, 'f', 1)
          << Qt::endl;
    for (const MessageBox::Shown &shown : MessageBox::takeCaptured())
        out() << "  message: " << shown.text << Qt::endl;

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--route-peak-memory"), path });
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        qFatal("the route peak memory child failed: %s", child.readAllStandardError().constData());
    const QList<QByteArray> kilobytes = child.readAllStandardOutput().trimmed().split(' ');
    out() << QStringLiteral("  peak memory               %1 MiB   +%2 MiB for the reading")
                 .arg(kilobytes.back().toLong() / 1024.0, 7, 'f', 1)
                 .arg((kilobytes.back().toLong() - kilobytes.front().toLong()) / 1024.0, 5, 'f', 1)
          << Qt::endl;
}

int routePeakMemoryChild(const QString &path)
{
    const long before = Bench::peakKilobytes();
    const std::optional<Routes::Route> route = readTrack(path);
    out() << before << ' ' << Bench::peakKilobytes() << Qt::endl;
    return route ? 0 : 1;
}
