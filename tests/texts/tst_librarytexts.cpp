// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"
#include "formats/gpxroute.h"
#include "formats/phone/phonereader.h"
#include "formats/reportlayout.h"
#include "formats/routecsv.h"
#include "logbook/routecatalogue.h"
#include "output/csvexport.h"
#include "output/reportpages.h"
#include "store/backup.h"
#include "store/dataset.h"
#include "store/engine.h"
#include "store/schema.h"
#include "store/store.h"
#include "walklog/import.h"
#include "walklog/limits.h"
#include "walklog/milestones.h"
#include "walklog/route.h"

#include "errortext.h"
#include "filefaults.h"
#include "storefixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <array>
#include <optional>

namespace {

const QString DataDir = QStringLiteral(ORVESSA_DATA_DIR);

QString layoutPath()
{
    return QDir(DataDir).filePath(QStringLiteral("WalkRecord.rav"));
}

// The shown texts of the delivered report's first page, without rows.
QString reportTexts()
{
    QFile file(layoutPath());
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no layout)");
    const ReportLayout layout = ReportLayout::parse(QString::fromUtf8(file.readAll()), layoutPath());
    const Dataset rows;
    QStringList texts;
    for (const ReportItem &item : ReportPages::build(layout, rows).pages.value(0).items) {
        if (item.kind == ReportItem::Kind::Text && !item.text.isEmpty())
            texts.append(item.text);
    }
    return texts.join(u'|');
}

Routes::Route onePointRoute()
{
    Routes::Route route;
    route.points.append(Routes::Point { QStringLiteral("東京"), {}, Decimal(), {}, {}, std::nullopt });
    return route;
}

// A text each library makes for the user, how it reads in Japanese (the
// source, exact) and in English. "%1" stands for the layout file's path.
struct Case
{
    const char *name;
    QString (*make)();
    const char *japanese;
    const char *english;
};

