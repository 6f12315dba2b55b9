// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/csvrecords.h"
#include "core/ownexport.h"
#include "errortext.h"
#include "formats/csvimport.h"
#include "historyrows.h"
#include "output/csvexport.h"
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
    void recordsKnowTheirLines();
    void brokenQuotingNamesItsLine_data();
    void brokenQuotingNamesItsLine();
    void badByteNamesItsLine_data();
    void badByteNamesItsLine();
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
    QTest::newRow("UTF-8 with its last character cut")
        << QByteArray("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81") << QStringLiteral("日本語\uFFFD\uFFFD")
        << CsvTable::Encoding::Utf8;
    QTest::newRow("UTF-8 with a stray byte") << QByteArray("\xE6\x97\xA5\xFF\xE6\x9C\xAC")
                                             << QStringLiteral("日\uFFFD本") << CsvTable::Encoding::Utf8;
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
    QTest::newRow("blanks around a quoted field")
        << "a, \"b,c\" ,d\n"
        << QChar(u',') << QList<QStringList> { { "a", "b,c", "d" } };
    QTest::newRow("blank line") << "a\r\n\r\nb\r\n"
                                << QChar(u',') << QList<QStringList> { { "a" }, { "" }, { "b" } };
}

void TestCsvImport::splitsRecords()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(QList<QStringList>, records);
    QCOMPARE(CsvRecords::split(text, separator), records);
}

void TestCsvImport::recordsKnowTheirLines()
{
    QList<int> lines;
    const QList<QStringList> records
        = CsvRecords::split(QStringLiteral("a,b\r\n\"x\r\ny\",1\r\n\r\nc,2"), u',', &lines);
    QCOMPARE(records.size(), 4);
    QCOMPARE(lines, (QList<int> { 1, 2, 4, 5 }));

    const CsvTable table = CsvImport::read("Date,Note\n2009-07-26,\"a\nb\"\n\n2009-07-27,c\n");
    QCOMPARE(table.lines, (QList<int> { 2, 5 }));
}

void TestCsvImport::brokenQuotingNamesItsLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("a quote never closed") << QByteArray("Date,Steps,Note\n2009-07-25,1,\"a\n2009-07-26,2,b\n")
                                          << "2 行目で始まる引用符 (\") が閉じられていません";
    QTest::newRow("a quote inside a field")
        << QByteArray("Date,Steps,Note\n2009-07-25,1,a\"b\n2009-07-26,2,c\n")
        << "2 行目の値の途中に引用符 (\") があります";
    QTest::newRow("text after the closing quote") << QByteArray("Date,Steps,Note\n2009-07-25,1,\"a\nb\"c\n")
                                                  << "3 行目の値の途中に引用符 (\") があります";
    QTest::newRow("a quote in the header") << QByteArray("Date,\"Steps,Note\n2009-07-25,1,a\n")
                                           << "1 行目で始まる引用符 (\") が閉じられていません";
}

void TestCsvImport::brokenQuotingNamesItsLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QCOMPARE(errorOf([&] { CsvImport::read(bytes); }), error);
}

void TestCsvImport::badByteNamesItsLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    const QByteArray utf8 = QStringLiteral("日付,歩数,メモ\n2009-07-25,1,日本語のメモ\n").toUtf8();
    QTest::newRow("UTF-8, the last character cut")
        << utf8 + QStringLiteral("2009-07-26,2,日本語").toUtf8().chopped(1)
        << "3 行目に UTF-8 の文字として読めないバイトがあります";
    QTest::newRow("UTF-8, a stray byte") << utf8 + "2009-07-26,2,\xFF\n" + utf8.mid(utf8.indexOf('\n') + 1)
                                         << "3 行目に UTF-8 の文字として読めないバイトがあります";
    QTest::newRow("UTF-8 with its mark, a stray byte")
        << QByteArray("\xEF\xBB\xBF") + utf8 + "\r\n\r\n\xC3"
        << "5 行目に UTF-8 の文字として読めないバイトがあります";
    QTest::newRow("code page 932, a byte it lacks")
        << CsvExport::encode(QStringLiteral("日付,歩数,メモ\r\n2009/07/25,1,雨\r\n"))
            + "2009/07/26,2,\xFF\r\n"
        << "3 行目に シフトJIS の文字として読めないバイトがあります";
}

void TestCsvImport::badByteNamesItsLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QCOMPARE(errorOf([&] { CsvImport::read(bytes); }), error);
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
    QCOMPARE(table.header.join(u','), OwnExport::headerLine());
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
