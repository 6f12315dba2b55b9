// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/dataset.h"
#include "ui/views/datagrid.h"
#include "ui/views/datasetmodel.h"
#include "ui/views/gridcolumns.h"
#include "ui/widgets/displayonlypanel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

using Row = std::vector<QVariant>;

// Picks the column list a test runs against, so one data-driven test can cover several grids by
// carrying this value in its data table.
enum class Grid {
    WalkRecord,
    Railroad,
    FootstepRanking,
    ChallengeRecord,
};

// The switch has no default, so a compiler that warns about unhandled enum values points here when
// a grid is added. The empty list after it is only reached for a value outside the enum.
QList<GridColumn> columnsOf(Grid grid)
{
    switch (grid) {
    case Grid::WalkRecord:
        return GridColumns::walkRecord();
    case Grid::Railroad:
        return GridColumns::railroad();
    case Grid::FootstepRanking:
        return GridColumns::footstepRanking();
    case Grid::ChallengeRecord:
        return GridColumns::challengeRecord();
    }
    return {};
}

// Decimals are held as whole numbers of ten-thousandths: units(652500) stands for 65.25 and is
// expected to show as that text in cellTexts().
QVariant units(qint64 tenThousandths)
{
    return QVariant::fromValue(tenThousandths);
}

// Gives the same qint64 variant as units(). Only the FieldKind of the column tells a plain integer
// from a scaled decimal, so a value put under the wrong column would be read at the wrong scale.
QVariant integer(qint64 value)
{
    return QVariant::fromValue(value);
}

// A day row as the history, best and worst views give it, with a column no
// grid shows in front of the others.
std::vector<Dataset::Column> dayColumns()
{
    // The order here must match the order of values in dayRow(), because a row carries no field
    // names.
    return {
        { "rcd_dateInt", FieldKind::Integer },
        { "cha_count", FieldKind::Integer },
        { "rcd_date", FieldKind::Date },
        { "rcd_youbi", FieldKind::Text },
        { "rcd_footstep", FieldKind::Integer },
        { "rcd_km", FieldKind::Decimal },
        { "rcd_weight", FieldKind::Decimal },
        { "bmi", FieldKind::Decimal },
        { "bfp", FieldKind::Decimal },
        { "diary", FieldKind::Text },
    };
}

// The weight, bmi and bfp defaults are invalid variants, which stand for values that were not
// recorded, as opposed to a recorded zero.
Row dayRow(const QDate &date, qint64 steps, QVariant weight = {}, QVariant bmi = {}, QVariant bfp = {},
    const QString &diary = {})
{
    // QDate::dayOfWeek() runs from 1 for Monday to 7 for Sunday, hence the minus one at the
    // lookup: 2009/07/26 is a Sunday, gives 7 and picks index 6, "日".
    static const QStringList weekdays = { "月", "火", "水", "木", "金", "土", "日" };
    // The date integer packs the digits, so 2009/07/26 becomes 20090726. The distance is seven
    // ten-thousandths per step: 12345 steps give 86415, or 8.6415.
    return { integer(date.year() * 10000 + date.month() * 100 + date.day()), integer(1), date,
        weekdays.at(date.dayOfWeek() - 1), integer(steps), units(steps * 7), weight, bmi, bfp, diary };
}

// Days from 2009/07/01 on, with a few thousand steps each.
std::vector<Row> days(int count)
{
    std::vector<Row> rows;
    // Steps differ from row to row, 3000, 3037, 3074 and so on, and addDays() carries over month
    // ends, so long lists still hold valid dates.
    for (int i = 0; i < count; ++i)
        rows.push_back(dayRow(QDate(2009, 7, 1).addDays(i), 3000 + 37 * i));
    return rows;
}

