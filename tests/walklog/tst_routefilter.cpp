// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"
#include "walklog/routefilter.h"

#include <QTest>

Q_DECLARE_METATYPE(Routes::LengthChoice)

namespace {

Routes::Point point(const char *name, const char *km, const char *region)
{
    return { QString::fromUtf8(name), {}, Values::toDecimal(QString::fromLatin1(km)),
        QString::fromUtf8(region) };
}

// A delivered route with a reading and an English name, and a user's own
// without either.
Routes::Route routeOf(const QString &which, const char *length)
{
    Routes::Route route;
    if (which == u"camino") {
        route.name = QStringLiteral("カミーノ・ポルトゲス");
        route.reading = QStringLiteral("かみーのぽるとげす");
        route.nameEn = QStringLiteral("Camino Portugués");
        route.points = { point("Porto", "0", "Porto"), point("Vairão", "25", "Porto"),
            point("Santiago de Compostela", length, "A Coruña") };
    } else {
        route.name = QStringLiteral("朝の道");
        route.points = { point("", "0", ""), point("浜名湖", "2", "静岡県"), point("", length, "") };
    }
    return route;
}

} // namespace

class TestRouteFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matches_data();
    void matches();
};

void TestRouteFilter::matches_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Routes::LengthChoice>("choice");
    QTest::addColumn<bool>("expected");
    using enum Routes::LengthChoice;
    QTest::newRow("nothing asked") << "camino"
                                   << "243"
                                   << "" << Any << true;
    QTest::newRow("only spaces") << "camino"
                                 << "243"
                                 << " \u3000 " << Any << true;
    QTest::newRow("the name") << "camino"
                              << "243"
                              << "ポルトゲス" << Any << true;
    QTest::newRow("the name in half-width kana") << "camino"
                                                 << "243"
                                                 << "ﾎﾟﾙﾄｹﾞｽ" << Any << true;
    QTest::newRow("the reading") << "camino"
                                 << "243"
                                 << "かみーの" << Any << true;
    QTest::newRow("the English name in another case") << "camino"
                                                      << "243"
                                                      << "camino portugués" << Any << true;
    QTest::newRow("the English name in full-width letters") << "camino"
                                                            << "243"
                                                            << "ＣＡＭＩＮＯ" << Any << true;
    QTest::newRow("trimmed") << "camino"
                             << "243"
                             << "  Camino " << Any << true;
    QTest::newRow("a point's name") << "camino"
                                    << "243"
                                    << "vairão" << Any << true;
    QTest::newRow("a point's region") << "camino"
                                      << "243"
                                      << "a coruña" << Any << true;
    QTest::newRow("an accent is not dropped") << "camino"
                                              << "243"
                                              << "a coruna" << Any << false;
    QTest::newRow("found nowhere") << "camino"
                                   << "243"
                                   << "Roma" << Any << false;
    QTest::newRow("a prefecture on the user's own") << "own"
                                                    << "5"
                                                    << "静岡" << Any << true;
    QTest::newRow("the user's own has no English name") << "own"
                                                        << "5"
                                                        << "Camino" << Any << false;
    QTest::newRow("up to 100 km") << "own"
                                  << "5"
                                  << "" << UpTo100 << true;
    QTest::newRow("100 km is up to 100 km") << "own"
                                            << "100"
                                            << "" << UpTo100 << true;
    QTest::newRow("100 km is not over 100") << "own"
                                            << "100"
                                            << "" << From100To500 << false;
    QTest::newRow("just over 100 km") << "own"
                                      << "100.1"
                                      << "" << From100To500 << true;
    QTest::newRow("500 km is not over 500") << "own"
                                            << "500"
                                            << "" << Over500 << false;
    QTest::newRow("500 km is up to 500") << "own"
                                         << "500"
                                         << "" << From100To500 << true;
    QTest::newRow("over 500 km") << "camino"
                                 << "763.7"
                                 << "" << Over500 << true;
    QTest::newRow("over 500 km is not up to 100") << "camino"
                                                  << "763.7"
                                                  << "" << UpTo100 << false;
    QTest::newRow("text and length both") << "camino"
                                          << "243"
                                          << "porto" << From100To500 << true;
    QTest::newRow("the text found, the length not") << "camino"
                                                    << "243"
                                                    << "porto" << Over500 << false;
}

void TestRouteFilter::matches()
{
    QFETCH(QString, route);
    QFETCH(QString, length);
    QFETCH(QString, text);
    QFETCH(Routes::LengthChoice, choice);
    QFETCH(bool, expected);
    QCOMPARE(Routes::matches(routeOf(route, length.toLatin1().constData()), text, choice), expected);
}

QTEST_GUILESS_MAIN(TestRouteFilter)
#include "tst_routefilter.moc"
