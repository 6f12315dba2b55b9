// SPDX-License-Identifier: GPL-3.0-or-later
#include "phone/applehealth.h"

#include "core/apperror.h"
#include "phone/history.h"
#include "phone/numbers.h"
#include "phone/stream.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// The export's own DTD declares no entities, and one declared is refused
// before its first use; the reader's own bound stays as a second fence.
constexpr int EntityExpansionLimit = 4096;

// No piece of the export (an element with its attributes, a comment, a run
// of text) comes near this; data that grows past it without the reader
// giving a piece is refused rather than held.
constexpr qint64 PieceLimit = 4 << 20;

QString lineError(const Phone::Stream &stream, qint64 line, const QString &what)
{
    return QCoreApplication::translate("PhoneReader", "%1 の %2 行目: %3")
        .arg(stream.where())
        .arg(line)
        .arg(what);
}

class Reader
{
public:
    Reader(Phone::Stream &stream, Phone::History &history)
        : m_stream(stream)
        , m_history(history)
    {
    }

    void record(const QXmlStreamAttributes &attributes, qint64 line)
    {
        const QStringView type = attributes.value(QLatin1String("type"));
        enum { Steps, Mass, Fat } kind;
        if (type == u"HKQuantityTypeIdentifierStepCount")
            kind = Steps;
        else if (type == u"HKQuantityTypeIdentifierBodyMass")
            kind = Mass;
        else if (type == u"HKQuantityTypeIdentifierBodyFatPercentage")
            kind = Fat;
        else
            return;

        QDate date;
        QTime time;
        const QStringView start = attributes.value(QLatin1String("startDate"));
        if (!Phone::Numbers::localDateTime(start, date, time))
            throw AppError(lineError(m_stream, line,
                QCoreApplication::translate("PhoneReader", "開始日時 '%1' を読めません")
                    .arg(start.toString())));
        const QStringView value = attributes.value(QLatin1String("value"));
        const QStringView unit = attributes.value(QLatin1String("unit"));
        std::optional<Decimal> number;
        switch (kind) {
        case Steps:
            number = Phone::Numbers::scaled(value);
            break;
        case Mass:
            if (unit == u"kg")
                number = Phone::Numbers::scaled(value);
            else if (unit == u"lb")
                number = Phone::Numbers::scaled(value, Phone::Numbers::KgPerPoundTimes1e8, 100000000);
            else if (unit == u"g")
                number = Phone::Numbers::scaled(value, 1, 1000);
            else
                throw AppError(lineError(m_stream, line,
                    QCoreApplication::translate("PhoneReader", "体重の単位 '%1' を読めません")
                        .arg(unit.toString())));
            break;
        case Fat:
            // Written as a fraction of one under the unit "%".
            number = Phone::Numbers::scaled(value, 100);
            break;
        }
        if (!number || *number < Decimal())
            throw AppError(lineError(m_stream, line,
                QCoreApplication::translate("PhoneReader", "値 '%1' を読めません").arg(value.toString())));
        m_lastDate = std::max(m_lastDate, date);
        if (kind == Steps)
            m_history.addSteps(sourceOf(attributes.value(QLatin1String("sourceName"))), date, time.hour(),
                number->roundedWhole());
        else if (kind == Mass)
            m_history.addWeight(date, time, *number);
        else
            m_history.addBodyFat(date, time, *number);
    }

    // The latest day of the records read, which a document cut off breaks
    // off in.
    QDate lastDate() const { return m_lastDate; }

private:
    // Sources come in long runs; the name is compared before it is copied.
    int sourceOf(QStringView name)
    {
        if (m_lastSource < 0 || name != m_lastName) {
            m_lastName = name.toString();
            m_lastSource = m_history.source(
                m_lastName.isEmpty() ? QCoreApplication::translate("PhoneReader", "(名前なし)") : m_lastName);
        }
        return m_lastSource;
    }

    Phone::Stream &m_stream;
    Phone::History &m_history;
    QString m_lastName;
    int m_lastSource = -1;
    QDate m_lastDate;
};

} // namespace

namespace Phone::AppleHealth {

bool recognises(const QByteArray &head)
{
    const QByteArray start = head.trimmed();
    return (start.startsWith("<?xml") || start.startsWith("<!DOCTYPE") || start.startsWith("\xEF\xBB\xBF<"))
        && (head.contains("<!DOCTYPE HealthData") || head.contains("<HealthData"));
}

void read(Stream &stream, History &history)
{
    QXmlStreamReader xml;
    xml.setEntityExpansionLimit(EntityExpansionLimit);
    xml.setNamespaceProcessing(false);
    Reader reader(stream, history);
    bool root = false;
    qint64 waiting = 0; // bytes given since the reader last gave a piece
    while (true) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Invalid) {
            if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
                const QByteArray chunk = stream.next();
                if (!chunk.isEmpty()) {
                    waiting += chunk.size();
                    if (waiting > PieceLimit)
                        throw AppError(lineError(stream, xml.lineNumber(),
                            QCoreApplication::translate("PhoneReader",
                                "%1 MB "
                                "を超えても終わらない項目があります。ヘルスケアの書き出しとして読めません")
                                .arg(PieceLimit >> 20)));
                    xml.addData(chunk);
                    continue;
                }
                // A large export the phone cut off: its records up to the
                // cut are whole, but the day it breaks off in is not.
                if (root && reader.lastDate().isValid()) {
                    history.cutDay = reader.lastDate();
                    return;
                }
                throw AppError(QCoreApplication::translate("PhoneReader", "%1 は %2 行目で途中で切れています")
                                   .arg(stream.where())
                                   .arg(xml.lineNumber()));
            }
            throw AppError(lineError(stream, xml.lineNumber(),
                QCoreApplication::translate("PhoneReader", "XML として読めません (%1)")
                    .arg(xml.errorString())));
        }
        waiting = 0;
        switch (token) {
        case QXmlStreamReader::StartElement:
            if (!root) {
                root = true;
                if (xml.name() != u"HealthData")
                    throw AppError(lineError(stream, xml.lineNumber(),
                        QCoreApplication::translate(
                            "PhoneReader", "ヘルスケアの書き出しではありません (最初の要素が '%1' です)")
                            .arg(xml.name().toString())));
            } else if (xml.name() == u"Record") {
                reader.record(xml.attributes(), xml.lineNumber());
            }
            break;
        case QXmlStreamReader::DTD:
            // The export's own DTD declares no entities: one declared, inside
            // or elsewhere, is refused before anything could use it.
            for (const QXmlStreamEntityDeclaration &entity : xml.entityDeclarations()) {
                if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
                    throw AppError(lineError(stream, xml.lineNumber(),
                        QCoreApplication::translate("PhoneReader", "外部の実体 '%1' は読みません")
                            .arg(entity.name().toString())));
                throw AppError(lineError(stream, xml.lineNumber(),
                    QCoreApplication::translate(
                        "PhoneReader", "文書型宣言で実体 '%1' が宣言されています。安全のため読みません")
                        .arg(entity.name().toString())));
            }
            break;
        case QXmlStreamReader::EntityReference:
            // An entity the document does not define in itself: never fetched.
            throw AppError(lineError(stream, xml.lineNumber(),
                QCoreApplication::translate("PhoneReader", "外部の実体 '%1' は読みません")
                    .arg(xml.name().toString())));
        case QXmlStreamReader::EndDocument:
            // Whatever follows the document is passed over, but read to its
            // end, so that a zip entry's checksum is checked.
            while (!stream.next().isEmpty()) { }
            return;
        default:
            break;
        }
    }
}

} // namespace Phone::AppleHealth