// The last two fields, company_name and line_name, are not among the seven the station grid is
// expected to show, so loading them also exercises fields without a grid column.
std::vector<Dataset::Column> stationColumns()
{
    return {
        { "stn_number", FieldKind::Integer },
        { "stn_name", FieldKind::Text },
        { "stn_read", FieldKind::Text },
        { "distance", FieldKind::Decimal },
        { "during_distance", FieldKind::Decimal },
        { "prefecture", FieldKind::Text },
        { "stn_address", FieldKind::Text },
        { "company_name", FieldKind::Text },
        { "line_name", FieldKind::Text },
    };
}

std::vector<Row> stations(int count)
{
    std::vector<Row> rows;
    // Stations stand 3.5 apart. For i = 2 the number is 3, the distance from the start 70000 (7)
    // and the distance from the previous station 35000; the first station has no predecessor and
    // gets 0 for both.
    for (int i = 0; i < count; ++i) {
        rows.push_back({ integer(i + 1), QStringLiteral("駅%1").arg(i + 1),
            QStringLiteral("えき%1").arg(i + 1), units(i * 35000), units(i == 0 ? 0 : 35000), "東京都",
            "東京都千代田区", "東日本旅客鉄道", "東海道本線" });
    }
    return rows;
}

// AVG(rcd_pace) sits in the middle but is not expected in the grid, so from there on grid and
// dataset positions differ: SUM(rcd_km) is dataset field 5 but grid column 4. Matching columns by
// position would show the wrong values.
std::vector<Dataset::Column> challengeColumns()
{
    return {
        { "cha_count", FieldKind::Integer },
        { "MIN(rcd_date)", FieldKind::Date },
        { "MAX(rcd_date)", FieldKind::Date },
        { "SUM(rcd_footstep)", FieldKind::Integer },
        { "AVG(rcd_pace)", FieldKind::Decimal },
        { "SUM(rcd_km)", FieldKind::Decimal },
        { "AVG(rcd_weight)", FieldKind::Decimal },
        { "AVG(bmi)", FieldKind::Decimal },
        { "AVG(bfp)", FieldKind::Decimal },
    };
}

// One grid at the size the window gives it, shown; a following grid stands
// on a display-only panel as the station grid does.
struct Fixture
{
    // The view is created as a child of the host, so host has to be declared before view for its
    // pointer to be valid here. A grid with Input::None gets the DisplayOnlyPanel, the others a
    // plain widget.
    explicit Fixture(Grid grid, DataGrid::Input input = DataGrid::Input::Browse)
        : host(input == DataGrid::Input::None ? new DisplayOnlyPanel : new QWidget)
        , view(new QTableView(host.get()))
    {
        QFont font = host->font();
        // The font is set before the DataGrid is built, and columns() expects the header to end up
        // with the same 16 pixels.
        font.setPixelSize(16);
        host->setFont(font);
        resize(993, 609);
        dataGrid = new DataGrid(view, dataset, columnsOf(grid), input);
        // Visibility, scroll positions and row rectangles are checked on real geometry, so the
        // host must be shown before a test asks for them.
        host->show();
    }

    // The view is in no layout, so resizing the host alone would leave it at its old size.
    void resize(int width, int height)
    {
        host->resize(width, height);
        view->resize(width, height);
    }
    QString cell(int row, int column) const { return view->model()->index(row, column).data().toString(); }
    // Text of the vertical header, where the current row carries DatasetModel::CurrentRowMark and
    // other rows are expected to give an empty string.
    QString mark(int row) const { return view->model()->headerData(row, Qt::Vertical).toString(); }
    // Counts a row only if it is selected across all its columns, so comparing with a one-element
    // list proves both that the full row is highlighted and that no second one is.
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex &index : view->selectionModel()->selectedRows())
            rows.append(index.row());
        return rows;
    }
    // Tests the centre of the first cell, so a row cut off at the edge still counts while its
    // middle shows. A row scrolled away has its rectangle outside the viewport.
    bool inView(int row) const
    {
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        return view->viewport()->rect().contains(rect.center());
    }
    // In viewport coordinates, which is why clicks are sent to the viewport and not to the view.
    // The row must be scrolled into view for the point to be clickable.
    QPoint centreOfRow(int row) const { return view->visualRect(view->model()->index(row, 1)).center(); }

    // Declared first and so destroyed last: the host and the view under it are gone before the
    // dataset they show.
    Dataset dataset;
    // Owns the view through the Qt parent relation, so view must not be deleted separately.
    std::unique_ptr<QWidget> host;
    QTableView *view;
    DataGrid *dataGrid = nullptr;
};

} // namespace

