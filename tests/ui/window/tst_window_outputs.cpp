// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ownexport.h"
#include "output/csvexport.h"
#include "output/reportproject.h"
#include "platformtitle.h"
#include "ui/widgets/browser.h"
#include "ui/widgets/filedialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

// After <QLineEdit>, which the fixture uses without including it.
#include "pdf.h"
#include "windowfixture.h"

// The history page's export and report buttons, the saves to PDF and to a
// chart picture, the guide page's link and the key filters of the daily
// inputs, through the real window.
class TestOutputsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void exportWritesTheChosenFile_data();
    void exportWritesTheChosenFile();
    void exportTellsWhichNotesLostCharacters();
    void cancelledSaveWritesNothing_data();
    void cancelledSaveWritesNothing();
    void refusedSaveKeepsTheFile_data();
    void refusedSaveKeepsTheFile();
    void exportOfAHistoryNotOpenShowsTheError_data();
    void exportOfAHistoryNotOpenShowsTheError();
    void reportOfAHistoryNotOpenShowsTheError_data();
    void reportOfAHistoryNotOpenShowsTheError();
    void ownFilesAreNeverReplaced_data();
    void ownFilesAreNeverReplaced();
    void replacingAFileAsksForPdfAndPicture_data();
    void replacingAFileAsksForPdfAndPicture();
    void dialogsStartInTheFolderLastUsed();
    void reportWithoutLayoutShowsTheError();
    void reportOpensThePreviewBesideTheWindow();
    void pdfHasThePreviewsPagesAndTheCharts();
    void pdfOfAnUnknownChartShowsTheError();
    void linkOpensTheAddressAndTurnsPurple();
    void dailyInputsTakeOnlyTheirCharacters();

private:
    // A profile and two recorded days; the window open on them.
    TForm1 *openWithTwoDays(WindowFixture &fixture);
    // The delivered report layout beside the window's data.
    void deliverLayout(WindowFixture &fixture);
    // Answers the next save dialog with the name, then clicks the button or
    // triggers the menu command of that name on the steps chart page.
    void save(WindowFixture &fixture, const QString &command, const QString &fileName);
    // The three commands that save a file through the save dialog.
    static void saveCommands();
};

void TestOutputsWindow::initTestCase()
{
    // Named as the program names itself at start, so that the titles are
    // formatted as the desktop shows them.
    QApplication::setApplicationName(QStringLiteral("Orvessa"));
}

void TestOutputsWindow::cleanup()
{
    Browser::setOpener({});
    ReportProject::setDefaultFolder(QString());
    MessageBox::setNextAnswer(false);
}

TForm1 *TestOutputsWindow::openWithTwoDays(WindowFixture &fixture)
{
    fixture.writeProfile();
    fixture.writeDay(QDate(2009, 7, 20));
    fixture.writeDay(QDate(2009, 7, 19));
    return fixture.openShown();
}

void TestOutputsWindow::deliverLayout(WindowFixture &fixture)
{
    QVERIFY(QFile::copy(QStringLiteral(ORVESSA_DATA_DIR "/WalkRecord.rav"),
        QDir(fixture.folder()).filePath(ReportProject::FileName)));
    ReportProject::setDefaultFolder(fixture.folder());
}

void TestOutputsWindow::save(WindowFixture &fixture, const QString &command, const QString &fileName)
{
    fixture.find<QTabWidget>(QStringLiteral("PageControl1"))
        ->setCurrentWidget(fixture.find(QStringLiteral("tabFootstepChart")));
    FileDialog::setNextFileName(fileName);
    if (auto *button = fixture.find<QPushButton>(command))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        fixture.window->findChild<QAction *>(command)->trigger();
}

void TestOutputsWindow::saveCommands()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("CSV export") << "Button11"
                                << "walk.txt";
    QTest::newRow("PDF") << "actSavePdf"
                         << "walk.pdf";
    QTest::newRow("chart picture") << "actSaveChartImage"
                                   << "charts.png";
}

void TestOutputsWindow::exportWritesTheChosenFile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("name without extension") << "walk"
                                            << "walk.txt";
    QTest::newRow("name with extension") << "walk.csv"
                                         << "walk.csv";
}

