// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison's bars while it follows entries: the chart is kept and only
// what changed is set again, so after each entry it must show what a chart
// made afresh for the same days shows.
#include "walklogsteps.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QValueAxis>

using namespace Walk;

namespace {

const QDate Today(2009, 7, 26); // a Sunday

// What the bars' chart shows.
struct Shown
{
    QString title;
    QStringList labels;
    QList<qreal> heights;
    qreal top = 0;
    QList<QPointF> target;
    bool operator==(const Shown &) const = default;
};

Shown shown(QChartView *view)
{
    Shown shown;
    QChart *chart = view->chart();
    shown.title = chart->title();
    for (QAbstractSeries *series : chart->series()) {
        if (auto *bars = qobject_cast<QBarSeries *>(series)) {
            for (qsizetype i = 0; i < bars->barSets().constFirst()->count(); ++i)
                shown.heights.append(bars->barSets().constFirst()->at(i));
        } else if (auto *line = qobject_cast<QLineSeries *>(series)) {
            shown.target = line->points();
        }
    }
    for (QAbstractAxis *axis : chart->axes()) {
        if (auto *categories = qobject_cast<QBarCategoryAxis *>(axis))
            shown.labels = categories->categories();
        else if (auto *values = qobject_cast<QValueAxis *>(axis))
            shown.top = values->max();
    }
    return shown;
}

} // namespace

class TestWindowCompareBars : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followEntries();
};

void TestWindowCompareBars::followEntries()
{
    WindowFixture f(Today);
    f.writeProfile();
    writeWalk(f, QDate(2009, 7, 13), 14000, "9.1");
    QVERIFY(f.open());
    f.window->findChild<QAction *>(QStringLiteral("actCompare"))->trigger();
    auto *view = f.window->findChild<QChartView *>(QStringLiteral("chtCompareBars"));
    QVERIFY(view);
    auto *barsBox = f.window->findChild<QComboBox *>(QStringLiteral("cmbCompareBars"));
    // Months, then weeks again: a chart made afresh for the days as they are.
    const auto afresh = [&] {
        barsBox->setCurrentIndex(1);
        barsBox->setCurrentIndex(0);
        return shown(view);
    };

    recordDay(f, QStringLiteral("4321"));
    const Shown first = shown(view);
    QCOMPARE(first.heights.size(), 53);
    QCOMPARE(first.labels.constLast(), QStringLiteral("07/20"));
    QCOMPARE(first.heights.at(51), 2000.0);
    QCOMPARE(first.heights.constLast(), 617.2857);
    QCOMPARE(first.top, 11000.0);
    QCOMPARE(first.target, (QList<QPointF> { { -0.5, 10000 }, { 52.5, 10000 } }));
    QCOMPARE(first, afresh());

    // A week above the target raises the value axis.
    recordDay(f, QStringLiteral("98000"));
    const Shown second = shown(view);
    QCOMPARE(second.heights.constLast(), 14000.0);
    QCOMPARE(second.top, 15400.0);
    QCOMPARE(second, afresh());
}

QTEST_MAIN(TestWindowCompareBars)
#include "tst_window_comparebars.moc"