// Lets Grid travel in a QVariant, which the QTest data tables rely on. The macro has to stand at
// global scope, after the enum is defined.
Q_DECLARE_METATYPE(Grid)

class TestGrids : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest pairs a slot with the one of the same name ending in _data and runs it once per row of
    // that table. Each test builds its own Fixture, so no state passes between them.
    void columns_data();
    void columns();
    void alignments_data();
    void alignments();
    void cellTexts();
    void emptyAveragesAreEmptyCells();
    void closedOrEmptyShowsTitlesOnly();
    void currentRowAfterReopening();
    void highlightWithoutFocus();
    void userSelectionMovesTheDataset();
    void titlesCanBeResizedAndMovedAndSurviveReopening();
    void stationGridFollowsTheCursor();
    void stationGridTakesNoInput();
};

// The three lists run in parallel, one entry per column in display order, and must have equal
// lengths because columns() indexes all of them by the title count.
void TestGrids::columns_data()
{
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<int>>("widths");

    // These widths add up to 1068, more than the fixture's 993, so the check also shows that
    // columns keep their set width and are not squeezed to fit the view.
    QTest::newRow("history") << Grid::WalkRecord
                             << QStringList { "cha_count", "rcd_date", "rcd_youbi", "rcd_footstep", "rcd_km",
                                    "rcd_weight", "bmi", "bfp", "diary" }
                             << QStringList { "挑戦回数", "歩行日", "曜日", "歩数(歩)", "距離(km)",
                                    "体重(kg)", "BMI(%)", "体脂肪率(%)", "メモ" }
                             << QList<int> { 69, 101, 38, 85, 74, 66, 60, 97, 478 };
    QTest::newRow("stations") << Grid::Railroad
                              << QStringList { "stn_number", "stn_name", "stn_read", "distance",
                                     "during_distance", "prefecture", "stn_address" }
                              << QStringList { "番号", "地点", "よみ", "起点から", "前地点から", "都道府県",
                                     "住所" }
                              << QList<int> { 36, 129, 123, 81, 80, 73, 225 };
    QTest::newRow("best and worst") << Grid::FootstepRanking
                                    << QStringList { "cha_count", "rcd_date", "rcd_youbi", "rcd_footstep",
                                           "rcd_km", "diary" }
                                    << QStringList { "挑戦回数", "歩行日", "曜日", "歩数(歩)", "距離(km)",
                                           "メモ" }
                                    << QList<int> { 75, 112, 44, 97, 80, 527 };
    // These titles use full-width parentheses where the other grids use half-width ones. The
    // comparison is exact, so the two forms are not interchangeable.
    QTest::newRow("per challenge") << Grid::ChallengeRecord
                                   << QStringList { "cha_count", "MIN(rcd_date)", "MAX(rcd_date)",
                                          "SUM(rcd_footstep)", "SUM(rcd_km)", "AVG(rcd_weight)", "AVG(bmi)",
                                          "AVG(bfp)" }
                                   << QStringList { "挑戦回数", "開始日", "終了日", "歩数（歩）",
                                          "歩行距離（km）", "平均体重（kg）", "平均BMI（%）",
                                          "平均体脂肪率（%）" }
                                   << QList<int> { 76, 127, 139, 125, 118, 104, 96, 134 };
}

