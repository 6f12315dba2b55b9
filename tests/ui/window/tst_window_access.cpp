// SPDX-License-Identifier: GPL-3.0-or-later
// The window and its dialogs without a mouse: a name a screen reader can say
// for every control the keyboard reaches, Tab that leaves every control, the
// entry page's tab order, a day and the profile entered with keys alone, and
// the charts' summaries following the days and the period.
#include "walklogsteps.h"

#include "logbook/routecatalogue.h"
#include "output/reportproject.h"
#include "store/goals.h"
#include "ui/widgets/browser.h"

#include "ui/backup/restoredialog.h"
#include "ui/import/importdialog.h"
#include "ui/import/routeimportdialog.h"
#include "ui/journey/goaldatedialog.h"
#include "ui/report/outputoptions.h"
#include "ui/route/routedialog.h"
#include "ui/settings/settingsdialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QWidgetAction>

namespace {

// The widget that answers for a part of one of Qt's own composite widgets
// (the calendar's day table, a spin box's edit): their names begin "qt_", or
// they have none.
QWidget *owner(QWidget *widget)
{
    while (
        widget->parentWidget() && (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_")))
        widget = widget->parentWidget();
    return widget;
}

QString spokenName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

QString describe(QWidget *widget)
{
    QStringList path;
    for (QWidget *part = widget; part; part = part->parentWidget())
        path.prepend(part->objectName() + u':' + QString::fromLatin1(part->metaObject()->className()));
    return path.join(u'/');
}

// The shown controls under top that Tab reaches or a mouse clicks: those a
// screen reader cannot name, and those Tab does not leave.
struct Walked
{
    QStringList unnamed;
    QStringList trapping;
};

void walk(QWidget *top, Walked &walked)
{
    // A button Tab passes by is still clicked, and a screen reader's user
    // reaches it by its name (the birth date's arrows).
    for (QAbstractButton *button : top->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && !(button->focusPolicy() & Qt::TabFocus) && spokenName(button).isEmpty()
            && spokenName(owner(button)).isEmpty() && !walked.unnamed.contains(describe(button)))
            walked.unnamed.append(describe(button));
    }
    QList<QWidget *> reached = top->findChildren<QWidget *>();
    reached.removeIf(
        [](QWidget *widget) { return !(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible(); });
    // Tab may stay where nothing else takes the focus.
    const auto alone = [&reached](QWidget *widget) {
        return std::all_of(reached.cbegin(), reached.cend(),
            [widget](QWidget *other) { return owner(other) == owner(widget) || !other->isEnabled(); });
    };
    for (QWidget *widget : std::as_const(reached)) {
        if (spokenName(widget).isEmpty() && spokenName(owner(widget)).isEmpty()
            && !walked.unnamed.contains(describe(widget)))
            walked.unnamed.append(describe(widget));
        if (!widget->isEnabled())
            continue;
        widget->setFocus(Qt::TabFocusReason);
        if (QApplication::focusWidget() != widget)
            continue;
        QTest::keyClick(widget, Qt::Key_Tab);
        if (QApplication::focusWidget() == widget && !alone(widget)
            && !walked.trapping.contains(describe(widget)))
            walked.trapping.append(describe(widget));
    }
}

// Shows the dialog beside the window, walks it and closes it.
void walkShown(QWidget *dialog, Walked &walked)
{
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    walk(dialog, walked);
}

// The report's preview over the window, on the delivered layout.
QWidget *openPreview(WindowFixture &f)
{
    const QString layout = QDir(f.folder()).filePath(ReportProject::FileName);
    if (!QFileInfo::exists(layout)
        && !QFile::copy(QStringLiteral(ORVESSA_DATA_DIR "/WalkRecord.rav"), layout))
        return nullptr;
    ReportProject::setDefaultFolder(f.folder());
    QTest::mouseClick(f.find<QPushButton>(QStringLiteral("Button12")), Qt::LeftButton);
    return f.find<QWidget>(QStringLiteral("ReportPreview"));
}

// The window the command opens: an action of the menus, or the report's
// button.
QWidget *opened(WindowFixture &f, const char *action, const char *dialog)
{
    if (QLatin1String(action) == QLatin1String("Button12"))
        return openPreview(f);
    f.window->findChild<QAction *>(QString::fromLatin1(action))->trigger();
    return f.find<QWidget>(QString::fromLatin1(dialog));
}

// The main window's and every dialog's walk.
void walkDialog(WindowFixture &f, const QString &which, Walked &walked)
{
    TForm1 *window = f.window.get();
    if (which == u"restore") {
        RestoreDialog dialog({}, window);
        walkShown(&dialog, walked);
    } else if (which == u"import preview") {
        // Modal over the window, as the file's import opens it.
        FileDialog::setNextFileName(
            writeFile(f, QStringLiteral("days.csv"), "date,steps\n2009/07/20,5000\n"));
        bool seen = false;
        QTimer::singleShot(0, window, [&] {
            if (auto *dialog = window->findChild<ImportDialog *>()) {
                seen = true;
                walk(dialog, walked);
                dialog->reject();
            }
        });
        window->findChild<QAction *>(QStringLiteral("actImportCsv"))->trigger();
        QVERIFY2(seen, qPrintable(shownTexts(MessageBox::takeCaptured()).join(u'\n')));
    } else if (which == u"route import preview") {
        Routes::Route route;
        route.name = QStringLiteral("川沿いの道");
        route.points = { { QStringLiteral("橋"), {}, Decimal::fromWhole(0), {}, {}, {} },
            { QStringLiteral("堰"), {}, Decimal::fromWhole(12), {}, {}, {} } };
        RouteImportDialog dialog(route, window);
        walkShown(&dialog, walked);
    } else if (which == u"route") {
        // A route of the user's selected, so that its name and buttons take the focus too.
        Routes::Route own;
        own.name = QStringLiteral("川沿いの道");
        own.points = { { QStringLiteral("橋"), {}, Decimal::fromWhole(0), {}, {}, {} },
            { QStringLiteral("堰"), {}, Decimal::fromWhole(12), {}, {}, {} } };
        const qint64 id = f.window->routes().add(own);
        std::unique_ptr<Store> store = Store::open(f.folder(), RouteCatalogue::delivered);
        RouteDialog dialog(*store, f.window->routes(), { id, {} }, window);
        walkShown(&dialog, walked);
    } else if (which == u"goal date") {
        // A goal set, so that its date box takes the focus too.
        GoalDateDialog dialog(QDate(2009, 9, 1), QDate(2009, 7, 26), window);
        walkShown(&dialog, walked);
    } else if (which == u"journey") {
        walkShown(opened(f, "actJourney", "JourneyDialog"), walked);
    } else if (which == u"map") {
        walkShown(opened(f, "actMap", "MapDialog"), walked);
    } else if (which == u"weight") {
        walkShown(opened(f, "actWeightChart", "WeightDialog"), walked);
    } else if (which == u"compare") {
        walkShown(opened(f, "actCompare", "CompareDialog"), walked);
    } else if (which == u"help") {
        walkShown(opened(f, "actHelp", "HelpDialog"), walked);
    } else if (which == u"settings") {
        SettingsDialog dialog({ QTime(20, 0), false }, window);
        walkShown(&dialog, walked);
    } else if (which == u"report preview") {
        QWidget *preview = openPreview(f);
        QVERIFY2(preview, qPrintable(shownTexts(MessageBox::takeCaptured()).join(u'\n')));
        walkShown(preview, walked);
        preview->close();
    } else if (which == u"report options") {
        OutputOptionsDialog dialog(window);
        walkShown(&dialog, walked);
    } else {
        QFAIL(qPrintable(which));
    }
}

} // namespace

class TestAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void mainWindowControlsAreNamed();
    void dialogControlsAreNamed_data();
    void dialogControlsAreNamed();
    void entryPageTabOrder();
    void dayByKeysAlone();
    void profileByKeysAlone();
    void chartSummaryFollowsPeriod();
    void homePageByKeys();
    void windowsCloseWithEscape_data();
    void windowsCloseWithEscape();
    void reportPreviewByKeys();
    void goalWeightSavedWithEnter();

private:
    TForm1 *openActive();
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestAccess::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_fixture->writeProfile();
    m_fixture->writeDay(QDate(2009, 7, 20));
    m_fixture->writeDay(QDate(2009, 6, 10));
    m_fixture->execute(
        QStringLiteral("update \"velmoro:zkrecord\" set rcd_footstep=12000 where rcd_dateInt=20090610"));
}

void TestAccess::cleanup()
{
    m_fixture.reset();
    MessageBox::takeCaptured();
}

TForm1 *TestAccess::openActive()
{
    TForm1 *window = m_fixture->openShown();
    if (!window)
        return nullptr;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

void TestAccess::mainWindowControlsAreNamed()
{
    QVERIFY(openActive());
    auto *pages = m_fixture->find<QTabWidget>(QStringLiteral("PageControl1"));
    Walked walked;
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        walk(m_fixture->window.get(), walked);
    }
    QCOMPARE(walked.unnamed.join(u'\n'), QString());
    QCOMPARE(walked.trapping.join(u'\n'), QString());
}

void TestAccess::dialogControlsAreNamed_data()
{
    QTest::addColumn<QString>("dialog");
    for (const char *dialog : { "restore", "import preview", "route import preview", "route", "goal date",
             "journey", "map", "weight", "compare", "help", "settings", "report preview", "report options" })
        QTest::newRow(dialog) << QString::fromLatin1(dialog);
}

void TestAccess::dialogControlsAreNamed()
{
    QFETCH(QString, dialog);
    QVERIFY(openActive());
    Walked walked;
    walkDialog(*m_fixture, dialog, walked);
    QCOMPARE(walked.unnamed.join(u'\n'), QString());
    QCOMPARE(walked.trapping.join(u'\n'), QString());
}

void TestAccess::entryPageTabOrder()
{
    QVERIFY(openActive());
    m_fixture->find(QStringLiteral("MonthCalendar1"))->setFocus(Qt::TabFocusReason);
    QStringList order { owner(QApplication::focusWidget())->objectName() };
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.append(owner(QApplication::focusWidget())->objectName());
    }
    QCOMPARE(order,
        QStringList(
            { "MonthCalendar1", "edtRFootstep", "edtRWeight", "edtRBFP", "edtRDiary", "btnWalkRecord" }));

