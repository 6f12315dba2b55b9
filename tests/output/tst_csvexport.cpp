// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/systemerror.h"
#include "core/values.h"
#include "errortext.h"
#include "historyrows.h"
#include "output/csvexport.h"
#include "store/dataset.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

namespace {

const QByteArray CrLf("\r\n");

QByteArray exported(Dataset &view)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CsvExport::write(view, buffer);
    return bytes;
}

QByteArray headerBytes()
{
    return CsvExport::encode(QStringLiteral(
               "挑戦回数,歩行日(年/月/日),歩行日の整数値,曜日,歩行年月(月-年),歩数(歩),1日の目標歩数(歩),"
               "目標達成率(%),歩幅(cm),歩行距離(km),身長(cm),体重(kg),BMI(%),体脂肪率(%),年令(才),メモ,"
               "記録日時(年/月/日 時:分)"))
        + CrLf;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

HistoryRows::Day july26(const QString &diary)
{
    HistoryRows::Day day;
    day.date = QDate(2009, 7, 26);
    day.steps = 6667;
    day.kmUnits = 46669;
    day.weightUnits = 650000;
    day.bmiUnits = 223602;
    day.bfpUnits = 205000;
    day.diary = diary;
    return day;
}

} // namespace

class TestCsvExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encodesAsWindowsCodePage932_data();
    void encodesAsWindowsCodePage932();
    void emptyHistoryIsTheHeaderAlone();
    void oneLinePerRow_data();
    void oneLinePerRow();
    void rowsInTheViewsOrderAndEndsOnTheLastRow();
    void reportsTheDaysThatLostCharacters_data();
    void reportsTheDaysThatLostCharacters();
    void lostCharactersMessageListsTheFirstDays();
    void replacesAnExistingFile();
    void refusesAReadOnlyFileAndLeavesIt();
    void failedWriteKeepsThePreviousFile();
    void closedViewWritesNothing();
    void unwritableNames_data();
    void unwritableNames();
    void errorTexts_data();
    void errorTexts();
};

void TestCsvExport::encodesAsWindowsCodePage932_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("a,1") << QByteArray("a,1");
    QTest::newRow("hiragana") << QStringLiteral("あ") << QByteArray("\x82\xa0");
    QTest::newRow("full-width tilde") << QStringLiteral("～") << QByteArray("\x81\x60");
    QTest::newRow("full-width hyphen-minus") << QStringLiteral("－") << QByteArray("\x81\x7c");
    QTest::newRow("wave dash as the tilde") << QStringLiteral("\u301c") << QByteArray("\x81\x60");
    QTest::newRow("minus sign as the hyphen-minus") << QStringLiteral("\u2212") << QByteArray("\x81\x7c");
    QTest::newRow("full-width space") << QStringLiteral("　") << QByteArray("\x81\x40");
    QTest::newRow("half-width katakana") << QStringLiteral("ｱ") << QByteArray("\xb1");
    QTest::newRow("NEC special") << QStringLiteral("①") << QByteArray("\x87\x40");
    QTest::newRow("IBM extension") << QStringLiteral("髙") << QByteArray("\xfb\xfc");
    QTest::newRow("not in the code page") << QStringLiteral("é😀x") << QByteArray("??x");
    QTest::newRow("backslash and tilde as ASCII") << QStringLiteral("\\~") << QByteArray("\\~");
    QTest::newRow("a lone surrogate")
        << (QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("あ")) << QByteArray("a?\x82\xa0");
}

void TestCsvExport::encodesAsWindowsCodePage932()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(CsvExport::encode(text), bytes);
}

void TestCsvExport::emptyHistoryIsTheHeaderAlone()
{
    Dataset view;
    HistoryRows::load(view, {});
    QCOMPARE(exported(view), headerBytes());
    // No byte-order mark, and the header is not quoted despite its blank.
    QVERIFY(headerBytes().startsWith(CsvExport::encode(QStringLiteral("挑戦回数,"))));
}

