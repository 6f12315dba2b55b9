// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/phone/services.h"

#include "core/apperror.h"
#include "core/csvrecords.h"
#include "core/filetext.h"
#include "formats/phone/history.h"
#include "formats/phone/numbers.h"
#include "formats/phone/stream.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <optional>

namespace {

using Phone::Services::Kind;

// These files are read whole: a day's or a month's file of these exports is
// far smaller (a month of Fitbit's minutes is under 3 MB), and the pieces
// they split into are bounded too, so that a file of nothing but separators
// cannot fill the memory.
constexpr qint64 WholeFileLimit = 8 << 20;
constexpr qsizetype FieldLimit = 500000; // a table's fields, or a JSON file's values
constexpr qsizetype ObjectLimit = 100000; // a JSON file's objects and arrays

const QByteArray SamsungStepsTag = "com.samsung.shealth.step_daily_trend";
const QByteArray SamsungWeightTag = "com.samsung.health.weight";

int columnOf(const QStringList &header, std::initializer_list<QStringView> names)
{
    for (int column = 0; column < header.size(); ++column) {
        // Samsung's columns carry their table's dotted name before their own.
        const QString name = FileText::headerKey(header.at(column), FileText::Prefix::Dropped);
        for (const QStringView known : names) {
            if (name == known)
                return column;
        }
    }
    return -1;
}

QString firstLine(const QByteArray &head)
{
    qsizetype end = head.indexOf('\n');
    QByteArray line = head.left(end < 0 ? head.size() : end);
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(FileText::withoutBom(line));
}

QStringList headerOf(const QString &line)
{
    try {
        const QList<QStringList> records = CsvRecords::split(line, u',');
        return records.isEmpty() ? QStringList() : records.constFirst();
    } catch (const AppError &) {
        return {};
    }
}

// The names of each column in the Fit tables, in English and Japanese.
constexpr std::initializer_list<QStringView> DateNames { u"date", u"日付" };
constexpr std::initializer_list<QStringView> StepNames { u"stepcount", u"steps", u"歩数" };
constexpr std::initializer_list<QStringView> StartNames { u"starttime", u"開始時間", u"開始時刻" };
constexpr std::initializer_list<QStringView> WeightNames { u"averageweight", u"平均体重", u"体重" };

// A file name's date, "2020-01-31.csv".
QDate dateOfName(const QString &name)
{
    return QDate::fromString(QFileInfo(name).completeBaseName().left(10), QStringLiteral("yyyy-MM-dd"));
}

QString lineWhere(const Phone::Stream &stream, int line)
{
    return QCoreApplication::translate("PhoneReader", "%1 の %2 行目").arg(stream.where()).arg(line);
}

QString entryWhere(const Phone::Stream &stream, qsizetype index)
{
    return QCoreApplication::translate("PhoneReader", "%1 の %2 番目の項目")
        .arg(stream.where())
        .arg(index + 1);
}

// Why one row or object does not read: it is skipped and counted.
struct Unread
{
    QString why;
};

// Reads one row or object with read(); one that does not read is skipped.
template <typename Read> void readOrSkip(Phone::History &history, const QString &where, Read &&read)
{
    try {
        read();
    } catch (const Unread &unread) {
        history.skip(where, unread.why);
    }
}

QString valueError(const QString &text)
{
    return QCoreApplication::translate("PhoneReader", "値 '%1' を読めません").arg(text);
}

QString tooManyPiecesError(const Phone::Stream &stream)
{
    return QCoreApplication::translate(
        "PhoneReader", "%1 は項目が多すぎて、この書き出しのファイルとして読めません")
        .arg(stream.where());
}

// The table's records, with their lines.
QList<QStringList> tableOf(Phone::Stream &stream, QList<int> &lines)
{
    const QByteArray bytes = FileText::withoutBom(stream.whole(WholeFileLimit));
    if (bytes.count(',') + bytes.count('\n') > FieldLimit)
        throw AppError(tooManyPiecesError(stream));
    try {
        return CsvRecords::split(QString::fromUtf8(bytes), u',', &lines);
    } catch (const AppError &error) {
        throw AppError(QStringLiteral("%1: %2").arg(stream.where(), error.message()));
    }
}

// A row of a day's file spans a quarter of an hour.
constexpr qint64 FitRowSeconds = 900;

// "09:15:00.000+09:00": the local time of the row's start with its offset,
// on the file's date; a time without an offset is the wall clock as written.
std::optional<Phone::Numbers::Moment> fitStart(QDate date, const QString &text)
{
    static const QRegularExpression Pattern(QStringLiteral(
        "^([0-9]{2}):([0-9]{2})(?::([0-9]{2})(?:\\.[0-9]+)?)?(?:([+-])([0-9]{2}):?([0-9]{2})|Z)?$"));
    const QRegularExpressionMatch match = Pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    if (hour > 23 || minute > 59)
        return std::nullopt;
    Phone::Numbers::Moment moment { date, QTime(hour, minute, match.captured(3).toInt()), 0 };
    if (!match.captured(4).isEmpty())
        moment.offset = (match.captured(5).toInt() * 3600 + match.captured(6).toInt() * 60)
            * (match.captured(4) == u"-" ? -1 : 1);
    if (!moment.time.isValid())
        return std::nullopt;
    return moment;
}

void readFitTable(Kind kind, const QString &name, Phone::Stream &stream, Phone::History &history)
{
    QList<int> lines;
    const QList<QStringList> records = tableOf(stream, lines);
    if (records.isEmpty())
        return;
    const QStringList &header = records.constFirst();
    const int steps = columnOf(header, StepNames);
    const int weight = kind == Kind::FitDailyTable ? columnOf(header, WeightNames) : -1;
    const int when = kind == Kind::FitDailyTable ? columnOf(header, DateNames) : columnOf(header, StartNames);
    const QDate fileDate = dateOfName(name);
    if (kind == Kind::FitDayFile && !fileDate.isValid())
        throw AppError(QCoreApplication::translate(
            "PhoneReader", "%1: ファイル名から日付が分かりません (年-月-日.csv の名前で読みます)")
                           .arg(stream.where()));
    const int source = history.dataSource(QStringLiteral("Google Fit"), Phone::Device::Phone);
    for (int i = 1; i < records.size(); ++i) {
        const QStringList &record = records.at(i);
        const QString whenText = record.value(when).trimmed();
        if (whenText.isEmpty())
            continue;
        readOrSkip(history, lineWhere(stream, lines.at(i)), [&] {
            QDate date = fileDate;
            std::optional<Phone::Numbers::Moment> start;
            if (kind == Kind::FitDailyTable) {
                date = QDate::fromString(whenText, QStringLiteral("yyyy-MM-dd"));
                if (!date.isValid())
                    throw Unread {
                        QCoreApplication::translate("PhoneReader", "日付 '%1' を読めません").arg(whenText)
                    };
            } else {
                start = fitStart(fileDate, whenText);
                if (!start)
                    throw Unread {
                        QCoreApplication::translate("PhoneReader", "開始時間 '%1' を読めません").arg(whenText)
                    };
            }
            if (const QString text = record.value(steps).trimmed(); !text.isEmpty()) {
                const std::optional<Decimal> count = Phone::Numbers::scaled(text);
                if (!count || *count < Decimal())
                    throw Unread { valueError(text) };
                if (kind == Kind::FitDailyTable)
                    history.addDaySteps(source, date, count->roundedWhole());
                else if (!history.addSteps(
                             source, { start->utc(), start->utc() + FitRowSeconds, start->offset, *count }))
                    throw Unread { Phone::History::spanError() };
            }
            if (const QString text = record.value(weight).trimmed(); weight >= 0 && !text.isEmpty()) {
                const std::optional<Decimal> kg = Phone::Numbers::scaled(text);
                if (!kg)
                    throw Unread { valueError(text) };
                // The table gives the day's average, not the time it was weighed.
                history.addWeight(date, QTime(0, 0), *kg);
            }
        });
    }
}

// Samsung's tables: a first line naming the table, then the header.
void readSamsung(Kind kind, Phone::Stream &stream, Phone::History &history)
{
    QList<int> lines;
    const QList<QStringList> records = tableOf(stream, lines);
    if (records.size() < 2)
        return;
    const QStringList &header = records.at(1);
    const int source = history.dataSource(QStringLiteral("Samsung Health"), Phone::Device::Phone);
    const auto number = [&](const QStringList &record, int column) -> std::optional<Decimal> {
        const QString text = record.value(column).trimmed();
        if (column < 0 || text.isEmpty())
            return std::nullopt;
        const std::optional<Decimal> value = Phone::Numbers::scaled(text);
        if (!value)
            throw Unread { valueError(text) };
        return value;
    };
    if (kind == Kind::SamsungSteps) {
        const int day = columnOf(header, { u"daytime" });
        const int count = columnOf(header, { u"count" });
        const int sourceType = columnOf(header, { u"sourcetype" });
        for (int i = 2; i < records.size(); ++i) {
            const QStringList &record = records.at(i);
            // Each device has its own rows; -2 is the count of all of them together.
            if (sourceType >= 0 && record.value(sourceType).trimmed() != u"-2")
                continue;
            readOrSkip(history, lineWhere(stream, lines.at(i)), [&] {
                const std::optional<Decimal> steps = number(record, count);
                const std::optional<Decimal> dayTime = number(record, day);
                if (!steps || !dayTime)
                    return;
                // The day's start as UTC milliseconds: the date is the local one.
                const QDate date = QDateTime::fromMSecsSinceEpoch(dayTime->roundedWhole(), Qt::UTC).date();
                history.addDaySteps(source, date, steps->roundedWhole());
            });
        }
        return;
    }
    const int start = columnOf(header, { u"starttime" });
    const int offset = columnOf(header, { u"timeoffset" });
    const int weight = columnOf(header, { u"weight" });
    const int fat = columnOf(header, { u"bodyfat" });
    for (int i = 2; i < records.size(); ++i) {
        const QStringList &record = records.at(i);
        readOrSkip(history, lineWhere(stream, lines.at(i)), [&] {
            const QString startText = record.value(start).trimmed();
            QDate date;
            QTime time;
            if (!Phone::Numbers::localDateTime(startText, date, time))
                throw Unread {
                    QCoreApplication::translate("PhoneReader", "日時 '%1' を読めません").arg(startText)
                };
            // The time is UTC; its offset ("UTC+0900") gives the local date,
            // which is not guessed without it.
            static const QRegularExpression Offset(QStringLiteral("^UTC([+-])([0-9]{2})([0-9]{2})$"));
            const QString offsetText = record.value(offset).trimmed();
            const QRegularExpressionMatch match = Offset.match(offsetText);
            if (!match.hasMatch())
                throw Unread { QCoreApplication::translate(
                    "PhoneReader", "時差 (time_offset) '%1' を読めません")
                                   .arg(offsetText) };
            const int seconds = (match.captured(2).toInt() * 3600 + match.captured(3).toInt() * 60)
                * (match.captured(1) == u"-" ? -1 : 1);
            const QDateTime local = QDateTime(date, time, Qt::UTC).addSecs(seconds);
            const std::optional<Decimal> kg = number(record, weight);
            const std::optional<Decimal> percent = number(record, fat);
            if (kg)
                history.addWeight(local.date(), local.time(), *kg);
            if (percent)
                history.addBodyFat(local.date(), local.time(), *percent);
        });
    }
}

QJsonArray jsonArray(Phone::Stream &stream)
{
    const QByteArray bytes = stream.whole(WholeFileLimit);
    if (bytes.count(',') > FieldLimit || bytes.count('{') + bytes.count('[') > ObjectLimit)
        throw AppError(tooManyPiecesError(stream));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        throw AppError(
            QCoreApplication::translate("PhoneReader", "%1 の %2 バイト目: JSON として読めません (%3)")
                .arg(stream.where())
                .arg(error.offset)
                .arg(error.errorString()));
    if (!document.isArray())
        throw AppError(
            QCoreApplication::translate("PhoneReader", "%1: JSON の配列ではありません").arg(stream.where()));
    return document.array();
}

// A JSON value as a decimal, times multiply / divide and rounded once: a
// number, or a number written as text.
std::optional<Decimal> jsonNumber(const QJsonValue &value, qint64 multiply = 1, qint64 divide = 1)
{
    if (value.isString())
        return Phone::Numbers::scaled(value.toString(), multiply, divide);
    if (value.isDouble()) {
        // The shortest text that reads back as the same double is the number
        // as the file wrote it; from there on, exactly.
        return Phone::Numbers::scaled(
            QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest), multiply, divide);
    }
    return std::nullopt;
}