const std::array Cases {
    Case { "a conversion error", [] { return errorOf([] { Values::toInteger(QStringLiteral("12a")); }); },
        "'12a' は整数ではありません", "'12a' is not a whole number" },
    Case { "a range error with its name and unit",
        [] { return errorOf([] { Limits::weight(QStringLiteral("1200")); }); },
        "'1200' は範囲外です (体重は 0 から 1000 kg まで)", "'1200' is out of range (Weight: 0 to 1000 kg)" },
    Case { "an engine failure",
        [] {
            return Engine::message(QSqlError(QString(), QStringLiteral("database is locked"),
                QSqlError::StatementError, QStringLiteral("5")));
        },
        "データベースは他のプログラムが使用中です。しばらくしてからもう一度お試しください (database is "
        "locked)",
        "The database is in use by another program. Please try again in a moment (database is locked)" },
    Case { "a backup's reason", [] { return Backups::reasonText(Backups::Reason::BeforeImport); },
        "取り込み前", "Before import" },
    Case { "an import refusal", [] { return Import::columnCountError(17, 3); },
        "列の数が見出しと違います (見出しは 17 列、この行は 3 列)",
        "The number of columns differs from the header (the header has 17, this line 3)" },
    Case { "an import state", [] { return Import::stateText(Import::State::Locked); }, "ロック", "Locked" },
    Case { "a phone refusal naming what it reads", [] { return errorOf([] { Phone::read(layoutPath()); }); },
        "'%1' はスマートフォンの書き出しとして読めません (Apple ヘルスケア、Health Connect、Google "
        "Fit、Fitbit、"
        "Samsung Health、Garmin の書き出し を読みます)",
        "'%1' cannot be read as a phone export (the import reads exports of Apple Health, Health Connect, "
        "Google "
        "Fit, Fitbit, Samsung Health and Garmin)" },
    Case { "a route refusal", [] { return errorOf([] { Routes::check(onePointRoute()); }); },
        "経路には地点が2つ以上必要です (地点数 1)", "A route needs at least two points (it has 1)" },
    Case { "a route table's line",
        [] {
            return errorOf([] {
                RouteCsv::read({ QStringLiteral("名前"), QStringLiteral("緯度"), QStringLiteral("経度") },
                    { { QStringLiteral("東京"), QStringLiteral("x"), QStringLiteral("139.7") } }, { 2 },
                    QStringLiteral("r.csv"));
            });
        },
        "2 行目: 緯度 'x' が数ではありません", "Line 2: The latitude 'x' is not a number" },
    Case { "a GPX refusal",
        [] {
            QByteArray bytes("<kml/>");
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            return errorOf([&buffer] { GpxRoute::read(buffer, QStringLiteral("r.gpx")); });
        },
        "GPXファイルではありません (最初の要素が <gpx> ではなく <kml> です)",
        "Not a GPX file (the first element is <kml>, not <gpx>)" },
    // Stored without a name and a note, shown in the language of the moment.
    Case { "a GPX route's unnamed ends",
        [] {
            QByteArray bytes(
                "<gpx version=\"1.1\" creator=\"t\" xmlns=\"http://www.topografix.com/GPX/1/1\">"
                "<wpt lat=\"35.1\" lon=\"139.05\"><name>W</name></wpt><rte>"
                "<rtept lat=\"35.0\" lon=\"139.0\"/><rtept lat=\"35.0\" lon=\"139.11\"/></rte></gpx>");
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            const GpxRoute::File file = *GpxRoute::read(buffer, QStringLiteral("r.gpx"));
            const Routes::Route route = GpxRoute::make(file, GpxRoute::firstChoice(file)).route;
            QStringList texts;
            for (qsizetype i = 0; i < route.points.size(); ++i)
                texts.append(
                    route.points.at(i).name + u'=' + Routes::shownName(route, i) + route.points.at(i).note);
            return texts.join(u'|');
        },
        "=出発地|=到着地", "=Start|=Goal" },
    Case { "milestones, the station's name kept",
        [] {
            return Milestones::message({ Milestones::Milestone { QStringLiteral("品川"), 0, {}, {}, 3 },
                Milestones::Milestone { QString(), 25, {}, {}, 9 } });
        },
        "品川に到着しました (3日目)　全行程の 25% を通過しました (9日目)",
        "Arrived at 品川 (day 3). Passed 25% of the whole route (day 9)" },
    Case { "milestones, many points at once",
        []() -> QString {
            const Milestones::Milestone earlier { QStringLiteral("新橋"), 0, {}, {}, 2 };
            const Milestones::Milestone last { QStringLiteral("品川"), 0, {}, {}, 3 };
            return Milestones::message({ earlier, last }) + u'|'
                + Milestones::message({ earlier, earlier, last });
        },
        "品川に到着しました (ほか 1 駅を通過)|品川に到着しました (ほか 2 駅を通過)",
        "Arrived at 品川 (1 other station passed)|Arrived at 品川 (2 other stations passed)" },
    Case { "the report's captions", reportTexts,
        "歩行記録|記録はありません|1 / "
        "2|挑戦回数|歩行日|曜日|歩数|距離(km)|体重(kg)|BMI|体脂肪率(%)|メモ|合計|0|0",
        "Walking record|No records|1 / 2|Challenge|Date|Day|Steps|km|kg|BMI|Body fat (%)|Note|Total|0|0" },
    Case { "one thing a restore would drop, a count of one",
        [] {
            Backups::Check current;
            current.ownRoutes = { { 5, QStringLiteral("r") } };
            return Backups::droppedByRestore(current, {});
        },
        "今のデータにある経路 1 本 はこのバックアップにはありません",
        "This backup lacks what the current data hold: 1 route" },
    Case { "what a restore would drop, counts of more",
        [] {
            Backups::Check backup;
            backup.challenge = 11;
            Backups::Check current = backup;
            current.challenge = 12;
            current.ownRoutes = { { 5, QStringLiteral("r") }, { 6, QStringLiteral("s") } };
            current.goalDate = QDate(2009, 12, 31);
            return Backups::droppedByRestore(current, backup);
        },
        "今のデータにある経路 2 本、目標日、挑戦 12 はこのバックアップにはありません",
        "This backup lacks what the current data hold: 2 routes, the goal date, challenge 12" },
    Case { "the days left out of a list, a count of one",
        [] {
            QStringList days;
            for (int day = 1; day <= 11; ++day)
                days.append(QStringLiteral("2009/07/%1").arg(day, 2, 10, QLatin1Char('0')));
            return CsvExport::lostCharactersMessage(days).section(u'\n', -1);
        },
        "ほか 1 日", "and 1 more day" },
};

// Japanese or full-width characters, apart from the data a case keeps.
bool holdsJapanese(QString text)
{
    text.remove(QStringLiteral("品川"));
    static const QRegularExpression Japanese(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(Japanese);
}

} // namespace

// The libraries' texts follow the language of the moment: Japanese as
// written without a translation, English with the program's translation
// installed, and Japanese again when it is taken away.
class TestLibraryTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inBothLanguages_data();
    void inBothLanguages();
    void keptRefusalFollowsTheLanguage();
    void keptOpenFailureFollowsTheLanguage();
    void everyTranslationKeepsItsValues();
};

void TestLibraryTexts::inBothLanguages_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(Cases.size()); ++i)
        QTest::newRow(Cases.at(std::size_t(i)).name) << i;
}