void TestCsvExport::oneLinePerRow_data()
{
    QTest::addColumn<QString>("diary");
    QTest::addColumn<bool>("weighed");
    QTest::addColumn<QTime>("written");
    QTest::addColumn<QString>("line");

    // Everything up to the note is the same on every line: positions 1 to 15.
    const QString start
        = QStringLiteral("1,2009/07/26,20090726,日,2009/07,6667,10000,66.6667,70,4.6669,170.5,");
    const QString measured = start + QStringLiteral("65,22.3602,20.5,40,");
    const QString at = QStringLiteral(",\"2009/07/26 21:05:09\"");
    const QTime evening(21, 5, 9);

    QTest::newRow("plain note") << QStringLiteral("散歩") << true << evening
                                << QString(measured + QStringLiteral("散歩") + at);
    QTest::newRow("no weight or body fat")
        << QStringLiteral("散歩") << false << evening << QString(start + QStringLiteral(",,,40,散歩") + at);
    QTest::newRow("empty note") << QString() << true << evening << QString(measured + at);
    QTest::newRow("comma") << QStringLiteral("雨,風") << true << evening
                           << QString(measured + QStringLiteral("\"雨,風\"") + at);
    QTest::newRow("blank") << QStringLiteral("朝 散歩") << true << evening
                           << QString(measured + QStringLiteral("\"朝 散歩\"") + at);
    QTest::newRow("double quote") << QStringLiteral("\"速足\"で") << true << evening
                                  << QString(measured + QStringLiteral("\"\"\"速足\"\"で\"") + at);
    QTest::newRow("tab") << QStringLiteral("a\tb") << true << evening
                         << QString(measured + QStringLiteral("\"a\tb\"") + at);
    QTest::newRow("full-width only, full-width space included") << QStringLiteral(
        "朝　散歩～公園") << true << evening << QString(measured + QStringLiteral("朝　散歩～公園") + at);
    QTest::newRow("written at midnight: no time, no blank, no quotes") << QStringLiteral(
        "散歩") << true << QTime(0, 0) << QString(measured + QStringLiteral("散歩,2009/07/26"));
}

void TestCsvExport::oneLinePerRow()
{
    QFETCH(QString, diary);
    QFETCH(bool, weighed);
    QFETCH(QTime, written);
    QFETCH(QString, line);

    HistoryRows::Day day = july26(diary);
    day.written = written;
    if (!weighed) {
        day.weightUnits.reset();
        day.bmiUnits.reset();
        day.bfpUnits.reset();
    }
    Dataset view;
    HistoryRows::load(view, { day });
    QCOMPARE(exported(view), headerBytes() + CsvExport::encode(line) + CrLf);
}

void TestCsvExport::rowsInTheViewsOrderAndEndsOnTheLastRow()
{
    std::vector<HistoryRows::Day> days = HistoryRows::days(QDate(2009, 7, 30), 3);
    days[2].challenge = 2; // the next challenge began on the third day
    Dataset view;
    HistoryRows::load(view, days);
    view.moveTo(1);

    const QList<QByteArray> lines = exported(view).split('\n');
    QCOMPARE(lines.size(), 5); // header, three rows, and nothing after the last line end
    QVERIFY(lines.at(1).startsWith("1,2009/07/30,20090730,"));
    QVERIFY(lines.at(2).startsWith("1,2009/07/31,20090731,"));
    QVERIFY(lines.at(3).startsWith("2,2009/08/01,20090801,"));
    QCOMPARE(lines.at(4), QByteArray());
    QCOMPARE(view.currentRow(), 2);
}

void TestCsvExport::reportsTheDaysThatLostCharacters_data()
{
    QTest::addColumn<QStringList>("diaries");
    QTest::addColumn<QStringList>("lostOn");
    QTest::newRow("every character in the code page")
        << QStringList { "散歩", "朝　散歩～公園", "髙島屋①" } << QStringList {};
    QTest::newRow("an emoji and an accent")
        << QStringList { "晴れ😀", "散歩", "café" } << QStringList { "2009/07/30", "2009/08/01" };
}

void TestCsvExport::reportsTheDaysThatLostCharacters()
{
    QFETCH(QStringList, diaries);
    QFETCH(QStringList, lostOn);
    std::vector<HistoryRows::Day> days = HistoryRows::days(QDate(2009, 7, 30), int(diaries.size()));
    for (std::size_t i = 0; i < days.size(); ++i)
        days[i].diary = diaries.at(qsizetype(i));
    Dataset view;
    HistoryRows::load(view, days);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QCOMPARE(CsvExport::write(view, buffer), lostOn);
    // The lines are written all the same, the lost characters as "?".
    QCOMPARE(bytes.count("\r\n"), diaries.size() + 1);
}