// Fitbit writes "01/31/20 23:59:00": month, day, two-digit year. The minute
// files write UTC so; the weight logs write the local date.
bool fitbitDateTime(const QString &text, QDate &date, QTime &time)
{
    static const QRegularExpression Pattern(
        QStringLiteral("^([0-9]{2})/([0-9]{2})/([0-9]{2})(?: ([0-9]{2}):([0-9]{2}):([0-9]{2}))?$"));
    const QRegularExpressionMatch match = Pattern.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    date = QDate(2000 + match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt());
    time = match.captured(4).isEmpty()
        ? QTime(0, 0)
        : QTime(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    return date.isValid() && time.isValid();
}

// A minute of Fitbit's minute files.
constexpr qint64 FitbitMinute = 60;

void readFitbit(Kind kind, Phone::Stream &stream, Phone::History &history)
{
    const QJsonArray entries = jsonArray(stream);
    const int source
        = kind == Kind::FitbitSteps ? history.dataSource(QStringLiteral("Fitbit"), Phone::Device::Watch) : -1;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        readOrSkip(history, entryWhere(stream, i), [&] {
            QDate date;
            QTime time;
            if (kind == Kind::FitbitSteps) {
                const QString when = entry.value(QStringLiteral("dateTime")).toString();
                if (!fitbitDateTime(when, date, time))
                    throw Unread {
                        QCoreApplication::translate("PhoneReader", "日時 '%1' を読めません").arg(when)
                    };
                const std::optional<Decimal> steps = jsonNumber(entry.value(QStringLiteral("value")));
                if (!steps || *steps < Decimal())
                    throw Unread { QCoreApplication::translate("PhoneReader", "歩数を読めません") };
                // UTC: the local day is the account's zone's (History::zone).
                const qint64 utc = Phone::Numbers::Moment { date, time, 0 }.utc();
                history.addSteps(source, { utc, utc + FitbitMinute, std::nullopt, *steps });
                return;
            }
            const QString when = entry.value(QStringLiteral("date")).toString() + u' '
                + entry.value(QStringLiteral("time")).toString();
            if (!fitbitDateTime(when, date, time))
                throw Unread {
                    QCoreApplication::translate("PhoneReader", "日時 '%1' を読めません").arg(when.trimmed())
                };
            // The export writes weight in pounds.
            const std::optional<Decimal> kg = jsonNumber(
                entry.value(QStringLiteral("weight")), Phone::Numbers::KgPerPoundTimes1e8, 100000000);
            if (!kg)
                throw Unread { QCoreApplication::translate("PhoneReader", "体重を読めません") };
            history.addWeight(date, time, *kg);
            if (entry.contains(QStringLiteral("fat"))) {
                if (const std::optional<Decimal> fat = jsonNumber(entry.value(QStringLiteral("fat"))))
                    history.addBodyFat(date, time, *fat);
            }
        });
    }
}

