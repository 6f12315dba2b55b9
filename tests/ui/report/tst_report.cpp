// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal.h"
#include "core/values.h"
#include "errortext.h"
#include "formats/reportlayout.h"
#include "historyrows.h"
#include "output/reportpages.h"
#include "output/reportpainter.h"
#include "output/reportproject.h"
#include "pdf.h"
#include "platformtitle.h"
#include "store/dataset.h"
#include "ui/report/reportpreview.h"
#include "ui/report/reportsystem.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QStringList textsOf(const ReportPage &page)
{
    QStringList texts;
    for (const ReportItem &item : page.items) {
        if (item.kind == ReportItem::Kind::Text)
            texts.append(item.text);
    }
    return texts;
}

// The rows a page shows, counted by their dates.
int rowsOn(const ReportPage &page)
{
    static const QRegularExpression date(QStringLiteral("^\\d{4}/\\d{2}/\\d{2}$"));
    return int(textsOf(page).filter(date).size());
}

void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A page 100 mm square with 10 mm margins, a header and a footer line, one
// column and the charts given ("DBChart2 40" is 40 mm tall).
ReportLayout squareLayout(const QStringList &charts)
{
    QString text = QStringLiteral("[page]\nsize = 100 x 100\nmargins = 10 10 10 10\n"
                                  "[text]\nband = header\ntext = 歩行記録\n"
                                  "[text]\nband = footer\ntext = {page} / {pages}\n"
                                  "[column]\nfield = rcd_date\n");
    for (const QString &chart : charts) {
        const QStringList parts = chart.split(QLatin1Char(' '));
        text += QStringLiteral("[chart]\nchart = %1\nheight = %2\n").arg(parts.at(0), parts.at(1));
    }
    return ReportLayout::parse(text, QStringLiteral("square.rav"));
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void layoutErrors_data();
    void layoutErrors();
    void shortHistoryOnOnePage();
    void emptyHistory_data();
    void emptyHistory();
    void longHistory();
    void rendersToPdf();
    void chartsOnPagesOfTheirOwn();
    void chartTallerThanThePage();
    void chartsStayLinesAndTextInThePdf();
    void totalsOfACenturyPrintWhole();
    void missingLayout();
    void layoutIsReadOncePerRun();
    void failedReadIsNotKept();
    void runShowsStatusThenPreview();
    void printsFromThePreviewAfterOutputOptions();

private:
    ReportLayout deliveredLayout();

    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestReport::initTestCase()
{
    // Named as the program names itself at start, so that the titles are
    // formatted as the desktop shows them.
    QApplication::setApplicationName(QStringLiteral("Orvessa"));
}

void TestReport::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(QFile::copy(
        QStringLiteral(ORVESSA_DATA_DIR "/WalkRecord.rav"), m_folder->filePath(ReportProject::FileName)));
}

void TestReport::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        delete window;
    m_folder.reset();
}

ReportLayout TestReport::deliveredLayout()
{
    ReportProject project;
    project.setFolder(m_folder->path());
    return project.layout();
}

void TestReport::layoutErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    const QByteArray column = "[column]\nfield = rcd_date\n";
    QTest::newRow("setting before a section")
        << QByteArray("size = A4\n") << QStringLiteral(", line 1: \"size\" stands before any [section]");
    QTest::newRow("unknown section") << QByteArray("[page]\n\n[graph]\n") + column
                                     << QStringLiteral(", line 3: unknown section [graph]");
    QTest::newRow("unknown setting") << column + "colour = red\n"
                                     << QStringLiteral(", line 3: unknown setting \"colour\"");
    QTest::newRow("no equals sign") << column
            + "width 20\n" << QStringLiteral(", line 3: \"width 20\" is not of the form key = value");
    QTest::newRow("bad width") << column + "width = wide\n"
                               << QStringLiteral(", line 3: \"wide\" is no value for \"width\"");
    QTest::newRow("bad paper") << "[page]\nsize = A9\n" + column
                               << QStringLiteral(", line 2: \"A9\" is no value for \"size\"");
    QTest::newRow("three margins") << "[page]\nmargins = 1 2 3\n" + column
                                   << QStringLiteral(", line 2: \"1 2 3\" is no value for \"margins\"");
    QTest::newRow("column without field") << QByteArray("[column]\ntitle = x\n[page]\n")
                                          << QStringLiteral(", line 1: the [column] has no field");
    QTest::newRow("chart without a chart")
        << "[chart]\nheight = 50\n" + column << QStringLiteral(", line 1: the [chart] has no chart");
    QTest::newRow("bad chart height") << column + "[chart]\nchart = DBChart2\nheight = 0\n"
                                      << QStringLiteral(", line 5: \"0\" is no value for \"height\"");
    QTest::newRow("no columns") << QByteArray("[page]\nsize = A4\n")
                                << QStringLiteral(": the layout has no [column]");
    QTest::newRow("sum of a field not shown")
        << column + "[totals]\nsum = rcd_km\n"
        << QStringLiteral(": [totals] names \"rcd_km\", which is no [column]");
}

