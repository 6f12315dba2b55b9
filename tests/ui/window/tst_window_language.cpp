// SPDX-License-Identifier: GPL-3.0-or-later
// The window in another language: 表示 → 言語, every text of the window and
// of the windows and dialogs it opens in English, switching back to
// Japanese without a character changed, and the choice kept for the next
// start.
#include "output/csvexport.h"
#include "output/reportproject.h"
#include "ui/report/reportpreview.h"
#include "ui/views/linechart.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/language.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

// After the Qt headers, which the fixtures use without including them.
#include "files.h"
#include "phoneexports.h"
#include "walklogsteps.h"
#include "windowfixture.h"

namespace {

// Hiragana, katakana, the common kanji, the Japanese punctuation and the
// full-width forms: any of them in an English window is a text left
// untranslated.
bool hasJapanese(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff) || (u >= 0xff00 && u <= 0xffef))
            return true;
    }
    return false;
}

// One text the user sees: where it is, and whether it is the user's data
// (a box's contents, a grid's cells) rather than the program's words.
struct Text
{
    QString where;
    QString text;
    bool data = false;
};

void add(
    QList<Text> &texts, const QObject *owner, const QString &kind, const QString &text, bool data = false)
{
    if (!text.isEmpty())
        texts.append({ owner->objectName() + QLatin1Char('/') + kind, text, data });
}

// Every text of the window or dialog and of everything in it: its title,
// the names and descriptions a screen reader says, labels, buttons, group
// boxes, tabs, combo items, menus and actions, the grids' headers and cells,
// the boxes' contents and the charts' titles.
QList<Text> textsOf(QWidget *top)
{
    QList<Text> texts;
    add(texts, top, QStringLiteral("title"), top->windowTitle());
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (QWidget *widget : widgets) {
        add(texts, widget, QStringLiteral("accessibleName"), widget->accessibleName());
        add(texts, widget, QStringLiteral("accessibleDescription"), widget->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(texts, label, QStringLiteral("text"), label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(texts, button, QStringLiteral("text"), button->text());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(texts, group, QStringLiteral("title"), group->title());
        if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(texts, tabs, QStringLiteral("tab"), tabs->tabText(i));
        }
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                add(texts, combo, QStringLiteral("item"), combo->itemText(i));
        }
        if (auto *box = qobject_cast<QLineEdit *>(widget))
            add(texts, box, QStringLiteral("box"), box->text(), true);
        if (auto *menu = qobject_cast<QMenu *>(widget))
            add(texts, menu, QStringLiteral("title"), menu->title());
        if (auto *chart = qobject_cast<QChartView *>(widget))
            add(texts, chart, QStringLiteral("chart"), chart->chart()->title());
        if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int column = 0; column < model->columnCount(); ++column) {
                add(texts, view, QStringLiteral("header"),
                    model->headerData(column, Qt::Horizontal).toString());
                for (int row = 0; row < model->rowCount(); ++row)
                    add(texts, view, QStringLiteral("cell"), model->index(row, column).data().toString(),
                        true);
            }
        }
    }
    for (const QAction *action : top->findChildren<QAction *>())
        add(texts, action, QStringLiteral("action"), action->text());
    return texts;
}

// The program's words still in Japanese: each text without the user's data
// in it (the station and route names a status line quotes).
QStringList japaneseIn(const QList<Text> &texts, const QStringList &exempt, const QStringList &alsoData = {})
{
    QStringList data = alsoData;
    for (const Text &text : texts) {
        if (text.data)
            data.append(text.text);
    }
    // The longest first, so that a name inside another goes with it.
    std::sort(
        data.begin(), data.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QStringList left;
    for (const Text &text : texts) {
        if (text.data || exempt.contains(text.where.section(QLatin1Char('/'), 0, 0)))
            continue;
        QString words = text.text;
        for (const QString &value : std::as_const(data))
            words.remove(value);
        if (hasJapanese(words))
            left.append(text.where + QStringLiteral(": ") + text.text);
    }
    return left;
}

QStringList flat(const QList<Text> &texts)
{
    QStringList lines;
    for (const Text &text : texts)
        lines.append(text.where + QStringLiteral(": ") + text.text);
    return lines;
}

// Each language under its own name whatever the window speaks; the routes'
// names quoted in the journey and map are data.
// Besides, the point card's data: a point's name, reading, region, the facts'
// values and their source, as the route's file writes them.
const QStringList Exempt
    = { QStringLiteral("actLanguage_ja"), QStringLiteral("lblJourneyRoute"), QStringLiteral("lblMapStatus"),
          QStringLiteral("lblPointName"), QStringLiteral("lblPointReading"), QStringLiteral("lblPointRegion"),
          QStringLiteral("lblPointFacts"), QStringLiteral("lblPointFactsSource") };

void choose(WindowFixture &f, const QString &code)
{
    auto *action = f.window->findChild<QAction *>(QStringLiteral("actLanguage_") + code);
    QVERIFY(action);
    action->trigger();
    // The change reaches the widgets as posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

// The texts of the modal dialog the command opens, which is then cancelled.
QList<Text> modalTexts(const std::function<void()> &open)
{
    QList<Text> texts;
    bool seen = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || qobject_cast<QProgressDialog *>(dialog) || !dialog->isVisible())
            return;
        watch.stop();
        texts = textsOf(dialog);
        seen = true;
        if (auto *asDialog = qobject_cast<QDialog *>(dialog))
            asDialog->reject();
    });
    watch.start();
    open();
    if (!seen)
        qWarning("no dialog came");
    return texts;
}

