// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/apperror.h"
#include "core/values.h"
#include "formats/phone/phonereader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <quacrc32.h>

#include "files.h"
#include "phoneexports.h"

using namespace PhoneExports;

namespace {

const QString Phone1 = QStringLiteral("山田のiPhone");
const QString Watch = QStringLiteral("山田のApple Watch");

// Three days of steps and a weighing, the last day in the last records, as
// the phone writes them by type and then by time.
QByteArray cutExport()
{
    return appleXml({ weight("2009-07-20 07:00:00 +0900", "65.4"),
        steps(Phone1, "2009-07-20 08:00:00 +0900", 1000), steps(Phone1, "2009-07-21 08:00:00 +0900", 2000),
        steps(Phone1, "2009-07-22 08:00:00 +0900", 300), steps(Phone1, "2009-07-22 09:00:00 +0900", 400) });
}

QString errorOf(const QString &path)
{
    try {
        Phone::read(path);
    } catch (const AppError &error) {
        return error.message();
    }
    return QStringLiteral("(read)");
}

// An entry of a zip written byte by byte, stored as it is; its directory
// record may point at another entry's bytes, or declare another size.
struct Laid
{
    QByteArray name;
    QByteArray data;
    int pointsAt = -1; // the entry whose local header it names; -1 its own
    qint64 declared = -1; // the uncompressed size it states; -1 its own
};

QByteArray laidOutZip(const QList<Laid> &entries)
{
    const auto le = [](QByteArray &to, quint64 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            to.append(char((value >> (8 * i)) & 0xFF));
    };
    QByteArray zip;
    QList<qint64> offsets;
    for (const Laid &entry : entries) {
        offsets.append(zip.size());
        le(zip, 0x04034b50, 4);
        le(zip, 20, 2), le(zip, 0, 2), le(zip, 0, 2), le(zip, 0, 2), le(zip, 0x21, 2);
        le(zip, QuaCrc32().calculate(entry.data), 4);
        le(zip, quint64(entry.data.size()), 4), le(zip, quint64(entry.data.size()), 4);
        le(zip, quint64(entry.name.size()), 2), le(zip, 0, 2);
        zip += entry.name + entry.data;
    }
    const qint64 directory = zip.size();
    for (const Laid &entry : entries) {
        const Laid &target = entry.pointsAt >= 0 ? entries.at(entry.pointsAt) : entry;
        le(zip, 0x02014b50, 4);
        le(zip, 20, 2), le(zip, 20, 2), le(zip, 0, 2), le(zip, 0, 2), le(zip, 0, 2), le(zip, 0x21, 2);
        le(zip, QuaCrc32().calculate(target.data), 4);
        le(zip, quint64(target.data.size()), 4);
        le(zip, quint64(entry.declared >= 0 ? entry.declared : target.data.size()), 4);
        le(zip, quint64(entry.name.size()), 2), le(zip, 0, 2), le(zip, 0, 2), le(zip, 0, 2), le(zip, 0, 2);
        le(zip, 0, 4);
        le(zip, quint64(offsets.at(entry.pointsAt >= 0 ? entry.pointsAt : int(&entry - entries.constData()))),
            4);
        zip += entry.name;
    }
    const qint64 size = zip.size() - directory;
    le(zip, 0x06054b50, 4);
    le(zip, 0, 2), le(zip, 0, 2), le(zip, quint64(entries.size()), 2), le(zip, quint64(entries.size()), 2);
    le(zip, quint64(size), 4), le(zip, quint64(directory), 4), le(zip, 0, 2);
    return zip;
}

} // namespace

Q_DECLARE_METATYPE(Laid)

