// SPDX-License-Identifier: GPL-3.0-or-later
// Invariants of data/stations.csv, the route the journey follows: the 東海道本線
// main line from 東京 to 神戸 in route order, with operating kilometres.

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

#include <optional>

namespace {

const QStringList kHeader = {
    QStringLiteral("stn_number"),
    QStringLiteral("stn_name"),
    QStringLiteral("stn_read"),
    QStringLiteral("distance"),
    QStringLiteral("during_distance"),
    QStringLiteral("prefecture"),
    QStringLiteral("stn_address"),
    QStringLiteral("company_name"),
    QStringLiteral("line_name"),
};

enum Column { Number, Name, Reading, Distance, During, Prefecture, Address, Company, Line };

// Route order: no station may lie in an earlier prefecture than the one before it.
const QStringList kPrefectures = {
    QStringLiteral("東京都"),
    QStringLiteral("神奈川県"),
    QStringLiteral("静岡県"),
    QStringLiteral("愛知県"),
    QStringLiteral("岐阜県"),
    QStringLiteral("滋賀県"),
    QStringLiteral("京都府"),
    QStringLiteral("大阪府"),
    QStringLiteral("兵庫県"),
};

// The three operating companies, in route order.
const QStringList kCompanies = {
    QStringLiteral("東日本旅客鉄道"),
    QStringLiteral("東海旅客鉄道"),
    QStringLiteral("西日本旅客鉄道"),
};

// A small RFC 4180 reader: records end at LF, fields split at commas, a field
// in double quotes may hold commas, line ends and doubled quotes. Gives nothing
// when a quoted field is never closed.
std::optional<QList<QStringList>> readCsv(const QString &text)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"' && field.isEmpty()) {
            quoted = true;
            fieldStarted = true;
        } else if (c == u',') {
            record << field;
            field.clear();
            fieldStarted = true;
        } else if (c == u'\n') {
            record << field;
            records << record;
            record.clear();
            field.clear();
            fieldStarted = false;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (fieldStarted || !record.isEmpty()) {
        record << field;
        records << record;
    }
    return records;
}

// "589.5" -> 5895. Exactly one decimal, or nothing.
std::optional<int> tenths(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(0|[1-9][0-9]*)\\.([0-9])$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt() * 10 + match.captured(2).toInt();
}

bool isHiraganaReading(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool hiragana = u >= 0x3041 && u <= 0x3096;
        const bool longVowel = u == 0x30FC; // ー
        if (!hiragana && !longVowel)
            return false;
    }
    return true;
}

QString where(const QStringList &row)
{
    return QStringLiteral("row %1 (%2)").arg(row.value(Number), row.value(Name));
}

} // namespace

class TestStations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void csvReader_data();
    void csvReader();
    void encoding();
    void header();
    void fieldCount();
    void numbering();
    void distances();
    void duringDistances();
    void uniqueNames();
    void readings();
    void prefectures();
    void addresses();
    void companiesAndLine();
    void keyStations_data();
    void keyStations();
    void companyBoundaries_data();
    void companyBoundaries();

private:
    QByteArray m_bytes;
    QStringList m_header;
    QList<QStringList> m_rows;
    QHash<QString, QStringList> m_byName;
};

void TestStations::initTestCase()
{
    QFile file(QStringLiteral(ORVESSA_STATIONS_CSV));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    m_bytes = file.readAll();
    const std::optional<QList<QStringList>> records = readCsv(QString::fromUtf8(m_bytes));
    QVERIFY2(records.has_value(), "a quoted field is never closed");
    QVERIFY(records->size() > 1);
    m_header = records->first();
    m_rows = records->mid(1);
    for (const QStringList &row : std::as_const(m_rows))
        m_byName.insert(row.value(Name), row);
}

void TestStations::csvReader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("expected");
    QTest::newRow("plain") << "a,b\n1,2\n" << QList<QStringList> { { "a", "b" }, { "1", "2" } };
    QTest::newRow("no newline at end") << "a,b" << QList<QStringList> { { "a", "b" } };
    QTest::newRow("quoted comma and doubled quote") << "\"x,y\",\"say \"\"hi\"\"\"\n"
                                                    << QList<QStringList> { { "x,y", "say \"hi\"" } };
    QTest::newRow("empty fields") << ",\n" << QList<QStringList> { { "", "" } };
}

