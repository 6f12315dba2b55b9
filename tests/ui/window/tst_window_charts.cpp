// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/linechart.h"
#include "ui/widgets/filedialog.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QMenu>
#include <QTabWidget>
#include <QToolTip>
#include <QValueAxis>

#include "walklogsteps.h"

// The charts' extra lines, the values under the mouse and the charts saved
// as a picture, through the real window.
class TestChartsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // There is no init() here: each test keeps its fixture on the stack, so folder, data and
    // window go with it and the order of the tests does not matter. A slot ending in _data fills
    // the rows for its namesake.
    void commandsInTheMenus();
    void switchesAreRememberedAfterARestart();
    void switchesReadOnlyWhatTheProgramWrites_data();
    void switchesReadOnlyWhatTheProgramWrites();
    void switchesThatCannotBeSavedAreSaid();
    void targetLineFollowsAProfileSave();
    void hoverShowsTheValue();
    void chartImageOnlyOnPagesWithCharts();
    void chartImageOfThePageInFront_data();
    void chartImageOfThePageInFront();

private:
    // A profile (target 10,000 steps) and two days, 9,730 and 8,000 steps.
    TForm1 *openWithTwoDays(WindowFixture &fixture);
};

namespace {

// Finds the chart object below the named view. The result is null if either is missing, which
// extraLines() reports while the tests that use it directly do not check.
LineChart *lineChart(WindowFixture &fixture, const QString &view)
{
    auto *chartView = fixture.find<QChartView>(view);
    return chartView ? chartView->findChild<LineChart *>() : nullptr;
}

// Null if the window has no action of that name; the tests use the result unchecked.
QAction *action(WindowFixture &fixture, const char *name)
{
    return fixture.window->findChild<QAction *>(QString::fromLatin1(name));
}

// Which charts show which extra lines: "DBChart1 average", "DBChart3 target 100".
QStringList extraLines(WindowFixture &fixture)
{
    QStringList shown;
    // The charts are asked in a fixed order, and the average comes before the target, so the tests
    // can compare whole lists.
    for (const char *name : { "DBChart1", "DBChart2", "DBChart3", "DBChart4", "DBChart5", "DBChart6" }) {
        LineChart *chart = lineChart(fixture, QString::fromLatin1(name));
        // A missing chart returns at once with an entry no test expects. Skipping it would let a
        // test that expects no lines pass without a chart.
        if (!chart)
            return { QStringLiteral("%1 missing").arg(QLatin1String(name)) };
        if (chart->averageLine())
            shown.append(QStringLiteral("%1 average").arg(QLatin1String(name)));
        // The line is level, so its first point gives the height; a line without points would read
        // as "target 0".
        if (chart->targetLine())
            shown.append(QStringLiteral("%1 target %2")
                             .arg(QLatin1String(name))
                             .arg(chart->targetLine()->points().value(0).y()));
    }
    return shown;
}

// Leaves a little room below pure white: 251, 251, 251 still counts as white, 250 in any one
// channel does not. Transparency is ignored.
bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 250 && qGreen(pixel) > 250 && qBlue(pixel) > 250;
}

} // namespace

TForm1 *TestChartsWindow::openWithTwoDays(WindowFixture &fixture)
{
    // Everything is stored before the window opens, so the window finds it on loading.
    fixture.writeProfile();
    fixture.writeDay(QDate(2009, 7, 19));
    fixture.writeDay(QDate(2009, 7, 20));
    // Only the 19th is changed; the 20th keeps the 8,000 steps. The rate is stored as percent
    // times 10,000, so 9,730 of 10,000 steps, 97.3%, is 973000. The statement does not derive one
    // from the other, so both have to be set together.
    fixture.execute(QStringLiteral(
        R"(UPDATE "velmoro:zkrecord" SET rcd_footstep = 9730, footstep_rate = 973000 WHERE rcd_dateInt = 20090719)"));
    return fixture.openShown();
}