// The account's profile, Profile.csv: its zone ("Australia/Melbourne").
void readFitbitProfile(Phone::Stream &stream, Phone::History &history)
{
    QList<int> lines;
    const QList<QStringList> records = tableOf(stream, lines);
    if (records.size() < 2)
        return;
    const int column = columnOf(records.constFirst(), { u"timezone" });
    const QString name = records.at(1).value(column).trimmed();
    const QTimeZone zone(name.toUtf8());
    if (!zone.isValid()) {
        history.skip(lineWhere(stream, lines.at(1)),
            QCoreApplication::translate("PhoneReader", "時間帯 '%1' を読めません").arg(name));
        return;
    }
    history.setZone(zone, true);
}

void readGarmin(Phone::Stream &stream, Phone::History &history)
{
    const QJsonArray entries = jsonArray(stream);
    const int source = history.dataSource(QStringLiteral("Garmin"), Phone::Device::Watch);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        readOrSkip(history, entryWhere(stream, i), [&] {
            const QString dayText = entry.value(QStringLiteral("calendarDate")).toString();
            const QDate date = QDate::fromString(dayText.left(10), QStringLiteral("yyyy-MM-dd"));
            if (!date.isValid())
                throw Unread {
                    QCoreApplication::translate("PhoneReader", "calendarDate '%1' を読めません").arg(dayText)
                };
            const QJsonValue total = entry.value(QStringLiteral("totalSteps"));
            if (total.isUndefined() || total.isNull())
                return;
            const std::optional<Decimal> steps = jsonNumber(total);
            if (!steps || *steps < Decimal())
                throw Unread { QCoreApplication::translate("PhoneReader", "totalSteps を読めません") };
            history.addDaySteps(source, date, steps->roundedWhole());
        });
    }
}

} // namespace