void TestStations::csvReader()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, expected);
    const std::optional<QList<QStringList>> records = readCsv(text);
    QVERIFY(records.has_value());
    QCOMPARE(*records, expected);
    QVERIFY(!readCsv(QStringLiteral("\"never closed\n")).has_value());
}

void TestStations::encoding()
{
    QVERIFY2(!m_bytes.startsWith("\xEF\xBB\xBF"), "the file starts with a byte order mark");
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(m_bytes);
    QVERIFY2(!decoder.hasError(), "the file is not valid UTF-8");
    QVERIFY(!decoded.isEmpty());
    QVERIFY2(!m_bytes.contains('\r'), "line ends must be LF only");
    QVERIFY2(m_bytes.endsWith('\n'), "the last line must end with LF");
    QVERIFY2(!m_bytes.contains("\n\n"), "blank line in the file");
}

void TestStations::header()
{
    QCOMPARE(m_header, kHeader);
}

void TestStations::fieldCount()
{
    for (const QStringList &row : std::as_const(m_rows))
        QVERIFY2(row.size() == kHeader.size(),
            qPrintable(QStringLiteral("%1 has %2 fields").arg(row.join(u',')).arg(row.size())));
}

void TestStations::numbering()
{
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        QCOMPARE(m_rows.at(i).value(Number), QString::number(i + 1));
}

void TestStations::distances()
{
    std::optional<int> previous;
    for (const QStringList &row : std::as_const(m_rows)) {
        const std::optional<int> km = tenths(row.value(Distance));
        QVERIFY2(km.has_value(),
            qPrintable(where(row)
                + QStringLiteral(": distance '%1' is not a number with "
                                 "one decimal")
                      .arg(row.value(Distance))));
        if (previous)
            QVERIFY2(
                *km > *previous, qPrintable(where(row) + QStringLiteral(": distance does not increase")));
        previous = km;
    }
    QCOMPARE(m_rows.first().value(Name), QStringLiteral("東京"));
    QCOMPARE(m_rows.first().value(Distance), QStringLiteral("0.0"));
    QCOMPARE(m_rows.last().value(Name), QStringLiteral("神戸"));
    QCOMPARE(m_rows.last().value(Distance), QStringLiteral("589.5"));
}

void TestStations::duringDistances()
{
    QCOMPARE(m_rows.first().value(During), QStringLiteral("0.0"));
    for (qsizetype i = 1; i < m_rows.size(); ++i) {
        const QStringList &row = m_rows.at(i);
        const std::optional<int> during = tenths(row.value(During));
        QVERIFY2(during.has_value(),
            qPrintable(where(row)
                + QStringLiteral(": during_distance '%1' is not a number "
                                 "with one decimal")
                      .arg(row.value(During))));
        const std::optional<int> here = tenths(row.value(Distance));
        const std::optional<int> before = tenths(m_rows.at(i - 1).value(Distance));
        if (!here || !before)
            continue; // a malformed distance is reported by distances()
        const int difference = *here - *before;
        QVERIFY2(*during == difference,
            qPrintable(where(row)
                + QStringLiteral(": during_distance %1 but the distances differ by "
                                 "%2.%3")
                      .arg(row.value(During))
                      .arg(difference / 10)
                      .arg(difference % 10)));
    }
}

void TestStations::uniqueNames()
{
    QSet<QString> seen;
    for (const QStringList &row : std::as_const(m_rows)) {
        QVERIFY2(!row.value(Name).isEmpty(), qPrintable(where(row) + QStringLiteral(": no name")));
        QVERIFY2(
            !seen.contains(row.value(Name)), qPrintable(where(row) + QStringLiteral(": name appears twice")));
        seen.insert(row.value(Name));
    }
}

void TestStations::readings()
{
    for (const QStringList &row : std::as_const(m_rows))
        QVERIFY2(isHiraganaReading(row.value(Reading)),
            qPrintable(
                where(row) + QStringLiteral(": reading '%1' is not hiragana").arg(row.value(Reading))));
}

