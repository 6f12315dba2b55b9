// SPDX-License-Identifier: GPL-3.0-or-later
// A point's card in the journey window: its facts with their source, the day
// it was reached and the user's note kept across a restart; "旅の便り" after
// an arrival opening the window on that point; the look around handing the
// point's place to the browser only when asked.
#include "walklogsteps.h"

#include "ui/map/mapdialog.h"
#include "ui/map/mapview.h"
#include "ui/widgets/browser.h"
#include "walklog/route.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>

namespace {

const QDate Today(2009, 7, 26);

Routes::Point point(const char *name, const char *km, PointFacts::List facts = {},
    std::optional<Routes::Coordinate> position = std::nullopt)
{
    return { QString::fromUtf8(name), {}, Values::toDecimal(QString::fromLatin1(km)), {}, {}, position,
        std::move(facts) };
}

// 3000 steps of 65 cm are 1.95 km: past 宿場, short of 峠.
Routes::Route factRoute()
{
    Routes::Route route;
    route.name = QStringLiteral("試しの道");
    route.attribution = QStringLiteral("test.csv");
    route.factsAttribution = QStringLiteral("試しの表");
    route.points = { point("起点", "0", {}, Routes::Coordinate { 35.1, 139.1 }),
        point("宿場", "1.3", { { "population", "1000" }, { "hatago", "30" } },
            Routes::Coordinate { 35.5, 139.5 }),
        point("峠", "2.6"), point("終点", "5.2", {}, Routes::Coordinate { 35.9, 139.9 }) };
    route.points[1].reading = QStringLiteral("しゅくば");
    route.points[1].region = QStringLiteral("神奈川県");
    return route;
}

QDialog *journey(WindowFixture &f)
{
    return f.window->findChild<QDialog *>(QStringLiteral("JourneyDialog"));
}

// The map of the route walked, opened from the menu; null when it shows no map.
MapView *openMap(WindowFixture &f)
{
    f.window->findChild<QAction *>(QStringLiteral("actMap"))->trigger();
    auto *map = f.window->findChild<MapDialog *>();
    return map && map->showsMap() ? map->view() : nullptr;
}

QString label(QDialog *dialog, const char *name)
{
    auto *shown = dialog ? dialog->findChild<QLabel *>(QString::fromLatin1(name)) : nullptr;
    return shown ? shown->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

void selectPoint(QDialog *dialog, const QString &name)
{
    auto *grid = dialog->findChild<QTableWidget *>(QStringLiteral("tblJourney"));
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->item(row, 1)->text() == name)
            grid->selectRow(row);
    }
}

QString selectedPoint(QDialog *dialog)
{
    auto *grid = dialog->findChild<QTableWidget *>(QStringLiteral("tblJourney"));
    const QModelIndexList rows = grid->selectionModel()->selectedRows();
    return rows.isEmpty() ? QString() : grid->item(rows.constFirst().row(), 1)->text();
}

} // namespace

class TestWindowPointCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void cardWithFactsAndNote();
    void arrivalOpensTheCard();
    void arrivalAfterAStart();
    void lookAround();
    void lookAroundFromTheMap();
    void mapOpensTheCard();
    void mapSaysWhyTheCardCannotOpen();
    void noteRefusedWhenReadOnly();

private:
    // The profile, the route chosen for challenge 1 and 1.95 km walked today.
    void walkIntoTheInn();

    std::unique_ptr<WindowFixture> m_fixture;
    QList<QUrl> m_opened;
};

void TestWindowPointCard::init()
{
    m_fixture = std::make_unique<WindowFixture>(Today);
    m_opened.clear();
    Browser::setOpener([this](const QUrl &url) {
        m_opened.append(url);
        return true;
    });
}

void TestWindowPointCard::cleanup()
{
    m_fixture.reset();
    Browser::setOpener({});
}