void trigger(WindowFixture &f, const char *name)
{
    f.window->findChild<QAction *>(QLatin1String(name))->trigger();
}

// The windows the main window keeps open beside it, by their objectNames.
QWidget *topLevel(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

class TestWindowLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void languageMenu();
    void englishWindowAndDialogs_data();
    void englishWindowAndDialogs();
    void windowMessagesInEnglish();
    void switchingBackRestoresEveryText();
    void choiceKeptForTheNextStart();
    void suggestedFileNamesInEnglish_data();
    void suggestedFileNamesInEnglish();
    void spokenTextsFollowTheLanguage();
    void goalDateCalendarInTheWindowsLanguage_data();
    void goalDateCalendarInTheWindowsLanguage();
    void storeErrorInTheLanguageOfTheMoment();
    void weekdayBoxFollowsTheLanguage();
    void gridsShowTheWeekdayInTheLanguage_data();
    void gridsShowTheWeekdayInTheLanguage();
    void reportShowsTheWeekdayInTheLanguage();
    void dayEnteredInEnglishStoresTheJapaneseWeekday();
    void exportInEnglishIsTheOneInJapanese();
    void captionsClearOfTheirNeighbours_data();
    void captionsClearOfTheirNeighbours();
    void japaneseGeometryKeptAfterEnglish_data();
    void japaneseGeometryKeptAfterEnglish();
    void accessibleNamesInFullWords_data();
    void accessibleNamesInFullWords();
    void chartSummariesSpaceTheUnit_data();
    void chartSummariesSpaceTheUnit();

private:
    // A window on a profile and a week of days up to today, with the
    // report's layout.
    void openWithDays(WindowFixture &f, bool withDays = true);
    // The same week, each day with its own weekday as the program stores it.
    void openWithWeek(WindowFixture &f);
    std::unique_ptr<QTemporaryDir> m_settings;
};

void TestWindowLanguage::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestWindowLanguage::init()
{
    // The choice is kept in settings of the test's own, never the user's.
    m_settings = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings->path());
}

void TestWindowLanguage::cleanup()
{
    Language::apply(Language::Japanese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"ReportPreview")
            window->close();
    }
    MessageBox::takeCaptured();
}

void TestWindowLanguage::openWithDays(WindowFixture &f, bool withDays)
{
    f.writeProfile();
    for (int day = 20; day <= 26 && withDays; ++day)
        f.writeDay(QDate(2009, 7, day));
    QVERIFY(QFile::copy(QStringLiteral(ORVESSA_DATA_DIR "/WalkRecord.rav"),
        QDir(f.folder()).filePath(ReportProject::FileName)));
    ReportProject::setDefaultFolder(f.folder());
    QVERIFY(f.openShown());
}

void TestWindowLanguage::languageMenu()
{
    WindowFixture f;
    openWithDays(f);
    auto *menu = f.find<QMenu>(QStringLiteral("menuLanguage"));
    QVERIFY(menu);
    QVERIFY(f.find<QMenu>(QStringLiteral("menuView"))->actions().contains(menu->menuAction()));
    QCOMPARE(menu->title(), QStringLiteral("言語(&L)"));
    const auto names = [menu] {
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts.append(action->objectName() + QLatin1Char('=') + action->text()
                + (action->isChecked() ? QStringLiteral(" *") : QString()));
        return texts;
    };
    QCOMPARE(names(), (QStringList { "actLanguage_ja=日本語 *", "actLanguage_en=English" }));

    choose(f, Language::English);
    QCOMPARE(menu->title(), QStringLiteral("&Language"));
    // Each language keeps its own name; one is chosen at a time.
    QCOMPARE(names(), (QStringList { "actLanguage_ja=日本語", "actLanguage_en=English *" }));
    QCOMPARE(Language::current(), Language::English);
}

void TestWindowLanguage::englishWindowAndDialogs_data()
{
    QTest::addColumn<QString>("shown");
    for (const char *shown : { "window", "restore", "csv import", "phone import", "route", "route import",
             "goal date", "journey", "map", "weight", "report", "output options" })
        QTest::newRow(shown) << QString::fromLatin1(shown);
}

