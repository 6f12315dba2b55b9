// SPDX-License-Identifier: GPL-3.0-or-later
// Every named control of the window: kind, place, caption, state and colour,
// page by page, as the window stands after start-up.
#include "platformtitle.h"
#include "windowfixture.h"

#include "ui/widgets/homepage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

namespace {

enum Flag {
    ReadOnly = 1,
    Disabled = 2,
    Hidden = 4,
    Bold = 8,
    Right = 16,
    Yellow = 32,
};

const QColor InputYellow(255, 255, 128);
const QString Exit = QStringLiteral("プログラム終了(&E)");

} // namespace

class TestWindowControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pages();
    void controls_data();
    void controls();
    void labels_data();
    void labels();
    void window();
    void colours();
    void tabOrder();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestWindowControls::initTestCase()
{
    // Named as the program names itself at start, so that the titles are
    // formatted as the desktop shows them.
    QApplication::setApplicationName(QStringLiteral("Orvessa"));
}

void TestWindowControls::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_fixture->writeProfile();
    QVERIFY(m_fixture->openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowControls::cleanup()
{
    m_fixture.reset();
}

void TestWindowControls::pages()
{
    auto *tabs = m_fixture->find<QTabWidget>("PageControl1");
    QVERIFY(tabs);
    const QList<QPair<QString, QString>> expected {
        { "tabInput", "データ登録" },
        { "tabWalkRecord", "データ履歴" },
        { "tabRailroad", "歩行Navi" },
        { "tabFootstepChart", "歩数グラフ" },
        { "tabDistanceChart", "達成率グラフ" },
        { "tabWeightChart", "BMIグラフ" },
        { "tabFootstepBest", "歩数ベスト" },
        { "tabFootstepWorst", "歩数ワースト" },
        { "tabChallengRecord", "挑戦記録" },
        { "tabUserGuide", "使用方法" },
    };
    QCOMPARE(tabs->count(), expected.size());
    for (int i = 0; i < tabs->count(); ++i) {
        QCOMPARE(tabs->widget(i)->objectName(), expected[i].first);
        QCOMPARE(tabs->tabText(i), expected[i].second);
    }
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabInput"));
    // The pages fill the window between the menu bar and the status bar.
    const int menuHeight = m_fixture->find("menuBar")->height();
    const int statusHeight = m_fixture->find("statusBar")->height();
    QCOMPARE(tabs->geometry(), m_fixture->window->rect().adjusted(0, menuHeight, 0, -statusHeight));
}

void TestWindowControls::controls_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption"); // a null string: not checked
    QTest::addColumn<QRect>("place"); // width or height 0: that one is not checked
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("pixelSize");

    const auto row = [](const char *name, const char *kind, const char *parent, QRect place, int flags = 0,
                         int pixelSize = 16, const QString &caption = QString()) {
        QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(parent) << caption << place
                            << flags << pixelSize;
    };

    // Entry page: the panels.
    row("Panel1", "DisplayOnlyPanel", "tabInput", QRect(0, 0, 0, 57));
    row("Panel9", "QFrame", "tabInput", QRect(1, 63, 257, 33));
    row("Panel4", "QFrame", "tabInput", QRect(0, 92, 258, 241));
    row("pnlDay", "DisplayOnlyPanel", "tabInput", QRect(264, 57, 311, 276));
    row("Panel3", "QFrame", "tabInput", QRect(581, 57, 415, 382));
    row("Panel5", "QFrame", "tabInput", QRect(3, 339, 572, 175));
    row("Panel6", "DisplayOnlyPanel", "tabInput", QRect(581, 445, 415, 228));
    row("Panel2", "DisplayOnlyPanel", "tabInput", QRect(0, 520, 575, 146));

    // The progress banner.
    row("edtStartStn", "QLineEdit", "Panel1", QRect(16, 3, 125, 41), ReadOnly, 27);
    row("edtNowFootstepSum", "QLineEdit", "Panel1", QRect(196, 1, 96, 27), ReadOnly | Bold);
    row("edtNowKMSum", "QLineEdit", "Panel1", QRect(196, 28, 96, 27), ReadOnly | Bold);
    row("edtGoalStn", "QLineEdit", "Panel1", QRect(376, 3, 125, 41), 0, 27);
    row("edtRestFootstep", "QLineEdit", "Panel1", QRect(551, 0, 96, 27), ReadOnly | Bold);
    row("edtRestKM", "QLineEdit", "Panel1", QRect(551, 28, 96, 27), ReadOnly | Bold);
    row("edtProgressRate", "QLineEdit", "Panel1", QRect(788, 15, 67, 27), ReadOnly | Bold | Right);

    row("MonthCalendar1", "QCalendarWidget", "Panel4", QRect(1, 1, 256, 239));

    // The selected day.
    row("dbeRcha_count", "DbEdit", "pnlDay", QRect(156, 12, 73, 27), ReadOnly | Bold);
    row("edtInputdate", "QLineEdit", "pnlDay", QRect(87, 56, 121, 27), ReadOnly | Bold | Right);
    row("edtInputYoubi", "QLineEdit", "pnlDay", QRect(225, 56, 42, 27), ReadOnly | Bold | Right);
    row("edtAge", "QLineEdit", "pnlDay", QRect(156, 101, 41, 27), ReadOnly | Bold);
    row("dbeRFootstep", "DbEdit", "pnlDay", QRect(156, 146, 93, 27), ReadOnly | Bold);
    row("dbeRWeight", "DbEdit", "pnlDay", QRect(156, 191, 93, 27), ReadOnly | Bold);
    row("dbeBFP", "DbEdit", "pnlDay", QRect(156, 236, 93, 27), ReadOnly | Bold | Right);

    // The profile, locked after start-up.
    row("dbeName", "DbEdit", "Panel3", QRect(64, 40, 305, 27), Disabled | Bold);
    row("edtYear", "QLineEdit", "Panel3", QRect(67, 89, 54, 27), Disabled | ReadOnly | Bold | Right);
    row("udnYear", "UpDown", "Panel3", QRect(121, 89, 32, 27));
    row("edtMonth", "QLineEdit", "Panel3", QRect(182, 89, 43, 27), Disabled | ReadOnly | Bold | Right);
    row("udnMonth", "UpDown", "Panel3", QRect(225, 89, 32, 27));
    row("edtDay", "QLineEdit", "Panel3", QRect(288, 89, 41, 27), Disabled | ReadOnly | Bold | Right);
    row("udnDay", "UpDown", "Panel3", QRect(329, 89, 32, 27));
    row("dbeHeigh", "DbEdit", "Panel3", QRect(60, 138, 85, 27), Disabled | Bold);
    row("dbeWeight", "DbEdit", "Panel3", QRect(60, 187, 85, 27), Disabled | Bold);
    row("dbePace", "DbEdit", "Panel3", QRect(60, 236, 85, 27), Disabled | Bold);
    row("dbeTargetFootstep", "DbEdit", "Panel3", QRect(130, 285, 72, 27), Disabled | Bold);
    row("btnPinfoUpdate", "QPushButton", "Panel3", QRect(16, 327, 105, 40), 0, 16, "修正");
    row("btnPinfoRegi", "QPushButton", "Panel3", QRect(141, 327, 105, 40), Disabled, 16, "登録");
    row("ckbUseWeight", "QCheckBox", "Panel3", QRect(267, 325, 0, 0), Disabled, 16, "体重を記録");
    row("ckbUseBFP", "QCheckBox", "Panel3", QRect(267, 350, 0, 0), Disabled, 16, "体脂肪率を記録");
    row("dbeBirthday", "DbEdit", "Panel3", QRect(), Hidden);
    row("dbeUseWeight", "DbEdit", "Panel3", QRect(), Hidden);
    row("dbeUseBFP", "DbEdit", "Panel3", QRect(), Hidden | ReadOnly);

    // The daily entry.
    row("edtRFootstep", "QLineEdit", "Panel5", QRect(45, 9, 93, 27), Bold | Yellow);
    row("edtRWeight", "QLineEdit", "Panel5", QRect(224, 9, 93, 27), Bold | Yellow);
    row("edtRBFP", "QLineEdit", "Panel5", QRect(437, 9, 93, 27), Bold | Yellow);
    row("edtStepRate", "QLineEdit", "Panel5", QRect(55, 38, 93, 27), Disabled | Bold);
    row("edtRDiary", "QLineEdit", "Panel5", QRect(40, 70, 522, 27), Bold | Yellow);
    row("btnWalkRecord", "QPushButton", "Panel5", QRect(7, 112, 186, 49), 0, 16, "登録(&R)");
    // Far from the goal, the next challenge cannot start yet.
    row("btnNextChallenge", "QPushButton", "Panel5", QRect(216, 112, 185, 49), Disabled, 16,
        "次の挑戦を開始する(&N)");
    row("Button10", "QPushButton", "Panel5", QRect(421, 112, 141, 49), 0, 16, Exit);
    row("dbeDiary", "DbEdit", "Panel5", QRect(), Hidden | ReadOnly);
    row("dbeStepRate", "DbEdit", "Panel5", QRect(), Hidden | Disabled);

    // Values derived from the profile.
    row("dbetargetKM", "DbEdit", "Panel6", QRect(150, 13, 129, 27), ReadOnly | Bold);
    row("dbeChafootstep", "DbEdit", "Panel6", QRect(150, 56, 129, 27), ReadOnly | Bold);
    row("edtChallengeKM", "QLineEdit", "Panel6", QRect(150, 100, 129, 26), ReadOnly | Bold | Right, 15);
    row("dbeChacount", "DbEdit", "Panel6", QRect(150, 142, 129, 27), ReadOnly | Bold | Right);
    row("dbeDatetime", "DbEdit", "Panel6", QRect(150, 186, 189, 27), ReadOnly | Bold);

    // The selected day's derived values and the carriers.
    row("dbeKm", "DbEdit", "Panel2", QRect(94, 10, 93, 27), ReadOnly | Bold | Right);
    row("dbeBMI", "DbEdit", "Panel2", QRect(94, 49, 93, 27), ReadOnly | Bold | Right);
    row("dbeRDateTime", "DbEdit", "Panel2", QRect(131, 89, 189, 27), ReadOnly | Bold);
    row("lblNextTry", "QLabel", "Panel2", QRect(10, 118, 0, 0), Hidden | Bold, 17,
        "ゴールに着いたので次の挑戦を開始してください。");
    row("edtInputDateInt", "QLineEdit", "Panel2", QRect(), Hidden);
    row("edtInputYM", "QLineEdit", "Panel2", QRect(), Hidden | ReadOnly);
    row("dbeInputDateInt", "DbEdit", "Panel2", QRect(), Hidden | ReadOnly);

    // History page.
    row("Button11", "QPushButton", "tabWalkRecord", QRect(27, 10, 185, 36), 0, 16, "CSV出力(&C)");
    row("Button12", "QPushButton", "tabWalkRecord", QRect(248, 10, 233, 36), 0, 16, "プレビューと印刷(&P)");
    row("Button8", "QPushButton", "tabWalkRecord", QRect(855, 5, 141, 26), 0, 16, Exit);
    row("dbgWalkRecord", "QTableView", "tabWalkRecord", QRect(0, 56, 993, 609));

    // Station page.
    row("Panel7", "DisplayOnlyPanel", "tabRailroad", QRect(0, 0, 769, 0));
    row("Panel8", "QFrame", "tabRailroad", QRect(769, 0, 0, 0));
    row("edtNextStn", "QLineEdit", "Panel7", QRect(16, 9, 265, 41), ReadOnly, 27);
    row("edtNextStnKM", "QLineEdit", "Panel7", QRect(422, 9, 114, 41), ReadOnly, 27);
    row("dbeNextStnCompanyName", "DbEdit", "Panel7", QRect(16, 52, 265, 27), ReadOnly);
    row("dbeexttnineame", "DbEdit", "Panel7", QRect(292, 52, 210, 27), ReadOnly);
    row("dbgRailRoad", "QTableView", "Panel7", QRect(0, 80, 763, 588));
    row("dbeDistance", "DbEdit", "Panel7", QRect(), Hidden | ReadOnly);
    row("dbeStnName", "DbEdit", "Panel7", QRect(), Hidden | ReadOnly);
    row("Button9", "QPushButton", "Panel8", QRect(86, 5, 141, 26), 0, 16, Exit);
    row("DBChart7", "QChartView", "Panel8", QRect(0, 37, 227, 630));

    // Chart pages: the exit buttons lie inside the upper charts.
    row("DBChart1", "QChartView", "tabFootstepChart", QRect(0, 0, 0, 334));
    row("DBChart2", "QChartView", "tabFootstepChart", QRect(0, 334, 0, 0));
    row("Button7", "QPushButton", "DBChart1", QRect(855, 5, 141, 26), 0, 16, Exit);
    row("DBChart3", "QChartView", "tabDistanceChart", QRect(0, 0, 0, 334));
    row("DBChart4", "QChartView", "tabDistanceChart", QRect(0, 334, 0, 0));
    row("Button6", "QPushButton", "DBChart3", QRect(855, 5, 141, 26), 0, 16, Exit);
    row("DBChart5", "QChartView", "tabWeightChart", QRect(0, 0, 0, 334));
    row("DBChart6", "QChartView", "tabWeightChart", QRect(0, 334, 0, 0));
    row("Button5", "QPushButton", "DBChart5", QRect(855, 5, 141, 26), 0, 16, Exit);

    // Rankings, challenges, guide.
    row("dbgFootstepBest", "QTableView", "tabFootstepBest", QRect(0, 40, 977, 626));
    row("Button4", "QPushButton", "tabFootstepBest", QRect(855, 5, 141, 26), 0, 16, Exit);
    row("DBGrid1", "QTableView", "tabFootstepWorst", QRect(0, 40, 977, 626));
    row("Button3", "QPushButton", "tabFootstepWorst", QRect(855, 5, 141, 26), 0, 16, Exit);
    row("dbgChallengeRecord", "QTableView", "tabChallengRecord", QRect(3, 68, 974, 601));
    row("Button2", "QPushButton", "tabChallengRecord", QRect(855, 5, 141, 26), 0, 16, Exit);
    row("Label111", "QLabel", "tabUserGuide", QRect(16, 611, 0, 0), Bold, 16, "Kestruneのホームページ");
    row("Label112", "QLabel", "tabUserGuide", QRect(16, 634, 0, 0), 0, 15);
    row("Button1", "QPushButton", "tabUserGuide", QRect(855, 5, 141, 26), 0, 16, Exit);
}

