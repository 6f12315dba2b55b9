// SPDX-License-Identifier: GPL-3.0-or-later
// The import of a phone's export through the real window: an archive of ten
// years of a phone and a watch, with the other kinds of records a health app
// keeps among the steps, made here at the size asked for. Measured in one run:
// - the reading until the preview shows, beside its floor: the same entry
//   inflated and tokenised by QXmlStreamReader alone, and beside that the
//   inflate alone;
// - the apply of the 3,650 days: their write in one transaction, the same
//   call the window makes, beside the same rows inserted through SQLite's C
//   interface in one transaction; and the whole command from the click to
//   its message, with the backup before it and every view following;
// - the peak memory of the whole import in a child process of its own,
//   beside the program's start-up with one entry.
#include "phonebench.h"

#include "common.h"
#include "logbook/routecatalogue.h"
#include "sampledata.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/table.h"
#include "ui/import/importdialog.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/dayrow.h"
#include "ui/window/tform1.h"
#include "walklog/import.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <sqlite3.h>

namespace {

using Bench::cpuMs;
using Bench::Figure;
using Bench::LastDay;
using Bench::line;
using Bench::out;
using Bench::peakKilobytes;
using Bench::timed;

constexpr int Days = 3650;

QByteArray recordLine(const char *type, const char *source, const char *unit, const QByteArray &start,
    const QByteArray &end, const QByteArray &value)
{
    return QByteArray(" <Record type=\"") + type + "\" sourceName=\"" + source
        + "\" sourceVersion=\"9.1\" device=\"&lt;&lt;HKDevice: 0x280a4c0f0&gt;, name:" + source
        + ", manufacturer:Apple Inc., model:" + source + "&gt;\" unit=\"" + unit + "\" creationDate=\"" + end
        + "\" startDate=\"" + start + "\" endDate=\"" + end + "\" value=\"" + value + "\"/>\n";
}

// The export: per day a phone and a watch counting the same walks, the
// heart rate, the energy and the distance among them, a morning weighing.
// Days are added until the document reaches about bytes; ten years of days
// are cycled so that every day gets its share.
qint64 writeExport(const QString &path, qint64 bytes)
{
    QuaZip zip(path);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        qFatal("cannot create %s", qPrintable(path));
    QuaZipFile entry(&zip);
    // The phone zips its export quickly; the fastest level is near enough.
    if (!entry.open(QIODevice::WriteOnly,
            QuaZipNewInfo(QStringLiteral("apple_health_export/書き出したデータ.xml")), nullptr, 0, Z_DEFLATED,
            1))
        qFatal("cannot write into %s", qPrintable(path));
    QByteArray head(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE HealthData [\n"
        "<!ELEMENT HealthData (ExportDate,Me,(Record|Workout|ActivitySummary)*)>\n"
        "<!ATTLIST HealthData locale CDATA #REQUIRED>\n<!ELEMENT ExportDate EMPTY>\n"
        "<!ATTLIST ExportDate value CDATA #REQUIRED>\n<!ELEMENT Me EMPTY>\n"
        "<!ELEMENT Record (MetadataEntry*)>\n"
        "<!ATTLIST Record type CDATA #REQUIRED unit CDATA #IMPLIED value CDATA #IMPLIED\n"
        "  sourceName CDATA #REQUIRED sourceVersion CDATA #IMPLIED device CDATA #IMPLIED\n"
        "  creationDate CDATA #IMPLIED startDate CDATA #REQUIRED endDate CDATA #REQUIRED>\n"
        "<!ELEMENT MetadataEntry EMPTY>\n<!ATTLIST MetadataEntry key CDATA #REQUIRED value CDATA #REQUIRED>\n"
        "]>\n<HealthData locale=\"ja_JP\">\n <ExportDate value=\"2026-12-15 07:00:00 +0900\"/>\n <Me/>\n");
    qint64 written = entry.write(head);
    const qint64 perDay = std::max<qint64>(1, (bytes - written) / Days);
    const QDate first = LastDay.addDays(1 - Days);
    for (int day = 0; day < Days; ++day) {
        const QByteArray date = first.addDays(day).toString(Qt::ISODate).toUtf8() + ' ';
        QByteArray text;
        text.reserve(int(perDay + 4096));
        const QByteArray weighed = date + "06:30:00 +0900";
        text += recordLine("HKQuantityTypeIdentifierBodyMass", "体重計", "kg", weighed, weighed,
            "65." + QByteArray::number(day % 10));
        text += recordLine("HKQuantityTypeIdentifierBodyFatPercentage", "体重計", "%", weighed, weighed,
            "0.2" + QByteArray::number(day % 10));
        for (int minute = 420; text.size() < perDay; minute = (minute + 3) % 1440) {
            const QByteArray at
                = date + QTime(minute / 60, minute % 60).toString(u"HH:mm:ss").toUtf8() + " +0900";
            const QByteArray later
                = date + QTime(minute / 60, minute % 60, 59).toString(u"HH:mm:ss").toUtf8() + " +0900";
            text += recordLine("HKQuantityTypeIdentifierHeartRate", "Watch", "count/min", at, at,
                QByteArray::number(60 + minute % 40));
            if (minute >= 420 && minute < 1320) {
                text += recordLine("HKQuantityTypeIdentifierStepCount", "Watch", "count", at, later,
                    QByteArray::number(20 + (minute + day) % 50));
                text += recordLine("HKQuantityTypeIdentifierStepCount", "iPhone", "count", at, later,
                    QByteArray::number(15 + (minute + day) % 45));
                text += recordLine(
                    "HKQuantityTypeIdentifierActiveEnergyBurned", "Watch", "kcal", at, later, "1.25");
                text += recordLine(
                    "HKQuantityTypeIdentifierDistanceWalkingRunning", "iPhone", "km", at, later, "0.0213");
            }
        }
        if (entry.write(text) != text.size())
            qFatal("cannot write into %s", qPrintable(path));
        written += text.size();
    }
    written += entry.write("</HealthData>\n");
    entry.close();
    zip.close();
    if (entry.getZipError() != 0 || zip.getZipError() != 0)
        qFatal("cannot finish %s", qPrintable(path));
    return written;
}

// The floors: the entry inflated alone, and inflated and tokenised alone.
Figure inflateOnly(const QString &path, bool tokenise)
{
    return timed([&] {
        QuaZip zip(path);
        zip.setUtf8Enabled(true);
        if (!zip.open(QuaZip::mdUnzip) || !zip.goToFirstFile())
            qFatal("cannot open %s", qPrintable(path));
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly))
            qFatal("cannot open the entry");
        QXmlStreamReader xml;
        qint64 elements = 0;
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        for (qint64 read; (read = entry.read(chunk.data(), chunk.size())) > 0;) {
            if (!tokenise)
                continue;
            xml.addData(QByteArray(chunk.constData(), read));
            while (!xml.atEnd()) {
                if (xml.readNext() == QXmlStreamReader::StartElement)
                    ++elements;
            }
        }
        if (tokenise && elements == 0)
            qFatal("no elements");
    });
}