void TestWindowLanguage::englishWindowAndDialogs()
{
    QFETCH(QString, shown);
    WindowFixture f;
    // A route is chosen for a challenge before its first day.
    openWithDays(f, shown != u"route");
    // The windows beside the main window are open before the switch, so
    // that they follow it; the modal dialogs open in English.
    const QHash<QString, std::pair<const char *, QString>> beside {
        { QStringLiteral("journey"), { "actJourney", QStringLiteral("JourneyDialog") } },
        { QStringLiteral("map"), { "actMap", QStringLiteral("MapDialog") } },
        { QStringLiteral("weight"), { "actWeightChart", QStringLiteral("WeightDialog") } },
    };
    if (beside.contains(shown))
        trigger(f, beside.value(shown).first);
    if (shown == u"report" || shown == u"output options")
        QTest::mouseClick(f.find<QPushButton>(QStringLiteral("Button12")), Qt::LeftButton);
    choose(f, Language::English);

    QList<Text> texts;
    if (shown == u"window") {
        texts = textsOf(f.window.get());
    } else if (beside.contains(shown)) {
        QWidget *window = topLevel(beside.value(shown).second);
        QVERIFY(window);
        texts = textsOf(window);
    } else if (shown == u"report") {
        QWidget *window = topLevel(QStringLiteral("ReportPreview"));
        QVERIFY(window);
        texts = textsOf(window);
    } else if (shown == u"output options") {
        auto *print
            = topLevel(QStringLiteral("ReportPreview"))->findChild<QAction *>(QStringLiteral("actPrint"));
        texts = modalTexts([print] { print->trigger(); });
    } else if (shown == u"restore") {
        // The start made the day's backup to choose from.
        texts = modalTexts([&] { trigger(f, "actRestore"); });
    } else if (shown == u"csv import") {
        const QString path = QDir(f.folder()).filePath(QStringLiteral("days.csv"));
        writeFile(path, "date,steps,weight\n2009/07/26,9000,65.1\n2009/07/20,7000,65.2\n");
        FileDialog::setNextFileName(path);
        texts = modalTexts([&] { trigger(f, "actImportCsv"); });
    } else if (shown == u"phone import") {
        const QString path = QDir(f.folder()).filePath(QStringLiteral("export.xml"));
        writeFile(path,
            PhoneExports::appleXml(
                { PhoneExports::steps(QStringLiteral("Phone"), "2009-07-26 08:00:00 +0900", 3000),
                    PhoneExports::steps(QStringLiteral("Watch"), "2009-07-26 09:00:00 +0900", 2000) }));
        FileDialog::setNextFileName(path);
        texts = modalTexts([&] { trigger(f, "actImportPhone"); });
    } else if (shown == u"route") {
        texts = modalTexts([&] { trigger(f, "actChooseRoute"); });
    } else if (shown == u"route import") {
        const QString path = QDir(f.folder()).filePath(QStringLiteral("route.gpx"));
        writeFile(path,
            "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"test\" "
            "xmlns=\"http://www.topografix.com/GPX/1/1\">\n<rte><name>Coast</name>"
            "<rtept lat=\"35.0\" lon=\"139.0\"><name>A</name></rtept>"
            "<rtept lat=\"35.0\" lon=\"139.11\"><name>B</name></rtept></rte>\n</gpx>\n");
        FileDialog::setNextFileName(path);
        texts = modalTexts([&] { trigger(f, "actImportRoute"); });
    } else if (shown == u"goal date") {
        texts = modalTexts([&] { trigger(f, "actGoalDate"); });
    }
    QVERIFY2(!texts.isEmpty(), qPrintable(shown));
    // The name of the phone's health app, as the phone's export names it.
    const QStringList left = japaneseIn(texts, Exempt, { QStringLiteral("ヘルスケア") });
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    // Japanese input's half-width digits are just digits to an English reader.
    for (const Text &text : std::as_const(texts))
        QVERIFY2(
            !text.text.contains(QStringLiteral("half-width"), Qt::CaseInsensitive), qPrintable(text.text));
}

void TestWindowLanguage::windowMessagesInEnglish()
{
    WindowFixture f;
    openWithDays(f);
    choose(f, Language::English);
    // The version, and the question before today's record is deleted, which
    // quotes the day's note (the user's own words); answered No.
    trigger(f, "actAbout");
    trigger(f, "actDeleteDay");
    const QStringList shown = shownTexts(MessageBox::takeCaptured());
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown.at(0).startsWith(QStringLiteral("Orvessa 1.0\nYour walks")), qPrintable(shown.at(0)));
    QVERIFY2(
        shown.at(1).startsWith(QStringLiteral("Delete the record of 2009/07/26?")), qPrintable(shown.at(1)));
    QVERIFY(!hasJapanese(QString(shown.at(1)).remove(QStringLiteral("雨の中を歩いた"))));
}