void TestChartsWindow::commandsInTheMenus()
{
    WindowFixture fixture;
    QVERIFY(openWithTwoDays(fixture));

    // Lists object names and not texts, with "-" for a separator, so position and grouping are
    // tested apart from the wording.
    const auto names = [](QMenu *menu) {
        QStringList result;
        for (QAction *entry : menu->actions())
            result.append(entry->isSeparator() ? QStringLiteral("-") : entry->objectName());
        return result;
    };
    // Last in the file menu but for the quit below them.
    QCOMPARE(names(fixture.find<QMenu>("menuFile")).last(4),
        (QStringList { "actSaveChartImage", "actSavePdf", "-", "actQuit" }));
    // These two have to open the view menu; what follows them is left free.
    QCOMPARE(names(fixture.find<QMenu>("menuView")).first(2),
        (QStringList { "actMovingAverage", "actTargetLine" }));
    QCOMPARE(action(fixture, "actSaveChartImage")->text(), QStringLiteral("グラフを画像で保存(&G)..."));
    QCOMPARE(action(fixture, "actSavePdf")->text(), QStringLiteral("PDFに保存(&D)..."));
    QCOMPARE(action(fixture, "actMovingAverage")->text(), QStringLiteral("移動平均を表示(&A)"));
    QCOMPARE(action(fixture, "actTargetLine")->text(), QStringLiteral("目標線を表示(&T)"));

    // Off on a first start: the charts look as they always did.
    for (const char *name : { "actMovingAverage", "actTargetLine" }) {
        QVERIFY(action(fixture, name)->isCheckable());
        QVERIFY(!action(fixture, name)->isChecked());
    }
    QCOMPARE(extraLines(fixture), QStringList());
}