void TestReport::layoutErrors()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    QCOMPARE(
        errorOf([&] { ReportLayout::parse(QString::fromUtf8(text), QStringLiteral("/x/WalkRecord.rav")); }),
        QStringLiteral("Error in reporting project \"/x/WalkRecord.rav\"") + error);
}

void TestReport::shortHistoryOnOnePage()
{
    std::vector<HistoryRows::Day> days = HistoryRows::days(QDate(2009, 7, 1), 3);
    days[0].steps = 12345;
    days[1].steps = 23456;
    days[2].steps = 34567;
    // In binary floating point 0.1 + 0.2 is not 0.3; the totals are exact.
    days[0].kmUnits = 1000;
    days[1].kmUnits = 2000;
    days[2].kmUnits = 1;
    days[1].weightUnits = 655000;
    days[1].diary = QStringLiteral("公園まで");
    Dataset rows;
    HistoryRows::load(rows, days);

    QList<int> prepared;
    const ReportDocument document
        = ReportPages::build(deliveredLayout(), rows, [&prepared](int page) { prepared.append(page); });

    // The table on one page, the delivered charts on the next.
    QCOMPARE(document.pages.size(), 2);
    QCOMPARE(prepared, (QList<int> { 1, 2 }));
    QCOMPARE(document.pageLayout.pageSize().id(), QPageSize::A4);
    const QStringList texts = textsOf(document.pages.at(0));
    const QStringList expected {
        QStringLiteral("歩行記録"),
        QStringLiteral("期間：2009/07/01 ～ 2009/07/03（3日）"),
        QStringLiteral("1 / 2"),
        QStringLiteral("挑戦回数"),
        QStringLiteral("歩行日"),
        QStringLiteral("曜日"),
        QStringLiteral("歩数"),
        QStringLiteral("距離(km)"),
        QStringLiteral("体重(kg)"),
        QStringLiteral("BMI"),
        QStringLiteral("体脂肪率(%)"),
        QStringLiteral("メモ"),
        QStringLiteral("1"),
        QStringLiteral("2009/07/01"),
        QStringLiteral("水"),
        QStringLiteral("12345"),
        QStringLiteral("0.1"),
        QStringLiteral("1"),
        QStringLiteral("2009/07/02"),
        QStringLiteral("木"),
        QStringLiteral("23456"),
        QStringLiteral("0.2"),
        QStringLiteral("65.5"),
        QStringLiteral("公園まで"),
        QStringLiteral("1"),
        QStringLiteral("2009/07/03"),
        QStringLiteral("金"),
        QStringLiteral("34567"),
        QStringLiteral("0.0001"),
        QStringLiteral("合計"),
        QStringLiteral("70368"),
        QStringLiteral("0.3001"),
    };
    QCOMPARE(texts, expected);
}

void TestReport::emptyHistory_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("no day rows") << true;
    QTest::newRow("view not open") << false;
}

void TestReport::emptyHistory()
{
    QFETCH(bool, open);
    Dataset rows;
    if (open)
        HistoryRows::load(rows, {});

    const ReportDocument document = ReportPages::build(deliveredLayout(), rows);

    QCOMPARE(document.pages.size(), 2);
    const QStringList texts = textsOf(document.pages.at(0));
    QVERIFY(texts.contains(QStringLiteral("記録はありません")));
    QVERIFY(texts.contains(QStringLiteral("1 / 2")));
    QCOMPARE(texts.mid(texts.indexOf(QStringLiteral("合計"))),
        (QStringList { QStringLiteral("合計"), QStringLiteral("0"), QStringLiteral("0") }));
}

