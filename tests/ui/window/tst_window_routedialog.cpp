// SPDX-License-Identifier: GPL-3.0-or-later
// The route dialog from 表示: looked at while the challenge has days, the
// selected route's points and map, a route's name in the window's language,
// the user's own routes renamed and deleted (never while walked), and the
// list narrowed by a text and a length.
#include "walklogsteps.h"

#include "store/routetables.h"
#include "ui/widgets/language.h"
#include "walklog/route.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

const QDate Today(2009, 7, 26);

Routes::Route shortRoute()
{
    Routes::Route route;
    route.name = QStringLiteral("試しの道");
    route.attribution = QStringLiteral("test.gpx");
    route.points = { { QStringLiteral("起点"), {}, Decimal(), {}, {}, std::nullopt },
        { QStringLiteral("終点"), {}, Decimal::fromWhole(5), {}, {}, std::nullopt } };
    return route;
}

// Runs work on the route dialog opened from 表示, then closes it.
void withRouteDialog(WindowFixture &f, const std::function<void(QDialog *)> &work)
{
    bool done = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        work(dialog);
        if (dialog->isVisible())
            dialog->reject();
        done = true;
    });
    f.window->findChild<QAction *>(QStringLiteral("actChooseRoute"))->trigger();
    QTRY_VERIFY(done);
}

QStringList routeNames(QDialog *dialog)
{
    auto *routes = dialog->findChild<QTableWidget *>(QStringLiteral("tblRoutes"));
    QStringList names;
    for (int row = 0; row < routes->rowCount(); ++row)
        names.append(routes->item(row, 0)->text());
    return names;
}

void selectRoute(QDialog *dialog, const QString &name)
{
    auto *routes = dialog->findChild<QTableWidget *>(QStringLiteral("tblRoutes"));
    for (int row = 0; row < routes->rowCount(); ++row) {
        if (routes->item(row, 0)->text() == name)
            routes->selectRow(row);
    }
}

QStringList pointLines(QDialog *dialog)
{
    auto *points = dialog->findChild<QTableWidget *>(QStringLiteral("tblRoutePoints"));
    QStringList lines;
    for (int row = 0; row < points->rowCount(); ++row)
        lines.append(QStringList {
            points->item(row, 0)->text(), points->item(row, 1)->text(), points->item(row, 2)->text() }
                         .join(u'|'));
    return lines;
}

// The names of the rows the list shows, headings too.
QStringList shownNames(QDialog *dialog)
{
    auto *routes = dialog->findChild<QTableWidget *>(QStringLiteral("tblRoutes"));
    QStringList names;
    for (int row = 0; row < routes->rowCount(); ++row) {
        if (!routes->isRowHidden(row))
            names.append(routes->item(row, 0)->text());
    }
    return names;
}

QString selectedName(QDialog *dialog)
{
    const QList<QTableWidgetItem *> items
        = dialog->findChild<QTableWidget *>(QStringLiteral("tblRoutes"))->selectedItems();
    return items.isEmpty() ? QString() : items.constFirst()->text();
}

bool showsMap(QDialog *dialog)
{
    auto *stack = dialog->findChild<QStackedWidget *>(QStringLiteral("stkRouteMap"));
    return stack->currentWidget()->objectName() == u"mapRoute";
}

QAbstractButton *button(QDialog *dialog, const char *name)
{
    return dialog->findChild<QAbstractButton *>(QString::fromLatin1(name));
}

} // namespace

class TestWindowRouteDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void browsedWhileChoosingIsRefused();
    void namesInTheWindowsLanguage();
    void renameAndDelete();
    void deleteRefusedWhileWalked();
    void narrowed_data();
    void narrowed();
    void typedThenChosen();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestWindowRouteDialog::init()
{
    m_fixture = std::make_unique<WindowFixture>(Today);
    m_fixture->writeProfile();
}

void TestWindowRouteDialog::cleanup()
{
    m_fixture.reset();
    Language::apply(Language::Japanese);
}