struct Imported
{
    Figure preview;
    Figure apply;
    QString counts;
    std::vector<Import::Day> days; // as ticked in the preview
};

// The import through the menu, the progress and the preview, applied.
Imported importThroughWindow(TForm1 &window, const QString &archive)
{
    Imported result;
    QElapsedTimer timer;
    double cpuStart = 0;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        auto *dialog = window.findChild<ImportDialog *>();
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        QApplication::processEvents(); // the first picture of the preview
        result.preview = { timer.nsecsElapsed() / 1e6, cpuMs() - cpuStart };
        result.counts = dialog->findChild<QLabel *>(QStringLiteral("lblImportCounts"))->text();
        auto *apply = dialog->findChild<QPushButton *>(QStringLiteral("btnImportApply"));
        if (!apply->isEnabled()) {
            const auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("tblImportPreview"));
            if (table->rowCount() > 0 && table->item(0, table->columnCount() - 1))
                out() << "  first line: " << table->item(0, table->columnCount() - 1)->text() << Qt::endl;
            dialog->reject();
            return;
        }
        result.days = dialog->chosenDays();
        timer.start();
        cpuStart = cpuMs();
        QTest::mouseClick(apply, Qt::LeftButton);
    });
    FileDialog::setNextFileName(archive);
    poll.start();
    timer.start();
    cpuStart = cpuMs();
    window.findChild<QAction *>(QStringLiteral("actImportPhone"))->trigger();
    QApplication::processEvents();
    result.apply = { timer.nsecsElapsed() / 1e6, cpuMs() - cpuStart };
    return result;
}

sqlite3 *openDatabase(const QString &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        qFatal("cannot open %s", qPrintable(path));
    return db;
}

