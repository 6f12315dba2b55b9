#include "errortext.h"
#include "historyrows.h"
#include "output/csvexport.h"
#include "output/csvimport.h"
#include "store/dataset.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(CsvTable::Encoding)

namespace {

QList<QStringList> viewTexts(const Dataset &view)
{
    QList<QStringList> rows;
    for (int row = 0; row < view.rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < view.columnCount(); ++column)
            texts.append(view.text(row, column));
        rows.append(texts);
    }
    return rows;
}

} // namespace

class TestCsvImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesByTheBytes_data();
    void decodesByTheBytes();
    void separatorFromTheHeader_data();
    void separatorFromTheHeader();
    void splitsRecords_data();
    void splitsRecords();
    void ownExportReadsBackAsWritten();
    void otherTableKeepsItsHeaderAndSkipsBlankLines();
    void refusals_data();
    void refusals();
    void unreadableFileNamesTheReason();
};

void TestCsvImport::decodesByTheBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<CsvTable::Encoding>("encoding");
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF\xE6\xAD\xA9\xE6\x95\xB0")
                                                << QStringLiteral("歩数") << CsvTable::Encoding::Utf8WithBom;
    QTest::newRow("UTF-8 without") << QByteArray("\xE6\xAD\xA9\xE6\x95\xB0") << QStringLiteral("歩数")
                                   << CsvTable::Encoding::Utf8;
    QTest::newRow("ASCII") << QByteArray("Date,Steps") << QStringLiteral("Date,Steps")
                           << CsvTable::Encoding::Utf8;
    QTest::newRow("code page 932") << CsvExport::encode(QStringLiteral("歩数,ｱ,①,髙"))
                                   << QStringLiteral("歩数,ｱ,①,髙") << CsvTable::Encoding::CodePage932;
    QTest::newRow("code page 932, a byte it lacks")
        << QByteArray("\x82\xa0\xff\x41\x82") << QStringLiteral("あ\uFFFDA\uFFFD")
        << CsvTable::Encoding::CodePage932;
}

void TestCsvImport::decodesByTheBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(CsvTable::Encoding, encoding);
    CsvTable::Encoding found = CsvTable::Encoding::Utf8WithBom;
    QCOMPARE(CsvImport::decode(bytes, &found), text);
    QCOMPARE(found, encoding);
}

void TestCsvImport::separatorFromTheHeader_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QChar>("separator");
    QTest::newRow("comma") << "Date,Steps,Weight" << QChar(u',');
    QTest::newRow("semicolon") << "Datum;Schritte;Gewicht" << QChar(u';');
    QTest::newRow("tab") << "日付\t歩数" << QChar(u'\t');
    QTest::newRow("one column") << "日付" << QChar(u',');
    QTest::newRow("commas inside quotes") << "\"Date, local\";\"Steps, total\";Weight" << QChar(u';');
}

void TestCsvImport::separatorFromTheHeader()
{
    QFETCH(QString, header);
    QFETCH(QChar, separator);
    QCOMPARE(CsvImport::separatorOf(header), separator);
}

void TestCsvImport::splitsRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QList<QStringList>>("records");
    QTest::newRow("CR LF") << "a,b\r\n1,2\r\n"
                           << QChar(u',') << QList<QStringList> { { "a", "b" }, { "1", "2" } };
    QTest::newRow("LF, last line without its end")
        << "a,b\n1,2" << QChar(u',') << QList<QStringList> { { "a", "b" }, { "1", "2" } };
    QTest::newRow("CR alone") << "a\r1\r" << QChar(u',') << QList<QStringList> { { "a" }, { "1" } };
    QTest::newRow("empty fields") << ",x,\r\n" << QChar(u',') << QList<QStringList> { { "", "x", "" } };
    QTest::newRow("quoted separator and doubled quote")
        << "\"1,5\",\"say \"\"hi\"\"\"\r\n"
        << QChar(u',') << QList<QStringList> { { "1,5", "say \"hi\"" } };
    QTest::newRow("line breaks inside quotes")
        << "\"one\r\ntwo\nthree\",x\r\n"
        << QChar(u',') << QList<QStringList> { { "one\r\ntwo\nthree", "x" } };
    QTest::newRow("semicolon keeps commas") << "2009-07-26;65,5\n"
                                            << QChar(u';') << QList<QStringList> { { "2009-07-26", "65,5" } };
    QTest::newRow("quote never closed")
        << "a,\"b\r\nc" << QChar(u',') << QList<QStringList> { { "a", "b\r\nc" } };
    QTest::newRow("blank line") << "a\r\n\r\nb\r\n"
                                << QChar(u',') << QList<QStringList> { { "a" }, { "" }, { "b" } };
}