void TestOutputsWindow::exportWritesTheChosenFile()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    WindowFixture fixture;
    QVERIFY(openWithTwoDays(fixture));
    QDir out(fixture.folder());
    QVERIFY(out.mkdir(QStringLiteral("out")) && out.cd(QStringLiteral("out")));

    FileDialog::setNextFileName(out.filePath(typed));
    QTest::mouseClick(fixture.find<QPushButton>(QStringLiteral("Button11")), Qt::LeftButton);

    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(FileDialog::lastFilter(), QStringLiteral("テキストファイル(*.txt)"));
    QCOMPARE(out.entryList(QDir::Files | QDir::Hidden), QStringList { written });
    QFile file(out.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), CsvExport::encode(OwnExport::headerLine()) + '\r');
    QVERIFY(
        lines.at(1).startsWith(CsvExport::encode(QStringLiteral("1,2009/07/19,20090719,日,2009/07,8000,"))));
    QVERIFY(lines.at(2).startsWith("1,2009/07/20,20090720,"));
    QVERIFY(lines.at(2).endsWith(",\"2009/07/20 20:15:00\"\r"));
}

void TestOutputsWindow::exportTellsWhichNotesLostCharacters()
{
    WindowFixture fixture;
    fixture.writeProfile();
    fixture.writeDay(QDate(2009, 7, 19));
    fixture.writeDay(QDate(2009, 7, 20));
    fixture.writeDay(QDate(2009, 7, 21));
    fixture.execute(QStringLiteral(
        R"(update "velmoro:zkrecord" set diary='晴れ😀' where rcd_dateInt in (20090721, 20090719))"));
    QVERIFY(fixture.openShown());
    const QString path = QDir(fixture.folder()).filePath(QStringLiteral("walk.txt"));

    FileDialog::setNextFileName(path);
    QTest::mouseClick(fixture.find<QPushButton>(QStringLiteral("Button11")), Qt::LeftButton);

    // The file keeps its code page, the emoji a "?"; the box names the days.
    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, QMessageBox::NoIcon);
    QCOMPARE(shown.first().text, CsvExport::lostCharactersMessage({ "2009/07/19", "2009/07/21" }));
    QVERIFY2(shown.first().text.endsWith(QStringLiteral("\n2009/07/19\n2009/07/21")),
        qPrintable(shown.first().text));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines.at(1).contains(CsvExport::encode(QStringLiteral(",晴れ?,"))));
    QVERIFY(lines.at(2).contains(CsvExport::encode(QStringLiteral(",雨の中を歩いた,"))));
}

void TestOutputsWindow::cancelledSaveWritesNothing_data()
{
    saveCommands();
}

void TestOutputsWindow::cancelledSaveWritesNothing()
{
    QFETCH(QString, command);
    WindowFixture fixture;
    QVERIFY(openWithTwoDays(fixture));
    deliverLayout(fixture);
    const QStringList before = QDir(fixture.folder()).entryList(QDir::Files | QDir::Hidden);

    save(fixture, command, QString());

    QCOMPARE(QDir(fixture.folder()).entryList(QDir::Files | QDir::Hidden), before);
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestOutputsWindow::refusedSaveKeepsTheFile_data()
{
    saveCommands();
}

void TestOutputsWindow::refusedSaveKeepsTheFile()
{
    QFETCH(QString, command);
    QFETCH(QString, fileName);
    WindowFixture fixture;
    QVERIFY(openWithTwoDays(fixture));
    deliverLayout(fixture);
    const QString path = QDir(fixture.folder()).filePath(fileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    const QStringList before = QDir(fixture.folder()).entryList(QDir::Files | QDir::Hidden);
    // Asked whether to replace it, the user says yes.
    MessageBox::setNextAnswer(true);

    save(fixture, command, path);

    QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    shown.removeIf([](const MessageBox::Shown &box) { return box.icon == QMessageBox::Question; });
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).icon, QMessageBox::Critical);
    QCOMPARE(shown.at(0).text, QStringLiteral("ファイルへのアクセスが拒否されました."));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(fixture.folder()).entryList(QDir::Files | QDir::Hidden), before);
}

void TestOutputsWindow::exportOfAHistoryNotOpenShowsTheError_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("a file that exists") << true;
    QTest::newRow("a new file") << false;
}