void TestCsvExport::lostCharactersMessageListsTheFirstDays()
{
    QStringList days;
    for (int day = 1; day <= 12; ++day)
        days.append(Values::dateText(QDate(2009, 7, day)));
    const QStringList lines = CsvExport::lostCharactersMessage(days).split(u'\n');
    QCOMPARE(lines.size(), 1 + 10 + 1);
    QCOMPARE(lines.at(1), QStringLiteral("2009/07/01"));
    QCOMPARE(lines.at(10), QStringLiteral("2009/07/10"));
    QCOMPARE(lines.last(), QStringLiteral("ほか 2 日"));
}

void TestCsvExport::replacesAnExistingFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("walk.txt"));
    writeFile(path, QByteArray(5000, 'x'));
    Dataset view;
    HistoryRows::load(view, { july26(QStringLiteral("散歩")) });

    CsvExport::writeFile(view, path);

    QCOMPARE(readFile(path), exported(view));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("walk.txt") });
}

void TestCsvExport::refusesAReadOnlyFileAndLeavesIt()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("walk.txt"));
    writeFile(path, "before");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    Dataset view;
    HistoryRows::load(view, HistoryRows::days(QDate(2009, 7, 1), 3));
    view.moveTo(1);

    QCOMPARE(errorOf([&] { CsvExport::writeFile(view, path); }),
        QStringLiteral("ファイルへのアクセスが拒否されました"));

    QCOMPARE(readFile(path), QByteArray("before"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("walk.txt") });
    QCOMPARE(view.currentRow(), 1); // refused before the view was read
}

void TestCsvExport::failedWriteKeepsThePreviousFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("walk.txt"));
    writeFile(path, "before");
    Dataset view;
    HistoryRows::load(view, HistoryRows::days(QDate(2009, 7, 1), 50));

    // A file-size limit below the export makes the write fail part way, as a
    // full disk would.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString error = errorOf([&] { CsvExport::writeFile(view, path); });
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(error, QStringLiteral("I/O エラー (%1)").arg(EFBIG));
    QCOMPARE(readFile(path), QByteArray("before"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("walk.txt") });
}

void TestCsvExport::closedViewWritesNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("walk.txt"));
    writeFile(path, "before");
    Dataset view;
    view.setObjectName(QStringLiteral("qryzkrecordSort"));

    QCOMPARE(
        errorOf([&] { exported(view); }), QStringLiteral("qryzkrecordSort: データセットが開かれていません"));
    QCOMPARE(errorOf([&] { CsvExport::writeFile(view, path); }),
        QStringLiteral("qryzkrecordSort: データセットが開かれていません"));

    QCOMPARE(readFile(path), QByteArray("before"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("walk.txt") });
}

void TestCsvExport::unwritableNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing folder") << QStringLiteral("nowhere/walk.txt")
                                    << QStringLiteral("ファイルが見つかりません");
    QTest::newRow("a file taken for a folder")
        << QStringLiteral("plain.txt/walk.txt") << QStringLiteral("ファイル名の指定が間違っています");
    QTest::newRow("a folder") << QStringLiteral("folder")
                              << QStringLiteral("ファイルへのアクセスが拒否されました");
}

void TestCsvExport::unwritableNames()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("plain.txt")), "x");
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    Dataset view;
    HistoryRows::load(view, {});

    QCOMPARE(errorOf([&] { CsvExport::writeFile(view, folder.filePath(name)); }), error);
}

void TestCsvExport::errorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("too many open files") << EMFILE << QStringLiteral("オープンしたファイルが多すぎます");
    QTest::newRow("read-only file system") << EROFS << QStringLiteral("ファイルへのアクセスが拒否されました");
    QTest::newRow("disk full") << ENOSPC << QStringLiteral("ディスクがいっぱいです");
    QTest::newRow("other") << EIO << QStringLiteral("I/O エラー (%1)").arg(EIO);
}

void TestCsvExport::errorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(SystemError::text(code), text);
}

QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