void TestWindowControls::controls()
{
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QFETCH(int, flags);
    QFETCH(int, pixelSize);

    auto *widget = m_fixture->find(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // Pages lay themselves out when they first show.
    auto *tabs = m_fixture->find<QTabWidget>("PageControl1");
    for (QWidget *holder = widget; holder; holder = holder->parentWidget()) {
        if (tabs->indexOf(holder) >= 0)
            tabs->setCurrentWidget(holder);
    }

    if (place != QRect()) {
        QCOMPARE(widget->pos(), place.topLeft());
        if (place.width() > 0)
            QCOMPARE(widget->width(), place.width());
        if (place.height() > 0)
            QCOMPARE(widget->height(), place.height());
    }
    QCOMPARE(widget->isHidden(), bool(flags & Hidden));
    QCOMPARE(widget->isEnabled(), !(flags & Disabled));
    QCOMPARE(widget->font().bold(), bool(flags & Bold));
    QCOMPARE(widget->font().pixelSize(), pixelSize);

    if (auto *box = qobject_cast<QLineEdit *>(widget)) {
        QCOMPARE(box->isReadOnly(), bool(flags & ReadOnly));
        QCOMPARE(bool(box->alignment() & Qt::AlignRight), bool(flags & Right));
        QCOMPARE(box->palette().color(QPalette::Base) == InputYellow, bool(flags & Yellow));
    }
    if (!caption.isNull()) {
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QCOMPARE(button->text(), caption);
        else if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->text(), caption);
        else
            QFAIL("a caption on a control without one");
    }
}