void TestWindowPointCard::walkIntoTheInn()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    QVERIFY(f.openShown());
    f.window->routes().add(factRoute());
    Walk::chooseRoute(f, QStringLiteral("試しの道"));
    QTRY_COMPARE(f.text("edtGoalStn"), QStringLiteral("終点"));
    Walk::recordDay(f, QStringLiteral("3000"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowPointCard::cardWithFactsAndNote()
{
    WindowFixture &f = *m_fixture;
    walkIntoTheInn();
    f.window->findChild<QAction *>(QStringLiteral("actJourney"))->trigger();
    QDialog *dialog = journey(f);
    QVERIFY(dialog);
    // The card opens on the last point reached.
    QCOMPARE(selectedPoint(dialog), QStringLiteral("宿場"));
    QVERIFY(dialog->findChild<QGroupBox *>(QStringLiteral("grpPointCard")));
    QCOMPARE(
        (QStringList { label(dialog, "lblPointName"), label(dialog, "lblPointReading"),
            label(dialog, "lblPointRegion"), label(dialog, "lblPointKm"), label(dialog, "lblPointReached"),
            label(dialog, "lblPointFacts"), label(dialog, "lblPointFactsSource") }),
        (QStringList { "宿場", "しゅくば", "神奈川県", "1.3 km", "2009/07/26", "人口: 1000\n旅籠: 30",
            "出典: 試しの表" }));
    // A point ahead: no day, and no facts to give.
    selectPoint(dialog, QStringLiteral("峠"));
    QCOMPARE(label(dialog, "lblPointReached"), QStringLiteral("まだ着いていません"));
    QVERIFY(label(dialog, "lblPointFacts").isEmpty());
    QVERIFY(label(dialog, "lblPointFactsSource").isEmpty());

    // A note typed on 宿場, and one on 峠 kept when the card moves on.
    selectPoint(dialog, QStringLiteral("宿場"));
    auto *note = dialog->findChild<QPlainTextEdit *>(QStringLiteral("edtPointNote"));
    note->setPlainText(QStringLiteral("本陣跡で休んだ"));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnPointNoteSave")), Qt::LeftButton);
    selectPoint(dialog, QStringLiteral("峠"));
    QVERIFY(note->toPlainText().isEmpty());
    note->setPlainText(QStringLiteral("霧"));
    selectPoint(dialog, QStringLiteral("起点"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);

    // Kept across a restart.
    f.window.reset();
    QVERIFY(f.openShown());
    f.window->findChild<QAction *>(QStringLiteral("actJourney"))->trigger();
    dialog = journey(f);
    note = dialog->findChild<QPlainTextEdit *>(QStringLiteral("edtPointNote"));
    QCOMPARE(note->toPlainText(), QStringLiteral("本陣跡で休んだ"));
    selectPoint(dialog, QStringLiteral("峠"));
    QCOMPARE(note->toPlainText(), QStringLiteral("霧"));
    selectPoint(dialog, QStringLiteral("終点"));
    QVERIFY(note->toPlainText().isEmpty());
}

void TestWindowPointCard::arrivalOpensTheCard()
{
    WindowFixture &f = *m_fixture;
    f.writeProfile();
    QVERIFY(f.openShown());
    auto *arrival = f.window->findChild<QAction *>(QStringLiteral("actShowArrival"));
    QVERIFY(arrival);
    QVERIFY(f.find<QMenu>("menuView")->actions().contains(arrival));
    QCOMPARE(arrival->text(), QStringLiteral("旅の便り(&I)..."));
    QVERIFY(!arrival->isEnabled());
    f.window->routes().add(factRoute());
    Walk::chooseRoute(f, QStringLiteral("試しの道"));
    QTRY_COMPARE(f.text("edtGoalStn"), QStringLiteral("終点"));
    Walk::recordDay(f, QStringLiteral("3000"));
    // Said in the status bar; the journey window stays closed.
    QVERIFY(f.find<QStatusBar>("statusBar")->currentMessage().contains(QStringLiteral("宿場に到着しました")));
    QVERIFY(!journey(f) || !journey(f)->isVisible());
    QVERIFY(arrival->isEnabled());

    arrival->trigger();
    QDialog *dialog = journey(f);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(selectedPoint(dialog), QStringLiteral("宿場"));
    QCOMPARE(label(dialog, "lblPointName"), QStringLiteral("宿場"));
    // Another point chosen, then the arrival again: back on 宿場.
    selectPoint(dialog, QStringLiteral("終点"));
    arrival->trigger();
    QCOMPARE(label(dialog, "lblPointName"), QStringLiteral("宿場"));
}

// After a start, "旅の便り" opens on the last point the walk reached.
void TestWindowPointCard::arrivalAfterAStart()
{
    WindowFixture &f = *m_fixture;
    walkIntoTheInn();
    f.window.reset();
    QVERIFY(f.openShown());
    auto *arrival = f.window->findChild<QAction *>(QStringLiteral("actShowArrival"));
    QVERIFY(arrival->isEnabled());
    arrival->trigger();
    QDialog *dialog = journey(f);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(label(dialog, "lblPointName"), QStringLiteral("宿場"));
}

void TestWindowPointCard::lookAround()
{
    WindowFixture &f = *m_fixture;
    walkIntoTheInn();
    f.window->findChild<QAction *>(QStringLiteral("actShowArrival"))->trigger();
    QDialog *dialog = journey(f);
    QVERIFY(dialog);
    auto *action = dialog->findChild<QAction *>(QStringLiteral("actLookAround"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("この場所を地図で見る"));
    // On the grid's context menu and as the card's button.
    QVERIFY(dialog->findChild<QTableWidget *>(QStringLiteral("tblJourney"))->actions().contains(action));
    auto *button = dialog->findChild<QToolButton *>(QStringLiteral("btnLookAround"));
    QCOMPARE(button->defaultAction(), action);
    // Opening the window, choosing points and typing a note send nothing.
    selectPoint(dialog, QStringLiteral("終点"));
    selectPoint(dialog, QStringLiteral("宿場"));
    QVERIFY(m_opened.isEmpty());

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_opened,
        QList<QUrl> { QUrl(QStringLiteral(
            "https://www.openstreetmap.org/?mlat=35.50000&mlon=139.50000#map=16/35.50000/139.50000")) });
    selectPoint(dialog, QStringLiteral("終点"));
    action->trigger();
    QCOMPARE(m_opened.constLast(),
        QUrl(QStringLiteral(
            "https://www.openstreetmap.org/?mlat=35.90000&mlon=139.90000#map=16/35.90000/139.90000")));
    // A point without a place has nothing to look at.
    selectPoint(dialog, QStringLiteral("峠"));
    QVERIFY(!action->isEnabled());
    QCOMPARE(m_opened.size(), 2);
    // A browser that does not start is said.
    Browser::setOpener([](const QUrl &) { return false; });
    selectPoint(dialog, QStringLiteral("起点"));
    action->trigger();
    QCOMPARE(shownTexts(MessageBox::takeCaptured()),
        QStringList {
            "ブラウザで https://www.openstreetmap.org/?mlat=35.10000&mlon=139.10000#map=16/35.10000/"
            "139.10000 を開けませんでした." });
}

// The map's context menu at a point names that point's place; away from
// every point it has nothing to look at.
void TestWindowPointCard::lookAroundFromTheMap()
{
    WindowFixture &f = *m_fixture;
    walkIntoTheInn();
    MapView *view = openMap(f);
    QVERIFY(view);
    QVERIFY(m_opened.isEmpty());
    const auto rightClick = [&](QPointF at, bool choose) {
        bool enabled = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(QApplication::activePopupWidget());
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QAction *action = menu->actions().value(0);
            QCOMPARE(action->objectName(), QStringLiteral("actLookAround"));
            QCOMPARE(action->text(), QStringLiteral("この場所を地図で見る"));
            enabled = action->isEnabled();
            if (choose && enabled)
                action->trigger();
            menu->close();
        });
        Q_EMIT view->customContextMenuRequested(at.toPoint());
        return enabled;
    };
    QVERIFY(rightClick(view->pixelOf({ 35.9, 139.9 }) + QPointF(4, 3), false));
    QVERIFY(m_opened.isEmpty());
    QVERIFY(rightClick(view->pixelOf({ 35.9, 139.9 }) + QPointF(4, 3), true));
    QCOMPARE(m_opened,
        QList<QUrl> { QUrl(QStringLiteral(
            "https://www.openstreetmap.org/?mlat=35.90000&mlon=139.90000#map=16/35.90000/139.90000")) });
    const QPointF between = (view->pixelOf({ 35.1, 139.1 }) + view->pixelOf({ 35.5, 139.5 })) / 2;
    QVERIFY(!rightClick(between, true));
    QCOMPARE(m_opened.size(), 1);
}

// A double click on a point of the map, or Enter on its next point, opens
// the journey window on that point's card.
void TestWindowPointCard::mapOpensTheCard()
{
    WindowFixture &f = *m_fixture;
    walkIntoTheInn();
    MapView *view = openMap(f);
    QVERIFY(view);
    QVERIFY(!journey(f));

    const QPointF goal = view->pixelOf({ 35.9, 139.9 }) + QPointF(3, -2);
    QMouseEvent click(QEvent::MouseButtonDblClick, goal, view->mapToGlobal(goal), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &click);
    QDialog *dialog = journey(f);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(selectedPoint(dialog), QStringLiteral("終点"));
    QCOMPARE(label(dialog, "lblPointName"), QStringLiteral("終点"));

    // The next point with a place on the map, past 宿場, is 終点 too; 起点
    // chosen first shows that Enter moves the card.
    selectPoint(dialog, QStringLiteral("起点"));
    QCOMPARE(label(dialog, "lblPointName"), QStringLiteral("起点"));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(selectedPoint(dialog), QStringLiteral("終点"));
}

void TestWindowPointCard::mapSaysWhyTheCardCannotOpen()
{
    // A stored target distance that does not convert: the journey window
    // cannot count its forecast and says so, from the menu as from the map.
    WindowFixture &f = *m_fixture;
    walkIntoTheInn();
    f.window.reset();
    f.execute(QStringLiteral("UPDATE \"velmoro:gbasic\" SET tgt_km = NULL"));
    QVERIFY(f.openShown());
    MessageBox::takeCaptured();
    f.window->findChild<QAction *>(QStringLiteral("actJourney"))->trigger();
    const QStringList fromMenu = shownTexts(MessageBox::takeCaptured());
    QCOMPARE(fromMenu.size(), 1);

    MapView *view = openMap(f);
    QVERIFY(view);
    const QPointF goal = view->pixelOf({ 35.9, 139.9 }) + QPointF(3, -2);
    QMouseEvent click(QEvent::MouseButtonDblClick, goal, view->mapToGlobal(goal), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &click);
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), fromMenu);
}

