// SPDX-License-Identifier: GPL-3.0-or-later
#include "errortext.h"
#include "store/dataset.h"
#include "ui/views/linechart.h"
#include "ui/views/routestrip.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QLegend>
#include <QLineSeries>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>

namespace {

using Row = std::vector<QVariant>;
using Numbers = QList<std::optional<qint64>>; // ten-thousandths; nullopt for an empty cell

const QColor Blue(0, 0, 255);
const QColor Green(0, 128, 0);

QVariant integer(qint64 value)
{
    return QVariant::fromValue(value);
}

// The current challenge's days: one row per day from 2009/07/01 on.
std::vector<Dataset::Column> dayColumns()
{
    return { { "rcd_date", FieldKind::Date }, { "rcd_footstep", FieldKind::Integer },
        { "footstep_rate", FieldKind::Decimal } };
}

// Days with gaps: 07/01, 07/02, (07/03 to 07/05 not walked), 07/06 and
// 07/07, and 07/08 with a row but no steps.
std::vector<Row> daysWithGaps()
{
    const auto day = [](int d, const QVariant &steps) {
        return Row { QDate(2009, 7, d), steps, integer(800000) };
    };
    return { day(1, integer(4000)), day(2, integer(6000)), day(6, integer(8000)), day(7, integer(10000)),
        day(8, QVariant()), day(9, integer(12000)) };
}

std::vector<Row> days(int count)
{
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({ QDate(2009, 7, 1).addDays(i), integer(8000 + 10 * i), integer((80 + i) * 10000) });
    return rows;
}

// Months from 1990/01 on, the average BMI as given.
std::vector<Dataset::Column> monthColumns()
{
    return { { "rcd_ym", FieldKind::Text }, { "sum(rcd_footstep)", FieldKind::Integer },
        { "stepr", FieldKind::Decimal }, { "avg(bmi)", FieldKind::Decimal },
        { "avg(bfp)", FieldKind::Decimal } };
}

std::vector<Row> months(const Numbers &bmi)
{
    std::vector<Row> rows;
    for (int i = 0; i < bmi.size(); ++i) {
        const QDate month = QDate(1990, 1, 1).addMonths(i);
        rows.push_back({ month.toString("yyyy/MM"), integer(250000), integer(1000000),
            bmi.at(i) ? QVariant::fromValue(*bmi.at(i)) : QVariant(), QVariant() });
    }
    return rows;
}

std::vector<Row> months(int count)
{
    Numbers bmi;
    for (int i = 0; i < count; ++i)
        bmi.append(220000 + i);
    return months(bmi);
}

std::vector<Dataset::Column> stationColumns()
{
    return { { "stn_number", FieldKind::Integer }, { "stn_name", FieldKind::Text },
        { "distance", FieldKind::Decimal }, { "pass", FieldKind::Integer } };
}

std::vector<Row> route(int count, int passed)
{
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(
            { integer(i + 1), QStringLiteral("駅%1").arg(i + 1), integer(i * 35000), integer(i < passed) });
    return rows;
}

QList<QLineSeries *> lines(QChart *chart)
{
    QList<QLineSeries *> result;
    for (QAbstractSeries *series : chart->series())
        result.append(qobject_cast<QLineSeries *>(series));
    return result;
}

// The points of the data's own lines, without the extra lines.
QList<QPointF> points(QChart *chart)
{
    QList<QPointF> result;
    for (QLineSeries *series : lines(chart)) {
        if (series->objectName().isEmpty())
            result += series->points();
    }
    return result;
}

QValueAxis *axisOf(QChart *chart, Qt::Orientation orientation)
{
    return qobject_cast<QValueAxis *>(chart->axes(orientation).value(0));
}

QCategoryAxis *labelAxis(QChart *chart, Qt::Orientation orientation)
{
    return qobject_cast<QCategoryAxis *>(chart->axes(orientation).value(0));
}

bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 80 && qGreen(pixel) < 80;
}

// A chart view of the window's size and font, shown.
struct View : QChartView
{
    View(int width, int height)
    {
        QFont f = font();
        f.setPixelSize(16);
        setFont(f);
        resize(width, height);
    }

    // Lays the chart out and returns its plot area.
    QRectF settle()
    {
        show();
        if (!QTest::qWaitForWindowExposed(this))
            return {};
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return chart()->plotArea();
    }

    QPoint at(const QPointF &inChart) const { return mapFromScene(chart()->mapToScene(inChart)); }