void TestWindowControls::labels_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");

    const QColor plain; // the window's own text colour
    const QColor red(255, 0, 0);
    const auto row = [](const char *parent, const QString &caption, QPoint place, int pixelSize = 16,
                         bool bold = false, QColor colour = QColor()) {
        QTest::addRow("%s %s", parent, qPrintable(caption))
            << QString::fromLatin1(parent) << caption << place << pixelSize << bold << colour;
    };
    row("Panel1", "から", { 153, 14 }, 21);
    row("Panel1", "まで", { 508, 14 }, 21);
    row("Panel1", "全行程の", { 715, 18 });
    row("Panel1", "%を歩きました。", { 864, 18 });
    row("Panel9", "歩行データの登録", { 9, 2 }, 19, true);
    row("pnlDay", "挑戦回数", { 14, 15 });
    row("pnlDay", "登録日", { 14, 59 });
    row("pnlDay", "曜日", { 272, 59 });
    row("pnlDay", "登録日の年令", { 14, 104 });
    row("pnlDay", "才", { 215, 104 });
    row("pnlDay", "登録済み体脂肪率", { 14, 239 });
    row("Panel3", "基礎データの登録", { 16, 6 }, 19, true);
    row("Panel3", "誕生日", { 16, 93 });
    row("Panel3", "cm（半角数字、小数点１位まで）", { 151, 141 });
    row("Panel3", "kg（半角数字、小数点２位まで）", { 151, 190 });
    row("Panel3", "cm（半角数字、小数点なし）", { 151, 239 });
    row("Panel3", "１日の目標歩数", { 16, 288 });
    row("Panel3", "歩（半角数字、小数点なし）", { 205, 288 });
    row("Panel5", "体脂肪率", { 364, 14 });
    row("Panel5", "目標の", { 7, 41 });
    row("Panel5", "メモ", { 7, 73 });
    row("Panel6", "１日の目標距離", { 16, 16 });
    row("Panel6", "全行程の距離", { 16, 102 });
    row("Panel6", "登録・修正日時", { 16, 189 });
    row("Panel2", "% （BMI=体重(kg)÷身長(m)**2）", { 196, 52 });
    row("Panel7", "まで、あと", { 283, 12 }, 27);
    row("Panel7", "kmです。", { 540, 12 }, 27);
    row("DBChart1", "（歩）", { 17, 16 });
    row("DBChart2", "（歩）", { 17, 16 });
    row("DBChart3", "（%）", { 13, 16 });
    row("DBChart4", "（%）", { 13, 16 });
    row("tabUserGuide", "１．基礎データの登録", { 16, 32 }, 16, true);
    row("tabUserGuide", "体脂肪率は、市販の体重計で測定することができます。", { 96, 290 }, 16, false, red);
    row("tabUserGuide", "４．歩数グラフ・達成率グラフ・BMIグラフの拡大とスクロール", { 16, 514 }, 16, true);
    row("tabUserGuide", "・スクロール：マウスの右ボタンを押したまま、左右に動かします。", { 32, 564 });
}

