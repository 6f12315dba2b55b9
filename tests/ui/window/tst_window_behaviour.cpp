// SPDX-License-Identifier: GPL-3.0-or-later
// How the window behaves: ending the program, Alt accelerators per page,
// resizing, the display-only panels and the locked birthday arrows.
#include "windowfixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

class ShortcutCatcher : public QObject
{
public:
    explicit ShortcutCatcher(QWidget *button) { button->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        ++count;
        return true;
    }
};

} // namespace

class TestWindowBehaviour : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void exitButtons_data();
    void exitButtons();
    void closeBox();
    void menuBar();
    void menuCommands();
    void accelerators_data();
    void accelerators();
    void resizing();
    void shrinking();
    void displayOnlyPanels_data();
    void displayOnlyPanels();
    void stationGridIsNotScrolled();
    void lockedArrows();

private:
    QTabWidget *tabs() const { return m_fixture->find<QTabWidget>("PageControl1"); }
    void showPage(const QString &page);

    std::unique_ptr<WindowFixture> m_fixture;
};

void TestWindowBehaviour::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_fixture->writeProfile();
    QVERIFY(m_fixture->openShown());
    QApplication::setActiveWindow(m_fixture->window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_fixture->window.get()));
}

void TestWindowBehaviour::cleanup()
{
    m_fixture.reset();
}

void TestWindowBehaviour::showPage(const QString &page)
{
    tabs()->setCurrentWidget(m_fixture->find(page));
}

void TestWindowBehaviour::exitButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("byKey");
    const QList<QPair<const char *, const char *>> exits { { "Button10", "tabInput" },
        { "Button8", "tabWalkRecord" }, { "Button9", "tabRailroad" }, { "Button7", "tabFootstepChart" },
        { "Button6", "tabDistanceChart" }, { "Button5", "tabWeightChart" }, { "Button4", "tabFootstepBest" },
        { "Button3", "tabFootstepWorst" }, { "Button2", "tabChallengRecord" },
        { "Button1", "tabUserGuide" } };
    for (const auto &[button, page] : exits) {
        QTest::addRow("%s click", button) << button << page << false;
        QTest::addRow("%s Alt+E", button) << button << page << true;
    }
}

void TestWindowBehaviour::exitButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, page);
    QFETCH(bool, byKey);
    showPage(page);
    auto *exit = m_fixture->find<QPushButton>(button);
    QVERIFY(exit->isVisible());
    if (byKey)
        QTest::keyClick(m_fixture->window.get(), Qt::Key_E, Qt::AltModifier);
    else
        QTest::mouseClick(exit, Qt::LeftButton);
    QTRY_VERIFY(!m_fixture->window->isVisible());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowBehaviour::closeBox()
{
    // The close box asks nothing and writes nothing: a profile typed into and
    // not saved is gone at the next start.
    m_fixture->find<QLineEdit>("dbeName")->setText(QStringLiteral("別の名前"));
    QVERIFY(m_fixture->window->close());
    QVERIFY(!m_fixture->window->isVisible());
    m_fixture->window.reset();
    m_fixture->open();
    QCOMPARE(m_fixture->text("dbeName"), QStringLiteral("山田太郎"));
}

void TestWindowBehaviour::menuBar()
{
    auto *bar = m_fixture->find<QMenuBar>("menuBar");
    QStringList titles;
    for (QAction *menu : bar->actions())
        titles << menu->text();
    QCOMPARE(titles, QStringList({ "ファイル(&F)", "表示(&V)", "ヘルプ(&H)" }));
    QStringList fileCommands;
    for (QAction *command : m_fixture->find<QMenu>("menuFile")->actions())
        fileCommands << (command->isSeparator() ? QStringLiteral("-") : command->text());
    QCOMPARE(fileCommands,
        QStringList({ "今すぐバックアップ(&B)", "バックアップから復元(&R)...", "-", "CSVを取り込む(&I)...",
            "スマートフォンのデータを取り込む(&M)...", "経路を取り込む(&L)...", "この日の記録を削除(&T)...",
            "-", "設定(&S)...", "-", "グラフを画像で保存(&G)...", "PDFに保存(&D)...", "-", "終了(&X)" }));
    // Above the pages, across the window.
    QCOMPARE(bar->geometry().top(), 0);
    QVERIFY(tabs()->geometry().top() >= bar->geometry().bottom());
    QCOMPARE(tabs()->size(), QSize(1004, 703));
}