    void drag(Qt::MouseButton button, const QPointF &from, const QPointF &to)
    {
        QTest::mousePress(viewport(), button, {}, at(from));
        QTest::mouseMove(viewport(), at((from + to) / 2));
        QTest::mouseMove(viewport(), at(to));
        QTest::mouseRelease(viewport(), button, {}, at(to));
    }

    QImage picture() { return viewport()->grab().toImage(); }

    // What the tooltip says with the mouse resting at that place of the chart.
    QString hover(const QPointF &inChart)
    {
        QTest::mouseMove(viewport(), at(inChart));
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

QLineSeries *named(QChart *chart, const QString &name)
{
    for (QAbstractSeries *series : chart->series()) {
        if (series->objectName() == name)
            return qobject_cast<QLineSeries *>(series);
    }
    return nullptr;
}

} // namespace

class TestCharts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void look();
    void points_data();
    void points();
    void fieldsWithoutRegardToCase();
    void singleRowIsOneCircleWithoutLine();
    void valueAxisCoversEveryPoint();
    void labelsReadUpwards();
    void overlappingLabelsAreLeftOut();
    void redrawnOnEveryReopening();
    void sameRunsKeepTheirLines();
    void missingValueField();
    void longHistoryDrawsQuickly();
    void magnifyRestoreAndScroll();
    void rowsAhead();
    void movingAverageOverTheRecordedDays();
    void targetLineAcrossThePlot();
    void extraLinesFollowReopening();
    void hoverShowsTheNearestPoint_data();
    void hoverShowsTheNearestPoint();
    void hoverWhileMagnifiedAndScrolled();
    void magnifyAndScrollWithExtraLines();
    void routeStripLook();
    void routeStripAfterNewChallenge();
    void routeStripAtTheGoal();
    void routeStripMagnifiesAlongStations();
};

void TestCharts::look()
{
    View view(996, 334);
    Dataset dataset;
    LineChart chart(&view, dataset, "rcd_date", "rcd_footstep", "現在の挑戦回数の日別歩数グラフ", Blue);
    dataset.load(dayColumns(), days(3));

    QChart *c = view.chart();
    QCOMPARE(c, chart.chart());
    QCOMPARE(c->title(), QString("現在の挑戦回数の日別歩数グラフ"));
    QVERIFY(c->titleFont().bold());
    QCOMPARE(c->titleFont().pixelSize(), 16);
    QCOMPARE(c->titleBrush().color(), QColor(Qt::black));
    QCOMPARE(c->backgroundBrush().color(), QColor(Qt::white));
    QVERIFY(!c->isDropShadowEnabled());
    QVERIFY(!c->legend()->isVisible());
    QCOMPARE(lines(c).size(), 1);
    QLineSeries *series = lines(c).first();
    QCOMPARE(series->color(), Blue);
    QVERIFY(series->pointsVisible());
}

void TestCharts::points_data()
{
    QTest::addColumn<Numbers>("bmi");
    QTest::addColumn<QList<QPointF>>("expected");
    QTest::addColumn<int>("lineCount");

    QTest::newRow("every month") << Numbers { 220000, 225000, 218000 }
                                 << QList<QPointF> { { 0, 22 }, { 1, 22.5 }, { 2, 21.8 } } << 1;
    QTest::newRow("a month without weight") << Numbers { 220000, std::nullopt, 218000, 219000 }
                                            << QList<QPointF> { { 0, 22 }, { 2, 21.8 }, { 3, 21.9 } } << 2;
    QTest::newRow("empty at both ends") << Numbers { std::nullopt, 220000, 225000, std::nullopt }
                                        << QList<QPointF> { { 1, 22 }, { 2, 22.5 } } << 1;
    QTest::newRow("no weight at all") << Numbers { std::nullopt, std::nullopt } << QList<QPointF> {} << 0;
    QTest::newRow("no months") << Numbers {} << QList<QPointF> {} << 0;
}

void TestCharts::points()
{
    QFETCH(Numbers, bmi);
    QFETCH(QList<QPointF>, expected);
    QFETCH(int, lineCount);

    View view(996, 335);
    Dataset dataset;
    LineChart chart(&view, dataset, "rcd_ym", "AVG(bmi)", "全ての挑戦回数の月別平均BMIグラフ", Green);
    dataset.load(monthColumns(), months(bmi));

    QCOMPARE(::points(view.chart()), expected);
    QCOMPARE(lines(view.chart()).size(), lineCount);
    for (QLineSeries *series : lines(view.chart())) {
        QCOMPARE(series->color(), Green);
        QVERIFY(series->pointsVisible());
    }
}