void TestChartsWindow::switchesAreRememberedAfterARestart()
{
    WindowFixture fixture;
    QVERIFY(openWithTwoDays(fixture));

    action(fixture, "actMovingAverage")->trigger();
    // The average belongs to the first chart alone.
    QCOMPARE(extraLines(fixture), QStringList { "DBChart1 average" });
    action(fixture, "actTargetLine")->trigger();
    // DBChart1 counts steps, so its line stands at the target of 10,000. The other two have it at
    // 100, the whole of the target in percent.
    const QStringList both { "DBChart1 average", "DBChart1 target 10000", "DBChart3 target 100",
        "DBChart4 target 100" };
    QCOMPARE(extraLines(fixture), both);

    // Destroying the window and opening another on the same fixture stands for a restart: the
    // folder stays, so whatever was saved there is read again.
    fixture.window.reset();
    QVERIFY(fixture.openShown());
    QVERIFY(action(fixture, "actMovingAverage")->isChecked());
    QVERIFY(action(fixture, "actTargetLine")->isChecked());
    QCOMPARE(extraLines(fixture), both);

    // Switching one off must leave the other alone, both at once and after the second restart.
    action(fixture, "actMovingAverage")->trigger();
    QCOMPARE(extraLines(fixture),
        (QStringList { "DBChart1 target 10000", "DBChart3 target 100", "DBChart4 target 100" }));
    fixture.window.reset();
    QVERIFY(fixture.openShown());
    QVERIFY(!action(fixture, "actMovingAverage")->isChecked());
    QVERIFY(action(fixture, "actTargetLine")->isChecked());
    // Kept with the data, so a test never touches the user's own settings.
    QVERIFY(QFile::exists(QDir(fixture.folder()).filePath(QStringLiteral("orvessa.ini"))));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestChartsWindow::switchesReadOnlyWhatTheProgramWrites_data()
{
    QTest::addColumn<QString>("written"); // the value in the file, by hand or by another program
    QTest::addColumn<bool>("on");
    // Only the word "true" switches a line on. QVariant::toBool() would also take "no", "off" and
    // "yes" as true, since it treats as false only an empty text, "0" and "false".
    QTest::newRow("true") << "true" << true;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("no") << "no" << false;
    QTest::newRow("off") << "off" << false;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("empty") << "" << false;
}

void TestChartsWindow::switchesReadOnlyWhatTheProgramWrites()
{
    QFETCH(QString, written);
    QFETCH(bool, on);
    WindowFixture fixture;
    // The file has to be there before the window opens, because the switches are taken from it at
    // the start.
    QFile settings(QDir(fixture.folder()).filePath(QStringLiteral("orvessa.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // Both places marked %1 get the same value, so one row tests both switches.
    settings.write(QStringLiteral("[charts]\nmovingAverage=%1\ntargetLine=%1\n").arg(written).toUtf8());
    // Closing flushes the text to the disk; otherwise the window could read an empty file.
    settings.close();
    QVERIFY(openWithTwoDays(fixture));

    QCOMPARE(action(fixture, "actMovingAverage")->isChecked(), on);
    QCOMPARE(action(fixture, "actTargetLine")->isChecked(), on);
    // The tick in the menu and the line in the chart must agree, not just the tick.
    QCOMPARE(extraLines(fixture).contains(QStringLiteral("DBChart1 average")), on);
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestChartsWindow::switchesThatCannotBeSavedAreSaid()
{
    // A folder where the file would be: nothing can write it, whoever runs.
    WindowFixture fixture;
    const QString path = QDir(fixture.folder()).filePath(QStringLiteral("orvessa.ini"));
    QVERIFY(QDir().mkdir(path));
    QVERIFY(openWithTwoDays(fixture));

    action(fixture, "actMovingAverage")->trigger();
    action(fixture, "actTargetLine")->trigger();

    // The lines show all the same, and the loss is said once.
    QCOMPARE(extraLines(fixture).size(), 4);
    // Collected only after both switches, so the single message shows that the second failure
    // stayed silent.
    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).icon, QMessageBox::Critical);
    QCOMPARE(shown.at(0).text,
        QStringLiteral("設定ファイル '%1' に書き込めません。表示の切り替えは次の起動に引き継がれません.")
            .arg(path));
}

void TestChartsWindow::targetLineFollowsAProfileSave()
{
    WindowFixture fixture;
    QVERIFY(openWithTwoDays(fixture));
    action(fixture, "actTargetLine")->trigger();
    // Fetched before the save and read after it, so the test counts on the chart keeping the same
    // axis object.
    QValueAxis *values
        = qobject_cast<QValueAxis *>(lineChart(fixture, "DBChart1")->chart()->axes(Qt::Vertical).value(0));

    Walk::click(fixture, "btnPinfoUpdate");
    Walk::type(fixture, "dbeTargetFootstep", "12000");
    Walk::click(fixture, "btnPinfoRegi");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    // The average is off, so the first entry is the target of DBChart1.
    QCOMPARE(extraLines(fixture).first(), QStringLiteral("DBChart1 target 12000"));
    // The best day has 9,730 steps, so an axis fitted to the days alone would end below the new
    // line and hide it.
    QVERIFY(values->max() > 12000);

    // A save that does not convert changes nothing, the line neither.
    Walk::click(fixture, "btnPinfoUpdate");
    Walk::type(fixture, "dbeTargetFootstep", "12x");
    Walk::click(fixture, "btnPinfoRegi");
    // One message tells of the text that is no number, and the line stays at the last target
    // saved.
    QCOMPARE(MessageBox::takeCaptured().size(), 1);
    QCOMPARE(extraLines(fixture).first(), QStringLiteral("DBChart1 target 12000"));
}

void TestChartsWindow::hoverShowsTheValue()
{
    WindowFixture fixture;
    QVERIFY(openWithTwoDays(fixture));
    // Both extra lines are on, to show that the mouse still gets the day's value and not that of a
    // line drawn over it.
    action(fixture, "actMovingAverage")->trigger();
    action(fixture, "actTargetLine")->trigger();
    auto *pages = fixture.find<QTabWidget>("PageControl1");

    // Puts the mouse over a given row of a chart and returns the tooltip, or an empty text if none
    // is shown. Row 0 is the first point of the data.
    const auto hover = [&](const QString &view, int row) {
        auto *chartView = fixture.find<QChartView>(view);
        pages->setCurrentWidget(chartView->parentWidget());
        // Lets the page be laid out first; the plot area measured below would otherwise be out of
        // date.
        QCoreApplication::processEvents();
        QChart *chart = chartView->chart();
        QLineSeries *data = nullptr;
        for (QAbstractSeries *series : chart->series()) {
            // The extra lines carry an object name, the data line none.
            if (series->objectName().isEmpty())
                data = qobject_cast<QLineSeries *>(series);
        }
        const QPointF point = chart->mapToPosition(data->at(0), data);
        const auto *rows = qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).value(0));
        // The horizontal axis counts rows, not dates. A plot 600 pixels wide over a range of 2
        // gives 300 pixels a row, so row 1 lies 300 to the right of the first point.
        const qreal perRow = chart->plotArea().width() / (rows->max() - rows->min());
        // Half-way up the plot and not on the line: the column under the mouse is what counts.
        const QPointF at(point.x() + row * perRow, chart->plotArea().center().y());
        // The position goes from the chart to the scene and on to the view, because the mouse
        // event expects coordinates of the viewport.
        QTest::mouseMove(chartView->viewport(), chartView->mapFromScene(chart->mapToScene(at)));
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(hover("DBChart1", 0), QStringLiteral("2009/07/19　9,730歩"));
    QCOMPARE(hover("DBChart1", 1), QStringLiteral("2009/07/20　8,000歩"));
    QCOMPARE(hover("DBChart3", 0), QStringLiteral("2009/07/19　97.3%"));
    // This chart adds up the month: 9,730 + 8,000 = 17,730.
    QCOMPARE(hover("DBChart2", 0), QStringLiteral("2009/07　17,730歩"));
    QCOMPARE(hover("DBChart5", 0), QStringLiteral("2009/07　22.5"));
    QCOMPARE(hover("DBChart6", 0), QStringLiteral("2009/07　21.3%"));
}

void TestChartsWindow::chartImageOnlyOnPagesWithCharts()
{
    WindowFixture fixture;
    QVERIFY(openWithTwoDays(fixture));
    auto *pages = fixture.find<QTabWidget>("PageControl1");
    QAction *save = action(fixture, "actSaveChartImage");

    QStringList withCharts;
    // Visits every page, so the list also shows where the command is off, and it comes out in the
    // order of the tabs.
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        if (save->isEnabled())
            withCharts.append(pages->currentWidget()->objectName());
    }
    QCOMPARE(withCharts,
        (QStringList { "tabRailroad", "tabFootstepChart", "tabDistanceChart", "tabWeightChart" }));
}

void TestChartsWindow::chartImageOfThePageInFront_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // A name without an ending gets ".png". One typed with an ending keeps it letter for letter,
    // and "SVG" in capitals must still choose that format.
    QTest::newRow("png") << "charts"
                         << "charts.png";
    QTest::newRow("svg") << "charts.SVG"
                         << "charts.SVG";
}