void TestWindowLanguage::switchingBackRestoresEveryText()
{
    WindowFixture f;
    openWithDays(f);
    trigger(f, "actJourney");
    trigger(f, "actMap");
    trigger(f, "actWeightChart");
    QTest::mouseClick(f.find<QPushButton>(QStringLiteral("Button12")), Qt::LeftButton);
    const auto everything = [&] {
        QList<Text> texts = textsOf(f.window.get());
        for (const char *name : { "JourneyDialog", "MapDialog", "WeightDialog", "ReportPreview" }) {
            QWidget *window = topLevel(QLatin1String(name));
            if (!window)
                return QStringList { QStringLiteral("%1 is not open").arg(QLatin1String(name)) };
            texts += textsOf(window);
        }
        QStringList lines = flat(texts);
        // The status bar's figures and the window's geometry as they stand.
        lines.append(QString::number(f.window->width()));
        for (QLabel *label : f.window->findChildren<QLabel *>())
            lines.append(label->objectName() + QString::number(label->width()));
        return lines;
    };
    const QStringList japanese = everything();
    QVERIFY(japanese.contains(QStringLiteral("tabInput/tab: データ登録"))
        || japanese.contains(QStringLiteral("PageControl1/tab: データ登録")));

    choose(f, Language::English);
    const QStringList english = everything();
    QVERIFY(english.contains(QStringLiteral("PageControl1/tab: Entry")));
    QVERIFY(english.contains(QStringLiteral("DBChart1/chart: Daily steps of the current challenge")));
    QVERIFY(english.contains(QStringLiteral("dbgWalkRecord/header: Steps")));
    // The calendar's month and weekdays too (its day table's first row).
    auto *calendar = f.find<QCalendarWidget>(QStringLiteral("MonthCalendar1"));
    QCOMPARE(calendar->locale().language(), QLocale::English);
    QCOMPARE(calendar->firstDayOfWeek(), Qt::Sunday);
    QCOMPARE(calendar->horizontalHeaderFormat(), QCalendarWidget::SingleLetterDayNames);
    choose(f, Language::Japanese);
    QCOMPARE(calendar->locale(), QLocale(QLocale::Japanese, QLocale::Japan));
    QCOMPARE(calendar->horizontalHeaderFormat(), QCalendarWidget::ShortDayNames);
    const QStringList again = everything();
    for (int i = 0; i < std::min(japanese.size(), again.size()); ++i)
        QCOMPARE(again.at(i), japanese.at(i));
    QCOMPARE(again.size(), japanese.size());
}

void TestWindowLanguage::choiceKeptForTheNextStart()
{
    {
        WindowFixture f;
        openWithDays(f);
        choose(f, Language::English);
        QCOMPARE(Language::remembered(), Language::English);
    }
    // The next start, on a Japanese desktop: English as chosen.
    Language::apply(Language::atStart(QLocale(QLocale::Japanese, QLocale::Japan)));
    WindowFixture f;
    openWithDays(f);
    QCOMPARE(f.find<QTabWidget>(QStringLiteral("PageControl1"))->tabText(0), QStringLiteral("Entry"));
    QVERIFY(f.window->findChild<QAction *>(QStringLiteral("actLanguage_en"))->isChecked());
    choose(f, Language::Japanese);
    QCOMPARE(f.find<QTabWidget>(QStringLiteral("PageControl1"))->tabText(0), QStringLiteral("データ登録"));
    QCOMPARE(Language::remembered(), Language::Japanese);
    QCOMPARE(Language::atStart(QLocale(QLocale::English)), Language::Japanese);
}

void TestWindowLanguage::suggestedFileNamesInEnglish_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("report") << QString() << "actSavePdf"
                            << "Walking record_20090726.pdf";
    QTest::newRow("steps chart") << "tabFootstepChart"
                                 << "actSaveChartImage"
                                 << "Steps_20090726.png";
    QTest::newRow("map") << "actMap"
                         << "actSaveChartImage"
                         << "Map_20090726.png";
}

// The names the save dialogs suggest are in the window's language too; the
// dialog is answered with no name, so nothing is written.
void TestWindowLanguage::suggestedFileNamesInEnglish()
{
    QFETCH(QString, shown);
    QFETCH(QString, command);
    QFETCH(QString, suggested);
    WindowFixture f;
    openWithDays(f);
    choose(f, Language::English);
    if (shown.startsWith(u"tab"))
        f.find<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentWidget(f.find(shown));
    else if (!shown.isEmpty())
        trigger(f, qPrintable(shown));
    FileDialog::setNextFileName(QString());
    trigger(f, qPrintable(command));
    QCOMPARE(FileDialog::lastSuggestedName(), suggested);
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

namespace {

// Where a visible caption of the window's pages covers a visible control
// beside it in the same parent, each page shown in turn: "tabInput: Label1
// covers edtNowFootstepSum". What a scroll area keeps for itself (a chart's
// viewport) lies under its captions, not beside them.
QStringList crowdedCaptions(WindowFixture &f)
{
    auto *pages = f.find<QTabWidget>(QStringLiteral("PageControl1"));
    QStringList found;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QWidget *page = pages->widget(i);
        for (QLabel *label : page->findChildren<QLabel *>()) {
            if (!label->isVisible())
                continue;
            QWidget *parent = label->parentWidget();
            const auto *area = qobject_cast<QAbstractScrollArea *>(parent);
            for (QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (sibling == label || !sibling->isVisible() || (area && sibling == area->viewport()))
                    continue;
                // Two captions that meet are one finding.
                if (qobject_cast<QLabel *>(sibling) && sibling->objectName() < label->objectName())
                    continue;
                if (label->geometry().intersects(sibling->geometry()))
                    found.append(QStringLiteral("%1: %2 covers %3")
                                     .arg(page->objectName(), label->objectName(), sibling->objectName()));
            }
        }
    }
    return found;
}

// The place and size of every widget of the form on the pages; Qt's own
// parts (the calendar's month button) are left out.
QStringList pageGeometry(WindowFixture &f)
{
    auto *pages = f.find<QTabWidget>(QStringLiteral("PageControl1"));
    QList<QWidget *> widgets;
    for (int i = 0; i < pages->count(); ++i)
        widgets << pages->widget(i) << pages->widget(i)->findChildren<QWidget *>();
    QStringList places;
    for (const QWidget *widget : std::as_const(widgets)) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_"))
            continue;
        const QRect place = widget->geometry();
        places.append(QStringLiteral("%1 %2,%3 %4×%5")
                          .arg(name)
                          .arg(place.x())
                          .arg(place.y())
                          .arg(place.width())
                          .arg(place.height()));
    }
    return places;
}

