// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs remember the folder of each kind of file from one start
// to the next: an earlier start of the program (a child process here) saves
// an export, and this start's export dialog opens in its folder.
#include "ui/widgets/filedialog.h"
#include "walklogsteps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QTabWidget>

namespace {

// The child: a start of the program that saves the history as text to file.
int exportOnce(const QString &file)
{
    WindowFixture fixture;
    fixture.writeProfile();
    fixture.writeDay(QDate(2009, 7, 25));
    fixture.open();
    FileDialog::setNextFileName(file);
    fixture.window->findChild<QAbstractButton *>(QStringLiteral("Button11"))->click();
    return QFileInfo::exists(file) ? 0 : 1;
}

// Opens the dialog of a command and cancels it; the folder it showed.
QString folderShownBy(WindowFixture &fixture, const QString &command)
{
    FileDialog::setNextFileName(QString());
    if (auto *button = fixture.find<QAbstractButton>(command))
        button->click();
    else
        fixture.window->findChild<QAction *>(command)->trigger();
    return FileDialog::lastFolder();
}

} // namespace

class TestWindowFolders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void folderOfEachKindAfterARestart();
};

void TestWindowFolders::folderOfEachKindAfterARestart()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("exports")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pictures")));
    const QString exports = QDir(dir.path()).filePath(QStringLiteral("exports"));
    const QString pictures = QDir(dir.path()).filePath(QStringLiteral("pictures"));

    QProcess earlierStart;
    earlierStart.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--export-to"), QDir(exports).filePath(QStringLiteral("walk.txt")) });
    QVERIFY(earlierStart.waitForFinished(60000));
    QCOMPARE(earlierStart.exitCode(), 0);

    WindowFixture fixture;
    fixture.writeProfile();
    fixture.writeDay(QDate(2009, 7, 25));
    QVERIFY(fixture.openShown());
    // A page with charts, so that the charts' picture can be saved.
    fixture.find<QTabWidget>(QStringLiteral("PageControl1"))
        ->setCurrentWidget(fixture.find(QStringLiteral("tabFootstepChart")));
    QCOMPARE(folderShownBy(fixture, QStringLiteral("Button11")), exports);

    // A picture saved now: its kind keeps its folder, the export its own.
    FileDialog::setNextFileName(QDir(pictures).filePath(QStringLiteral("charts.png")));
    fixture.window->findChild<QAction *>(QStringLiteral("actSaveChartImage"))->trigger();
    QVERIFY(QFileInfo::exists(QDir(pictures).filePath(QStringLiteral("charts.png"))));
    QCOMPARE(folderShownBy(fixture, QStringLiteral("Button11")), exports);
    QCOMPARE(folderShownBy(fixture, QStringLiteral("actSaveChartImage")), pictures);

    // A kept folder that is gone gives way to the one last used.
    QVERIFY(QDir(exports).removeRecursively());
    QCOMPARE(folderShownBy(fixture, QStringLiteral("Button11")), pictures);
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--export-to") == 0)
        return exportOnce(QString::fromLocal8Bit(argv[2]));
    TestWindowFolders test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_folders.moc"