void TestCharts::fieldsWithoutRegardToCase()
{
    View view(996, 335);
    Dataset dataset;
    LineChart chart(&view, dataset, "RCD_YM", "SUM(rcd_footstep)", "全ての挑戦回数の月別歩数グラフ", Green);
    dataset.load(monthColumns(), months(2));
    QCOMPARE(::points(view.chart()), (QList<QPointF> { { 0, 250000 }, { 1, 250000 } }));
    view.settle();
    QCOMPARE(
        labelAxis(view.chart(), Qt::Horizontal)->categoriesLabels(), (QStringList { "1990/01", "1990/02" }));
}

void TestCharts::singleRowIsOneCircleWithoutLine()
{
    View view(996, 334);
    Dataset dataset;
    LineChart chart(&view, dataset, "rcd_date", "rcd_footstep", "現在の挑戦回数の日別歩数グラフ", Blue);
    dataset.load(dayColumns(), days(1));
    QCOMPARE(::points(view.chart()), QList<QPointF> { QPointF(0, 8000) });

    const QRectF plot = view.settle();
    const QImage picture = view.picture();
    const QPoint centre = view.at(view.chart()->mapToPosition(QPointF(0, 8000)));
    QVERIFY(isBlue(picture.pixel(centre)));
    int blue = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            blue += isBlue(picture.pixel(x, y));
    }
    // A circle of a few pixels across, not a line across the plot.
    QVERIFY2(blue > 5 && blue < 300, qPrintable(QString::number(blue)));
    // The circle lies whole inside the plot.
    QVERIFY(plot.adjusted(5, 5, -5, -5).contains(view.chart()->mapToPosition(QPointF(0, 8000))));
}

void TestCharts::valueAxisCoversEveryPoint()
{
    View view(996, 334);
    Dataset dataset;
    LineChart chart(
        &view, dataset, "rcd_date", "footstep_rate", "現在の挑戦回数の日別目標歩数達成率グラフ", Blue);
    dataset.load(dayColumns(), days(30)); // 80 % to 109 %
    QValueAxis *values = axisOf(view.chart(), Qt::Vertical);
    QVERIFY(values->min() < 80 && values->max() > 109);
    QVERIFY(values->labelsVisible());
    QValueAxis *rows = axisOf(view.chart(), Qt::Horizontal);
    QCOMPARE(rows->min(), -0.5);
    QCOMPARE(rows->max(), 29.5);
}

void TestCharts::labelsReadUpwards()
{
    View view(996, 334);
    Dataset dataset;
    LineChart chart(&view, dataset, "rcd_date", "rcd_footstep", "現在の挑戦回数の日別歩数グラフ", Blue);
    dataset.load(dayColumns(), days(3));
    view.settle();

    QCategoryAxis *axis = labelAxis(view.chart(), Qt::Horizontal);
    QCOMPARE(axis->labelsAngle(), -90);
    QCOMPARE(axis->categoriesLabels(), (QStringList { "2009/07/01", "2009/07/02", "2009/07/03" }));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(axis->endValue(axis->categoriesLabels().at(i)), qreal(i));
}

void TestCharts::overlappingLabelsAreLeftOut()
{
    View view(996, 335);
    Dataset dataset;
    LineChart chart(&view, dataset, "rcd_ym", "stepr", "全ての挑戦回数の月別目標歩数達成率グラフ", Green);
    dataset.load(monthColumns(), months(1200));
    const QRectF plot = view.settle();

    QCategoryAxis *axis = labelAxis(view.chart(), Qt::Horizontal);
    const QStringList labels = axis->categoriesLabels();
    QVERIFY(labels.size() > 5);
    QVERIFY(labels.size() < 100);
    const qreal lineHeight = QFontMetrics(axis->labelsFont()).height();
    const qreal perRow = plot.width() / 1200;
    for (int i = 1; i < labels.size(); ++i)
        QVERIFY((axis->endValue(labels.at(i)) - axis->endValue(labels.at(i - 1))) * perRow >= lineHeight);
    QCOMPARE(labels.first(), QString("1990/01"));

    // Magnified to a few months, every month is labelled.
    axis->setRange(99.5, 109.5);
    QTRY_COMPARE(axis->categoriesLabels().size(), 10);
    QCOMPARE(axis->categoriesLabels().first(), QString("1998/05"));
}

