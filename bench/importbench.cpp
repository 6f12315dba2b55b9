// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV import of a long history through the real window: from the menu
// command until the preview is on the screen, and from "取り込む" until every
// view and the walk have followed. Three files: the program's own export into
// an empty database, the same file once more over the days it brought (every
// day the same), and a phone's UTF-8 table with two rows a day into an empty
// database. Each figure as time on the clock and as processor time (which
// other work on a shared machine does not stretch).
#include "importbench.h"

#include "common.h"
#include "sampledata.h"
#include "ui/import/importdialog.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/tform1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

namespace {

using Bench::cpuMs;
using Bench::LastDay;
using Bench::out;

QString exportHistory(TForm1 &window, const QString &path)
{
    FileDialog::setNextFileName(path);
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Button11")), Qt::LeftButton);
    return path;
}

// A phone's daily export: two rows a day, the time in the date column.
QString phoneTable(const QString &path, int days)
{
    QByteArray bytes("\xEF\xBB\xBF"
                     "Date,Step count,Weight (kg),Body fat (%),Notes\r\n");
    for (int i = 0; i < days; ++i) {
        const QByteArray date = LastDay.addDays(i - days + 1).toString(Qt::ISODate).toUtf8();
        bytes += date + " 08:00:00," + QByteArray::number(3000 + i % 997) + ",,,\r\n";
        bytes += date + " 19:30:00,\"4," + QByteArray::number(100 + i % 900) + "\",65."
            + QByteArray::number(i % 10) + ",21." + QByteArray::number(i % 7) + ",evening\r\n";
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// One import through the menu: the milliseconds until the preview shows, and
// from the click on "取り込む" until the window has followed.
void timeImport(const char *what, TForm1 &window, const QString &path)
{
    QElapsedTimer timer;
    double previewMs = 0;
    double previewCpuMs = 0;
    double applyStartCpuMs = 0;
    QString counts;
    QElapsedTimer applyTimer;
    FileDialog::setNextFileName(path);
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = window.findChild<ImportDialog *>();
        if (!dialog)
            return;
        QApplication::processEvents(); // the first picture of the preview
        previewMs = timer.nsecsElapsed() / 1e6;
        previewCpuMs = cpuMs() - previewCpuMs;
        counts = dialog->findChild<QLabel *>(QStringLiteral("lblImportCounts"))->text();
        auto *apply = dialog->findChild<QPushButton *>(QStringLiteral("btnImportApply"));
        applyTimer.start();
        applyStartCpuMs = cpuMs();
        if (apply->isEnabled())
            QTest::mouseClick(apply, Qt::LeftButton);
        else
            dialog->reject();
    });
    timer.start();
    previewCpuMs = cpuMs();
    window.findChild<QAction *>(QStringLiteral("actImportCsv"))->trigger();
    QApplication::processEvents();
    const double applyMs = applyTimer.nsecsElapsed() / 1e6;
    const double applyCpuMs = cpuMs() - applyStartCpuMs;
    out() << QStringLiteral("  %1 preview %2 ms (cpu %3)   apply %4 ms (cpu %5)   %6")
                 .arg(QString::fromLatin1(what), -30)
                 .arg(previewMs, 7, 'f', 1)
                 .arg(previewCpuMs, 7, 'f', 1)
                 .arg(applyMs, 7, 'f', 1)
                 .arg(applyCpuMs, 7, 'f', 1)
                 .arg(counts)
          << Qt::endl;
    for (const MessageBox::Shown &shown : MessageBox::takeCaptured())
        out() << "    message: " << shown.text << Qt::endl;
}

} // namespace

void benchImport(int days)
{
    Bench::EveningClock clock;
    MessageBox::startCapture();
    QTemporaryDir files;

    QTemporaryDir sample;
    SampleData::write(sample.path(), days, LastDay);
    QString ownExport;
    {
        TForm1 window(sample.path(), clock);
        ownExport = exportHistory(window, QDir(files.path()).filePath(QStringLiteral("history.txt")));
    }
    const QString phone = phoneTable(QDir(files.path()).filePath(QStringLiteral("phone.csv")), days);
    out() << days << " days: export " << QFileInfo(ownExport).size() / 1024 << " KiB, phone table "
          << QFileInfo(phone).size() / 1024 << " KiB" << Qt::endl;

    {
        QTemporaryDir empty;
        TForm1 window(empty.path(), clock);
        window.show();
        QApplication::processEvents();
        timeImport("own export, empty database", window, ownExport);
        timeImport("own export again, all same", window, ownExport);
    }
    {
        QTemporaryDir empty;
        TForm1 window(empty.path(), clock);
        window.show();
        QApplication::processEvents();
        timeImport("phone table, empty database", window, phone);
    }
}