// A profile whose first challenge has walked the whole route in one day, so
// that the entry page shows its note to start the next.
void writeGoalReached(WindowFixture &f)
{
    f.writeProfile({ { "bsc_pace", qint64(70) }, { "tgt_footstep", qint64(8000) },
        { "cha_footstep", qint64(8421428571) } });
    f.writeDay(QDate(2009, 7, 26));
    f.execute(QStringLiteral(
        R"(update "velmoro:zkrecord" set rcd_footstep=842143, rcd_km=5895001 where rcd_dateInt=20090726)"));
}

} // namespace

void TestWindowLanguage::captionsClearOfTheirNeighbours_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("fromTheStart");
    QTest::addColumn<bool>("atTheGoal");
    QTest::newRow("Japanese") << Language::Japanese << true << false;
    QTest::newRow("Japanese at the goal") << Language::Japanese << true << true;
    QTest::newRow("English chosen") << Language::English << false << false;
    QTest::newRow("English chosen at the goal") << Language::English << false << true;
    QTest::newRow("English from the start") << Language::English << true << false;
}

// No caption of the ten pages covers a box, a button or another caption
// beside it by a single pixel where the Japanese form does not, whether
// English is chosen in the window or the window starts in it.
void TestWindowLanguage::captionsClearOfTheirNeighbours()
{
    QFETCH(QString, language);
    QFETCH(bool, fromTheStart);
    QFETCH(bool, atTheGoal);
    WindowFixture f;
    if (atTheGoal) {
        writeGoalReached(f);
    } else {
        f.writeProfile();
        for (int day = 20; day <= 26; ++day)
            f.writeDay(QDate(2009, 7, day));
    }
    if (fromTheStart)
        QVERIFY(Language::apply(language));
    QVERIFY(f.openShown());
    if (!fromTheStart)
        choose(f, language);
    QCOMPARE(f.find<QLabel>(QStringLiteral("lblNextTry"))->isVisibleTo(f.window.get()), atTheGoal);
    // The form's own: the home page's caption reaches a pixel into the link
    // under it, its line being taller than the form's row. Japanese keeps
    // it; English may not add another.
    const QStringList japanese { QStringLiteral("tabUserGuide: Label111 covers Label112") };
    const QStringList crowded = crowdedCaptions(f);
    if (language == Language::Japanese) {
        QCOMPARE(crowded, japanese);
        return;
    }
    QStringList added = crowded;
    added.removeIf([&](const QString &found) { return japanese.contains(found); });
    QVERIFY2(added.isEmpty(), qPrintable(added.join(u'\n')));
}

void TestWindowLanguage::japaneseGeometryKeptAfterEnglish_data()
{
    QTest::addColumn<bool>("englishFromTheStart");
    QTest::newRow("English chosen and left") << false;
    QTest::newRow("English from the start, then Japanese") << true;
}

// The room English makes for its captions is given back in Japanese: every
// part of the pages is where a window that only spoke Japanese has it.
void TestWindowLanguage::japaneseGeometryKeptAfterEnglish()
{
    QFETCH(bool, englishFromTheStart);
    QStringList japanese;
    {
        WindowFixture f;
        f.writeProfile();
        QVERIFY(f.openShown());
        japanese = pageGeometry(f);
    }
    WindowFixture f;
    f.writeProfile();
    if (englishFromTheStart)
        QVERIFY(Language::apply(Language::English));
    QVERIFY(f.openShown());
    if (!englishFromTheStart)
        choose(f, Language::English);
    // English moves the day's steps box to the right of its wider caption.
    QCOMPARE_NE(pageGeometry(f), japanese);
    choose(f, Language::Japanese);
    const QStringList again = pageGeometry(f);
    for (int i = 0; i < std::min(japanese.size(), again.size()); ++i)
        QCOMPARE(again.at(i), japanese.at(i));
    QCOMPARE(again.size(), japanese.size());
}

void TestWindowLanguage::accessibleNamesInFullWords_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("japanese");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("height") << "dbeHeigh"
                            << "Label28"
                            << "身長"
                            << "Height"
                            << "Ht.";
    QTest::newRow("weight") << "dbeWeight"
                            << "Label30"
                            << "体重"
                            << "Weight"
                            << "Wt.";
    QTest::newRow("the day's weight") << "edtRWeight"
                                      << "Label38"
                                      << "体重"
                                      << "Weight"
                                      << "Wt.";
}

