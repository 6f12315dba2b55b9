// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/phone/takeoutfitbit.h"

#include "core/apperror.h"
#include "core/csvrecords.h"
#include "core/filetext.h"
#include "formats/phone/history.h"
#include "formats/phone/numbers.h"
#include "formats/phone/records.h"
#include "formats/phone/stream.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <optional>

namespace {

using Phone::TakeoutFitbit::Kind;

// A line of these tables is some tens of bytes; one that grows past this
// without ending is no such table.
constexpr qsizetype LineLimit = 64 << 10;
// Garmin's biometrics file is a JSON array read whole: a weighing a day for
// decades is far below this.
constexpr qint64 BiometricsLimit = 16 << 20;

constexpr qint64 MinuteMs = 60 * 1000;

QString tr(const char *text)
{
    return QCoreApplication::translate("PhoneReader", text);
}

QStringList fieldsOf(const QByteArray &line)
{
    QString text = QString::fromUtf8(line);
    if (text.endsWith(u'\r'))
        text.chop(1);
    if (!text.contains(u'"'))
        return text.split(u',');
    try {
        const QList<QStringList> records = CsvRecords::split(text, u',');
        return records.isEmpty() ? QStringList() : records.constFirst();
    } catch (const AppError &) {
        return {};
    }
}

QStringList headerOf(const QByteArray &head)
{
    QByteArray line = head.left(std::max<qsizetype>(0, head.indexOf('\n')));
    if (head.indexOf('\n') < 0)
        line = head;
    QStringList header = fieldsOf(FileText::withoutBom(line));
    for (QString &name : header)
        name = name.trimmed().toLower();
    return header;
}

// "2024-03-01T00:01:00Z", with or without its fraction: UTC milliseconds.
std::optional<qint64> utcMs(const QString &text)
{
    QDateTime at = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!at.isValid())
        return std::nullopt;
    // A time written without its zone is UTC, as the tables say of all.
    if (at.timeSpec() == Qt::LocalTime)
        at.setTimeSpec(Qt::UTC);
    return at.toMSecsSinceEpoch();
}

class TableReader
{
public:
    TableReader(Kind kind, Phone::Stream &stream, Phone::History &history)
        : m_kind(kind)
        , m_stream(stream)
        , m_history(history)
    {
    }

    void read()
    {
        QByteArray pending;
        int line = 0;
        for (QByteArray chunk = m_stream.next(); !chunk.isEmpty(); chunk = m_stream.next()) {
            pending += chunk;
            qsizetype start = 0;
            for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n', start)) {
                row(pending.mid(start, end - start), ++line);
                start = end + 1;
            }
            pending.remove(0, start);
            if (pending.size() > LineLimit)
                throw AppError(
                    tr("%1 の %2 行目が長すぎて、表として読めません").arg(m_stream.where()).arg(line + 1));
        }
        if (!pending.trimmed().isEmpty())
            row(pending, ++line);
    }