// The rows the program stored, inserted into the database as it was before
// the import, in one transaction.
Figure rawInsert(const QString &stored, const QString &before)
{
    sqlite3 *from = openDatabase(stored);
    sqlite3 *into = openDatabase(before);
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(from, "select * from \"velmoro:zkrecord\"", -1, &select, nullptr);
    const int columns = sqlite3_column_count(select);
    QByteArray insert = "insert into \"velmoro:zkrecord\" values (?";
    for (int i = 1; i < columns; ++i)
        insert += ",?";
    insert += ")";
    std::vector<std::vector<sqlite3_value *>> rows;
    while (sqlite3_step(select) == SQLITE_ROW) {
        std::vector<sqlite3_value *> row;
        for (int i = 0; i < columns; ++i)
            row.push_back(sqlite3_value_dup(sqlite3_column_value(select, i)));
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(select);
    if (rows.size() != std::size_t(Days))
        qFatal("the program stored %zu rows", rows.size());
    const Figure figure = timed([&] {
        sqlite3_exec(into, "begin", nullptr, nullptr, nullptr);
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(into, insert.constData(), -1, &statement, nullptr) != SQLITE_OK)
            qFatal("%s", sqlite3_errmsg(into));
        for (const auto &row : rows) {
            for (int i = 0; i < columns; ++i)
                sqlite3_bind_value(statement, i + 1, row[std::size_t(i)]);
            if (sqlite3_step(statement) != SQLITE_DONE)
                qFatal("%s", sqlite3_errmsg(into));
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        if (sqlite3_exec(into, "commit", nullptr, nullptr, nullptr) != SQLITE_OK)
            qFatal("%s", sqlite3_errmsg(into));
    });
    for (auto &row : rows)
        for (sqlite3_value *value : row)
            sqlite3_value_free(value);
    sqlite3_close(from);
    sqlite3_close(into);
    return figure;
}

// The ticked days written into the database as it was before the import,
// in one transaction, by the call the window's apply makes.
Figure programWrite(const QString &before, const std::vector<Import::Day> &days)
{
    QTemporaryDir folder;
    QFile::copy(before, QDir(folder.path()).filePath(Store::fileName()));
    const std::unique_ptr<Store> store = Store::open(folder.path(), RouteCatalogue::delivered);
    Table daily(*store, Schema::DailyTable);
    daily.open();
    DaysWritten written;
    const Figure figure = timed([&] { store->transaction([&] { written = writeDays(daily, days); }); });
    if (written.added != Days)
        qFatal("the write added %d rows", written.added);
    return figure;
}

long childPeak(const QStringList &arguments)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        qFatal("the peak memory child failed: %s", child.readAllStandardError().constData());
    return child.readAllStandardOutput().trimmed().toLong();
}

} // namespace

void benchPhone(int megabytes)
{
    Bench::EveningClock clock;
    MessageBox::startCapture();
    QTemporaryDir files;
    const QString archive = QDir(files.path()).filePath(QStringLiteral("export.zip"));
    QElapsedTimer made;
    made.start();
    const qint64 xmlBytes = writeExport(archive, qint64(megabytes) << 20);
    out() << QStringLiteral("%1 days, %2 MiB of XML in a %3 MiB archive (made in %4 s)")
                 .arg(Days)
                 .arg(xmlBytes / 1048576.0, 0, 'f', 0)
                 .arg(QFileInfo(archive).size() / 1048576.0, 0, 'f', 0)
                 .arg(made.elapsed() / 1000.0, 0, 'f', 1)
          << Qt::endl;

    const Figure inflate = inflateOnly(archive, false);
    const Figure tokens = inflateOnly(archive, true);

    QTemporaryDir folder;
    SampleData::write(folder.path(), 0, LastDay);
    const QString database = QDir(folder.path()).filePath(Store::fileName());
    Imported import;
    QString before;
    {
        TForm1 window(folder.path(), clock);
        window.show();
        QApplication::processEvents();
        // The database as the import finds it, for the floor of the apply.
        before = QDir(files.path()).filePath(QStringLiteral("before.sqlite"));
        QFile::copy(database, before);
        import = importThroughWindow(window, archive);
    }
    out() << "  preview: " << import.counts << Qt::endl;
    if (!import.counts.startsWith(QStringLiteral("新規 %1").arg(Days)))
        qFatal("the preview did not show every day new");
    for (const MessageBox::Shown &shown : MessageBox::takeCaptured())
        out() << "  message: " << shown.text << Qt::endl;
    line("until the preview", import.preview, tokens, "XML floor");
    line("until the preview", import.preview, inflate, "inflate  ");
    // Before the raw insert, which writes into the copy it is given.
    const Figure written = programWrite(before, import.days);
    const Figure raw = rawInsert(database, before);
    line("write 3650 days", written, raw, "raw insert");
    line("apply, whole command", import.apply, raw, "raw insert");

    QTemporaryDir empty;
    SampleData::write(empty.path(), 0, LastDay);
    const long own = childPeak({ QStringLiteral("--peak-memory"), empty.path() });
    const long phone = childPeak({ QStringLiteral("--peak-phone"), archive });
    out() << QStringLiteral("  peak memory %1 MiB   start-up and one entry %2 MiB   +%3 MiB")
                 .arg(phone / 1024.0, 0, 'f', 1)
                 .arg(own / 1024.0, 0, 'f', 1)
                 .arg((phone - own) / 1024.0, 0, 'f', 1)
          << Qt::endl;
}

int phonePeakChild(const QString &archive)
{
    Bench::EveningClock clock;
    MessageBox::startCapture();
    QTemporaryDir folder;
    SampleData::write(folder.path(), 0, LastDay);
    {
        TForm1 window(folder.path(), clock);
        window.show();
        QApplication::processEvents();
        importThroughWindow(window, archive);
    }
    out() << peakKilobytes() << Qt::endl;
    return 0;
}