// A screen reader says the whole word where the caption beside the box is
// shortened to fit; in Japanese the name is the caption, as it always was.
void TestWindowLanguage::accessibleNamesInFullWords()
{
    QFETCH(QString, box);
    QFETCH(QString, caption);
    QFETCH(QString, japanese);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    WindowFixture f;
    f.writeProfile();
    QVERIFY(f.openShown());
    QCOMPARE(f.find(box)->accessibleName(), japanese);
    QCOMPARE(f.find<QLabel>(caption)->text(), japanese);
    choose(f, Language::English);
    QCOMPARE(f.find(box)->accessibleName(), name);
    QCOMPARE(f.find<QLabel>(caption)->text(), shown);
}

void TestWindowLanguage::chartSummariesSpaceTheUnit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("underMouse");
    QTest::newRow("Japanese")
        << Language::Japanese
        << "期間 2009/07/20～2009/07/26、最高 8,000歩 (2009/07/20)、最新 8,000歩 (2009/07/26)"
        << "期間 2009/07/20～2009/07/26、最高 65.5kg (2009/07/20)、最新 65.5kg (2009/07/26)"
        << "2009/07/20　65.5kg";
    QTest::newRow("English")
        << Language::English
        << "Period 2009/07/20 to 2009/07/26; highest 8,000 steps (2009/07/20); latest 8,000 "
           "steps (2009/07/26)"
        << "Period 2009/07/20 to 2009/07/26; highest 65.5 kg (2009/07/20); latest 65.5 kg "
           "(2009/07/26)"
        << "2009/07/20: 65.5 kg";
}

// The line a screen reader says for a chart writes each value with its unit
// as the language does: "8,000歩" in Japanese, "8,000 steps" in English.
void TestWindowLanguage::chartSummariesSpaceTheUnit()
{
    QFETCH(QString, language);
    QFETCH(QString, steps);
    QFETCH(QString, weight);
    WindowFixture f;
    openWithDays(f);
    trigger(f, "actWeightChart");
    choose(f, language);
    QCOMPARE(f.find(QStringLiteral("DBChart1"))->accessibleDescription(), steps);
    QWidget *dialog = topLevel(QStringLiteral("WeightDialog"));
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QWidget *>(QStringLiteral("chtWeight"))->accessibleDescription(), weight);
    // The value under the mouse, the same way.
    QFETCH(QString, underMouse);
    auto *chart = dialog->findChild<QChartView *>(QStringLiteral("chtWeight"))->findChild<LineChart *>();
    QVERIFY(chart);
    QCOMPARE(chart->pointText(0), underMouse);
}

namespace {

// The weekdays by their English names, Monday first as QDate counts them.
QString english(const QDate &date)
{
    static const QStringList names { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };
    return names.at(date.dayOfWeek() - 1);
}

// Each row of a grid as its date and the weekday its Day column shows:
// "2009/07/21 Tue".
QStringList datesAndWeekdays(WindowFixture &f, const QString &grid)
{
    const QAbstractItemModel *model = f.find<QAbstractItemView>(grid)->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append(model->index(row, 1).data().toString() + u' ' + model->index(row, 2).data().toString());
    return rows;
}

// The same rows with the weekday of each date as weekday names it.
QStringList withWeekdays(const QStringList &rows, QString (*weekday)(const QDate &))
{
    QStringList expected;
    for (const QString &row : rows) {
        const QString date = row.section(u' ', 0, 0);
        expected.append(date + u' ' + weekday(Values::toDate(date)));
    }
    return expected;
}

// The history written to a file by "CSV出力", as its bytes.
QByteArray exported(WindowFixture &f, const QString &name)
{
    const QString path = QDir(f.folder()).filePath(name);
    FileDialog::setNextFileName(path);
    QTest::mouseClick(f.find<QPushButton>(QStringLiteral("Button11")), Qt::LeftButton);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<not written>");
}

} // namespace

void TestWindowLanguage::openWithWeek(WindowFixture &f)
{
    f.writeProfile();
    for (int day = 20; day <= 26; ++day) {
        const QDate date(2009, 7, day);
        f.writeDay(date);
        f.execute(QStringLiteral(R"(update "velmoro:zkrecord" set rcd_youbi='%1' where rcd_dateInt=%2)")
                      .arg(Values::weekdayText(date))
                      .arg(date.toString(QStringLiteral("yyyyMMdd"))));
    }
    QVERIFY(QFile::copy(QStringLiteral(ORVESSA_DATA_DIR "/WalkRecord.rav"),
        QDir(f.folder()).filePath(ReportProject::FileName)));
    ReportProject::setDefaultFolder(f.folder());
    QVERIFY(f.openShown());
}