void TestWindowRouteDialog::browsedWhileChoosingIsRefused()
{
    WindowFixture &f = *m_fixture;
    f.writeDay(Today);
    QVERIFY(f.openShown());
    f.window->routes().add(shortRoute());
    withRouteDialog(f, [](QDialog *dialog) {
        QVERIFY(!button(dialog, "btnRouteChoose")->isEnabled());
        QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("lblRouteWhy"))->isVisibleTo(dialog));
        // The current route is selected: its stations, on the map.
        const QStringList stations = pointLines(dialog);
        QCOMPARE(stations.size(), 167);
        QCOMPARE(stations.constFirst(), QStringLiteral("東京|0|"));
        QVERIFY(showsMap(dialog));
        // The user's own under their heading; one without coordinates has no map.
        const QStringList names = routeNames(dialog);
        QCOMPARE(names.mid(names.size() - 2), (QStringList { "取り込んだ経路", "試しの道" }));
        selectRoute(dialog, QStringLiteral("試しの道"));
        QCOMPARE(pointLines(dialog), (QStringList { "起点|0|", "終点|5|" }));
        QVERIFY(!showsMap(dialog));
        // The heading is not a route to look at.
        selectRoute(dialog, QStringLiteral("取り込んだ経路"));
        QVERIFY(pointLines(dialog).isEmpty());
        button(dialog, "btnRouteChoose")->click();
        QVERIFY(dialog->isVisible());
        // Narrowed, a route is still only looked at.
        dialog->findChild<QLineEdit *>(QStringLiteral("edtRouteFilter"))->setText(QStringLiteral("試し"));
        QCOMPARE(selectedName(dialog), QStringLiteral("試しの道"));
        QVERIFY(!button(dialog, "btnRouteChoose")->isEnabled());
    });
    QCOMPARE(f.text("edtGoalStn"), QStringLiteral("神戸"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowRouteDialog::namesInTheWindowsLanguage()
{
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    // The English name as the delivered file gives it.
    f.execute(QStringLiteral("UPDATE \"velmoro:route\" SET route_name_en='Camino Francés' "
                             "WHERE route_key='camino-frances'"));
    Walk::chooseRoute(f, QStringLiteral("カミーノ・フランセス"));
    QTRY_COMPARE(f.text("edtGoalStn"), QStringLiteral("Santiago de Compostela"));
    f.window->findChild<QAction *>(QStringLiteral("actJourney"))->trigger();
    auto *journey = f.window->findChild<QDialog *>(QStringLiteral("JourneyDialog"));
    auto *label = journey->findChild<QLabel *>(QStringLiteral("lblJourneyRoute"));
    QVERIFY(label->text().startsWith(QStringLiteral("カミーノ・フランセス ")));
    withRouteDialog(f, [](QDialog *dialog) {
        QVERIFY(routeNames(dialog).contains(QStringLiteral("カミーノ・フランセス")));
        QVERIFY(routeNames(dialog).contains(QStringLiteral("東海道本線")));
    });

    f.window->findChild<QAction *>(QStringLiteral("actLanguage_en"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
    QVERIFY(label->text().startsWith(QStringLiteral("Camino Francés ")));
    withRouteDialog(f, [](QDialog *dialog) {
        QVERIFY(routeNames(dialog).contains(QStringLiteral("Camino Francés")));
        // A route without an English name keeps its own.
        QVERIFY(routeNames(dialog).contains(QStringLiteral("東海道本線")));
    });
}

void TestWindowRouteDialog::renameAndDelete()
{
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    const qint64 id = f.window->routes().add(shortRoute());
    withRouteDialog(f, [&](QDialog *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("edtRouteName"));
        // A delivered route is neither renamed nor deleted.
        selectRoute(dialog, QStringLiteral("東海道本線"));
        QVERIFY(!button(dialog, "btnRouteRename")->isEnabled());
        QVERIFY(!button(dialog, "btnRouteDelete")->isEnabled());

        selectRoute(dialog, QStringLiteral("試しの道"));
        QCOMPARE(name->text(), QStringLiteral("試しの道"));
        name->setText(QStringLiteral("  "));
        button(dialog, "btnRouteRename")->click();
        QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { "経路の名前を入れてください." });
        name->setText(QStringLiteral("朝の道"));
        button(dialog, "btnRouteRename")->click();
        QVERIFY(routeNames(dialog).contains(QStringLiteral("朝の道")));
        QCOMPARE(name->text(), QStringLiteral("朝の道"));

        // Asked first; "いいえ" keeps it.
        MessageBox::setNextAnswer(false);
        button(dialog, "btnRouteDelete")->click();
        QCOMPARE(shownTexts(MessageBox::takeCaptured()),
            QStringList { "経路「朝の道」を削除しますか？ 地点とメモも消えます" });
        QVERIFY(routeNames(dialog).contains(QStringLiteral("朝の道")));
        MessageBox::setNextAnswer(true);
        button(dialog, "btnRouteDelete")->click();
        MessageBox::takeCaptured();
        QVERIFY(!routeNames(dialog).contains(QStringLiteral("朝の道")));
        QVERIFY(!routeNames(dialog).contains(QStringLiteral("取り込んだ経路")));
    });
    f.window.reset();
    f.prepare([&](Store &store) {
        for (const RouteTables::RouteRow &route : RouteTables::list(store.database()))
            QVERIFY(route.id != id);
        QVERIFY(RouteTables::points(store.database(), id).isEmpty());
    });
}

void TestWindowRouteDialog::deleteRefusedWhileWalked()
{
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    f.window->routes().add(shortRoute());
    Walk::chooseRoute(f, QStringLiteral("試しの道"));
    QTRY_COMPARE(f.text("edtGoalStn"), QStringLiteral("終点"));
    withRouteDialog(f, [](QDialog *dialog) {
        selectRoute(dialog, QStringLiteral("試しの道"));
        MessageBox::setNextAnswer(true);
        button(dialog, "btnRouteDelete")->click();
        QCOMPARE(shownTexts(MessageBox::takeCaptured()),
            QStringList { "経路「試しの道」を歩いている挑戦があるため、削除できません" });
        QVERIFY(routeNames(dialog).contains(QStringLiteral("試しの道")));
        // Renamed while walked: the window follows.
        dialog->findChild<QLineEdit *>(QStringLiteral("edtRouteName"))->setText(QStringLiteral("朝の道"));
        button(dialog, "btnRouteRename")->click();
    });
    MessageBox::setNextAnswer(false);
    f.window->findChild<QAction *>(QStringLiteral("actJourney"))->trigger();
    auto *journey = f.window->findChild<QDialog *>(QStringLiteral("JourneyDialog"));
    QCOMPARE(journey->findChild<QLabel *>(QStringLiteral("lblJourneyRoute"))->text(),
        QStringLiteral("朝の道 起点 → 終点 5 km"));
}

void TestWindowRouteDialog::narrowed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length"); // cmbRouteLength's row
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("firstPoint");
    QTest::addColumn<bool>("map"); // the selected route's points have coordinates
    // The current route, 東海道本線, stays selected while it is shown.
    QTest::newRow("a prefecture") << "静岡県" << 0 << QStringList { "東海道本線", "東海道五十三次" }
                                  << "東海道本線"
                                  << "東京|0|" << true;
    QTest::newRow("a province, in other case and width")
        << "ａ ｃｏｒｕñａ" << 2 << QStringList { "カミーノ・ポルトゲス", "カミーノ・プリミティボ" }
        << "カミーノ・ポルトゲス"
        << "Porto|0|" << true;
    QTest::newRow("an English name") << "south downs" << 0 << QStringList { "サウス・ダウンズ・ウェイ" }
                                     << "サウス・ダウンズ・ウェイ"
                                     << "Winchester|0|" << false;
    QTest::newRow("a reading") << "こっつ" << 0 << QStringList { "コッツウォルド・ウェイ" }
                               << "コッツウォルド・ウェイ"
                               << "Chipping Campden|0|" << false;
    QTest::newRow("a point's name") << "Siena" << 0 << QStringList { "ヴィア・フランチジェナ" }
                                    << "ヴィア・フランチジェナ"
                                    << "Canterbury|0|" << false;
    // The user's own under their heading, which goes when none is shown.
    QTest::newRow("up to 100 km") << "" << 1 << QStringList { "取り込んだ経路", "試しの道" } << "試しの道"
                                  << "起点|0|" << false;
    QTest::newRow("longer than 500 km")
        << "" << 3
        << QStringList { "東海道本線", "カミーノ・フランセス", "カミーノ・デル・ノルテ",
               "ビア・デ・ラ・プラタ", "ヴィア・フランチジェナ" }
        << "東海道本線"
        << "東京|0|" << true;
    QTest::newRow("nothing") << "どこにもない" << 0 << QStringList() << ""
                             << "" << false;
    QTest::newRow("a text with no route of that length") << "静岡県" << 1 << QStringList() << ""
                                                         << "" << false;
}

void TestWindowRouteDialog::narrowed()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QStringList, shown);
    QFETCH(QString, selected);
    QFETCH(QString, firstPoint);
    QFETCH(bool, map);
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    f.window->routes().add(shortRoute());
    withRouteDialog(f, [&](QDialog *dialog) {
        auto *none = dialog->findChild<QLabel *>(QStringLiteral("lblRouteFilterNone"));
        QVERIFY(!none->isVisibleTo(dialog));
        dialog->findChild<QLineEdit *>(QStringLiteral("edtRouteFilter"))->setText(text);
        dialog->findChild<QComboBox *>(QStringLiteral("cmbRouteLength"))->setCurrentIndex(length);
        QCOMPARE(shownNames(dialog), shown);
        QCOMPARE(selectedName(dialog), selected);
        // The points and map follow the selection; with none, there is none to choose.
        QCOMPARE(pointLines(dialog).value(0), firstPoint);
        QCOMPARE(showsMap(dialog), map);
        QCOMPARE(button(dialog, "btnRouteChoose")->isEnabled(), !selected.isEmpty());
        QCOMPARE(none->isVisibleTo(dialog), shown.isEmpty());
    });
}