class TestPhoneReader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    // The export as the phone makes it, zipped, or its XML alone under any
    // name; the phone's and the watch's steps of the same walk counted once.
    void appleExport_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("zip") << QStringLiteral("export.zip");
        QTest::newRow("zip, Japanese name inside") << QStringLiteral("書き出し.zip");
        QTest::newRow("bare XML, Japanese name") << QStringLiteral("書き出したデータ.xml");
        QTest::newRow("bare XML, any name") << QStringLiteral("health.txt");
    }
    void appleExport()
    {
        QFETCH(QString, name);
        const QByteArray xml = appleXml({
            steps(Phone1, "2009-07-20 08:10:00 +0900", 1200, "2009-07-20 08:20:00 +0900"),
            steps(Watch, "2009-07-20 08:10:00 +0900", 1500, "2009-07-20 08:20:00 +0900"),
            steps(Phone1, "2009-07-20 18:00:00 +0900", 3000),
            record(
                "HKQuantityTypeIdentifierHeartRate", "count/min", Watch, "2009-07-20 08:00:00 +0900", "80"),
            weight("2009-07-20 07:00:00 +0900", "65.4"),
            bodyFat("2009-07-20 07:00:00 +0900", "0.213"),
            steps(Watch, "2009-07-21 09:00:00 +0900", 400),
        });
        if (name.endsWith(".zip")) {
            const QString inside = name == "export.zip"
                ? QStringLiteral("apple_health_export/export.xml")
                : QStringLiteral("apple_health_export/書き出したデータ.xml");
            writeZip(path(name),
                { { QStringLiteral("apple_health_export/export_cda.xml"),
                      "<?xml version=\"1.0\"?><ClinicalDocument/>" },
                    { inside, xml } });
        } else {
            writeFile(path(name), xml);
        }
        const Phone::History history = Phone::read(path(name));
        QCOMPARE(history.format, QStringLiteral("Apple ヘルスケア"));
        QCOMPARE(history.dataSources(), QStringList({ Phone1, Watch }));
        QCOMPARE(history.dataSourceSteps(0), 4200);
        QCOMPARE(history.dataSourceSteps(1), 1900);
        QCOMPARE(daysOf(history), QStringList({ "2009/07/20 4500 65.4 21.3", "2009/07/21 400 - -" }));
    }

    // The sources merged minute by minute in their order: the first that
    // has steps in a minute gives them, the next only fill the minutes it
    // has none; a source left out does not count.
    void sourceRules_data()
    {
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QString>("day");
        // 8:00-8:10 phone 600 and watch 1000 in the same minutes; 8:10-8:20
        // phone 300 alone; 8:20-8:30 watch 200 alone.
        QTest::newRow("watch first (the default)") << QList<int> { 1, 0 } << "2009/07/20 1500 - -";
        QTest::newRow("phone first") << QList<int> { 0, 1 } << "2009/07/20 1100 - -";
        QTest::newRow("the phone alone") << QList<int> { 0 } << "2009/07/20 900 - -";
        QTest::newRow("the watch alone") << QList<int> { 1 } << "2009/07/20 1200 - -";
    }
    void sourceRules()
    {
        QFETCH(QList<int>, order);
        QFETCH(QString, day);
        writeFile(path("rules.xml"),
            appleXml({ steps(Phone1, "2009-07-20 08:00:00 +0900", 600, "2009-07-20 08:10:00 +0900"),
                steps(Watch, "2009-07-20 08:00:00 +0900", 1000, "2009-07-20 08:10:00 +0900"),
                steps(Phone1, "2009-07-20 08:10:00 +0900", 300, "2009-07-20 08:20:00 +0900"),
                steps(Watch, "2009-07-20 08:20:00 +0900", 200, "2009-07-20 08:30:00 +0900") }));
        const Phone::History history = Phone::read(path("rules.xml"));
        QCOMPARE(history.dataSources(), QStringList({ Phone1, Watch }));
        QCOMPARE(history.defaultOrder(), QList<int>({ 1, 0 }));
        QCOMPARE(daysOf(history, order), QStringList { day });
    }

    // A record's steps are spread evenly over its span, and each minute
    // counts on its own local date (the offset written in the record), so
    // a walk across midnight counts on both days; the day's sum is rounded
    // once. The tests run in Tokyo's zone, which changes nothing here.
    void spreadByMinute_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("days");
        QTest::newRow("across midnight, in proportion")
            << QStringList { steps(Phone1, "2009-07-20 23:50:00 +0900", 100, "2009-07-21 00:10:00 +0900") }
            << QStringList { "2009/07/20 50 - -", "2009/07/21 50 - -" };
        // Three hours from 22:00: two on the first day, one on the next.
        QTest::newRow("three hours") << QStringList {
            steps(Phone1, "2009-07-20 22:00:00 +0900", 900, "2009-07-21 01:00:00 +0900")
        } << QStringList { "2009/07/20 600 - -", "2009/07/21 300 - -" };
        QTest::newRow("a day by the record's own offset") << QStringList {
            steps(Phone1, "2009-07-20 22:30:00 -0400", 3), steps(Phone1, "2009-07-20 16:30:00 +0100", 4000)
        } << QStringList { "2009/07/20 4003 - -" };
        // Two days of 100 steps an hour from the 30th, and the watch's ten
        // minutes on the 31st counting instead of the phone's 16.67: days a
        // month apart, and a record that reaches from one month into the
        // next, merge as any others.
        QTest::newRow("a month apart, two days long")
            << QStringList { steps(Phone1, "2009-07-01 00:00:00 +0900", 1),
                   steps(Phone1, "2009-07-30 20:00:00 +0900", 4800, "2009-08-01 20:00:00 +0900"),
                   steps(Watch, "2009-07-31 10:00:00 +0900", 1000, "2009-07-31 10:10:00 +0900") }
            << QStringList { "2009/07/01 1 - -", "2009/07/30 400 - -", "2009/07/31 3383 - -",
                   "2009/08/01 2000 - -" };
        // Seven minutes of 1 step each third: 2.33 + 2.33 + 2.33 rounds to 7
        // for the day, not to 2 + 2 + 2.
        QTest::newRow("rounded once a day")
            << QStringList { steps(Phone1, "2009-07-20 08:00:00 +0900", 7, "2009-07-20 08:03:00 +0900") }
            << QStringList { "2009/07/20 7 - -" };
    }
    void spreadByMinute()
    {
        QFETCH(QStringList, records);
        QFETCH(QStringList, days);
        writeFile(path("spread.xml"), appleXml(records));
        QCOMPARE(daysOf(Phone::read(path("spread.xml"))), days);
    }

    // Weight in kg or pounds, body fat as a fraction; the day's last one.
    void measurements_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QString>("day");
        QTest::newRow("kg") << QStringList { weight("2009-07-20 07:00:00 +0900", "65.45") }
                            << "2009/07/20 - 65.45 -";
        QTest::newRow("lb to kg") << QStringList { weight("2009-07-20 07:00:00 +0900", "150", "lb") }
                                  << "2009/07/20 - 68.0389 -";
        QTest::newRow("g to kg") << QStringList { weight("2009-07-20 07:00:00 +0900", "65400", "g") }
                                 << "2009/07/20 - 65.4 -";
        // 6.35029318 kg a stone.
        QTest::newRow("st to kg") << QStringList { weight("2009-07-20 07:00:00 +0900", "10", "st") }
                                  << "2009/07/20 - 63.5029 -";
        QTest::newRow("fraction to percent")
            << QStringList { bodyFat("2009-07-20 07:00:00 +0900", "0.21355") } << "2009/07/20 - - 21.355";
        QTest::newRow("the last of the day, whatever the order") << QStringList {
            weight("2009-07-20 21:00:00 +0900", "66"), weight("2009-07-20 07:00:00 +0900", "65"),
            bodyFat("2009-07-20 22:00:00 +0900", "0.2"), bodyFat("2009-07-20 06:00:00 +0900", "0.25")
        } << "2009/07/20 - 66 20";
    }
    void measurements()
    {
        QFETCH(QStringList, records);
        QFETCH(QString, day);
        writeFile(path("measure.xml"), appleXml(records));
        QCOMPARE(daysOf(Phone::read(path("measure.xml"))), QStringList { day });
    }

    // What cannot be read says what was wrong and where.
    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        const QByteArray whole = appleXml({ steps(Phone1, "2009-07-20 08:00:00 +0900", 10) });
        QTest::newRow("truncated XML")
            << "cut.xml" << whole.left(whole.size() - 20) << "'%1' は 17 行目で途中で切れています";
        QTest::newRow("not XML past its head")
            << "broken.xml" << appleHead() + "<Record type=\"x\" <<\n</HealthData>"
            << "'%1' の 17 行目: XML として読めません (";
        QTest::newRow("unknown file") << "notes.txt" << QByteArray("買い物: 牛乳\n")
                                      << "'%1' はスマートフォンの書き出しとして読めません (";
        QTest::newRow("no records of its kinds")
            << "empty.xml" << appleXml({}) << "'%1' に歩数、体重、体脂肪率の記録がありません";
        QTest::newRow("damaged zip")
            << "damaged.zip" << QByteArray("PK\x03\x04\x14\x00\x00\x00garbage", 15)
            << "'%1' は zip ファイルとして読めません。壊れているか、途中で切れています";
        QTest::newRow("only records that do not read")
            << "unread.xml" << appleXml({ steps(Phone1, "20.7.2009 08:00", 10) })
            << "'%1' に歩数、体重、体脂肪率の記録がありません";
        // Its source is named before its span is found to be none.
        QTest::newRow("only records that cannot be counted")
            << "uncounted.xml"
            << appleXml({ steps(Phone1, "2009-07-20 08:00:00 +0900", 10, "2009-07-20 07:00:00 +0900") })
            << "'%1' に歩数、体重、体脂肪率の記録がありません";
        QByteArray deep = "<HealthData>\n";
        for (int i = 0; i < 300; ++i)
            deep += "<Record>\n";
        QTest::newRow("nested too deep")
            << "deep.xml" << deep << "'%1' の 257 行目: 要素の入れ子が 256 段を超えています";
    }

    // One record that does not read is skipped, counted and named with its
    // line; the records around it are read.
    void skippedAndCounted_data()
    {
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("why");
        QTest::newRow("a date") << steps(Phone1, "20.7.2009 08:00", 10)
                                << "開始日時 '20.7.2009 08:00' を読めません";
        QTest::newRow("no offset") << steps(Phone1, "2009-07-20 08:00:00", 10)
                                   << "開始日時 '2009-07-20 08:00:00' を読めません";
        QTest::newRow("a value") << weight("2009-07-20 08:00:00 +0900", "abc") << "値 'abc' を読めません";
        QTest::newRow("a unit") << weight("2009-07-20 08:00:00 +0900", "10", "oz")
                                << "体重の単位 'oz' を読めません";
        QTest::newRow("a character XML forbids") << steps(QStringLiteral("山田の\x0BiPhone"),
            "2009-07-20 08:00:00 +0900", 10) << "XML で使えない文字があります";
        QTest::newRow("an end before its start")
            << steps(Phone1, "2009-07-20 08:00:00 +0900", 10, "2009-07-20 07:00:00 +0900")
            << "記録の日時か期間か歩数を数えられません (1970 年から 2105 年までの、0 から 48 時間で 1 日に数えられる歩数までの記録を数えます)";
    }
    void skippedAndCounted()
    {
        QFETCH(QString, bad);
        QFETCH(QString, why);
        writeFile(path("skip.xml"),
            appleXml({ steps(Phone1, "2009-07-20 07:00:00 +0900", 100), bad, bad,
                weight("2009-07-20 06:00:00 +0900", "65") }));
        const Phone::History history = Phone::read(path("skip.xml"));
        QCOMPARE(daysOf(history), QStringList { "2009/07/20 100 65 -" });
        QCOMPARE(history.skippedCount(), 2);
        QCOMPARE(history.firstSkipped(),
            QStringList({ QStringLiteral("'%1' の 18 行目: %2").arg(path("skip.xml"), why),
                QStringLiteral("'%1' の 19 行目: %2").arg(path("skip.xml"), why) }));
    }

    // Exports as older phones wrote them: iOS 8's compact dates and
    // "source"; a document without its XML declaration; iOS 16's DTD with an
    // ATTLIST it leaves unclosed.
    void olderExports_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("iOS 8") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HealthData locale=\"en_GB\">\n"
            " <Record type=\"HKQuantityTypeIdentifierStepCount\" source=\"iPhone\" "
            "unit=\"count\" startDate=\"20090720050200+0100\" "
            "endDate=\"20090720050300+0100\" value=\"120\"/>\n</HealthData>\n");
        QTest::newRow("no declaration")
            << QByteArray("<HealthData locale=\"en_GB\">\n"
                          " <Record type=\"HKQuantityTypeIdentifierStepCount\" "
                          "sourceName=\"iPhone\" unit=\"count\" "
                          "startDate=\"2009-07-20 05:02:00 +0100\" "
                          "endDate=\"2009-07-20 05:03:00 +0100\" value=\"120\"/>\n"
                          "</HealthData>\n");
        QTest::newRow("unclosed ATTLIST") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE HealthData [\n"
            "<!ELEMENT HealthData (ExportDate,Me,(Record)*)>\n"
            "<!ATTLIST HealthData\n  locale CDATA #REQUIRED\n>\n"
            "<!ELEMENT Record (MetadataEntry*)>\n"
            "<!ATTLIST Record\n  type CDATA #REQUIRED\n  value CDATA #IMPLIED\n"
            "<!ELEMENT MetadataEntry EMPTY>\n]>\n<HealthData locale=\"en_GB\">\n"
            " <Record type=\"HKQuantityTypeIdentifierStepCount\" sourceName=\"iPhone\" unit=\"count\" "
            "startDate=\"2009-07-20 05:02:00 +0100\" endDate=\"2009-07-20 05:03:00 +0100\" "
            "value=\"120\"/>\n</HealthData>\n");
    }
    void olderExports()
    {
        QFETCH(QByteArray, xml);
        writeFile(path("old.xml"), xml);
        const Phone::History history = Phone::read(path("old.xml"));
        QCOMPARE(history.dataSources(), QStringList { "iPhone" });
        QCOMPARE(daysOf(history), QStringList { "2009/07/20 120 - -" });
        // Its lines are where the file has them: a record after the last
        // one is on the line of the file's end.
        const qsizetype lines = xml.count('\n');
        writeFile(path("old.xml"),
            xml.replace("value=\"120\"/>",
                "value=\"120\"/>\n <Record type=\"HKQuantityTypeIdentifierStepCount\" "
                "source=\"iPhone\" startDate=\"x\" endDate=\"x\" value=\"1\"/>"));
        const Phone::History skipped = Phone::read(path("old.xml"));
        QVERIFY2(skipped.firstSkipped().value(0).contains(QStringLiteral(" の %1 行目").arg(lines)),
            qPrintable(skipped.firstSkipped().value(0)));
    }

    // The same export twice (unpacked twice in one folder) counts once, and
    // says how many records came twice.
    void sameExportTwice()
    {
        const QByteArray xml
            = appleXml({ steps(Phone1, "2009-07-20 08:00:00 +0900", 100, "2009-07-20 08:10:00 +0900"),
                steps(Watch, "2009-07-20 09:00:00 +0900", 50), weight("2009-07-20 07:00:00 +0900", "65") });
        QDir(path("twice")).mkpath(QStringLiteral("apple_health_export"));
        QDir(path("twice")).mkpath(QStringLiteral("apple_health_export 2"));
        writeFile(path("twice/apple_health_export/export.xml"), xml);
        writeFile(path("twice/apple_health_export 2/export.xml"), xml);
        const Phone::History history = Phone::read(path("twice"));
        QCOMPARE(daysOf(history), QStringList { "2009/07/20 150 65 -" });
        QCOMPARE(history.duplicateCount(), 3);
    }

    // The export's last day, whose count may be partial: its date of export,
    // else the latest record's local date.
    void lastDay()
    {
        writeFile(path("dated.xml"), appleXml({ steps(Phone1, "2009-07-20 08:00:00 +0900", 100) }));
        QCOMPARE(Phone::read(path("dated.xml")).lastDay(), QDate(2009, 7, 26));
        writeFile(path("undated.xml"),
            QByteArray("<HealthData>\n")
                + steps(Phone1, "2009-07-21 23:59:00 +0900", 10, "2009-07-22 00:01:00 +0900").toUtf8()
                + steps(Phone1, "2009-07-20 08:00:00 +0900", 10).toUtf8() + "</HealthData>\n");
        QCOMPARE(Phone::read(path("undated.xml")).lastDay(), QDate(2009, 7, 22));
    }
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        writeFile(path(name), bytes);
        const QString message = errorOf(path(name));
        QVERIFY2(message.startsWith(error.arg(path(name))), qPrintable(message));
    }

    // An export the phone cut off inside an element is read to its cut: the
    // days before the last day it holds are offered, that day never.
    void cutOff_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("cutAt");
        const QByteArray whole = cutExport();
        const qsizetype last = whole.lastIndexOf("<Record");
        QTest::newRow("no closing tag") << "cut.xml" << int(whole.indexOf("</HealthData>"));
        QTest::newRow("in a record, between attributes")
            << "cut.xml" << int(whole.indexOf("startDate", last));
        QTest::newRow("in an attribute's value") << "cut.xml" << int(whole.indexOf("2009-07-2", last) + 5);
        QTest::newRow("zip with a cut entry") << "cut.zip" << int(whole.indexOf("value=", last) + 8);
    }
    void cutOff()
    {
        QFETCH(QString, name);
        QFETCH(int, cutAt);
        const QByteArray cut = cutExport().left(cutAt);
        if (name.endsWith(".zip"))
            writeZip(path(name), { { QStringLiteral("apple_health_export/export.xml"), cut } });
        else
            writeFile(path(name), cut);
        const Phone::History history = Phone::read(path(name));
        QCOMPARE(history.cutDay, QDate(2009, 7, 22));
        QCOMPARE(daysOf(history), QStringList({ "2009/07/20 1000 65.4 -", "2009/07/21 2000 - -" }));
        QCOMPARE(history.dataSourceSteps(0), 3000);
    }

    // A zip cut off before its directory (a copy that stopped part way) is
    // read entry by entry from their headers, as far as its bytes go: cut in
    // the entry's data, the days before the last one read are offered; cut
    // only in the directory, the whole entry reads.
    void zipCutBeforeItsDirectory_data()
    {
        QTest::addColumn<int>("fromDirectory");
        QTest::addColumn<QDate>("cutDay");
        QTest::addColumn<QStringList>("days");
        QTest::newRow("cut in the entry's data")
            << -40 << QDate(2009, 7, 22) << QStringList({ "2009/07/20 1000 65.4 -", "2009/07/21 2000 - -" });
        QTest::newRow("cut in the directory")
            << 10 << QDate()
            << QStringList({ "2009/07/20 1000 65.4 -", "2009/07/21 2000 - -", "2009/07/22 200 - -" });
    }
    void zipCutBeforeItsDirectory()
    {
        QFETCH(int, fromDirectory);
        QFETCH(QDate, cutDay);
        QFETCH(QStringList, days);
        QStringList records { weight("2009-07-20 07:00:00 +0900", "65.4"),
            steps(Phone1, "2009-07-20 08:00:00 +0900", 1000),
            steps(Phone1, "2009-07-21 08:00:00 +0900", 2000) };
        for (int minute = 0; minute < 200; ++minute)
            records.append(steps(Phone1,
                QStringLiteral("2009-07-22 %1:%2:00 +0900")
                    .arg(8 + minute / 60, 2, 10, QLatin1Char('0'))
                    .arg(minute % 60, 2, 10, QLatin1Char('0')),
                1));
        // An entry of another kind before it is passed over by its size.
        writeZip(path("cut.zip"),
            { { QStringLiteral("apple_health_export/export_cda.xml"),
                  "<?xml version=\"1.0\"?><ClinicalDocument>" + QByteArray(100000, 'x')
                      + "</ClinicalDocument>" },
                { QStringLiteral("apple_health_export/export.xml"), appleXml(records) } });
        const QByteArray zip = bytesOf(path("cut.zip"));
        const qsizetype directory = zip.indexOf("PK\x01\x02");
        QVERIFY(directory > 0);
        writeFile(path("cut.zip"), zip.left(directory + fromDirectory));
        const Phone::History history = Phone::read(path("cut.zip"));
        QCOMPARE(history.cutDay, cutDay);
        QCOMPARE(daysOf(history), days);
    }

    // A zip written as a stream puts each entry's sizes after its data, so a
    // copy cut off has none in the header: the entry is read to its cut.
    void zipCutWithoutSizesInItsHeader()
    {
        QStringList records { steps(Phone1, "2009-07-20 08:00:00 +0900", 1000) };
        for (int minute = 0; minute < 200; ++minute)
            records.append(steps(Phone1,
                QStringLiteral("2009-07-21 %1:%2:00 +0900")
                    .arg(8 + minute / 60, 2, 10, QLatin1Char('0'))
                    .arg(minute % 60, 2, 10, QLatin1Char('0')),
                1));
        // qCompress gives a length, zlib's two bytes of header, the raw
        // deflate stream and its four bytes of checksum.
        const QByteArray zlib = qCompress(appleXml(records));
        const QByteArray deflated = zlib.mid(6, zlib.size() - 10);
        const QByteArray name = "export.xml";
        QByteArray header("PK\x03\x04\x14\x00\x08\x00\x08\x00", 10); // sizes after the data, deflated
        header += QByteArray(16, '\0'); // time, date, checksum and sizes: none
        header += char(name.size());
        header += QByteArray(3, '\0');
        writeFile(path("streamed.zip"), header + name + deflated.left(deflated.size() * 3 / 4));
        const Phone::History history = Phone::read(path("streamed.zip"));
        QCOMPARE(history.cutDay, QDate(2009, 7, 21));
        QCOMPARE(daysOf(history), QStringList { "2009/07/20 1000 - -" });
    }

    // Bytes changed inside a zip entry: the inflate or the checksum fails,
    // and the entry is named; also when the XML still reads, as a digit
    // changed in an entry kept without compression does.
    void damagedEntry_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("deflated") << false;
        QTest::newRow("stored, a digit changed") << true;
    }
    void damagedEntry()
    {
        QFETCH(bool, stored);
        const QString entry = QStringLiteral("apple_health_export/export.xml");
        const QByteArray xml = appleXml(QStringList(200, steps(Phone1, "2009-07-20 08:00:00 +0900", 10)));
        if (stored) {
            QuaZip archive(path("bent.zip"));
            QVERIFY(archive.open(QuaZip::mdCreate));
            QuaZipFile file(&archive);
            QVERIFY(file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry), nullptr, 0, 0));
            file.write(xml);
            file.close();
            archive.close();
        } else {
            writeZip(path("bent.zip"), { { entry, xml } });
        }
        QByteArray zip = bytesOf(path("bent.zip"));
        if (stored) {
            const qsizetype at = zip.indexOf("value=\"10\"");
            QVERIFY(at > 0);
            zip[at + 7] = '9';
        } else {
            const qsizetype dataStart = 30 + entry.toUtf8().size();
            for (qsizetype i = dataStart + 200; i < dataStart + 260; ++i)
                zip[i] = char(zip[i] ^ 0x5a);
        }
        writeFile(path("bent.zip"), zip);
        const QString message = errorOf(path("bent.zip"));
        QVERIFY2(
            message.startsWith(QStringLiteral("'%1' の '%2' を読めません。").arg(path("bent.zip"), entry)),
            qPrintable(message));
    }

    // A piece of the XML that never ends (a comment, an attribute) is not
    // held past a few megabytes, however small the archive.
    void endlessPiece_data()
    {
        QTest::addColumn<QByteArray>("opening");
        QTest::newRow("a comment") << QByteArray(" <!--");
        QTest::newRow("an attribute") << QByteArray(" <Record type=\"");
    }
    void endlessPiece()
    {
        QFETCH(QByteArray, opening);
        writeZip(path("endless.zip"),
            { { QStringLiteral("export.xml"), appleHead() + opening + QByteArray(24 << 20, 'x') } });
        QVERIFY(QFileInfo(path("endless.zip")).size() < (1 << 20));
        const QString message = errorOf(path("endless.zip"));
        QVERIFY2(
            message.contains(QStringLiteral("4 MB を超えても終わらない項目があります")), qPrintable(message));
        QVERIFY2(
            message.startsWith(QStringLiteral("'%1' の 'export.xml' の 17 行目").arg(path("endless.zip"))),
            qPrintable(message));
    }

    // Entities: an expansion that would grow without bound is refused at
    // once; an external one is never fetched, in content or in an attribute.
    void hostileEntities_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE HealthData [\n<!ENTITY a0 \"ha\">\n";
        for (int i = 1; i < 10; ++i)
            laughs += QStringLiteral("<!ENTITY a%1 \"&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;\">\n")
                          .arg(i)
                          .arg(i - 1)
                          .toUtf8();
        laughs += "]>\n<HealthData locale=\"&a9;\">&a9;</HealthData>\n";
        QTest::newRow("billion laughs") << laughs << "文書型宣言で実体 'a0' が宣言されています";
        // One small entity used many times grows as much as nested ones.
        QByteArray repeated = "<?xml version=\"1.0\"?>\n<!DOCTYPE HealthData [\n<!ENTITY e \""
            + QByteArray(4000, 'x') + "\">\n]>\n<HealthData locale=\"";
        for (int i = 0; i < 1000; ++i)
            repeated += "&e;";
        repeated += "\"/>\n";
        QTest::newRow("an entity used many times") << repeated << "文書型宣言で実体 'e' が宣言されています";
        QTest::newRow("external entity in content") << QByteArray(
            "<?xml version=\"1.0\"?>\n<!DOCTYPE HealthData [\n"
            "<!ENTITY secret SYSTEM \"file:///etc/passwd\">\n]>\n<HealthData>&secret;</HealthData>\n")
                                                    << "外部の実体 'secret' は読みません";
        QTest::newRow("external entity in an attribute") << QByteArray(
            "<?xml version=\"1.0\"?>\n<!DOCTYPE HealthData [\n"
            "<!ENTITY remote SYSTEM \"http://127.0.0.1:9/x\">\n]>\n<HealthData locale=\"&remote;\"/>\n")
                                                         << "外部の実体 'remote' は読みません";
        // A document type longer than the first chunk reaches the XML reader
        // whole, and a parameter entity in it is refused all the same.
        QByteArray longType = "<?xml version=\"1.0\"?>\n<!DOCTYPE HealthData [\n";
        while (longType.size() < (2 << 20))
            longType += "<!ATTLIST HealthData locale CDATA #IMPLIED>\n";
        longType += "<!ENTITY % p \"x\">\n]>\n<HealthData/>\n";
        QTest::newRow("parameter entity past the first chunk")
            << longType << "文書型宣言で実体 'p' が宣言されています";
        QTest::newRow("external DTD") << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE HealthData SYSTEM "
                                                    "\"http://127.0.0.1:9/health.dtd\">\n<HealthData/>\n")
                                      << "に歩数、体重、体脂肪率の記録がありません";
    }
    void hostileEntities()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        writeFile(path("hostile.xml"), bytes);
        const QString message = errorOf(path("hostile.xml"));
        QVERIFY2(message.contains(error), qPrintable(message));
        QVERIFY2(!message.contains("root:"), qPrintable(message));
    }

    // A zip's directory is checked before anything is read: two entries on
    // one compressed stream are refused, and an entry that gives more than
    // its directory states is refused naming it. A sound one reads.
    void zipLayout_data()
    {
        QTest::addColumn<QList<Laid>>("entries");
        QTest::addColumn<QString>("error");
        const QByteArray xml = appleXml({ steps(Phone1, "2009-07-20 08:00:00 +0900", 10) });
        QTest::newRow("sound") << QList<Laid> { { "a.txt", "notes" }, { "export.xml", xml } } << "(read)";
        QTest::newRow("two entries on one stream") << QList<Laid> { { "export.xml", xml },
            { "copy.xml", "x", 0 } } << "の 'export.xml' と 'copy.xml' は同じ圧縮データを指しています";
    }
    void zipLayout()
    {
        QFETCH(QList<Laid>, entries);
        QFETCH(QString, error);
        writeFile(path("laid.zip"), laidOutZip(entries));
        const QString message = errorOf(path("laid.zip"));
        QVERIFY2(message.contains(error), qPrintable(message));
    }

    // An entry that inflates past the size its directory states is refused
    // with its name, read no further than that size.
    void entryPastItsDeclaredSize()
    {
        writeZip(path("grown.zip"),
            { { QStringLiteral("export.xml"),
                appleXml(QStringList(500, steps(Phone1, "2009-07-20 08:00:00 +0900", 10))) } });
        QFile file(path("grown.zip"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        const qsizetype directory = bytes.indexOf("PK\x01\x02");
        QVERIFY(directory > 0);
        bytes[directory + 24] = char(100), bytes[directory + 25] = 0, bytes[directory + 26] = 0,
                          bytes[directory + 27] = 0;
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        qint64 read = 0;
        QString message;
        try {
            Phone::read(path("grown.zip"), [&read](qint64 done, qint64) {
                read = done;
                return true;
            });
        } catch (const AppError &error) {
            message = error.message();
        }
        QVERIFY2(message.startsWith(QStringLiteral("'%1' の 'export.xml' ").arg(path("grown.zip"))),
            qPrintable(message));
        QVERIFY(read <= 100);
    }

    // Public sample files, as they were fetched: the export is recognised
    // inside a Mac's zip (beside its folder entry, .DS_Store and AppleDouble
    // files) and said to hold no steps, weight or body fat, which it does
    // not; so is the XML alone.
    void publicSamples_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("zipped on a Mac") << QStringLiteral("apple-health-parser-export.zip");
        QTest::newRow("the XML") << QStringLiteral("apple-health-parser-export.xml");
    }
    void publicSamples()
    {
        QFETCH(QString, name);
        const QString sample = QStringLiteral(PHONE_SAMPLES_DIR "/") + name;
        QCOMPARE(
            errorOf(sample), QStringLiteral("'%1' に歩数、体重、体脂肪率の記録がありません").arg(sample));
    }

    // A stop asked for in the middle ends the reading; an entry that claims
    // far more than the archive's size is read only while asked to go on.
    void cancel()
    {
        // Nine MB of comments, each of a kilobyte, before the one record.
        QByteArray xml = appleHead() + QByteArray(" <!--" + QByteArray(1000, ' ') + "-->\n").repeated(9 << 10)
            + steps(Phone1, "2009-07-20 08:00:00 +0900", 10).toUtf8() + "</HealthData>\n";
        writeZip(path("padded.zip"), { { QStringLiteral("export.xml"), xml } });
        QVERIFY(QFileInfo(path("padded.zip")).size() < (1 << 20));
        xml.clear();
        int calls = 0;
        qint64 lastDone = 0;
        qint64 lastTotal = 0;
        bool cancelled = false;
        try {
            Phone::read(path("padded.zip"), [&](qint64 done, qint64 total) {
                lastDone = done;
                lastTotal = total;
                return ++calls < 3;
            });
        } catch (const Phone::Cancelled &) {
            cancelled = true;
        }
        QVERIFY(cancelled);
        QCOMPARE(calls, 3);
        QVERIFY2(lastDone < (4 << 20), qPrintable(QString::number(lastDone)));
        QVERIFY(lastTotal > (8 << 20));
        // Read to the end, it is whole.
        QCOMPARE(daysOf(Phone::read(path("padded.zip"))), QStringList { "2009/07/20 10 - -" });
    }
};

QTEST_GUILESS_MAIN(TestPhoneReader)
#include "tst_phonereader.moc"
