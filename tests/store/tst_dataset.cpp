// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/apperror.h"
#include "core/values.h"
#include "errortext.h"
#include "store/dataset.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

namespace {

using K = FieldKind;

QVariant number(qint64 value)
{
    return QVariant::fromValue(value);
}

} // namespace

class TestDataset : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textForms_data();
    void textForms();
    void decimals_data();
    void decimals();
    void refusesAValueOfAnotherKind_data();
    void refusesAValueOfAnotherKind();
    void fieldsByName();
    void moves();
    void signals();
    void largeHistory();
    void textCellsChanged();
    void numbersBeyond32Bits();
};

void TestDataset::textForms_data()
{
    QTest::addColumn<FieldKind>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer") << K::Integer << number(-8000) << "-8000";
    QTest::newRow("decimal with a fraction") << K::Decimal << number(5895000) << "589.5";
    QTest::newRow("whole decimal") << K::Decimal << number(650000) << "65";
    QTest::newRow("four decimals") << K::Decimal << number(86415) << "8.6415";
    QTest::newRow("decimal given as Decimal")
        << K::Decimal << QVariant::fromValue(Decimal::fromUnits(-1)) << "-0.0001";
    QTest::newRow("date") << K::Date << QVariant(QDate(2009, 7, 26)) << "2009/07/26";
    QTest::newRow("date-time") << K::DateTime << QVariant(QDateTime(QDate(2009, 7, 26), QTime(21, 5, 9, 250)))
                               << "2009/07/26 21:05:09";
    QTest::newRow("date-time at midnight")
        << K::DateTime << QVariant(QDateTime(QDate(2009, 7, 26), QTime(0, 0))) << "2009/07/26";
    QTest::newRow("text") << K::Text << QVariant(QStringLiteral("晴れ")) << "晴れ";
    QTest::newRow("empty text") << K::Text << QVariant(QString()) << "";
    QTest::newRow("integer without value") << K::Integer << QVariant() << "";
    QTest::newRow("date without value") << K::Date << QVariant() << "";
}

void TestDataset::textForms()
{
    QFETCH(FieldKind, kind);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    Dataset dataset;
    dataset.load({ { QStringLiteral("c"), kind } }, { { value } });
    QCOMPARE(dataset.text(0, 0), text);
    QCOMPARE(dataset.fieldText(QStringLiteral("c")), text);
    // The value comes back as it went in; a Decimal as its units.
    const QVariant expected
        = value.metaType() == QMetaType::fromType<Decimal>() ? number(value.value<Decimal>().units()) : value;
    QCOMPARE(dataset.value(0, 0), expected);
}

void TestDataset::decimals_data()
{
    QTest::addColumn<FieldKind>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<std::optional<Decimal>>("decimal");
    QTest::newRow("integer") << K::Integer << number(70) << std::optional(Decimal::fromWhole(70));
    QTest::newRow("decimal") << K::Decimal << number(56000) << std::optional(Decimal::fromUnits(56000));
    QTest::newRow("no value") << K::Decimal << QVariant() << std::optional<Decimal>();
    QTest::newRow("text") << K::Text << QVariant(QStringLiteral("70")) << std::optional<Decimal>();
}

void TestDataset::decimals()
{
    QFETCH(FieldKind, kind);
    QFETCH(QVariant, value);
    QFETCH(std::optional<Decimal>, decimal);
    Dataset dataset;
    dataset.load({ { QStringLiteral("c"), kind } }, { { value } });
    QVERIFY(dataset.decimal(0, 0) == decimal);
}

void TestDataset::refusesAValueOfAnotherKind_data()
{
    QTest::addColumn<FieldKind>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("error");
    QTest::newRow("text as integer") << K::Integer << QVariant(QStringLiteral("1"))
                                     << "整数 の値として QString 型は使えません";
    QTest::newRow("double as decimal")
        << K::Decimal << QVariant(1.5) << "小数 の値として double 型は使えません";
    QTest::newRow("date-time as date") << K::Date << QVariant(QDateTime(QDate(2009, 7, 26), QTime()))
                                       << "日付 の値として QDateTime 型は使えません";
    QTest::newRow("invalid date") << K::Date << QVariant(QDate()) << "日付 の値として QDate 型は使えません";
}