void TestWindowControls::labels()
{
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QPoint, place);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);

    auto *holder = m_fixture->find(parent);
    QVERIFY(holder);
    QLabel *label = nullptr;
    for (QLabel *candidate : holder->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (candidate->text() == caption)
            label = candidate;
    }
    QVERIFY(label);
    QCOMPARE(label->pos(), place);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    const QColor expected
        = colour.isValid() ? colour : m_fixture->window->palette().color(QPalette::WindowText);
    QCOMPARE(label->palette().color(QPalette::WindowText), expected);
    // The whole caption shows.
    QVERIFY(label->width() >= label->sizeHint().width());
    QVERIFY(label->geometry().right() < holder->width());
}

void TestWindowControls::window()
{
    TForm1 *window = m_fixture->window.get();
    QCOMPARE(window->windowTitle(), QStringLiteral("Orvessa 1.0"));
    QCOMPARE(PlatformTitle::of(window), QStringLiteral("Orvessa 1.0"));
    // The pages keep their size; the menu bar adds its height above them and
    // the status bar its height below.
    const auto *menuBar = m_fixture->find<QMenuBar>("menuBar");
    const auto *statusBar = m_fixture->find<QStatusBar>("statusBar");
    QCOMPARE(
        window->size(), QSize(1004, 703 + menuBar->sizeHint().height() + statusBar->sizeHint().height()));
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(window->font().families(), QStringList({ "Tahoma", "Noto Sans CJK JP" }));
    QCOMPARE(window->font().pixelSize(), 16);
    QCOMPARE(window->palette().color(QPalette::Window), window->palette().color(QPalette::Button));
    const QRect desktop = window->screen()->availableGeometry();
    QVERIFY(window->frameGeometry().left() >= desktop.left());
    QVERIFY(window->frameGeometry().top() >= desktop.top());
}