void TestCharts::redrawnOnEveryReopening()
{
    View view(996, 334);
    Dataset dataset;
    LineChart chart(&view, dataset, "rcd_date", "rcd_footstep", "現在の挑戦回数の日別歩数グラフ", Blue);
    QVERIFY(::points(view.chart()).isEmpty());

    dataset.load(dayColumns(), days(5));
    QCOMPARE(::points(view.chart()).size(), 5);
    // The next challenge has no days yet.
    dataset.load(dayColumns(), std::vector<Row> {});
    QVERIFY(::points(view.chart()).isEmpty());
    dataset.load(dayColumns(), days(2));
    QCOMPARE(::points(view.chart()), (QList<QPointF> { { 0, 8000 }, { 1, 8010 } }));
    dataset.clear();
    QVERIFY(::points(view.chart()).isEmpty());
    view.settle();
    QVERIFY(labelAxis(view.chart(), Qt::Horizontal)->categoriesLabels().isEmpty());
}

// A day's entry changes a month's value but seldom where the gaps are: the
// lines are kept and given their new points; a filled gap draws them anew.
void TestCharts::sameRunsKeepTheirLines()
{
    View view(996, 335);
    Dataset dataset;
    LineChart chart(&view, dataset, "rcd_ym", "AVG(bmi)", "全ての挑戦回数の月別平均BMIグラフ", Green);
    dataset.load(monthColumns(), months(Numbers { 220000, std::nullopt, 218000, 219000 }));
    const QList<QLineSeries *> before = lines(view.chart());
    QCOMPARE(before.size(), 2);

    dataset.load(monthColumns(), months(Numbers { 220000, std::nullopt, 230000, 219000 }));
    QCOMPARE(lines(view.chart()), before);
    QCOMPARE(::points(view.chart()), (QList<QPointF> { { 0, 22 }, { 2, 23 }, { 3, 21.9 } }));

    dataset.load(monthColumns(), months(Numbers { 220000, 221000, 230000, 219000 }));
    QCOMPARE(lines(view.chart()).size(), 1);
    QCOMPARE(::points(view.chart()), (QList<QPointF> { { 0, 22 }, { 1, 22.1 }, { 2, 23 }, { 3, 21.9 } }));
    QVERIFY(axisOf(view.chart(), Qt::Vertical)->max() > 23);
}

void TestCharts::missingValueField()
{
    View view(996, 334);
    Dataset dataset;
    LineChart chart(&view, dataset, "rcd_ym", "AVG(bfp)", "全ての挑戦回数の月別平均体脂肪率グラフ", Green);
    const QString error = errorOf([&] { dataset.load(dayColumns(), days(2)); });
    QVERIFY2(error.contains("AVG(bfp)"), qPrintable(error));
}

void TestCharts::longHistoryDrawsQuickly()
{
    // A hundred years of days.
    std::vector<Row> rows;
    for (int i = 0; i < 36500; ++i)
        rows.push_back({ QDate(1950, 1, 1).addDays(i), integer(5000 + i % 7000), integer(900000) });
    View view(996, 334);
    Dataset dataset;
    LineChart chart(&view, dataset, "rcd_date", "rcd_footstep", "現在の挑戦回数の日別歩数グラフ", Blue);
    view.settle();

    QElapsedTimer timer;
    timer.start();
    dataset.load(dayColumns(), std::move(rows));
    view.settle();
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(::points(view.chart()).size(), 36500);
    QVERIFY(labelAxis(view.chart(), Qt::Horizontal)->categoriesLabels().size() < 100);
}

void TestCharts::magnifyRestoreAndScroll()
{
    View view(996, 335);
    Dataset dataset;
    LineChart chart(&view, dataset, "rcd_date", "rcd_footstep", "現在の挑戦回数の日別歩数グラフ", Blue);
    dataset.load(dayColumns(), days(100));
    const QRectF plot = view.settle();
    QValueAxis *rows = axisOf(view.chart(), Qt::Horizontal);
    QValueAxis *values = axisOf(view.chart(), Qt::Vertical);
    const qreal valueMin = values->min();
    const qreal valueMax = values->max();
    const qreal y = plot.center().y();
    const auto x = [&](qreal share) { return plot.left() + share * plot.width(); };
    const qreal fullMin = rows->min();
    const qreal fullMax = rows->max();
    QVERIFY(fullMin < 0 && fullMax > 99);
    const auto row = [&](qreal share) { return fullMin + share * (fullMax - fullMin); };
    const qreal tolerance = 2 * 100 / plot.width(); // two pixels

    // Left to right: the dragged quarter to three quarters fills the plot.
    view.drag(Qt::LeftButton, { x(0.25), y }, { x(0.75), y });
    QVERIFY2(qAbs(rows->min() - row(0.25)) <= tolerance, qPrintable(QString::number(rows->min())));
    QVERIFY2(qAbs(rows->max() - row(0.75)) <= tolerance, qPrintable(QString::number(rows->max())));
    QCOMPARE(values->min(), valueMin);
    QCOMPARE(values->max(), valueMax);

    // A click changes nothing.
    const qreal zoomedMin = rows->min();
    view.drag(Qt::LeftButton, { x(0.5), y }, { x(0.5) + 1, y });
    QCOMPARE(rows->min(), zoomedMin);

    // The right button held and moved a tenth of the plot to the right shows
    // what lay a tenth of the range to the left.
    view.drag(Qt::RightButton, { x(0.5), y }, { x(0.6), y });
    const qreal zoomedSpan = row(0.75) - row(0.25);
    QVERIFY(qAbs(rows->min() - (zoomedMin - zoomedSpan / 10)) <= tolerance);
    QVERIFY(qAbs(rows->max() - rows->min() - zoomedSpan) <= 2 * tolerance);
    QCOMPARE(values->min(), valueMin);

    // Right to left, from anywhere: the full range again.
    view.drag(Qt::LeftButton, { x(0.4), y }, { x(0.3), y });
    QCOMPARE(rows->min(), fullMin);
    QCOMPARE(rows->max(), fullMax);
    QCOMPARE(values->max(), valueMax);
}