void TestOutputsWindow::exportOfAHistoryNotOpenShowsTheError()
{
    QFETCH(bool, exists);
    // Without a birthday start-up stops before the history is opened.
    WindowFixture fixture;
    fixture.writeProfile();
    fixture.execute(QStringLiteral("UPDATE \"velmoro:gbasic\" SET bsc_birthday = NULL"));
    QVERIFY(fixture.openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 1);
    const QString path = QDir(fixture.folder()).filePath(QStringLiteral("walk.txt"));
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    const QStringList before = QDir(fixture.folder()).entryList(QDir::Files | QDir::Hidden);

    FileDialog::setNextFileName(path);
    QTest::mouseClick(fixture.find<QPushButton>(QStringLiteral("Button11")), Qt::LeftButton);

    QCOMPARE(FileDialog::lastFilter(), QStringLiteral("テキストファイル(*.txt)"));
    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).icon, QMessageBox::Critical);
    QCOMPARE(shown.at(0).text, QStringLiteral("qryzkrecordSort: データセットが開かれていません."));
    QCOMPARE(QDir(fixture.folder()).entryList(QDir::Files | QDir::Hidden), before);
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
    }
}

void TestOutputsWindow::reportOfAHistoryNotOpenShowsTheError_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("report") << "Button12";
    QTest::newRow("PDF") << "actSavePdf";
}

void TestOutputsWindow::reportOfAHistoryNotOpenShowsTheError()
{
    QFETCH(QString, command);
    // Without a birthday start-up stops before the history is opened.
    WindowFixture fixture;
    fixture.writeProfile();
    fixture.execute(QStringLiteral("UPDATE \"velmoro:gbasic\" SET bsc_birthday = NULL"));
    QVERIFY(fixture.openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 1);
    deliverLayout(fixture);
    const QString path = QDir(fixture.folder()).filePath(QStringLiteral("walk.pdf"));

    // A dialog answered before, to tell whether the command shows one.
    FileDialog::setNextFileName(QString());
    FileDialog::saveFileName(
        nullptr, FileDialog::Kind::Reports, QStringLiteral("(before)"), QStringLiteral("pdf"));

    save(fixture, command, path);
    // Refused before a file was asked for: the answer given is still unused.
    QCOMPARE(FileDialog::lastFilter(), QStringLiteral("(before)"));
    QCOMPARE(FileDialog::saveFileName(
                 nullptr, FileDialog::Kind::Reports, QStringLiteral("*.pdf"), QStringLiteral("pdf")),
        path);

    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).icon, QMessageBox::Critical);
    QCOMPARE(shown.at(0).text, QStringLiteral("qryzkrecordSort: データセットが開かれていません."));
    QVERIFY(!QFile::exists(path));
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(window->objectName() != u"ReportPreview");
}

void TestOutputsWindow::ownFilesAreNeverReplaced_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("target"); // in the data folder
    const QStringList targets { "orvessa.sqlite", "orvessa.sqlite-journal", "orvessa.lock", "orvessa.ini",
        "backups/orvessa-20090725-093000.sqlite", "backups/new.txt", "link-to-the-database.pdf" };
    const QStringList commands { "Button11", "actSavePdf", "actSaveChartImage" };
    for (const QString &command : commands) {
        for (const QString &target : targets)
            QTest::addRow("%s %s", qPrintable(command), qPrintable(target)) << command << target;
    }
}

void TestOutputsWindow::ownFilesAreNeverReplaced()
{
    QFETCH(QString, command);
    QFETCH(QString, target);
    WindowFixture fixture;
    QVERIFY(openWithTwoDays(fixture));
    deliverLayout(fixture);
    const QDir folder(fixture.folder());
    // The switches saved, a backup made: every file of the program there.
    fixture.window->findChild<QAction *>(QStringLiteral("actMovingAverage"))->trigger();
    QVERIFY(folder.mkpath(QStringLiteral("backups")));
    QVERIFY(QFile::copy(folder.filePath(QStringLiteral("orvessa.sqlite")),
        folder.filePath(QStringLiteral("backups/orvessa-20090725-093000.sqlite"))));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("orvessa.sqlite")),
        folder.filePath(QStringLiteral("link-to-the-database.pdf"))));
    const auto contents = [&folder] {
        QStringList result;
        for (const char *name :
            { "orvessa.sqlite", "orvessa.ini", "orvessa.lock", "backups/orvessa-20090725-093000.sqlite" }) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            result.append(file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex())
                                                         : QStringLiteral("missing"));
        }
        return result + folder.entryList(QDir::Files | QDir::Hidden | QDir::System)
            + QDir(folder.filePath(QStringLiteral("backups"))).entryList(QDir::Files | QDir::Hidden);
    };
    const QStringList before = contents();
    MessageBox::setNextAnswer(true);

    save(fixture, command, folder.filePath(target));

    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).icon, QMessageBox::Critical);
    QCOMPARE(shown.at(0).text,
        QStringLiteral("'%1' はこのプログラムが記録に使うファイルです。別の名前で保存してください.")
            .arg(folder.filePath(target)));
    QVERIFY(contents() == before);
}