void TestWindowPointCard::noteRefusedWhenReadOnly()
{
    WindowFixture &f = *m_fixture;
    walkIntoTheInn();
    f.window.reset();
    const QString path = QDir(f.folder()).filePath(Store::fileName());
    QFile::setPermissions(path, QFile::ReadOwner);
    const auto restore
        = qScopeGuard([&] { QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner); });
    if (QFileInfo(path).isWritable())
        QSKIP("this user may write into any file, so nothing here is read-only; run the test as another user "
              "to see it work");
    QVERIFY(f.openShown());
    MessageBox::takeCaptured();
    f.window->findChild<QAction *>(QStringLiteral("actJourney"))->trigger();
    QDialog *dialog = journey(f);
    auto *note = dialog->findChild<QPlainTextEdit *>(QStringLiteral("edtPointNote"));
    note->setPlainText(QStringLiteral("書けない"));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnPointNoteSave")), Qt::LeftButton);
    const QStringList shown = shownTexts(MessageBox::takeCaptured());
    QCOMPARE(shown.size(), 1);
    // The note stays typed, ready to be saved when the store takes writes.
    QCOMPARE(note->toPlainText(), QStringLiteral("書けない"));
}

QTEST_MAIN(TestWindowPointCard)
#include "tst_window_pointcard.moc"