void TestCharts::rowsAhead()
{
    View view(996, 335);
    Dataset dataset;
    LineChart chart(&view, dataset, "rcd_date", "rcd_footstep", "現在の挑戦回数の日別歩数グラフ", Blue);
    dataset.load(dayColumns(), days(100));
    const QRectF plot = view.settle();
    QValueAxis *rows = axisOf(view.chart(), Qt::Horizontal);
    QCategoryAxis *labels = labelAxis(view.chart(), Qt::Horizontal);

    // 299 rows ahead end on row 398, labelled among crowded neighbours that
    // give way to it.
    QStringList ahead;
    for (int i = 1; i < 300; ++i)
        ahead.append(QStringLiteral("ahead %1").arg(i));
    chart.setRowsAhead(ahead);
    QCOMPARE(chart.rowsAhead(), 299);
    QCOMPARE(chart.shownRows(), std::pair(0, 100));
    // As much room beyond row 398 as before row 0.
    QVERIFY(rows->max() > 398);
    QVERIFY(qAbs((rows->max() - 398) + rows->min()) < 1e-9);
    QTRY_VERIFY(labels->categoriesLabels().contains("ahead 299"));
    QCOMPARE(labels->endValue("ahead 299"), qreal(398));
    const QStringList shown = labels->categoriesLabels();
    const qreal lineHeight = QFontMetrics(labels->labelsFont()).height();
    const qreal perRow = plot.width() / (rows->max() - rows->min());
    for (int i = 1; i < shown.size(); ++i)
        QVERIFY((labels->endValue(shown.at(i)) - labels->endValue(shown.at(i - 1))) * perRow >= lineHeight);

    // Magnified and back: the full range reaches the rows ahead.
    const qreal fullMax = rows->max();
    const qreal y = plot.center().y();
    view.drag(Qt::LeftButton, { plot.left() + plot.width() / 4, y }, { plot.center().x(), y });
    QVERIFY(rows->max() < fullMax);
    view.drag(Qt::LeftButton, { plot.center().x(), y }, { plot.left() + plot.width() / 4, y });
    QCOMPARE(rows->max(), fullMax);

    // A period keeps them after its rows; none ahead gives the range back.
    chart.setPeriodStart(QDate(2009, 8, 1));
    QCOMPARE(chart.shownRows(), std::pair(31, 69));
    QVERIFY(rows->min() < 31 && rows->max() > 398);
    QVERIFY(qAbs((rows->max() - 398) - (31 - rows->min())) < 1e-9);
    chart.setPeriodStart({});
    chart.setRowsAhead({});
    QVERIFY(rows->max() < 100);
    QVERIFY(qAbs((rows->max() - 99) + rows->min()) < 1e-9);
}