    // And back again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("edtRDiary"));
}

void TestAccess::dayByKeysAlone()
{
    QVERIFY(openActive());
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    const auto typeText = [](const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); };

    // The day before today: the arrow moves the calendar, Enter picks.
    m_fixture->find(QStringLiteral("MonthCalendar1"))->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Left);
    press(Qt::Key_Return);
    QCOMPARE(m_fixture->text(QStringLiteral("edtInputdate")), QStringLiteral("2009/07/25"));
    press(Qt::Key_Tab);
    typeText(QStringLiteral("9000"));
    press(Qt::Key_Tab);
    typeText(QStringLiteral("64.5"));
    press(Qt::Key_Tab);
    typeText(QStringLiteral("20.5"));
    press(Qt::Key_Tab);
    typeText(QStringLiteral("by the river"));
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnWalkRecord"));
    press(Qt::Key_Return);

    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList());
    const auto stored = Walk::days(*m_fixture, 20090725);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().value(QStringLiteral("rcd_footstep")), QStringLiteral("9000"));
    QCOMPARE(stored.first().value(QStringLiteral("diary")), QStringLiteral("by the river"));
    QCOMPARE(m_fixture->text(QStringLiteral("dbeRFootstep")), QStringLiteral("9000"));
    auto *history = m_fixture->find<QTableView>(QStringLiteral("dbgWalkRecord"));
    QCOMPARE(history->model()->rowCount(), 3);
    // The day's chart says it is the latest.
    QCOMPARE(m_fixture->find<QChartView>(QStringLiteral("DBChart1"))->accessibleDescription(),
        QStringLiteral("期間 2009/06/10～2009/07/25、最高 12,000歩 (2009/06/10)、最新 9,000歩 (2009/07/25)"));

    // Alt+R records from any box: a second value for the same day.
    m_fixture->find(QStringLiteral("edtRFootstep"))->setFocus(Qt::TabFocusReason);
    press(Qt::Key_A, Qt::ControlModifier);
    typeText(QStringLiteral("9500"));
    QCOMPARE(m_fixture->text(QStringLiteral("edtRFootstep")), QStringLiteral("9500"));
    // The accelerator clicks the button as a mouse would, a moment later.
    press(Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(m_fixture->text(QStringLiteral("dbeRFootstep")), QStringLiteral("9500"));
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList());
    QCOMPARE(Walk::days(*m_fixture, 20090725).first().value(QStringLiteral("rcd_footstep")),
        QStringLiteral("9500"));
}