void TestCsvImport::splitsRecords()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(QList<QStringList>, records);
    QCOMPARE(CsvImport::records(text, separator), records);
}

void TestCsvImport::ownExportReadsBackAsWritten()
{
    std::vector<HistoryRows::Day> days = HistoryRows::days(QDate(2009, 7, 25), 3);
    days[0].diary = QStringLiteral("雨, 風 \"強い\"\r\n二行目");
    days[1].weightUnits = 655000;
    days[1].bmiUnits = 225347;
    days[1].bfpUnits = 213000;
    days[1].diary = QStringLiteral("全角　空白");
    days[2].challenge = 2;
    days[2].written = QTime(0, 0);
    Dataset view;
    HistoryRows::load(view, days);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CsvExport::write(view, buffer);
    const CsvTable table = CsvImport::read(bytes);

    QVERIFY(table.ownExport);
    QCOMPARE(table.encoding, CsvTable::Encoding::CodePage932);
    QCOMPARE(table.separator, QChar(u','));
    QCOMPARE(table.header.join(u','), CsvExport::headerLine());
    QCOMPARE(table.records, viewTexts(view));
}

void TestCsvImport::otherTableKeepsItsHeaderAndSkipsBlankLines()
{
    const QByteArray bytes("\xEF\xBB\xBF"
                           "Date;Steps;Note\r\n"
                           "2009-07-26;8000;\"a;b\"\r\n"
                           "\r\n"
                           ";;\r\n"
                           "2009-07-27;9000;\r\n");
    const CsvTable table = CsvImport::read(bytes);
    QVERIFY(!table.ownExport);
    QCOMPARE(table.encoding, CsvTable::Encoding::Utf8WithBom);
    QCOMPARE(table.separator, QChar(u';'));
    QCOMPARE(table.header, (QStringList { "Date", "Steps", "Note" }));
    QCOMPARE(table.records,
        (QList<QStringList> { { "2009-07-26", "8000", "a;b" }, { "2009-07-27", "9000", "" } }));
}

void TestCsvImport::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("blank first line") << QByteArray("\r\nDate,Steps\r\n");
}

void TestCsvImport::refusals()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(errorOf([&] { CsvImport::read(bytes); }), QStringLiteral("見出しの行がありません"));
}

void TestCsvImport::unreadableFileNamesTheReason()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("none.csv"));
    QCOMPARE(errorOf([&] { CsvImport::readFile(missing); }),
        QStringLiteral("'%1' を読めません: ファイルが見つかりません").arg(QDir::toNativeSeparators(missing)));
    QCOMPARE(errorOf([&] { CsvImport::readFile(dir.path()); }),
        QStringLiteral("'%1' を読めません: ファイルへのアクセスが拒否されました")
            .arg(QDir::toNativeSeparators(dir.path())));
    const QString empty = dir.filePath(QStringLiteral("empty.csv"));
    QFile file(empty);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(errorOf([&] { CsvImport::readFile(empty); }),
        QStringLiteral("'%1' を読めません: 見出しの行がありません").arg(QDir::toNativeSeparators(empty)));
}

QTEST_GUILESS_MAIN(TestCsvImport)
#include "tst_csvimport.moc"