void TestWindowBehaviour::menuCommands()
{
    m_fixture->window->findChild<QAction *>("actUserGuide")->trigger();
    QCOMPARE(tabs()->currentWidget()->objectName(), QStringLiteral("tabUserGuide"));

    m_fixture->window->findChild<QAction *>("actAbout")->trigger();
    const auto shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().text.startsWith(QStringLiteral("Orvessa 1.0")));
    QVERIFY2(shown.first().text.contains(QStringLiteral("GNU 一般公衆利用許諾書 (GPL) バージョン 3 以降")),
        qPrintable(shown.first().text));

    m_fixture->window->findChild<QAction *>("actQuit")->trigger();
    QTRY_VERIFY(!m_fixture->window->isVisible());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowBehaviour::accelerators_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("ownPage");
    QTest::addColumn<QString>("otherPage");
    QTest::newRow("Alt+R") << "btnWalkRecord" << int(Qt::Key_R) << "tabInput"
                           << "tabWalkRecord";
    QTest::newRow("Alt+N") << "btnNextChallenge" << int(Qt::Key_N) << "tabInput"
                           << "tabUserGuide";
    QTest::newRow("Alt+C") << "Button11" << int(Qt::Key_C) << "tabWalkRecord"
                           << "tabInput";
    QTest::newRow("Alt+P") << "Button12" << int(Qt::Key_P) << "tabWalkRecord"
                           << "tabRailroad";
}