void TestAccess::profileByKeysAlone()
{
    QVERIFY(openActive());
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };

    // 修正 unlocks the boxes and hands the focus to the first; Tab walks them
    // in order, Enter on 登録 saves.
    m_fixture->find(QStringLiteral("btnPinfoUpdate"))->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("dbeName"));
    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Taro"));
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("edtYear"));
    press(Qt::Key_Up); // born a year later
    QStringList passed;
    while (QApplication::focusWidget()->objectName() != u"btnPinfoRegi" && passed.size() < 12) {
        press(Qt::Key_Tab);
        passed.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(passed,
        QStringList({ "edtMonth", "edtDay", "dbeHeigh", "dbeWeight", "dbePace", "dbeTargetFootstep",
            "btnPinfoRegi" }));
    press(Qt::Key_Return);

    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList());
    const QHash<QString, QString> profile = Walk::profile(*m_fixture);
    QCOMPARE(profile.value(QStringLiteral("bsc_name")), QStringLiteral("Taro"));
    QCOMPARE(profile.value(QStringLiteral("bsc_birthday")).left(4), QStringLiteral("1971"));
}

void TestAccess::chartSummaryFollowsPeriod()
{
    QVERIFY(openActive());
    auto *monthly = m_fixture->find<QChartView>(QStringLiteral("DBChart2"));
    QCOMPARE(monthly->accessibleName(), QStringLiteral("全ての挑戦回数の月別歩数グラフ"));
    QCOMPARE(monthly->accessibleDescription(),
        QStringLiteral("期間 2009/06～2009/07、最高 12,000歩 (2009/06)、最新 8,000歩 (2009/07)"));
    auto *daily = m_fixture->find<QChartView>(QStringLiteral("DBChart1"));
    QCOMPARE(daily->accessibleDescription(),
        QStringLiteral("期間 2009/06/10～2009/07/20、最高 12,000歩 (2009/06/10)、最新 8,000歩 (2009/07/20)"));

    // A month back from 2009/07/26 leaves out 2009/06/10; June still ends
    // within it.
    m_fixture->window->findChild<QAction *>(QStringLiteral("actPeriodMonth"))->trigger();
    QCOMPARE(daily->accessibleDescription(),
        QStringLiteral("期間 2009/07/20～2009/07/20、最高 8,000歩 (2009/07/20)、最新 8,000歩 (2009/07/20)"));
    QCOMPARE(monthly->accessibleDescription(),
        QStringLiteral("期間 2009/06～2009/07、最高 12,000歩 (2009/06)、最新 8,000歩 (2009/07)"));
    QCOMPARE(m_fixture->find<QChartView>(QStringLiteral("DBChart3"))->accessibleDescription(),
        QStringLiteral("期間 2009/07/20～2009/07/20、最高 80.0% (2009/07/20)、最新 80.0% (2009/07/20)"));

    // The route strip: the two days' 10.4 km reach 大井町 (9.2 km), the
    // eighth station.
    QCOMPARE(m_fixture->find<QChartView>(QStringLiteral("DBChart7"))->accessibleDescription(),
        QStringLiteral("東京～神戸の167地点、8地点を通過、最後は大井町"));
}