void TestReport::longHistory()
{
    Dataset rows;
    HistoryRows::load(rows, HistoryRows::days(QDate(2009, 1, 1), 200));

    const ReportDocument document = ReportPages::build(deliveredLayout(), rows);

    // 40 rows fill an A4 page; the totals no longer fit on the fifth and
    // take a sixth page of their own; the charts follow on a seventh.
    QCOMPARE(document.pages.size(), 7);
    for (int page = 0; page < 7; ++page) {
        QCOMPARE(rowsOn(document.pages.at(page)), page < 5 ? 40 : 0);
        const QStringList texts = textsOf(document.pages.at(page));
        QVERIFY(texts.contains(QStringLiteral("%1 / 7").arg(page + 1)));
        QVERIFY(texts.contains(QStringLiteral("期間：2009/01/01 ～ 2009/07/19（200日）")));
        QCOMPARE(texts.contains(QStringLiteral("挑戦回数")), page < 6);
        QCOMPARE(texts.contains(QStringLiteral("合計")), page == 5);
    }
    QVERIFY(textsOf(document.pages.at(1)).contains(QStringLiteral("2009/02/10"))); // the 41st day
    const QStringList last = textsOf(document.pages.at(5));
    // 200 × 5000 + (0 + 1 + ... + 199) steps; 200 × 3.5 km + 19900 ten-thousandths.
    QCOMPARE(last.mid(last.indexOf(QStringLiteral("合計"))),
        (QStringList { QStringLiteral("合計"), QStringLiteral("1019900"), QStringLiteral("701.99") }));
}

void TestReport::rendersToPdf()
{
    Dataset rows;
    HistoryRows::load(rows, HistoryRows::days(QDate(2009, 1, 1), 200));
    const ReportDocument document = ReportPages::build(deliveredLayout(), rows);
    const QString path = m_folder->filePath(QStringLiteral("report.pdf"));

    QList<int> drawn;
    {
        QPdfWriter writer(path);
        QVERIFY(ReportPainter::paint(document, writer, [&drawn](int page) { drawn.append(page); }));
    }

    QCOMPARE(drawn, (QList<int> { 1, 2, 3, 4, 5, 6, 7 }));
    QCOMPARE(Pdf::pageCount(path), 7);
}

void TestReport::chartsOnPagesOfTheirOwn()
{
    Dataset rows;
    HistoryRows::load(rows, HistoryRows::days(QDate(2009, 7, 1), 3));
    QStringList asked;
    const auto charts = [&asked](const QString &name, const QSizeF &millimetres) {
        asked.append(QStringLiteral("%1 %2x%3").arg(name).arg(millimetres.width()).arg(millimetres.height()));
        QPicture picture;
        picture.setBoundingRect(QRect(0, 0, 80, 40));
        return picture;
    };

    // Under a header line of 4.4 mm and above a footer line there are 67 mm:
    // 40 and 25 mm share a page, the next 30 mm do not fit below them.
    const ReportDocument document
        = ReportPages::build(squareLayout({ "DBChart2 40", "DBChart5 25", "DBChart1 30" }), rows, {}, charts);

    QCOMPARE(asked, (QStringList { "DBChart2 80x40", "DBChart5 80x25", "DBChart1 80x30" }));
    QCOMPARE(document.pages.size(), 3);
    QCOMPARE(document.pictures.size(), 3);
    QCOMPARE(textsOf(document.pages.at(1)), (QStringList { "歩行記録", "2 / 3" }));
    QCOMPARE(textsOf(document.pages.at(2)), (QStringList { "歩行記録", "3 / 3" }));
    const auto chartsOn = [&document](int page) {
        QStringList placed;
        for (const ReportItem &item : document.pages.at(page).items) {
            if (item.kind == ReportItem::Kind::Chart)
                placed.append(QStringLiteral("%1 %2 %3 %4")
                                  .arg(item.text)
                                  .arg(item.picture)
                                  .arg(qRound(item.rect.top() * 10))
                                  .arg(qRound(item.rect.height())));
        }
        return placed;
    };
    QCOMPARE(chartsOn(0), QStringList());
    // Tops in tenths of a millimetre: margin, header line and gap, then the
    // chart above and a gap.
    QCOMPARE(chartsOn(1), (QStringList { "DBChart2 0 164 40", "DBChart5 1 584 25" }));
    QCOMPARE(chartsOn(2), (QStringList { "DBChart1 2 164 30" }));
    for (const ReportItem &item : document.pages.at(1).items)
        QVERIFY(item.kind != ReportItem::Kind::Rule);

    // Without a way to draw them the places stay, empty.
    const ReportDocument bare = ReportPages::build(squareLayout({ "DBChart2 40" }), rows);
    QCOMPARE(bare.pages.size(), 2);
    QVERIFY(bare.pictures.isEmpty());
}

void TestReport::chartTallerThanThePage()
{
    Dataset rows;
    HistoryRows::load(rows, HistoryRows::days(QDate(2009, 7, 1), 3));
    QCOMPARE(errorOf([&] { ReportPages::build(squareLayout({ "DBChart2 70" }), rows); }),
        QStringLiteral("The report's page leaves no room for the chart \"DBChart2\", 70 mm tall"));
}