// The entry page's weekday is words of the window, not data: it follows
// the language at once and for every day picked.
void TestWindowLanguage::weekdayBoxFollowsTheLanguage()
{
    WindowFixture f;
    openWithWeek(f);
    QCOMPARE(f.text("edtInputYoubi"), QStringLiteral("日"));
    choose(f, Language::English);
    QCOMPARE(f.text("edtInputYoubi"), QStringLiteral("Sun"));
    Walk::clickDate(f, QDate(2009, 7, 21));
    QCOMPARE(f.text("edtInputYoubi"), QStringLiteral("Tue"));
    Walk::clickDate(f, QDate(2009, 7, 1));
    QCOMPARE(f.text("edtInputYoubi"), QStringLiteral("Wed"));
    QVERIFY(!hasJapanese(f.text("edtInputYoubi")));
    choose(f, Language::Japanese);
    QCOMPARE(f.text("edtInputYoubi"), QStringLiteral("水"));
    Walk::clickDate(f, QDate(2009, 7, 21));
    QCOMPARE(f.text("edtInputYoubi"), QStringLiteral("火"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

void TestWindowLanguage::gridsShowTheWeekdayInTheLanguage_data()
{
    QTest::addColumn<QString>("grid");
    QTest::newRow("history") << "dbgWalkRecord";
    QTest::newRow("best days") << "dbgFootstepBest";
    QTest::newRow("worst days") << "DBGrid1";
}

// The Day column names each row's weekday in the language of the moment,
// while the dataset behind it keeps the stored text.
void TestWindowLanguage::gridsShowTheWeekdayInTheLanguage()
{
    QFETCH(QString, grid);
    WindowFixture f;
    openWithWeek(f);
    const QAbstractItemModel *model = f.find<QAbstractItemView>(grid)->model();
    const QStringList japanese = datesAndWeekdays(f, grid);
    QVERIFY(!japanese.isEmpty());
    QCOMPARE(japanese, withWeekdays(japanese, Values::weekdayText));

    choose(f, Language::English);
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Date"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Day"));
    const QStringList shown = datesAndWeekdays(f, grid);
    QCOMPARE(shown, withWeekdays(japanese, english));
    QVERIFY2(!hasJapanese(shown.join(u' ')), qPrintable(shown.join(u' ')));

    choose(f, Language::Japanese);
    QCOMPARE(datesAndWeekdays(f, grid), japanese);
}

// The printed report's Day column is made in the language of the moment.
void TestWindowLanguage::reportShowsTheWeekdayInTheLanguage()
{
    WindowFixture f;
    openWithWeek(f);
    choose(f, Language::English);
    QTest::mouseClick(f.find<QPushButton>(QStringLiteral("Button12")), Qt::LeftButton);
    auto *preview = qobject_cast<ReportPreviewWindow *>(topLevel(QStringLiteral("ReportPreview")));
    QVERIFY(preview);
    QStringList texts;
    for (const ReportItem &item : preview->document().pages.first().items)
        texts.append(item.text);
    for (int day = 20; day <= 26; ++day) {
        const QDate date(2009, 7, day);
        QVERIFY2(texts.contains(english(date)), qPrintable(texts.join(u'|')));
        QVERIFY2(!texts.contains(Values::weekdayText(date)), qPrintable(texts.join(u'|')));
    }
    QVERIFY(texts.contains(QStringLiteral("Day")));
}

void TestWindowLanguage::dayEnteredInEnglishStoresTheJapaneseWeekday()
{
    WindowFixture f;
    openWithWeek(f);
    choose(f, Language::English);
    // A Tuesday without a row: the box says "Tue", the row keeps 火.
    Walk::clickDate(f, QDate(2009, 7, 14));
    QCOMPARE(f.text("edtInputYoubi"), QStringLiteral("Tue"));
    Walk::recordDay(f, QStringLiteral("9000"));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    const QList<QHash<QString, QString>> stored = Walk::days(f, 20090714);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().value(QStringLiteral("rcd_youbi")), QStringLiteral("火"));
    QCOMPARE(stored.first().value(QStringLiteral("rcd_footstep")), QStringLiteral("9000"));
    // Shown in English in the history beside the others.
    QVERIFY(datesAndWeekdays(f, QStringLiteral("dbgWalkRecord")).contains(QStringLiteral("2009/07/14 Tue")));
}

