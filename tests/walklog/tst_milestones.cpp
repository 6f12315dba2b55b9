// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"
#include "walklog/milestones.h"

#include <QTest>

namespace {

// A short route of 20 km: 東京 0, 新橋 1.9, 品川 6.8, 川崎 18.2, 横浜 20.
QList<Routes::Point> route()
{
    QList<Routes::Point> points;
    for (const auto &[name, km] : { std::pair { "東京", "0" }, std::pair { "新橋", "1.9" },
             std::pair { "品川", "6.8" }, std::pair { "川崎", "18.2" }, std::pair { "横浜", "20" } }) {
        Routes::Point point;
        point.name = QString::fromUtf8(name);
        point.km = Values::toDecimal(QString::fromLatin1(km));
        points.append(point);
    }
    return points;
}

using Days = QList<Milestones::Day>;

// One day a kilometre figure, from 07/01 on.
Days days(const QStringList &kms)
{
    Days result;
    for (qsizetype i = 0; i < kms.size(); ++i)
        result.append({ QDate(2009, 7, 1).addDays(i), Values::toDecimal(kms.at(i)) });
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Days)

class TestMilestones : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nextPoint_data();
    void nextPoint();
    void passed_data();
    void passed();
};

void TestMilestones::nextPoint_data()
{
    QTest::addColumn<QString>("walked");
    QTest::addColumn<QString>("expected");
    QTest::newRow("at the start") << "0"
                                  << "新橋 1.9";
    QTest::newRow("between two") << "3.5"
                                 << "品川 3.3";
    QTest::newRow("exactly on a point looks past it") << "6.8"
                                                      << "川崎 11.4";
    QTest::newRow("at the goal") << "20"
                                 << "";
    QTest::newRow("beyond the goal") << "25"
                                     << "";
}

void TestMilestones::nextPoint()
{
    QFETCH(QString, walked);
    QFETCH(QString, expected);
    const auto next = Milestones::nextPoint(route(), Values::toDecimal(walked));
    QCOMPARE(next ? next->name + u' ' + Values::decimalText(next->left) : QString(), expected);
}

void TestMilestones::passed_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<Days>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing passed") << "0" << days({ "1.5" }) << "";
    QTest::newRow("the start is never one") << "0" << days({ "1" }) << "";
    QTest::newRow("one point") << "1.5" << days({ "1.5", "1" }) << "新橋に到着しました (2日目)";
    QTest::newRow("reached exactly") << "5" << days({ "5", "1.8" }) << "品川に到着しました (2日目)";
    // 5 km is the first quarter of 20 km.
    QTest::newRow("a point and a quarter in one day")
        << "1" << days({ "1", "4.5" }) << "新橋に到着しました (2日目)　全行程の 25% を通過しました (2日目)";
    // Brought in together: each on the day the running total got to it.
    QTest::newRow("several days at once")
        << "0" << days({ "2", "3", "2", "4" })
        << "新橋に到着しました (1日目)　全行程の 25% を通過しました (2日目)　品川に到着しました (3日目)　"
           "全行程の 50% を通過しました (4日目)";
    QTest::newRow("the goal and the whole route")
        << "19" << days({ "19", "1" }) << "横浜に到着しました (2日目)　全行程の 100% を通過しました (2日目)";
    QTest::newRow("a total that went down") << "8" << days({ "7" }) << "";
}

void TestMilestones::passed()
{
    QFETCH(QString, before);
    QFETCH(Days, input);
    QFETCH(QString, expected);
    QCOMPARE(Milestones::message(
                 Milestones::passed(route(), Values::toDecimal("20"), Values::toDecimal(before), input)),
        expected);
}

QTEST_APPLESS_MAIN(TestMilestones)
#include "tst_milestones.moc"