void TestAccess::homePageByKeys()
{
    QVERIFY(openActive());
    m_fixture->find<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(9);
    QWidget *link = m_fixture->find(QStringLiteral("Label112"));
    link->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), link);
    QList<QUrl> opened;
    Browser::setOpener([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    Browser::setOpener({});
    const QUrl home(link->property("text").toString());
    QCOMPARE(opened, QList<QUrl>({ home, home }));
}

void TestAccess::windowsCloseWithEscape_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("journey") << "actJourney"
                             << "JourneyDialog";
    QTest::newRow("map") << "actMap"
                         << "MapDialog";
    QTest::newRow("weight") << "actWeightChart"
                            << "WeightDialog";
    QTest::newRow("compare") << "actCompare"
                             << "CompareDialog";
    QTest::newRow("help") << "actHelp"
                          << "HelpDialog";
    QTest::newRow("report preview") << "Button12"
                                    << "ReportPreview";
}

void TestAccess::windowsCloseWithEscape()
{
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QVERIFY(openActive());
    // The preview is deleted once closed.
    QPointer<QWidget> shown = opened(*m_fixture, qPrintable(action), qPrintable(dialog));
    QVERIFY(shown && shown->isVisible());
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown.data(), Qt::Key_Escape);
    QVERIFY(!shown || !shown->isVisible());
}

