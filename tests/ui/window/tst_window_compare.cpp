// SPDX-License-Identifier: GPL-3.0-or-later
// This period against the last: the comparison window opened from the menu,
// its figures, a range of the user's, and the window following an entry.
#include "walklogsteps.h"

#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QTableWidget>

using namespace Walk;

namespace {

const QDate Today(2009, 7, 26); // a Sunday

QTableWidget *openCompare(WindowFixture &f)
{
    f.window->findChild<QAction *>(QStringLiteral("actCompare"))->trigger();
    auto *dialog = f.window->findChild<QDialog *>(QStringLiteral("CompareDialog"));
    return dialog ? dialog->findChild<QTableWidget *>(QStringLiteral("tblCompare")) : nullptr;
}

// A row of the table: this side, the other and the difference.
QStringList row(QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts.append(table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

} // namespace

class TestWindowCompare : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void weekAgainstTheLast();
    void freeRange();
    void followsAnEntry();
};

void TestWindowCompare::weekAgainstTheLast()
{
    WindowFixture f(Today);
    f.writeProfile();
    // This week, Monday 07/20 to today, and the week before.
    writeWalk(f, QDate(2009, 7, 20), 12000, "7.8");
    writeWalk(f, QDate(2009, 7, 25), 6000, "3.9");
    writeWalk(f, QDate(2009, 7, 13), 10000, "6.5");
    QVERIFY(f.open());

    QTableWidget *table = openCompare(f);
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 7);
    QVERIFY(table->horizontalHeaderItem(0)->text().contains(QStringLiteral("2009/07/20〜2009/07/26")));
    QVERIFY(table->horizontalHeaderItem(1)->text().contains(QStringLiteral("2009/07/13〜2009/07/19")));
    QCOMPARE(row(table, 0), (QStringList { "18,000", "10,000", "+8,000" }));
    QCOMPARE(row(table, 1), (QStringList { "11.7", "6.5", "+5.2" }));
    QCOMPARE(row(table, 2), (QStringList { "2", "1", "+1" }));
    QCOMPARE(row(table, 3), (QStringList { "1", "1", "0" }));
    QCOMPARE(row(table, 4), (QStringList { "9,000", "10,000", "-1,000" }));
    // Every day the fixture writes weighs 65.5 kg with 21.3 % body fat.
    QCOMPARE(row(table, 5), (QStringList { "65.5", "65.5", "0.0" }));
    QCOMPARE(row(table, 6), (QStringList { "21.3", "21.3", "0.0" }));

    // The month: July against June, which holds nothing.
    f.window->findChild<QComboBox *>(QStringLiteral("cmbCompareSpan"))->setCurrentIndex(1);
    QCOMPARE(row(table, 0), (QStringList { "28,000", "0", "+28,000" }));
    QCOMPARE(row(table, 5), (QStringList { "65.5", "-", "-" }));
    QVERIFY(!f.window->findChild<QDateEdit *>(QStringLiteral("dteCompareFrom"))->isEnabled());
}

void TestWindowCompare::freeRange()
{
    WindowFixture f(Today);
    f.writeProfile();
    writeWalk(f, QDate(2009, 7, 1), 5000, "3.25");
    writeWalk(f, QDate(2009, 7, 2), 7000, "4.55");
    writeWalk(f, QDate(2009, 6, 2), 9000, "5.85");
    QVERIFY(f.open());
    QTableWidget *table = openCompare(f);
    QVERIFY(table);

    f.window->findChild<QComboBox *>(QStringLiteral("cmbCompareSpan"))->setCurrentIndex(3);
    auto *from = f.window->findChild<QDateEdit *>(QStringLiteral("dteCompareFrom"));
    QVERIFY(from->isEnabled());
    from->setDate(QDate(2009, 7, 1));
    f.window->findChild<QDateEdit *>(QStringLiteral("dteCompareTo"))->setDate(QDate(2009, 7, 2));
    f.window->findChild<QDateEdit *>(QStringLiteral("dteCompareOtherFrom"))->setDate(QDate(2009, 6, 1));
    f.window->findChild<QDateEdit *>(QStringLiteral("dteCompareOtherTo"))->setDate(QDate(2009, 6, 30));
    QCOMPARE(row(table, 0), (QStringList { "12,000", "9,000", "+3,000" }));
    QCOMPARE(row(table, 4), (QStringList { "6,000", "9,000", "-3,000" }));
}

void TestWindowCompare::followsAnEntry()
{
    WindowFixture f(Today);
    f.writeProfile();
    QVERIFY(f.open());
    QTableWidget *table = openCompare(f);
    QVERIFY(table);
    QCOMPARE(row(table, 0), (QStringList { "0", "0", "0" }));
    auto *bars = f.window->findChild<QChartView *>(QStringLiteral("chtCompareBars"));
    QVERIFY(bars->accessibleDescription().contains(QStringLiteral("10,000")));

    recordDay(f, QStringLiteral("4321"));
    QCOMPARE(row(table, 0), (QStringList { "4,321", "0", "+4,321" }));
    QVERIFY(bars->accessibleDescription().contains(QStringLiteral("2009/07/20")));
}

QTEST_MAIN(TestWindowCompare)
#include "tst_window_compare.moc"
