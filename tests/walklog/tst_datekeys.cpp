// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/apperror.h"
#include "errortext.h"
#include "walklog/datekeys.h"

#include <QTest>

#include <functional>

namespace {

QString integerError(const QString &piece)
{
    return QStringLiteral("'%1' は整数ではありません").arg(piece);
}

} // namespace

class TestDateKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dateKey_data();
    void dateKey();
    void dateKeyOfDate();
    void dateKeyRefused_data();
    void dateKeyRefused();
    void yearMonthKey_data();
    void yearMonthKey();
    void age_data();
    void age();
    void ageRefused_data();
    void ageRefused();
};

void TestDateKeys::dateKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("date text") << "2009/07/26" << 20090726;
    QTest::newRow("separators not looked at") << "2009-07-26" << 20090726;
    QTest::newRow("blank in a piece") << "2009/ 7/ 5" << 20090705;
    QTest::newRow("other order cut by position") << "0726/20/09" << 7262009;
    QTest::newRow("longer text ignored after the day") << "2009/07/26 21:05:09" << 20090726;
}

void TestDateKeys::dateKey()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(DateKeys::dateKey(text), expected);
}

void TestDateKeys::dateKeyOfDate()
{
    QCOMPARE(DateKeys::dateKey(QDate(2009, 7, 26)), 20090726);
    QCOMPARE(DateKeys::dateKey(QDate(2026, 1, 5)), 20260105);
}

void TestDateKeys::dateKeyRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("piece");
    QTest::newRow("empty fails on the year") << ""
                                             << "";
    QTest::newRow("no leading zeros fails on the month") << "2009/7/5"
                                                         << "7/";
    QTest::newRow("day first") << "26/07/2009"
                               << "26/0";
    QTest::newRow("too short for the day") << "2009/07"
                                           << "";
    QTest::newRow("bad day") << "2009/07/2x"
                             << "2x";
}

void TestDateKeys::dateKeyRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, piece);
    QCOMPARE(errorOf([&] { DateKeys::dateKey(text); }), integerError(piece));
}

void TestDateKeys::yearMonthKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("date text") << "2009/07/26"
                               << "2009/07";
    QTest::newRow("other order") << "26/07/2009"
                                 << "26/07/2";
    QTest::newRow("short") << "2009"
                           << "2009";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDateKeys::yearMonthKey()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(DateKeys::yearMonthKey(text), expected);
}

void TestDateKeys::age_data()
{
    QTest::addColumn<QString>("birthday");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("expected");
    QTest::newRow("day before birthday") << "1970/05/05"
                                         << "2009/05/04" << 38;
    QTest::newRow("on birthday") << "1970/05/05"
                                 << "2009/05/05" << 39;
    QTest::newRow("month before") << "1970/05/05"
                                  << "2009/04/30" << 38;
    QTest::newRow("month after") << "1970/05/05"
                                 << "2009/06/01" << 39;
    QTest::newRow("leap birthday, 28 Feb") << "1972/02/29"
                                           << "2009/02/28" << 36;
    QTest::newRow("leap birthday, 1 Mar") << "1972/02/29"
                                          << "2009/03/01" << 37;
    QTest::newRow("birth day itself") << "1970/05/05"
                                      << "1970/05/05" << 0;
    QTest::newRow("before birth") << "1970/05/05"
                                  << "1970/01/01" << -1;
}

void TestDateKeys::age()
{
    QFETCH(QString, birthday);
    QFETCH(QString, date);
    QFETCH(int, expected);
    QCOMPARE(DateKeys::age(birthday, date), expected);
}

void TestDateKeys::ageRefused_data()
{
    QTest::addColumn<QString>("birthday");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("piece");
    QTest::newRow("empty birthday before the date") << ""
                                                    << "xxxx/yy/zz"
                                                    << "";
    QTest::newRow("birthday year first") << "19x0/aa/bb"
                                         << "2009/07/26"
                                         << "19x0";
    QTest::newRow("birthday month before its day") << "1970/5/5"
                                                   << "2009/07/26"
                                                   << "5/";
    QTest::newRow("birthday day before the date") << "1970/05/5x"
                                                  << ""
                                                  << "5x";
    QTest::newRow("date year") << "1970/05/05"
                               << ""
                               << "";
    QTest::newRow("date month") << "1970/05/05"
                                << "2009/7/5"
                                << "7/";
    QTest::newRow("date day") << "1970/05/05"
                              << "2009/07/"
                              << "";
}

void TestDateKeys::ageRefused()
{
    QFETCH(QString, birthday);
    QFETCH(QString, date);
    QFETCH(QString, piece);
    QCOMPARE(errorOf([&] { DateKeys::age(birthday, date); }), integerError(piece));
}

QTEST_GUILESS_MAIN(TestDateKeys)
#include "tst_datekeys.moc"
