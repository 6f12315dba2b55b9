// SPDX-License-Identifier: GPL-3.0-or-later
// The window in another language: 表示 → 言語, every text of the window and
// of the windows and dialogs it opens in English, switching back to
// Japanese without a character changed, and the choice kept for the next
// start.
#include "output/reportproject.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/language.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QChart>
#include <QChartView>
#include <QComboBox>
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
#include <QTimer>

// After the Qt headers, which the fixtures use without including them.
#include "files.h"
#include "phoneexports.h"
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
// labels, buttons, group boxes, tabs, combo items, menus and actions, the
// grids' headers and cells, the boxes' contents and the charts' titles.
QList<Text> textsOf(QWidget *top)
{
    QList<Text> texts;
    add(texts, top, QStringLiteral("title"), top->windowTitle());
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (QWidget *widget : widgets) {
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
const QStringList Exempt = { QStringLiteral("actLanguage_ja"), QStringLiteral("lblJourneyRoute"),
    QStringLiteral("lblMapStatus") };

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

private:
    // A window on a profile and a week of days up to today, with the
    // report's layout.
    void openWithDays(WindowFixture &f, bool withDays = true);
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
    QTest::newRow("report") << QString() << "actSavePdf" << "Walking record_20090726.pdf";
    QTest::newRow("steps chart") << "tabFootstepChart" << "actSaveChartImage" << "Steps_20090726.png";
    QTest::newRow("map") << "actMap" << "actSaveChartImage" << "Map_20090726.png";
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

QTEST_MAIN(TestWindowLanguage)
#include "tst_window_language.moc"