void TestLibraryTexts::inBothLanguages()
{
    QFETCH(int, index);
    const Case &test = Cases.at(std::size_t(index));
    const QString path = QDir::toNativeSeparators(layoutPath());
    const QString japanese = QString::fromUtf8(test.japanese).replace(QStringLiteral("%1"), path);
    const QString english = QString::fromUtf8(test.english).replace(QStringLiteral("%1"), path);

    QCOMPARE(test.make(), japanese);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(LIBRARY_TEXTS_QM)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString translated = test.make();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, english);
    QVERIFY2(!holdsJapanese(translated), qPrintable(translated));

    QCOMPARE(test.make(), japanese);
}

// The store keeps why it refuses writes from its open on; the refusal is
// said in the language of the moment it is shown, not of the open.
void TestLibraryTexts::keptRefusalFollowsTheLanguage()
{
    QTemporaryDir dir;
    QString path;
    {
        const auto store = Store::open(dir.path(), RouteCatalogue::delivered);
        addDays(*store, { { .date = QStringLiteral("2009/07/26"), .steps = 8000 } });
        path = store->filePath();
    }
    damagePage(path, Schema::DailyTable);
    const auto store = Store::open(dir.path(), RouteCatalogue::delivered);
    const QString shown = QDir::toNativeSeparators(path);
    QVERIFY2(
        store->writeRefusal().startsWith(
            QStringLiteral("データベース '%1' は壊れているため、記録や変更は保存できません (").arg(shown)),
        qPrintable(store->writeRefusal()));

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(LIBRARY_TEXTS_QM)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString refusal = store->writeRefusal();
    const QString thrown = errorOf([&] { store->transaction([] {}); });
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(refusal.startsWith(
                 QStringLiteral("The database '%1' is damaged, so records and changes cannot be saved (")
                     .arg(shown)),
        qPrintable(refusal));
    QCOMPARE(thrown, refusal);
}

// A refusal to open a file is kept by the window and said again later: it
// is written in the language of each moment it is said, the engine's words
// as they are.
void TestLibraryTexts::keptOpenFailureFollowsTheLanguage()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(Store::fileName());
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    std::optional<AppError> kept;
    try {
        Store::open(dir.path(), RouteCatalogue::delivered);
    } catch (const AppError &error) {
        kept = error;
    }
    QVERIFY(kept);
    const QString shown = QDir::toNativeSeparators(path);
    const QString japanese = kept->messageNow();
    QCOMPARE(japanese, kept->message());
    QVERIFY2(japanese.startsWith(
                 QStringLiteral("'%1' は Orvessa のデータベースではないか、壊れています (").arg(shown)),
        qPrintable(japanese));

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(LIBRARY_TEXTS_QM)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString english = kept->messageNow();
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(
        english.startsWith(QStringLiteral("'%1' is not an Orvessa database, or it is damaged (").arg(shown)),
        qPrintable(english));
    // The same engine's words end both.
    QCOMPARE(english.section(u'(', -1), japanese.section(u'(', -1));
    QCOMPARE(kept->message(), japanese);
    QCOMPARE(kept->messageNow(), japanese);
}

// A translation that drops or adds a %1 would show the wrong value or none.
void TestLibraryTexts::everyTranslationKeepsItsValues()
{
    QFile file(QStringLiteral(LIBRARY_TEXTS_TS));
    QVERIFY(file.open(QIODevice::ReadOnly));
    static const QRegularExpression Place(QStringLiteral("%\\d"));
    const auto places = [](const QString &text) {
        QStringList found;
        for (const QRegularExpressionMatch &match : Place.globalMatch(text))
            found.append(match.captured());
        found.sort();
        found.removeDuplicates();
        return found;
    };
    QXmlStreamReader xml(&file);
    QString source;
    bool numerus = false;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"message") {
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            QVERIFY2(xml.attributes().value(QStringLiteral("type")) != u"unfinished", qPrintable(source));
            if (!numerus) {
                const QString translation = xml.readElementText();
                QVERIFY2(!translation.isEmpty(), qPrintable(source));
                QCOMPARE(places(translation), places(source));
                ++messages;
                continue;
            }
            // English has a form for one and one for more, each with the count.
            QVERIFY2(source.contains(u"%n"), qPrintable(source));
            int forms = 0;
            while (xml.readNextStartElement()) {
                QCOMPARE(xml.name(), u"numerusform");
                const QString form = xml.readElementText();
                QVERIFY2(form.contains(u"%n"), qPrintable(source));
                QCOMPARE(places(form), places(source));
                ++forms;
            }
            QCOMPARE(forms, 2);
            ++messages;
        }
    }
    QVERIFY(!xml.hasError());
    QVERIFY(messages > 0);
}

QTEST_GUILESS_MAIN(TestLibraryTexts)
#include "tst_librarytexts.moc"