void TestCharts::movingAverageOverTheRecordedDays()
{
    View view(996, 335);
    Dataset dataset;
    LineChart chart(&view, dataset, "rcd_date", "rcd_footstep", "現在の挑戦回数の日別歩数グラフ", Blue);
    dataset.load(dayColumns(), daysWithGaps());
    QCOMPARE(chart.averageLine(), nullptr);

    chart.setMovingAverage("rcd_date");
    QLineSeries *average = named(view.chart(), "movingAverage");
    QVERIFY(average);
    QCOMPARE(chart.averageLine(), average);
    // Each recorded day's week: days not walked are left out, not zero; the
    // row without steps has no point of its own.
    QCOMPARE(average->points(),
        (QList<QPointF> { { 0, 4000 }, { 1, 5000 }, { 2, 6000 }, { 3, 7000 }, { 5, 10000 } }));
    // Thinner and darker than the data's line, without circles.
    QVERIFY(average->pen().widthF() < lines(view.chart()).first()->pen().widthF());
    QVERIFY(average->color().value() < Blue.value());
    QCOMPARE(average->color().hue(), Blue.hue());
    QVERIFY(!average->pointsVisible());
    // The data's own points stay as they were.
    QCOMPARE(::points(view.chart()),
        (QList<QPointF> { { 0, 4000 }, { 1, 6000 }, { 2, 8000 }, { 3, 10000 }, { 5, 12000 } }));

    chart.setMovingAverage(QString());
    QCOMPARE(named(view.chart(), "movingAverage"), nullptr);
    QCOMPARE(chart.averageLine(), nullptr);
}

void TestCharts::targetLineAcrossThePlot()
{
    View view(996, 335);
    Dataset dataset;
    LineChart chart(&view, dataset, "rcd_date", "rcd_footstep", "現在の挑戦回数の日別歩数グラフ", Blue);
    dataset.load(dayColumns(), days(10)); // 8000 to 8090 steps
    QValueAxis *values = axisOf(view.chart(), Qt::Vertical);
    QValueAxis *rows = axisOf(view.chart(), Qt::Horizontal);
    QVERIFY(values->max() < 10000);

    chart.setTargetLine(Decimal::fromWhole(10000));
    QLineSeries *target = named(view.chart(), "targetLine");
    QVERIFY(target);
    QCOMPARE(target->pen().style(), Qt::DashLine);
    QCOMPARE(target->points(), (QList<QPointF> { { rows->min(), 10000 }, { rows->max(), 10000 } }));
    // A target above every day is still in sight.
    QVERIFY(values->max() > 10000);
    QVERIFY(values->min() < 8000);

    chart.setTargetLine(std::nullopt);
    QCOMPARE(named(view.chart(), "targetLine"), nullptr);
    QVERIFY(values->max() < 10000);
}

void TestCharts::extraLinesFollowReopening()
{
    View view(996, 335);
    Dataset dataset;
    LineChart chart(&view, dataset, "rcd_date", "rcd_footstep", "現在の挑戦回数の日別歩数グラフ", Blue);
    chart.setMovingAverage("rcd_date");
    chart.setTargetLine(Decimal::fromWhole(9000));
    // Nothing to average before the days are there; the target is drawn all the same.
    QCOMPARE(chart.averageLine(), nullptr);
    QVERIFY(chart.targetLine());

    dataset.load(dayColumns(), days(3));
    QVERIFY(chart.averageLine());
    QCOMPARE(chart.averageLine()->points(), (QList<QPointF> { { 0, 8000 }, { 1, 8005 }, { 2, 8010 } }));
    QVERIFY(chart.targetLine());
    QCOMPARE(::points(view.chart()).size(), 3);

    dataset.clear();
    QCOMPARE(chart.averageLine(), nullptr);
    QVERIFY(chart.targetLine());
}

void TestCharts::hoverShowsTheNearestPoint_data()
{
    QTest::addColumn<QString>("valueField");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<qreal>("row"); // where the mouse rests, in rows
    QTest::addColumn<QString>("expected");

    QTest::newRow("on a point") << "sum(rcd_footstep)" << 0 << "歩" << 0.0 << "1990/01　250,000歩";
    QTest::newRow("nearer the next") << "avg(bmi)" << 1 << "" << 2.6 << "1990/04　22.3";
    QTest::newRow("beside the last") << "avg(bmi)" << 1 << "" << 4.4 << "1990/05　22.5";
    QTest::newRow("over a month without a value") << "avg(bmi)" << 1 << "" << 1.8 << "1990/03　21.8";
    QTest::newRow("a rate") << "stepr" << 1 << "%" << 1.0 << "1990/02　100.0%";
}