void TestOutputsWindow::replacingAFileAsksForPdfAndPicture_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("yes");
    QTest::newRow("CSV export replaces") << "Button11"
                                         << "walk.txt" << false << false;
    QTest::newRow("PDF, yes") << "actSavePdf"
                              << "walk.pdf" << true << true;
    QTest::newRow("PDF, no") << "actSavePdf"
                             << "walk.pdf" << true << false;
    QTest::newRow("picture, yes") << "actSaveChartImage"
                                  << "charts.png" << true << true;
    QTest::newRow("picture, no") << "actSaveChartImage"
                                 << "charts.png" << true << false;
}

void TestOutputsWindow::replacingAFileAsksForPdfAndPicture()
{
    QFETCH(QString, command);
    QFETCH(QString, fileName);
    QFETCH(bool, asks);
    QFETCH(bool, yes);
    WindowFixture fixture;
    QVERIFY(openWithTwoDays(fixture));
    deliverLayout(fixture);
    const QString path = QDir(fixture.folder()).filePath(fileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    MessageBox::setNextAnswer(yes);

    save(fixture, command, path);

    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), asks ? 1 : 0);
    if (asks) {
        QCOMPARE(shown.at(0).icon, QMessageBox::Question);
        QCOMPARE(shown.at(0).text, QStringLiteral("'%1' は既にあります。置き換えますか?").arg(path));
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll() == "kept", asks && !yes);
}

void TestOutputsWindow::dialogsStartInTheFolderLastUsed()
{
    WindowFixture fixture;
    QVERIFY(openWithTwoDays(fixture));
    deliverLayout(fixture);
    QDir out(fixture.folder());
    QVERIFY(out.mkdir(QStringLiteral("out")) && out.cd(QStringLiteral("out")));

    save(fixture, QStringLiteral("Button11"), out.filePath(QStringLiteral("walk.txt")));
    // A cancelled dialog leaves the folder as it was.
    save(fixture, QStringLiteral("actSavePdf"), QString());
    QCOMPARE(FileDialog::lastFolder(), out.path());
    save(fixture, QStringLiteral("actSaveChartImage"), out.filePath(QStringLiteral("charts.png")));
    QCOMPARE(FileDialog::lastFolder(), out.path());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestOutputsWindow::reportWithoutLayoutShowsTheError()
{
    WindowFixture fixture;
    QVERIFY(openWithTwoDays(fixture));
    ReportProject::setDefaultFolder(fixture.folder());

    QTest::mouseClick(fixture.find<QPushButton>(QStringLiteral("Button12")), Qt::LeftButton);

    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).caption, QStringLiteral("Orvessa 1.0"));
    QCOMPARE(shown.at(0).text,
        QStringLiteral("The following reporting project does not exist:\n\"%1\"")
            .arg(QDir::toNativeSeparators(QDir(fixture.folder()).filePath(ReportProject::FileName))));
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(window->objectName() != u"ReportPreview");
}