// The export is data: the same bytes whatever the window speaks.
void TestWindowLanguage::exportInEnglishIsTheOneInJapanese()
{
    WindowFixture f;
    openWithWeek(f);
    const QByteArray japanese = exported(f, QStringLiteral("ja.txt"));
    QVERIFY(japanese.contains(CsvExport::encode(QStringLiteral(",20090721,火,"))));
    choose(f, Language::English);
    QCOMPARE(exported(f, QStringLiteral("en.txt")), japanese);
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

// What a screen reader says that the code writes rather than the form: the
// route diagram's summary, the calendar's day table, the birth date's
// arrows and the report preview's parts follow the language both ways.
void TestWindowLanguage::spokenTextsFollowTheLanguage()
{
    WindowFixture f;
    openWithDays(f);
    QTest::mouseClick(f.find<QPushButton>(QStringLiteral("Button12")), Qt::LeftButton);
    const auto spoken = [&] {
        QStringList texts { f.find(QStringLiteral("DBChart7"))->accessibleDescription() };
        auto *days = f.find<QCalendarWidget>(QStringLiteral("MonthCalendar1"))->findChild<QTableView *>();
        texts << days->accessibleName() << days->accessibleDescription();
        for (const char *arrows : { "udnYear", "udnDay" }) {
            for (const char *arrow : { "up", "down" })
                texts << f.find(QLatin1String(arrows))
                             ->findChild<QWidget *>(QLatin1String(arrow))
                             ->accessibleName();
        }
        QWidget *preview = topLevel(QStringLiteral("ReportPreview"));
        if (!preview)
            return texts << QStringLiteral("no preview");
        auto *pages = preview->findChild<QWidget *>(QStringLiteral("previewWidget"));
        texts << pages->accessibleName() << pages->accessibleDescription()
              << preview->findChild<QWidget *>(QStringLiteral("lblPageNumber"))->accessibleName();
        return texts;
    };
    const QStringList japanese = spoken();
    // A week of 5.2 km days: 36.4 km pass 保土ケ谷 (31.8 km), the 16th
    // point, short of 東戸塚 (36.7 km).
    QCOMPARE(japanese,
        QStringList({ "東京～神戸の167地点、16地点を通過、最後は保土ケ谷", "登録日",
            "記録する日を選びます。矢印キーで日を移り、Enter キーで決めます。Page Up と Page Down "
            "で月を移ります",
            "誕生日の年を 1 増やす", "誕生日の年を 1 減らす", "誕生日の日を 1 増やす",
            "誕生日の日を 1 減らす", "印刷プレビュー", "Page Up と Page Down でページを移ります",
            "ページ" }));

    choose(f, Language::English);
    QCOMPARE(spoken(),
        QStringList({ "167 points from 東京 to 神戸; 16 passed, the last 保土ケ谷", "Date",
            "Choose the day to record. The arrow keys move between days and Enter picks one; Page Up and "
            "Page Down move between months",
            "Year of birth: increase by 1", "Year of birth: decrease by 1", "Day of birth: increase by 1",
            "Day of birth: decrease by 1", "Print preview", "Page Up and Page Down move between pages",
            "Page" }));

    choose(f, Language::Japanese);
    QCOMPARE(spoken(), japanese);
}

void TestWindowLanguage::goalDateCalendarInTheWindowsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("desktop");
    QTest::addColumn<QString>("month");
    // The goal is three months from 2009/07/26 when none is set.
    QTest::newRow("English on a Japanese desktop")
        << Language::English << QLocale(QLocale::Japanese, QLocale::Japan) << "October";
    QTest::newRow("Japanese on an English desktop")
        << Language::Japanese << QLocale(QLocale::English, QLocale::UnitedStates) << "10月";
}

// The goal date's popup calendar names the month in the window's language,
// not the desktop's.
void TestWindowLanguage::goalDateCalendarInTheWindowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QLocale, desktop);
    QFETCH(QString, month);
    const QLocale before;
    QLocale::setDefault(desktop);
    WindowFixture f;
    openWithDays(f);
    choose(f, language);
    QString shown;
    QLocale locale;
    QLocale switched;
    bool seen = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        watch.stop();
        seen = true;
        if (auto *date = dialog->findChild<QDateEdit *>(QStringLiteral("dteGoalDate"))) {
            QCalendarWidget *calendar = date->calendarWidget();
            locale = calendar->locale();
            if (auto *button = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton")))
                shown = button->text();
            // A change of language while it is open reaches it too.
            choose(f, language == Language::English ? Language::Japanese : Language::English);
            switched = calendar->locale();
        }
        dialog->reject();
    });
    watch.start();
    trigger(f, "actGoalDate");
    QLocale::setDefault(before);
    QVERIFY(seen);
    QCOMPARE(locale, Language::calendarLocale(language));
    QCOMPARE(shown, month);
    QCOMPARE(switched, Language::calendarLocale(Language::current()));
    QVERIFY(Language::current() != language);
}

// A store that could not be opened is said again by every handler that
// needs it, in the language of the moment, not of the start.
void TestWindowLanguage::storeErrorInTheLanguageOfTheMoment()
{
    WindowFixture f;
    const QString path = writeFile(f, Store::fileName(), QByteArray(4096, 'x'));
    QVERIFY(f.openShown());
    const QStringList atStart = shownTexts(MessageBox::takeCaptured());
    const QString shown = QDir::toNativeSeparators(path);
    QCOMPARE(atStart.size(), 1);
    QVERIFY2(atStart.first().startsWith(
                 QStringLiteral("'%1' は Orvessa のデータベースではないか、壊れています (").arg(shown)),
        qPrintable(atStart.first()));

    choose(f, Language::English);
    trigger(f, "actBackupNow");
    const QStringList english = shownTexts(MessageBox::takeCaptured());
    QCOMPARE(english.size(), 1);
    QVERIFY2(english.first().startsWith(
                 QStringLiteral("'%1' is not an Orvessa database, or it is damaged (").arg(shown)),
        qPrintable(english.first()));
    QVERIFY2(!hasJapanese(english.first()), qPrintable(english.first()));

    choose(f, Language::Japanese);
    trigger(f, "actJourney");
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), atStart);
}

QTEST_MAIN(TestWindowLanguage)
#include "tst_window_language.moc"