// No data is loaded: titles, fields and widths have to come from the column list alone.
void TestGrids::columns()
{
    QFETCH(Grid, grid);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, titles);
    QFETCH(QList<int>, widths);

    Fixture f(grid);
    QAbstractItemModel *model = f.view->model();
    // Checked before the loop because a failing QCOMPARE leaves the function, so the lookups below
    // only run when the model has as many columns as there are titles.
    QCOMPARE(model->columnCount(), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        QCOMPARE(f.dataGrid->model()->gridColumns().at(i).field, fields.at(i));
        QCOMPARE(model->headerData(i, Qt::Horizontal).toString(), titles.at(i));
        QCOMPARE(f.view->columnWidth(i), widths.at(i));
        // The title row is left-aligned whatever the column's cells are.
        const auto titleAlignment
            = model->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
        QCOMPARE(titleAlignment & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }
    QVERIFY(!f.view->horizontalHeader()->font().bold());
    QCOMPARE(f.view->horizontalHeader()->font().pixelSize(), 16);
}

void TestGrids::alignments_data()
{
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<QString>("expected"); // one letter per column: Centred, Right, Left

    // The field kind alone cannot decide this: cha_count and rcd_footstep are both Integer, yet
    // the first is centred and the second right-aligned.
    QTest::newRow("history") << Grid::WalkRecord << "CCCRRRRRL";
    QTest::newRow("stations by kind") << Grid::Railroad << "RLLRRLL";
    QTest::newRow("best and worst") << Grid::FootstepRanking << "CCCRRL";
    QTest::newRow("per challenge") << Grid::ChallengeRecord << "CCCRRRRR";
}

// Alignment is asked of the cells in row 0, so each grid first needs at least one row. The loaded
// values themselves are not checked.
void TestGrids::alignments()
{
    QFETCH(Grid, grid);
    QFETCH(QString, expected);

    Fixture f(grid);
    if (grid == Grid::Railroad)
        f.dataset.load(stationColumns(), stations(2));
    else if (grid == Grid::ChallengeRecord)
        f.dataset.load(challengeColumns(),
            { { integer(1), QDate(2009, 7, 1), QDate(2009, 9, 30), integer(900000), units(700000),
                units(6300000), units(6000000), units(230000), units(180000) } });
    else
        f.dataset.load(dayColumns(), days(2));

    // Collecting one letter per column into a string lets a failure show the whole pattern at once
    // instead of stopping at the first wrong column.
    QString actual;
    for (int i = 0; i < expected.size(); ++i) {
        const auto alignment
            = f.view->model()->index(0, i).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        // The mask drops the vertical flags, so only the horizontal part is compared. Anything
        // else, including no alignment at all, becomes '?' and fails.
        switch (alignment & Qt::AlignHorizontal_Mask) {
        case Qt::AlignHCenter:
            actual += u'C';
            break;
        case Qt::AlignRight:
            actual += u'R';
            break;
        case Qt::AlignLeft:
            actual += u'L';
            break;
        default:
            actual += u'?';
        }
    }
    QCOMPARE(actual, expected);
}

void TestGrids::cellTexts()
{
    Fixture f(Grid::WalkRecord);
    f.dataset.load(dayColumns(),
        { dayRow(QDate(2009, 7, 26), 12345, units(652500), units(226000), units(185000), "雨のち晴れ") });

    QStringList texts;
    for (int column = 0; column < 9; ++column)
        texts.append(f.cell(0, column));
    // Decimals lose their trailing zeros: 226000 shows as 22.6, not 22.6000. The first text is
    // cha_count, since rcd_dateInt leads the loaded row but has no grid column.
    QCOMPARE(texts,
        (QStringList { "1", "2009/07/26", "日", "12345", "8.6415", "65.25", "22.6", "18.5", "雨のち晴れ" }));
}