void TestDataset::refusesAValueOfAnotherKind()
{
    QFETCH(FieldKind, kind);
    QFETCH(QVariant, value);
    QFETCH(QString, error);
    Dataset dataset;
    QCOMPARE(errorOf([&] { dataset.load({ { QStringLiteral("c"), kind } }, { { value } }); }), error);
}

void TestDataset::fieldsByName()
{
    Dataset dataset;
    dataset.setObjectName(QStringLiteral("qryNowSum"));
    QCOMPARE(dataset.columnIndex(QStringLiteral("rcd_km")), -1);
    dataset.load({ { QStringLiteral("SUM(rcd_footstep)"), K::Integer },
                     { QStringLiteral("SUM(rcd_km)"), K::Decimal } },
        std::vector<std::vector<QVariant>> {});
    QCOMPARE(dataset.columnIndex(QStringLiteral("sum(rcd_km)")), 1);
    // No current row: every field shows empty, but an unknown one is still an error.
    QCOMPARE(dataset.fieldText(QStringLiteral("sum(rcd_km)")), QString());
    QCOMPARE(errorOf([&] { dataset.fieldText(QStringLiteral("rcd_km")); }),
        QStringLiteral("qryNowSum: フィールド 'rcd_km' が見つかりません"));
}

void TestDataset::moves()
{
    Dataset dataset;
    QCOMPARE(dataset.currentRow(), -1);
    QVERIFY(dataset.eof());
    dataset.load({ { QStringLiteral("n"), K::Integer } }, { { number(1) }, { number(2) }, { number(3) } });
    QCOMPARE(dataset.currentRow(), 0);
    QVERIFY(!dataset.eof());
    dataset.next();
    dataset.next();
    QCOMPARE(dataset.fieldText(QStringLiteral("n")), QStringLiteral("3"));
    QVERIFY(!dataset.eof());
    // Next on the last row stays there.
    dataset.next();
    QCOMPARE(dataset.currentRow(), 2);
    QVERIFY(dataset.eof());
    dataset.first();
    QCOMPARE(dataset.currentRow(), 0);
    QVERIFY(!dataset.eof());
    dataset.last();
    QCOMPARE(dataset.currentRow(), 2);
    dataset.moveTo(7);
    QCOMPARE(dataset.currentRow(), 2);

    dataset.load({ { QStringLiteral("n"), K::Integer } }, std::vector<std::vector<QVariant>> {});
    dataset.last();
    QCOMPARE(dataset.currentRow(), -1);
    QVERIFY(dataset.eof());
}

void TestDataset::signals()
{
    Dataset dataset;
    QSignalSpy reset(&dataset, &Dataset::reset);
    QSignalSpy moved(&dataset, &Dataset::currentRowChanged);
    dataset.load({ { QStringLiteral("n"), K::Integer } }, { { number(1) }, { number(2) } });
    QCOMPARE(reset.count(), 1);
    QCOMPARE(moved.count(), 0);
    dataset.last();
    dataset.next();
    dataset.first();
    QCOMPARE(moved.count(), 3);
    QCOMPARE(moved.at(0).at(0).toInt(), 1);
    QCOMPARE(moved.at(1).at(0).toInt(), 1);
    QCOMPARE(moved.at(2).at(0).toInt(), 0);
    dataset.clear();
    QCOMPARE(reset.count(), 2);
    QVERIFY(!dataset.isActive());
    QCOMPARE(dataset.rowCount(), 0);
    QCOMPARE(dataset.currentRow(), -1);
}