void TestChartsWindow::chartImageOfThePageInFront()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    WindowFixture fixture;
    QVERIFY(openWithTwoDays(fixture));
    action(fixture, "actMovingAverage")->trigger();
    // The command saves the page in front, so the page is chosen and laid out before it runs.
    fixture.find<QTabWidget>("PageControl1")->setCurrentWidget(fixture.find("tabFootstepChart"));
    QCoreApplication::processEvents();
    const QDir folder(fixture.folder());

    // The answer is set beforehand, so the dialog does not wait for a user.
    FileDialog::setNextFileName(folder.filePath(typed));
    action(fixture, "actSaveChartImage")->trigger();

    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QVERIFY(FileDialog::lastFilter().contains(QStringLiteral("*.svg")));
    // Named after the page's charts and the day.
    QCOMPARE(FileDialog::lastSuggestedName(), QStringLiteral("歩数グラフ_20090726.png"));
    // Opened under the expected name, which also proves the ending that was added or kept.
    QFile file(folder.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Both charts, each at the size it has in the window.
    const auto *top = fixture.find<QChartView>("DBChart1");
    const auto *bottom = fixture.find<QChartView>("DBChart2");
    const QRect area = QRect(top->viewport()->mapTo(top->window(), QPoint()), top->viewport()->size())
                           .united(QRect(bottom->viewport()->mapTo(bottom->window(), QPoint()),
                               bottom->viewport()->size()));

    if (written.endsWith(u".png")) {
        QImage image;
        QVERIFY(image.loadFromData(bytes, "PNG"));
        QCOMPARE(image.size(), area.size());
        int coloured = 0;
        // Every second pixel each way, a quarter of them, is enough to tell a drawing from a blank
        // sheet.
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2)
                coloured += !isWhite(image.pixel(x, y));
        }
        // An empty white picture of the right size would pass the checks above; this one stops it
        // and prints the count.
        QVERIFY2(coloured > 500, qPrintable(QString::number(coloured)));
    } else {
        QVERIFY(bytes.contains("<svg"));
        QVERIFY(bytes.contains(
            QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(area.width()).arg(area.height()).toUtf8()));
        // Lines and text, not a picture of them.
        QVERIFY(bytes.contains("<path") || bytes.contains("<polyline"));
        // An embedded picture would mean the charts were painted as pixels and only wrapped in the
        // file.
        QVERIFY(!bytes.contains("<image"));
        QVERIFY(bytes.contains("<text"));
    }
}

QTEST_MAIN(TestChartsWindow)
#include "tst_window_charts.moc"