void TestCharts::hoverShowsTheNearestPoint()
{
    QFETCH(QString, valueField);
    QFETCH(int, decimals);
    QFETCH(QString, unit);
    QFETCH(qreal, row);
    QFETCH(QString, expected);

    View view(996, 335);
    Dataset dataset;
    LineChart chart(&view, dataset, "rcd_ym", valueField, "月別", Green);
    chart.setValueText(decimals, unit);
    chart.setTargetLine(Decimal::fromWhole(30));
    dataset.load(monthColumns(), months(Numbers { 220000, std::nullopt, 218000, 223456, 225000 }));
    const QRectF plot = view.settle();
    QValueAxis *rows = axisOf(view.chart(), Qt::Horizontal);
    const qreal x = plot.left() + (row - rows->min()) / (rows->max() - rows->min()) * plot.width();

    QCOMPARE(view.hover({ x, plot.center().y() }), expected);
    // Outside the plot nothing is shown.
    view.hover({ x, plot.top() - 5 });
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestCharts::hoverWhileMagnifiedAndScrolled()
{
    View view(996, 335);
    Dataset dataset;
    LineChart chart(&view, dataset, "rcd_date", "rcd_footstep", "現在の挑戦回数の日別歩数グラフ", Blue);
    chart.setValueText(0, "歩");
    dataset.load(dayColumns(), days(100));
    const QRectF plot = view.settle();
    QValueAxis *rows = axisOf(view.chart(), Qt::Horizontal);
    const auto xOf = [&](qreal row) {
        return plot.left() + (row - rows->min()) / (rows->max() - rows->min()) * plot.width();
    };
    const qreal y = plot.center().y();

    view.drag(Qt::LeftButton, { xOf(40), y }, { xOf(50), y });
    QVERIFY(rows->max() - rows->min() < 11);
    QCOMPARE(view.hover({ xOf(44.2), y }), QString("2009/08/14　8,440歩"));

    view.drag(Qt::RightButton, { xOf(45), y }, { xOf(48), y }); // shows three rows further back
    QVERIFY(rows->min() < 38);
    QCOMPARE(view.hover({ xOf(38.9), y }), QString("2009/08/09　8,390歩"));
}

void TestCharts::magnifyAndScrollWithExtraLines()
{
    View view(996, 335);
    Dataset dataset;
    LineChart chart(&view, dataset, "rcd_date", "rcd_footstep", "現在の挑戦回数の日別歩数グラフ", Blue);
    dataset.load(dayColumns(), days(100));
    chart.setMovingAverage("rcd_date");
    chart.setTargetLine(Decimal::fromWhole(10000));
    const QList<QPointF> average = chart.averageLine()->points();
    const QRectF plot = view.settle();
    QValueAxis *rows = axisOf(view.chart(), Qt::Horizontal);
    QValueAxis *values = axisOf(view.chart(), Qt::Vertical);
    const qreal valueMin = values->min();
    const qreal valueMax = values->max();
    const qreal fullMin = rows->min();
    const qreal fullMax = rows->max();
    const qreal y = plot.center().y();
    const auto x = [&](qreal share) { return plot.left() + share * plot.width(); };
    const auto row = [&](qreal share) { return fullMin + share * (fullMax - fullMin); };
    const qreal tolerance = 2 * 100 / plot.width();
    const auto targetSpansTheRows = [&] {
        return chart.targetLine()->points()
            == QList<QPointF> { { rows->min(), 10000 }, { rows->max(), 10000 } };
    };

    view.drag(Qt::LeftButton, { x(0.25), y }, { x(0.75), y });
    QVERIFY(qAbs(rows->min() - row(0.25)) <= tolerance);
    QVERIFY(qAbs(rows->max() - row(0.75)) <= tolerance);
    QCOMPARE(values->min(), valueMin);
    QCOMPARE(values->max(), valueMax);
    QVERIFY(targetSpansTheRows());

    const qreal zoomedMin = rows->min();
    view.drag(Qt::RightButton, { x(0.5), y }, { x(0.6), y });
    QVERIFY(rows->min() < zoomedMin);
    QCOMPARE(values->max(), valueMax);
    QVERIFY(targetSpansTheRows());

    view.drag(Qt::LeftButton, { x(0.4), y }, { x(0.3), y });
    QCOMPARE(rows->min(), fullMin);
    QCOMPARE(rows->max(), fullMax);
    QVERIFY(targetSpansTheRows());
    // The lines themselves are not redrawn by the mouse.
    QCOMPARE(chart.averageLine()->points(), average);
    QCOMPARE(::points(view.chart()).size(), 100);
}

void TestCharts::routeStripLook()
{
    View view(227, 630);
    Dataset dataset;
    RouteStrip strip(&view, dataset);
    dataset.load(stationColumns(), route(167, 1));
    view.settle();

    QChart *chart = view.chart();
    QCOMPARE(chart->title(), QString());
    QVERIFY(!chart->legend()->isVisible());
    QCOMPARE(chart->backgroundBrush().color(), QColor(Qt::white));
    QVERIFY(!chart->isDropShadowEnabled());
    QCOMPARE(chart->margins(), QMargins(45, 6, 45, 0));
    QCOMPARE(strip.area()->brush().color(), Blue);
    QVERIFY(!strip.area()->pointsVisible());

    QValueAxis *pass = axisOf(chart, Qt::Horizontal);
    QCOMPARE(pass->min(), 0.0);
    QCOMPARE(pass->max(), 1.0);
    QVERIFY(!pass->labelsVisible());
    QCategoryAxis *stations = labelAxis(chart, Qt::Vertical);
    QVERIFY(stations->isReverse());
    QCOMPARE(stations->min(), 0.0);
    QCOMPARE(stations->max(), 166.0);
    const QStringList labels = stations->categoriesLabels();
    QCOMPARE(labels.first(), QString("駅1"));
    QVERIFY(labels.size() > 5 && labels.size() < 167);
}

void TestCharts::routeStripAfterNewChallenge()
{
    View view(227, 630);
    Dataset dataset;
    RouteStrip strip(&view, dataset);
    dataset.load(stationColumns(), route(5, 1));

    QCOMPARE(strip.area()->upperSeries()->points(),
        (QList<QPointF> { { 1, 0 }, { 0, 1 }, { 0, 2 }, { 0, 3 }, { 0, 4 } }));
    QCOMPARE(strip.area()->lowerSeries()->points(),
        (QList<QPointF> { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, 3 }, { 0, 4 } }));

    // A triangle from full width at the start to nothing at the second station.
    const QRectF plot = view.settle();
    const QImage picture = view.picture();
    const qreal row = plot.height() / 4;
    const auto pixel = [&](qreal across, qreal down) {
        return picture.pixel(view.at({ plot.left() + across * plot.width(), plot.top() + down * row }));
    };
    QVERIFY(isBlue(pixel(0.3, 0.25)));
    QVERIFY(!isBlue(pixel(0.9, 0.25)));
    QVERIFY(!isBlue(pixel(0.5, 1.5)));
    QVERIFY(!isBlue(pixel(0.5, 3.5)));
}