void TestWindowRouteDialog::typedThenChosen()
{
    WindowFixture &f = *m_fixture;
    QVERIFY(f.openShown());
    withRouteDialog(f, [](QDialog *dialog) {
        auto *filter = dialog->findChild<QLineEdit *>(QStringLiteral("edtRouteFilter"));
        // The two boxes come before the list.
        dialog->activateWindow();
        QTRY_VERIFY(dialog->isActiveWindow());
        filter->setFocus(Qt::TabFocusReason);
        QTest::keyClick(filter, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmbRouteLength"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("tblRoutes"));

        QTest::keyClicks(filter, QStringLiteral("Cotswold"));
        QCOMPARE(shownNames(dialog), QStringList { "コッツウォルド・ウェイ" });
        // Enter in the filter goes to the list; it chooses nothing.
        filter->setFocus();
        QTest::keyClick(filter, Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("tblRoutes"));
        button(dialog, "btnRouteChoose")->click();
    });
    QTRY_COMPARE(f.text("edtGoalStn"), QStringLiteral("Bath"));
    // The next opening shows every route again, the chosen one selected.
    withRouteDialog(f, [](QDialog *dialog) {
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("edtRouteFilter"))->text(), QString());
        QCOMPARE(shownNames(dialog).size(), 10);
        QCOMPARE(selectedName(dialog), QStringLiteral("コッツウォルド・ウェイ"));
    });
}

QTEST_MAIN(TestWindowRouteDialog)
#include "tst_window_routedialog.moc"