// The history of a hundred years, held as the daily table's columns: its
// cells come back as they went in.
void TestDataset::largeHistory()
{
    constexpr int Rows = 36500;
    std::vector<Dataset::Column> columns { { QStringLiteral("rcd_date"), K::Date },
        { QStringLiteral("rcd_footstep"), K::Integer }, { QStringLiteral("rcd_km"), K::Decimal },
        { QStringLiteral("diary"), K::Text }, { QStringLiteral("rcd_date_time"), K::DateTime } };
    std::vector<Dataset::Cells> cells;
    for (const auto &column : columns) {
        cells.emplace_back(column.kind);
        cells.back().reserve(Rows);
    }
    const QDate start(1950, 1, 1);
    for (int row = 0; row < Rows; ++row) {
        const QDate date = start.addDays(row);
        cells[0].append(date);
        cells[1].appendNumber(row);
        cells[2].appendNumber(qint64(row) * 7);
        cells[3].append(row % 2 ? QVariant(QStringLiteral("晴れ")) : QVariant());
        cells[4].append(QDateTime(date, QTime(21, 5, 9)));
    }
    Dataset dataset;
    dataset.load(std::move(columns), std::move(cells));
    QCOMPARE(dataset.rowCount(), Rows);
    const int last = Rows - 1;
    QCOMPARE(dataset.value(last, 0).toDate(), start.addDays(last));
    QCOMPARE(dataset.text(last, 2), QStringLiteral("25.5493"));
    QCOMPARE(dataset.text(last, 3), QStringLiteral("晴れ"));
    QVERIFY(dataset.value(last - 1, 3).isNull());
    QCOMPARE(dataset.text(last, 4), Values::dateText(start.addDays(last)) + QStringLiteral(" 21:05:09"));
}

// Text cells keep their characters one after another; a changed cell's go to
// the end, and the last row's are given back when it is removed.
void TestDataset::textCellsChanged()
{
    Dataset::Cells cells(K::Text);
    const auto texts = [&cells] {
        QStringList shown;
        for (int row = 0; row < cells.size(); ++row)
            shown.append(cells.isNull(row) ? QStringLiteral("(null)") : cells.text(row));
        return shown;
    };
    cells.append(QStringLiteral("雨"));
    cells.append(QStringLiteral("晴れ"));
    cells.append(QVariant());
    cells.append(QStringLiteral(""));
    QCOMPARE(texts(), QStringList({ "雨", "晴れ", "(null)", "" }));
    QVERIFY(!cells.text(3).isNull());

    cells.set(0, QStringLiteral("曇りのち雨"));
    cells.append(QStringLiteral("風"));
    cells.set(4, QStringLiteral("強風"));
    QCOMPARE(texts(), QStringList({ "曇りのち雨", "晴れ", "(null)", "", "強風" }));
    cells.removeLast();
    cells.removeLast();
    cells.set(1, QVariant());
    cells.append(QStringLiteral("雪"));
    QCOMPARE(texts(), QStringList({ "曇りのち雨", "(null)", "(null)", "雪" }));
    QCOMPARE(cells.value(0), QVariant(QStringLiteral("曇りのち雨")));
}

// Cells keep 32 bits a number until one needs more; none is cut short.
void TestDataset::numbersBeyond32Bits()
{
    Dataset::Cells cells(K::Decimal);
    cells.appendNumber(655000);
    cells.appendNull();
    cells.appendNumber(std::numeric_limits<qint32>::min());
    cells.append(QVariant::fromValue(Decimal::fromUnits(qint64(1) << 31)));
    cells.set(1, QVariant::fromValue(std::numeric_limits<qint64>::min()));
    cells.appendNumber(std::numeric_limits<qint64>::max());
    cells.removeLast();
    cells.appendNumber(-7);
    QCOMPARE(cells.size(), 5);
    const QList<qint64> expected { 655000, std::numeric_limits<qint64>::min(),
        std::numeric_limits<qint32>::min(), qint64(1) << 31, -7 };
    for (int row = 0; row < cells.size(); ++row) {
        QVERIFY(!cells.isNull(row));
        QCOMPARE(cells.number(row), expected.at(row));
    }
    QCOMPARE(cells.text(3), QStringLiteral("214748.3648"));
}

QTEST_GUILESS_MAIN(TestDataset)
#include "tst_dataset.moc"