void TestCharts::routeStripAtTheGoal()
{
    View view(227, 630);
    Dataset dataset;
    RouteStrip strip(&view, dataset);
    dataset.load(stationColumns(), route(5, 5));

    for (const QPointF &point : strip.area()->upperSeries()->points())
        QCOMPARE(point.x(), 1.0);
    const QRectF plot = view.settle();
    const QImage picture = view.picture();
    for (const qreal down : { 0.05, 0.5, 0.95 }) {
        for (const qreal across : { 0.05, 0.5, 0.95 })
            QVERIFY(isBlue(picture.pixel(
                view.at({ plot.left() + across * plot.width(), plot.top() + down * plot.height() }))));
    }

    dataset.clear();
    QVERIFY(strip.area()->upperSeries()->points().isEmpty());
}

void TestCharts::routeStripMagnifiesAlongStations()
{
    View view(227, 630);
    Dataset dataset;
    RouteStrip strip(&view, dataset);
    dataset.load(stationColumns(), route(101, 30));
    const QRectF plot = view.settle();
    QValueAxis *stations = axisOf(view.chart(), Qt::Vertical);
    QValueAxis *pass = axisOf(view.chart(), Qt::Horizontal);
    const qreal x = plot.center().x();
    const auto y = [&](qreal share) { return plot.top() + share * plot.height(); };
    const qreal tolerance = 2 * 100 / plot.height();

    // Top to bottom magnifies; the start station stays on top.
    view.drag(Qt::LeftButton, { x, y(0.2) }, { x, y(0.6) });
    QVERIFY2(qAbs(stations->min() - 20) <= tolerance, qPrintable(QString::number(stations->min())));
    QVERIFY2(qAbs(stations->max() - 60) <= tolerance, qPrintable(QString::number(stations->max())));
    QCOMPARE(pass->min(), 0.0);
    QCOMPARE(pass->max(), 1.0);

    // Moving down with the right button shows the stations above.
    const qreal zoomedMin = stations->min();
    view.drag(Qt::RightButton, { x, y(0.5) }, { x, y(0.75) });
    QVERIFY2(
        qAbs(stations->min() - (zoomedMin - 10)) <= tolerance, qPrintable(QString::number(stations->min())));

    // Bottom to top: every station again.
    view.drag(Qt::LeftButton, { x, y(0.8) }, { x, y(0.7) });
    QCOMPARE(stations->min(), 0.0);
    QCOMPARE(stations->max(), 100.0);
}

QTEST_MAIN(TestCharts)
#include "tst_charts.moc"