// Every tool of the report's preview has its key and takes the focus from
// Tab; the keys page, size and print the report and close the window.
void TestAccess::reportPreviewByKeys()
{
    // More than a page of days: 40 rows fill one.
    for (QDate day(2009, 5, 1); day < QDate(2009, 6, 10); day = day.addDays(1))
        m_fixture->writeDay(day);
    QVERIFY(openActive());
    QPointer<QWidget> preview = openPreview(*m_fixture);
    QVERIFY2(preview, qPrintable(shownTexts(MessageBox::takeCaptured()).join(u'\n')));
    preview->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(preview));

    auto *tools = preview->findChild<QToolBar *>();
    QVERIFY(tools);
    QStringList keys;
    for (QAction *action : tools->actions()) {
        if (action->isSeparator() || qobject_cast<QWidgetAction *>(action))
            continue;
        QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->objectName()));
        for (const QKeySequence &key : action->shortcuts())
            keys.append(key.toString());
        QVERIFY2(
            tools->widgetForAction(action)->focusPolicy() & Qt::TabFocus, qPrintable(action->objectName()));
    }
    QCOMPARE(keys.size(), QSet<QString>(keys.cbegin(), keys.cend()).size());
    QVERIFY(keys.contains(QStringLiteral("Esc")));

    auto *pages = preview->findChild<QPrintPreviewWidget *>(QStringLiteral("previewWidget"));
    const int last = pages->pageCount();
    QVERIFY(last >= 2);
    const auto press = [&](const QKeySequence &key) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keySequence(focus && focus->window() == preview ? focus : preview.data(), key);
    };
    const auto pageNumber
        = [&] { return preview->findChild<QLabel *>(QStringLiteral("lblPageNumber"))->text(); };
    QCOMPARE(pageNumber(), QStringLiteral("1 / %1").arg(last));
    press(Qt::Key_PageDown);
    QCOMPARE(pages->currentPage(), 2);
    press(Qt::Key_PageUp);
    QCOMPARE(pages->currentPage(), 1);
    press(QKeySequence(Qt::CTRL | Qt::Key_End));
    QCOMPARE(pages->currentPage(), last);
    QCOMPARE(pageNumber(), QStringLiteral("%1 / %1").arg(last));
    press(QKeySequence(Qt::CTRL | Qt::Key_Home));
    QCOMPARE(pages->currentPage(), 1);

    press(QKeySequence(Qt::CTRL | Qt::Key_2));
    QCOMPARE(pages->zoomMode(), QPrintPreviewWidget::FitToWidth);
    press(QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(pages->zoomMode(), QPrintPreviewWidget::FitInView);
    press(QKeySequence(Qt::CTRL | Qt::Key_1));
    QCOMPARE(pages->zoomMode(), QPrintPreviewWidget::CustomZoom);
    QCOMPARE(pages->zoomFactor(), 1.0);
    press(QKeySequence::ZoomIn);
    QVERIFY(pages->zoomFactor() > 1.0);
    press(QKeySequence::ZoomOut);
    press(QKeySequence::ZoomOut);
    QVERIFY(pages->zoomFactor() < 1.0);

    // Tab goes from tool to tool.
    QWidget *printButton = tools->widgetForAction(preview->findChild<QAction *>(QStringLiteral("actPrint")));
    printButton->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), printButton);
    QTest::keyClick(printButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(),
        tools->widgetForAction(preview->findChild<QAction *>(QStringLiteral("actFirstPage"))));

    // Printing asks for the output options first; cancelled here.
    bool asked = false;
    QTimer::singleShot(0, preview, [&] {
        if (auto *options = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            asked = options->objectName() == u"OutputOptions";
            options->reject();
        }
    });
    press(QKeySequence::Print);
    QVERIFY(asked);
    preview->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(preview));

    press(QKeySequence::Close);
    QVERIFY(!preview || !preview->isVisible());
}

void TestAccess::goalWeightSavedWithEnter()
{
    QVERIFY(openActive());
    QWidget *dialog = opened(*m_fixture, "actWeightChart", "WeightDialog");
    QVERIFY(dialog);
    auto *goal = dialog->findChild<QLineEdit *>(QStringLiteral("edtGoalWeight"));
    goal->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(goal, QStringLiteral("62.5"));
    QTest::keyClick(goal, Qt::Key_Return);
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList());
    std::optional<Decimal> stored;
    m_fixture->prepare([&](Store &store) { stored = Goals::read(store).weight; });
    QCOMPARE(stored, std::optional(Decimal::fromUnits(625000)));
    // Enter saves; the dialog stays open.
    QVERIFY(dialog->isVisible());
}

QTEST_MAIN(TestAccess)
#include "tst_window_access.moc"