// An invalid variant must show as an empty cell and not as 0. The same row shows a whole decimal
// without a point: 3150000 becomes 315.
void TestGrids::emptyAveragesAreEmptyCells()
{
    Fixture f(Grid::ChallengeRecord);
    // A challenge without any weight or body fat recorded.
    f.dataset.load(challengeColumns(),
        { { integer(2), QDate(2010, 1, 5), QDate(2010, 3, 1), integer(450000), units(700000), units(3150000),
            {}, {}, {} } });

    QStringList texts;
    for (int column = 0; column < 8; ++column)
        texts.append(f.cell(0, column));
    QCOMPARE(texts, (QStringList { "2", "2010/01/05", "2010/03/01", "450000", "315", "", "", "" }));
}

// Goes through three states without rows: never loaded, loaded with an empty result, and cleared
// after holding data. The nine columns must be there before loading and remain after clear().
void TestGrids::closedOrEmptyShowsTitlesOnly()
{
    Fixture f(Grid::WalkRecord);
    QCOMPARE(f.view->model()->rowCount(), 0);
    QCOMPARE(f.view->model()->columnCount(), 9);
    QVERIFY(f.view->horizontalHeader()->isVisible());

    f.dataset.load(dayColumns(), std::vector<Row> {});
    QCOMPARE(f.view->model()->rowCount(), 0);
    QVERIFY(f.selectedRows().isEmpty());

    f.dataset.load(dayColumns(), days(3));
    QCOMPARE(f.view->model()->rowCount(), 3);
    f.dataset.clear();
    QCOMPARE(f.view->model()->rowCount(), 0);
    QCOMPARE(f.view->model()->columnCount(), 9);
}

// Loading puts the cursor on row 0, so reaching the newest day takes a separate last() after each
// load.
void TestGrids::currentRowAfterReopening()
{
    // The history is re-opened and then moved to its last row.
    Fixture f(Grid::WalkRecord);
    f.dataset.load(dayColumns(), days(200));
    QCOMPARE(f.selectedRows(), QList<int> { 0 });
    QCOMPARE(f.mark(0), DatasetModel::CurrentRowMark);

    f.dataset.last();
    QCOMPARE(f.selectedRows(), QList<int> { 199 });
    QCOMPARE(f.mark(199), DatasetModel::CurrentRowMark);
    QCOMPARE(f.mark(0), QString());
    QVERIFY(f.inView(199));
    // The last row has to be scrolled fully to the end; inView() alone would accept a row that is
    // partly cut off.
    QCOMPARE(f.view->verticalScrollBar()->value(), f.view->verticalScrollBar()->maximum());

    // Re-opened with one day more, the newest is the last row again.
    f.dataset.load(dayColumns(), days(201));
    // The selection and scroll position from row 199 must not survive the reload.
    QCOMPARE(f.selectedRows(), QList<int> { 0 });
    QVERIFY(f.inView(0));
    f.dataset.last();
    QCOMPARE(f.selectedRows(), QList<int> { 200 });
    QVERIFY(f.inView(200));
}

// Qt draws the selection from the Inactive colour group when the window is not active, so both
// groups must hold the same highlight colours for the current row to look alike.
void TestGrids::highlightWithoutFocus()
{
    Fixture f(Grid::FootstepRanking);
    const QPalette palette = f.view->palette();
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight),
        palette.color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::HighlightedText),
        palette.color(QPalette::Active, QPalette::HighlightedText));
    QCOMPARE(f.view->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(f.view->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(f.view->showGrid());
    QVERIFY(!(f.view->model()->index(0, 0).flags() & Qt::ItemIsEditable));
}

// Covers the direction from view to dataset: a click or key press must move the dataset's cursor,
// and the row mark must follow it.
void TestGrids::userSelectionMovesTheDataset()
{
    Fixture f(Grid::FootstepRanking);
    f.dataset.load(dayColumns(), days(10));
    // The click position is computed from the row's rectangle, so the window has to be on screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(f.view));

    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, f.centreOfRow(3));
    QCOMPARE(f.dataset.currentRow(), 3);
    QCOMPARE(f.mark(3), DatasetModel::CurrentRowMark);
    QCOMPARE(f.mark(0), QString());

    f.view->setFocus();
    // Starts from row 3, left by the click, so one step down must give row 4 in both the dataset
    // and the selection.
    QTest::keyClick(f.view, Qt::Key_Down);
    QCOMPARE(f.dataset.currentRow(), 4);
    QCOMPARE(f.selectedRows(), QList<int> { 4 });
}