void TestWindowBehaviour::accelerators()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, ownPage);
    QFETCH(QString, otherPage);
    // The accelerator is caught on its way into the button, so the handler
    // behind it does not run here.
    ShortcutCatcher caught(m_fixture->find<QPushButton>(button));
    // Whether the day's state opens a button is not what is tried here.
    m_fixture->find(button)->setEnabled(true);

    showPage(otherPage);
    QTest::keyClick(m_fixture->window.get(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(caught.count, 0);

    showPage(ownPage);
    QTest::keyClick(m_fixture->window.get(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(caught.count, 1);
    QVERIFY(m_fixture->window->isVisible());
}

void TestWindowBehaviour::resizing()
{
    TForm1 *window = m_fixture->window.get();
    QWidget *page = m_fixture->find("tabInput");
    const QSize before = page->size();
    const QRect profile = m_fixture->find("Panel3")->geometry();
    const QRect grid = m_fixture->find("dbgWalkRecord")->geometry();
    const QRect calendar = m_fixture->find("Panel4")->geometry();

    window->resize(1300, window->height() + 197);
    QTRY_COMPARE(page->width(), before.width() + 296);
    QCOMPARE(page->height(), before.height() + 197);

    // The entry page: only the banner grows, and only in width.
    QCOMPARE(m_fixture->find("Panel1")->geometry(), QRect(0, 0, page->width(), 57));
    QCOMPARE(m_fixture->find("Panel3")->geometry(), profile);
    QCOMPARE(m_fixture->find("Panel4")->geometry(), calendar);

    // The station page: the list keeps its width and follows the height.
    showPage("tabRailroad");
    const QSize station = m_fixture->find("tabRailroad")->size();
    QCOMPARE(m_fixture->find("Panel7")->geometry(), QRect(0, 0, 769, station.height()));
    QCOMPARE(m_fixture->find("Panel8")->geometry(), QRect(769, 0, station.width() - 769, station.height()));

    // The chart pages: the upper chart grows in width, the lower in both.
    showPage("tabFootstepChart");
    const QSize charts = m_fixture->find("tabFootstepChart")->size();
    QCOMPARE(m_fixture->find("DBChart1")->geometry(), QRect(0, 0, charts.width(), 334));
    QCOMPARE(m_fixture->find("DBChart2")->geometry(), QRect(0, 334, charts.width(), charts.height() - 334));
    QCOMPARE(m_fixture->find("Button7")->pos(), QPoint(855, 5));

    showPage("tabWalkRecord");
    QCOMPARE(m_fixture->find("dbgWalkRecord")->geometry(), grid);
}

void TestWindowBehaviour::shrinking()
{
    TForm1 *window = m_fixture->window.get();
    const QRect profile = m_fixture->find("Panel3")->geometry();
    window->resize(200, 150);
    QTRY_COMPARE(window->size(), QSize(200, 150));

    // What lies beyond a page's edge is cut off: the parts keep their size.
    QCOMPARE(m_fixture->find("Panel3")->geometry(), profile);
    showPage("tabRailroad");
    const QSize station = m_fixture->find("tabRailroad")->size();
    QVERIFY(station.width() < 769);
    QTRY_COMPARE(m_fixture->find("Panel7")->geometry(), QRect(0, 0, 769, station.height()));
    QCOMPARE(m_fixture->find("Panel8")->width(), 0);
    for (const auto &[page, upper, lower] : { std::tuple { "tabFootstepChart", "DBChart1", "DBChart2" },
             std::tuple { "tabDistanceChart", "DBChart3", "DBChart4" },
             std::tuple { "tabWeightChart", "DBChart5", "DBChart6" } }) {
        showPage(page);
        const QSize charts = m_fixture->find(page)->size();
        QVERIFY(charts.height() < 334);
        QTRY_COMPARE(m_fixture->find(upper)->geometry(), QRect(0, 0, charts.width(), 334));
        QCOMPARE(m_fixture->find(lower)->y(), 334); // wholly beyond the edge
    }
    QCOMPARE(m_fixture->find("Button7")->pos(), QPoint(855, 5));
}

void TestWindowBehaviour::displayOnlyPanels_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("page");
    QTest::newRow("progress banner") << "edtNowFootstepSum"
                                     << "tabInput";
    QTest::newRow("day panel") << "dbeRFootstep"
                               << "tabInput";
    QTest::newRow("profile values") << "dbeDatetime"
                                    << "tabInput";
    QTest::newRow("day values") << "dbeBMI"
                                << "tabInput";
    QTest::newRow("station panel") << "dbeexttnineame"
                                   << "tabRailroad";
}

void TestWindowBehaviour::displayOnlyPanels()
{
    QFETCH(QString, box);
    QFETCH(QString, page);
    showPage(page);
    auto *edit = m_fixture->find<QLineEdit>(box);
    const QString text = edit->text();

    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::mouseDClick(edit, Qt::LeftButton);
    QVERIFY(!edit->hasFocus());
    QVERIFY(!edit->hasSelectedText());
    QCOMPARE(edit->focusPolicy(), Qt::NoFocus);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("12"));
    QCOMPARE(edit->text(), text);

    // Drawn as it is, not greyed.
    QVERIFY(edit->isEnabled());
    QVERIFY(edit->parentWidget()->isEnabled());
}

void TestWindowBehaviour::stationGridIsNotScrolled()
{
    showPage("tabRailroad");
    auto *grid = m_fixture->find<QTableView>("dbgRailRoad");
    QStandardItemModel rows(300, 3);
    QAbstractItemModel *previous = grid->model();
    grid->setModel(&rows);
    grid->setCurrentIndex(rows.index(150, 0));
    grid->scrollTo(rows.index(150, 0));
    const int top = grid->verticalScrollBar()->value();
    QVERIFY(top > 0);

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(grid->currentIndex().row(), 150);
    QWheelEvent wheel(QPointF(20, 20), grid->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
        QPoint(0, -360), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &wheel);
    QCOMPARE(grid->verticalScrollBar()->value(), top);
    QTest::mouseClick(
        grid->verticalScrollBar(), Qt::LeftButton, {}, QPoint(5, grid->verticalScrollBar()->height() - 5));
    QCOMPARE(grid->verticalScrollBar()->value(), top);
    QCOMPARE(grid->focusPolicy(), Qt::NoFocus);

    grid->setModel(previous);
}

void TestWindowBehaviour::lockedArrows()
{
    // While the profile is locked the arrows change nothing.
    auto *arrows = m_fixture->find("udnYear");
    auto *up = arrows->findChild<QToolButton *>("up");
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(m_fixture->text("edtYear"), QStringLiteral("1970"));
    QCOMPARE(arrows->property("position").toInt(), 1970);

    // Unlocked, they step the year.
    m_fixture->find("edtYear")->setEnabled(true);
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(m_fixture->text("edtYear"), QStringLiteral("1971"));
}

QTEST_MAIN(TestWindowBehaviour)
#include "tst_window_behaviour.moc"