private:
    void row(const QByteArray &bytes, int line)
    {
        if (line == 1) {
            QStringList header = headerOf(bytes);
            m_time = int(header.indexOf(QStringLiteral("timestamp")));
            m_source = int(header.indexOf(QStringLiteral("data source")));
            m_value = int(header.indexOf(m_kind == Kind::Steps ? QStringLiteral("steps")
                    : m_kind == Kind::Weight                   ? QStringLiteral("weight grams")
                                                               : QStringLiteral("body fat percentage")));
            return;
        }
        if (bytes.trimmed().isEmpty())
            return;
        const QStringList fields = fieldsOf(bytes);
        // Named only for a row skipped: most rows never need it.
        const auto where = [&] { return tr("%1 の %2 行目").arg(m_stream.where()).arg(line); };
        const QString time = fields.value(m_time).trimmed();
        const std::optional<qint64> at = utcMs(time);
        // A row that does not read is one bad row, passed over.
        if (!at) {
            m_history.skip(where(), tr("日時 '%1' を読めません").arg(time));
            return;
        }
        const QString value = fields.value(m_value).trimmed();
        std::optional<Decimal> number = Phone::Numbers::scaled(value, 1, m_kind == Kind::Weight ? 1000 : 1);
        if (!number || *number < Decimal()) {
            m_history.skip(where(), tr("値 '%1' を読めません").arg(value));
            return;
        }
        // The times are UTC: their local days are the account's zone's.
        if (m_kind == Kind::Steps) {
            Phone::StepSpan span;
            span.source = sourceOf(fields.value(m_source).trimmed());
            span.startMs = *at;
            span.endMs = *at + MinuteMs;
            span.steps = number->roundedWhole();
            if (!Phone::addSteps(m_history, span))
                m_history.skip(where(), Phone::History::spanError());
        } else if (m_kind == Kind::Weight) {
            Phone::addWeight(m_history, { *at, std::nullopt, *number });
        } else {
            Phone::addBodyFat(m_history, { *at, std::nullopt, *number });
        }
    }

    // A file holds long runs of one source.
    int sourceOf(const QString &name)
    {
        if (m_lastSource < 0 || name != m_lastName) {
            m_lastName = name;
            // Rows Fitbit took in from Health Connect are that app's records
            // again, which its own export may hold too.
            const bool copied = name.contains(QStringLiteral("Health Connect"), Qt::CaseInsensitive);
            m_lastSource = m_history.dataSource(name.isEmpty() ? QStringLiteral("Fitbit") : name,
                copied ? Phone::Device::Copy : Phone::Device::Unknown);
        }
        return m_lastSource;
    }

    Kind m_kind;
    Phone::Stream &m_stream;
    Phone::History &m_history;
    int m_time = -1;
    int m_value = -1;
    int m_source = -1;
    QString m_lastName;
    int m_lastSource = -1;
};

} // namespace

namespace Phone::TakeoutFitbit {

Kind recognise(const QByteArray &head)
{
    const QStringList header = headerOf(head);
    if (!header.contains(u"timestamp"))
        return Kind::None;
    if (header.contains(u"steps"))
        return Kind::Steps;
    if (header.contains(u"weight grams"))
        return Kind::Weight;
    if (header.contains(u"body fat percentage"))
        return Kind::BodyFat;
    return Kind::None;
}

void read(Kind kind, Stream &stream, History &history)
{
    TableReader(kind, stream, history).read();
}

} // namespace Phone::TakeoutFitbit

namespace Phone::GarminWeights {

bool recognises(const QString &name, const QByteArray &head)
{
    const QString base = QFileInfo(name).fileName().toLower();
    return (base.endsWith(u"userbiometrics.json") || base == u"user_biometrics.json")
        && head.trimmed().startsWith('[') && head.contains("\"weight\"");
}

void read(Stream &stream, History &history)
{
    const QByteArray bytes = stream.whole(BiometricsLimit);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        throw AppError(tr("%1 の %2 バイト目: JSON として読めません (%3)")
                           .arg(stream.where())
                           .arg(error.offset)
                           .arg(error.errorString()));
    const QJsonArray entries = document.array();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject weight = entries.at(i).toObject().value(QStringLiteral("weight")).toObject();
        const QJsonValue grams = weight.value(QStringLiteral("weight"));
        if (grams.isUndefined() || grams.isNull())
            continue; // an entry of the height or the other measures alone
        // A weighing that does not read is one bad entry, passed over.
        const auto where = [&] { return tr("%1 の %2 番目の項目").arg(stream.where()).arg(i + 1); };
        const std::optional<Decimal> kg = grams.isDouble()
            ? Phone::Numbers::scaled(
                QString::number(grams.toDouble(), 'f', QLocale::FloatingPointShortest), 1, 1000)
            : std::nullopt;
        if (!kg || *kg <= Decimal()) {
            history.skip(where(), tr("値 '%1' を読めません").arg(grams.toVariant().toString()));
            continue;
        }
        // "2021-05-01T06:30:00.0": the moment in UTC, put on the local day
        // of the export's zone.
        const QString time = weight.value(QStringLiteral("timestampGMT")).toString();
        QDateTime at = QDateTime::fromString(time, Qt::ISODateWithMs);
        if (!at.isValid()) {
            history.skip(where(), tr("日時 '%1' を読めません").arg(time));
            continue;
        }
        at.setTimeSpec(Qt::UTC);
        Phone::addWeight(history, { at.toMSecsSinceEpoch(), std::nullopt, *kg });
    }
}

} // namespace Phone::GarminWeights