namespace Phone::Services {

Kind recognise(const QString &name, const QByteArray &head)
{
    if (head.startsWith(SamsungStepsTag))
        return Kind::SamsungSteps;
    if (head.startsWith(SamsungWeightTag))
        return Kind::SamsungWeight;
    const QByteArray start = head.trimmed();
    const QString base = QFileInfo(name).fileName().toLower();
    if (start.startsWith('[')) {
        if (head.contains("\"calendarDate\"") && head.contains("\"totalSteps\""))
            return Kind::GarminSummary;
        // Calories, distance and the others have the same shape as steps.
        if (base.startsWith(u"steps-") && head.contains("\"dateTime\""))
            return Kind::FitbitSteps;
        if (base.startsWith(u"weight-") && head.contains("\"weight\""))
            return Kind::FitbitWeight;
        return Kind::None;
    }
    const QStringList header = headerOf(firstLine(head));
    if (base == u"profile.csv" && columnOf(header, { u"timezone" }) >= 0)
        return Kind::FitbitProfile;
    if (columnOf(header, StepNames) < 0)
        return Kind::None;
    if (columnOf(header, DateNames) >= 0)
        return Kind::FitDailyTable;
    if (columnOf(header, StartNames) >= 0)
        return Kind::FitDayFile;
    return Kind::None;
}

QString formatName(Kind kind)
{
    switch (kind) {
    case Kind::FitDailyTable:
    case Kind::FitDayFile:
        return QStringLiteral("Google Fit");
    case Kind::FitbitSteps:
    case Kind::FitbitWeight:
    case Kind::FitbitProfile:
        return QStringLiteral("Fitbit");
    case Kind::SamsungSteps:
    case Kind::SamsungWeight:
        return QStringLiteral("Samsung Health");
    case Kind::GarminSummary:
        return QStringLiteral("Garmin");
    case Kind::None:
        break;
    }
    return QString();
}

void read(Kind kind, const QString &name, Stream &stream, History &history)
{
    switch (kind) {
    case Kind::FitDailyTable:
    case Kind::FitDayFile:
        readFitTable(kind, name, stream, history);
        break;
    case Kind::FitbitSteps:
    case Kind::FitbitWeight:
        readFitbit(kind, stream, history);
        break;
    case Kind::FitbitProfile:
        readFitbitProfile(stream, history);
        break;
    case Kind::SamsungSteps:
    case Kind::SamsungWeight:
        readSamsung(kind, stream, history);
        break;
    case Kind::GarminSummary:
        readGarmin(stream, history);
        break;
    case Kind::None:
        break;
    }
}

} // namespace Phone::Services