void TestGrids::titlesCanBeResizedAndMovedAndSurviveReopening()
{
    Fixture f(Grid::WalkRecord);
    QHeaderView *titles = f.view->horizontalHeader();
    QVERIFY(titles->sectionsMovable());
    QCOMPARE(titles->sectionResizeMode(0), QHeaderView::Interactive);

    f.dataset.load(dayColumns(), days(3));
    // Section numbers are logical and stay with their column when it is moved. Column 8, the
    // diary, keeps that number although it is displayed first, so columnWidth(8) and
    // visualIndex(8) still refer to it.
    titles->resizeSection(8, 200);
    titles->moveSection(8, 0);
    // Loads a different number of rows so the model really changes; the user's width and order
    // must outlast that, and column 0 must keep its initial 69.
    f.dataset.load(dayColumns(), days(4));
    QCOMPARE(f.view->columnWidth(8), 200);
    QCOMPARE(titles->visualIndex(8), 0);
    QCOMPARE(f.view->columnWidth(0), 69);
}

// Covers the direction from dataset to view on a grid that accepts no input: each cursor move must
// select, mark and scroll to the row.
void TestGrids::stationGridFollowsTheCursor()
{
    Fixture f(Grid::Railroad, DataGrid::Input::None);
    f.resize(763, 588);
    f.dataset.load(stationColumns(), stations(167));
    QCOMPARE(f.selectedRows(), QList<int> { 0 });

    f.dataset.next();
    QCOMPARE(f.selectedRows(), QList<int> { 1 });
    QCOMPARE(f.mark(1), DatasetModel::CurrentRowMark);

    f.dataset.moveTo(120);
    QCOMPARE(f.selectedRows(), QList<int> { 120 });
    QVERIFY(f.inView(120));
    // Shows that the view really scrolled; without this, a viewport tall enough for all rows would
    // pass as well.
    QVERIFY(!f.inView(0));

    // At the goal the last station is highlighted.
    f.dataset.last();
    // With 167 stations the rows run from 0 to 166.
    QCOMPARE(f.selectedRows(), QList<int> { 166 });
    QVERIFY(f.inView(166));

    f.dataset.first();
    QCOMPARE(f.selectedRows(), QList<int> { 0 });
    QVERIFY(f.inView(0));
}

// Sends a click, a wheel turn and a key press in turn; after each, the cursor or the scroll
// position must still be at its start.
void TestGrids::stationGridTakesNoInput()
{
    Fixture f(Grid::Railroad, DataGrid::Input::None);
    f.resize(763, 588);
    f.dataset.load(stationColumns(), stations(167));
    QVERIFY(QTest::qWaitForWindowExposed(f.view));
    QHeaderView *titles = f.view->horizontalHeader();
    QVERIFY(!titles->sectionsMovable());
    QCOMPARE(titles->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(f.view->focusPolicy(), Qt::NoFocus);

    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, f.centreOfRow(5));
    QCOMPARE(f.dataset.currentRow(), 0);
    QCOMPARE(f.selectedRows(), QList<int> { 0 });

    // An angle delta of -360 is three wheel notches of 120 downwards, which would scroll an
    // ordinary table of 167 rows away from 0.
    QWheelEvent wheel(QPointF(100, 100), f.view->viewport()->mapToGlobal(QPointF(100, 100)), {},
        QPoint(0, -360), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.view->viewport(), &wheel);
    QCOMPARE(f.view->verticalScrollBar()->value(), 0);

    QTest::keyClick(f.view, Qt::Key_PageDown);
    QCOMPARE(f.dataset.currentRow(), 0);
    QCOMPARE(f.view->verticalScrollBar()->value(), 0);
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestGrids)
#include "tst_grids.moc"