void TestReport::chartsStayLinesAndTextInThePdf()
{
    Dataset rows;
    HistoryRows::load(rows, HistoryRows::days(QDate(2009, 7, 1), 3));
    // A chart of a frame, a zigzag and a title, drawn 400 by 200.
    const auto charts = [](const QString &name, const QSizeF &) {
        QPicture picture;
        picture.setBoundingRect(QRect(0, 0, 400, 200));
        QPainter painter(&picture);
        painter.drawRect(10, 10, 380, 180);
        painter.drawPolyline(
            QPolygon({ QPoint(20, 150), QPoint(120, 60), QPoint(220, 120), QPoint(380, 30) }));
        QFont font;
        font.setPixelSize(16);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, 400, 30), Qt::AlignCenter, QStringLiteral("グラフ %1").arg(name));
        return picture;
    };
    const ReportDocument document = ReportPages::build(squareLayout({ "DBChart2 40" }), rows, {}, charts);
    const QString path = m_folder->filePath(QStringLiteral("charts.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ReportPainter::pdf(document, QStringLiteral("歩行記録")));
    file.close();

    QCOMPARE(Pdf::pageCount(path), 2);
    const QString chartPage = Pdf::pageText(path, 2);
    QVERIFY2(chartPage.contains(QStringLiteral("グラフ DBChart2")), qPrintable(chartPage));
    QVERIFY(!Pdf::pageText(path, 1).contains(QStringLiteral("グラフ")));
    QVERIFY(!Pdf::hasImages(path));
}

void TestReport::totalsOfACenturyPrintWhole()
{
    // 36,500 days of long walks: totals wider than their columns.
    std::vector<HistoryRows::Day> days = HistoryRows::days(QDate(1950, 1, 1), 36500);
    qint64 steps = 0;
    qint64 kmUnits = 0;
    for (HistoryRows::Day &day : days) {
        day.kmUnits = 56789 + day.date.day();
        steps += day.steps;
        kmUnits += day.kmUnits;
    }
    days.back().diary = QStringLiteral("公園まで歩いた").repeated(20);
    Dataset rows;
    HistoryRows::load(rows, days);
    const ReportDocument all = ReportPages::build(deliveredLayout(), rows);

    // The totals' page alone, as printed.
    const QString kmTotal = Values::decimalText(Decimal::fromUnits(kmUnits));
    ReportDocument document = all;
    document.pages.clear();
    for (const ReportPage &page : all.pages) {
        if (textsOf(page).contains(kmTotal))
            document.pages.append(page);
    }
    QCOMPARE(document.pages.size(), 1);
    const QString path = m_folder->filePath(QStringLiteral("totals.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ReportPainter::pdf(document, QStringLiteral("歩行記録")));
    file.close();

    const QString text = Pdf::pageText(path, 1);
    QVERIFY2(text.contains(QString::number(steps)), qPrintable(text));
    QVERIFY2(text.contains(kmTotal), qPrintable(text));
    // A note too long for its box is still cut.
    QVERIFY2(text.contains(QStringLiteral("公園まで歩いた公園")), qPrintable(text));
    QVERIFY2(!text.contains(days.back().diary), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("…")) || text.contains(QStringLiteral("...")), qPrintable(text));
}

void TestReport::missingLayout()
{
    ReportProject project;
    project.setFolder(m_folder->filePath(QStringLiteral("elsewhere")));

    QCOMPARE(errorOf([&] { project.layout(); }),
        QStringLiteral("The following reporting project does not exist:\n\"%1\"")
            .arg(QDir::toNativeSeparators(m_folder->filePath(QStringLiteral("elsewhere/WalkRecord.rav")))));
    QVERIFY(!project.isOpen());
}

void TestReport::layoutIsReadOncePerRun()
{
    ReportProject project;
    project.setFolder(m_folder->path());
    const int columns = int(project.layout().columns.size());

    // A file replaced while the program runs takes effect at the next start.
    writeText(project.filePath(), "[column]\nfield = diary\n");
    QCOMPARE(project.layout().columns.size(), columns);

    ReportProject nextStart;
    nextStart.setFolder(m_folder->path());
    QCOMPARE(nextStart.layout().columns.size(), 1);
}

void TestReport::failedReadIsNotKept()
{
    ReportProject project;
    project.setFolder(m_folder->path());
    writeText(project.filePath(), "[column]\n");
    QVERIFY(errorOf([&] { project.layout(); }).contains(QStringLiteral("the [column] has no field")));

    writeText(project.filePath(), "[column]\nfield = diary\n");
    QCOMPARE(project.layout().columns.size(), 1);
    QVERIFY(project.isOpen());
}

void TestReport::runShowsStatusThenPreview()
{
    Dataset rows;
    HistoryRows::load(rows, HistoryRows::days(QDate(2009, 1, 1), 200));
    rows.moveTo(57);
    QSignalSpy moves(&rows, &Dataset::currentRowChanged);
    QWidget owner;
    owner.show();
    ReportSystem system;

    QStringList statuses;
    connect(&system, &ReportSystem::statusChanged, this, [&statuses](const QString &status) {
        // The status window shows it while the page is prepared.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == u"ReportStatus" && window->isVisible()
                && PlatformTitle::of(window) == u"Report Status")
                statuses.append(window->findChild<QLabel *>(QStringLiteral("lblStatus"))->text() == status
                        ? status
                        : QStringLiteral("(the window shows something else)"));
        }
    });

    ReportPreviewWindow *preview = system.execute(deliveredLayout(), rows, &owner);

    QCOMPARE(statuses,
        (QStringList { QStringLiteral("Generating page 1"), QStringLiteral("Generating page 2"),
            QStringLiteral("Generating page 3"), QStringLiteral("Generating page 4"),
            QStringLiteral("Generating page 5"), QStringLiteral("Generating page 6"),
            QStringLiteral("Generating page 7") }));
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(window->objectName() != u"ReportStatus" || !window->isVisible());

    QCOMPARE(PlatformTitle::of(preview), QStringLiteral("Report Preview"));
    QVERIFY(preview->isVisible());
    QVERIFY(preview->windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(preview->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(preview->previewWidget()->zoomMode(), QPrintPreviewWidget::CustomZoom);
    QCOMPARE(preview->previewWidget()->zoomFactor(), 1.0);
    QCOMPARE(preview->previewWidget()->pageCount(), 7);
    preview->findChild<QAction *>(QStringLiteral("actLastPage"))->trigger();
    QCOMPARE(preview->findChild<QLabel *>(QStringLiteral("lblPageNumber"))->text(), QStringLiteral("7 / 7"));
    // The preview's commands speak the program's language.
    QStringList commands;
    for (const QAction *action : preview->findChildren<QAction *>()) {
        if (action->objectName().startsWith(u"act"))
            commands.append(action->text());
    }
    QCOMPARE(commands,
        (QStringList { "印刷...", "最初", "前へ", "次へ", "最後", "拡大", "縮小", "100%", "ページ幅",
            "ページ全体", "閉じる" }));

    QCOMPARE(rows.currentRow(), 57);
    QCOMPARE(moves.count(), 0);
}

void TestReport::printsFromThePreviewAfterOutputOptions()
{
    Dataset rows;
    HistoryRows::load(rows, HistoryRows::days(QDate(2009, 7, 1), 3));
    QWidget owner;
    ReportSystem system;
    QStringList statuses;
    connect(&system, &ReportSystem::statusChanged, this,
        [&statuses](const QString &status) { statuses.append(status); });
    ReportPreviewWindow *preview = system.execute(deliveredLayout(), rows, &owner);
    statuses.clear();
    const QString path = m_folder->filePath(QStringLiteral("printed.pdf"));

    QString title;
    QStringList choices;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        title = PlatformTitle::of(dialog);
        for (const char *name :
            { "spnCopies", "ckbCollate", "cmbDuplex", "rbtPrinter", "btnPrinterSetup", "rbtFile" }) {
            if (dialog->findChild<QWidget *>(QString::fromLatin1(name)))
                choices.append(QString::fromLatin1(name));
        }
        dialog->findChild<QRadioButton *>(QStringLiteral("rbtFile"))->setChecked(true);
        dialog->findChild<QLineEdit *>(QStringLiteral("edtFileName"))->setText(path);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    preview->findChild<QAction *>(QStringLiteral("actPrint"))->trigger();

    QCOMPARE(title, QStringLiteral("Output Options"));
    QCOMPARE(choices.size(), 6);
    QCOMPARE(
        statuses, (QStringList { QStringLiteral("Printing page 1"), QStringLiteral("Printing page 2") }));
    QCOMPARE(Pdf::pageCount(path), 2);
    // The job's title is the document's title in the PDF, in UTF-16.
    QByteArray jobTitle("/Title (\xfe\xff");
    for (const char letter : QByteArray("Rave Report"))
        jobTitle.append('\0').append(letter);
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().contains(jobTitle.append(')')));
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