void TestStations::prefectures()
{
    qsizetype previous = 0;
    for (const QStringList &row : std::as_const(m_rows)) {
        const qsizetype index = kPrefectures.indexOf(row.value(Prefecture));
        QVERIFY2(index >= 0,
            qPrintable(where(row) + QStringLiteral(": unknown prefecture '%1'").arg(row.value(Prefecture))));
        QVERIFY2(index >= previous,
            qPrintable(where(row)
                + QStringLiteral(": goes back to %1 after %2")
                      .arg(row.value(Prefecture), kPrefectures.at(previous))));
        previous = index;
    }
    QCOMPARE(kPrefectures.indexOf(m_rows.last().value(Prefecture)), kPrefectures.size() - 1);
}

void TestStations::addresses()
{
    for (const QStringList &row : std::as_const(m_rows)) {
        const QString &address = row.value(Address);
        QVERIFY2(address.startsWith(row.value(Prefecture)) && address.size() > row.value(Prefecture).size(),
            qPrintable(where(row)
                + QStringLiteral(": address '%1' does not name a place "
                                 "in its prefecture")
                      .arg(address)));
    }
}

void TestStations::companiesAndLine()
{
    qsizetype previous = 0;
    for (const QStringList &row : std::as_const(m_rows)) {
        QCOMPARE(row.value(Line), QStringLiteral("東海道本線"));
        const qsizetype index = kCompanies.indexOf(row.value(Company));
        QVERIFY2(index >= 0,
            qPrintable(where(row) + QStringLiteral(": unknown company '%1'").arg(row.value(Company))));
        QVERIFY2(index >= previous, qPrintable(where(row) + QStringLiteral(": company goes back")));
        previous = index;
    }
}

void TestStations::keyStations_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("distance");
    const QList<std::pair<const char *, const char *>> known = {
        { "東京", "0.0" },
        { "新橋", "1.9" },
        { "品川", "6.8" },
        { "川崎", "18.2" },
        { "横浜", "28.8" },
        { "大船", "46.5" },
        { "藤沢", "51.1" },
        { "平塚", "63.8" },
        { "小田原", "83.9" },
        { "熱海", "104.6" },
        { "沼津", "126.2" },
        { "富士", "146.2" },
        { "静岡", "180.2" },
        { "浜松", "257.1" },
        { "豊橋", "293.6" },
        { "岡崎", "325.9" },
        { "名古屋", "366.0" },
        { "岐阜", "396.3" },
        { "大垣", "410.0" },
        { "米原", "445.9" },
        { "京都", "513.6" },
        { "新大阪", "552.6" },
        { "大阪", "556.4" },
        { "三ノ宮", "587.0" },
        { "神戸", "589.5" },
    };
    for (const auto &[name, distance] : known)
        QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(distance);
}

void TestStations::keyStations()
{
    QFETCH(QString, name);
    QFETCH(QString, distance);
    QVERIFY2(m_byName.contains(name), qPrintable(name + QStringLiteral(" is missing")));
    QCOMPARE(m_byName.value(name).value(Distance), distance);
}

void TestStations::companyBoundaries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("company");
    // 熱海 is run by JR East and 米原 by JR West; the JR Central part lies between.
    QTest::newRow("湯河原") << QStringLiteral("湯河原") << kCompanies.at(0);
    QTest::newRow("熱海") << QStringLiteral("熱海") << kCompanies.at(0);
    QTest::newRow("函南") << QStringLiteral("函南") << kCompanies.at(1);
    QTest::newRow("醒ケ井") << QStringLiteral("醒ケ井") << kCompanies.at(1);
    QTest::newRow("米原") << QStringLiteral("米原") << kCompanies.at(2);
    QTest::newRow("神戸") << QStringLiteral("神戸") << kCompanies.at(2);
}

void TestStations::companyBoundaries()
{
    QFETCH(QString, name);
    QFETCH(QString, company);
    QVERIFY2(m_byName.contains(name), qPrintable(name + QStringLiteral(" is missing")));
    QCOMPARE(m_byName.value(name).value(Company), company);
}

QTEST_GUILESS_MAIN(TestStations)
#include "tst_stations.moc"