void TestOutputsWindow::reportOpensThePreviewBesideTheWindow()
{
    WindowFixture fixture;
    QVERIFY(openWithTwoDays(fixture));
    QVERIFY(QFile::copy(QStringLiteral(ORVESSA_DATA_DIR "/WalkRecord.rav"),
        QDir(fixture.folder()).filePath(ReportProject::FileName)));
    ReportProject::setDefaultFolder(fixture.folder());
    auto *grid = fixture.find<QTableView>(QStringLiteral("dbgWalkRecord"));
    const QModelIndex current = grid->currentIndex();

    QTest::mouseClick(fixture.find<QPushButton>(QStringLiteral("Button12")), Qt::LeftButton);

    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QWidget *preview = fixture.find<QWidget>(QStringLiteral("ReportPreview"));
    QVERIFY(preview && preview->isVisible());
    QCOMPARE(PlatformTitle::of(preview), QStringLiteral("Report Preview"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(fixture.window->isEnabled());
    QCOMPARE(grid->currentIndex(), current);
}

void TestOutputsWindow::pdfHasThePreviewsPagesAndTheCharts()
{
    WindowFixture fixture;
    QVERIFY(openWithTwoDays(fixture));
    deliverLayout(fixture);
    QDir out(fixture.folder());
    QVERIFY(out.mkdir(QStringLiteral("out")) && out.cd(QStringLiteral("out")));

    save(fixture, QStringLiteral("actSavePdf"), out.filePath(QStringLiteral("walk")));

    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(FileDialog::lastSuggestedName(), QStringLiteral("歩行記録_20090726.pdf"));
    QCOMPARE(FileDialog::lastFilter(), QStringLiteral("PDFファイル(*.pdf)"));
    // Written whole, no print dialog and nothing left beside it.
    QCOMPARE(out.entryList(QDir::Files | QDir::Hidden), QStringList { "walk.pdf" });
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    const QString path = out.filePath(QStringLiteral("walk.pdf"));

    QTest::mouseClick(fixture.find<QPushButton>(QStringLiteral("Button12")), Qt::LeftButton);
    auto *preview = fixture.find<QPrintPreviewWidget>(QStringLiteral("previewWidget"));
    QVERIFY(preview);
    QCOMPARE(preview->pageCount(), 2);
    QCOMPARE(Pdf::pageCount(path), preview->pageCount());

    const QString table = Pdf::pageText(path, 1);
    QVERIFY2(table.contains(QStringLiteral("2009/07/19")) && table.contains(QStringLiteral("1/2")),
        qPrintable(table));
    const QString charts = Pdf::pageText(path, 2);
    QVERIFY2(charts.contains(QStringLiteral("全ての挑戦回数の月別歩数グラフ"))
            && charts.contains(QStringLiteral("全ての挑戦回数の月別平均BMIグラフ"))
            && charts.contains(QStringLiteral("2009/07")) && charts.contains(QStringLiteral("2/2")),
        qPrintable(charts));
    // The charts are lines and text, not pictures.
    QVERIFY(!Pdf::hasImages(path));
}

void TestOutputsWindow::pdfOfAnUnknownChartShowsTheError()
{
    WindowFixture fixture;
    QVERIFY(openWithTwoDays(fixture));
    QFile layout(QDir(fixture.folder()).filePath(ReportProject::FileName));
    QVERIFY(layout.open(QIODevice::WriteOnly));
    layout.write("[column]\nfield = rcd_date\n[chart]\nchart = DBChart9\n");
    layout.close();
    ReportProject::setDefaultFolder(fixture.folder());
    const QString path = QDir(fixture.folder()).filePath(QStringLiteral("walk.pdf"));

    save(fixture, QStringLiteral("actSavePdf"), path);

    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text,
        QStringLiteral("The report names the chart \"DBChart9\", which the window does not have."));
    QVERIFY(!QFile::exists(path));
}

void TestOutputsWindow::linkOpensTheAddressAndTurnsPurple()
{
    WindowFixture fixture;
    QVERIFY(openWithTwoDays(fixture));
    QList<QUrl> opened;
    // No browser opens: the colour changes all the same, and nothing is reported.
    Browser::setOpener([&opened](const QUrl &url) {
        opened.append(url);
        return false;
    });
    auto *link = fixture.find<QLabel>(QStringLiteral("Label112"));
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    QTest::mouseClick(link, Qt::LeftButton);

    QCOMPARE(opened, QList<QUrl> { QUrl(link->text()) });
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(128, 0, 128));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestOutputsWindow::dailyInputsTakeOnlyTheirCharacters()
{
    WindowFixture fixture;
    fixture.writeProfile();
    QVERIFY(fixture.openShown());
    QApplication::clipboard()->setText(QStringLiteral("999"));

    const QList<std::pair<const char *, QString>> expected {
        { "edtRFootstep", QStringLiteral("655") },
        { "edtRWeight", QStringLiteral("65.5") },
        { "edtRBFP", QStringLiteral("65.5") },
    };
    for (const auto &[name, shown] : expected) {
        auto *box = fixture.find<QLineEdit>(QString::fromLatin1(name));
        QVERIFY2(box && box->isEnabled(), name);
        box->clear();
        QTest::keyClicks(box, QStringLiteral("6a5.5"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), shown);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), shown.chopped(1));
        // Keys that would edit without typing a listed character change nothing.
        QTest::keyClick(box, Qt::Key_Backspace, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(box->text(), shown.chopped(1));
    }
}

QTEST_MAIN(TestOutputsWindow)
#include "tst_window_outputs.moc"