void TestWindowControls::colours()
{
    auto *calendarPanel = m_fixture->find("Panel4");
    QVERIFY(calendarPanel->autoFillBackground());
    QCOMPARE(calendarPanel->palette().color(QPalette::Window), QColor(Qt::white));

    auto *notice = m_fixture->find<QLabel>("lblNextTry");
    QCOMPARE(notice->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    auto *link = m_fixture->find<QLabel>("Label112");
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(link->font().underline());
    QCOMPARE(link->text(), HomePage::Address);
}

void TestWindowControls::tabOrder()
{
    // Unlocked, the keyboard walks the profile, the calendar and the daily entry.
    for (QWidget *input : m_fixture->window->findChild<QWidget *>("Panel3")->findChildren<QWidget *>())
        input->setEnabled(true);
    m_fixture->find("btnNextChallenge")->setEnabled(true);
    const QStringList expected { "dbeName", "edtYear", "edtMonth", "edtDay", "dbeHeigh", "dbeWeight",
        "dbePace", "dbeTargetFootstep", "btnPinfoRegi", "btnPinfoUpdate", "ckbUseBFP", "ckbUseWeight",
        "MonthCalendar1", "edtRFootstep", "edtRWeight", "edtRBFP", "edtRDiary", "btnWalkRecord",
        "btnNextChallenge", "Button10" };

    m_fixture->find("dbeName")->setFocus();
    QStringList walked;
    for (int i = 0; i < expected.size(); ++i) {
        QWidget *focus = QApplication::focusWidget();
        // The calendar takes the focus in its inner table.
        while (focus && !expected.contains(focus->objectName()))
            focus = focus->parentWidget();
        walked << (focus ? focus->objectName() : QStringLiteral("<none>"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(walked, expected);
}

QTEST_MAIN(TestWindowControls)
#include "tst_window_controls.moc"
