// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/phone/applehealth.h"

#include "core/apperror.h"
#include "core/filetext.h"
#include "core/safexml.h"
#include "formats/phone/history.h"
#include "formats/phone/numbers.h"
#include "formats/phone/stream.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// No piece of the export (an element with its attributes, a comment, a run
// of text) comes near this; data that grows past it without the reader
// giving a piece is refused rather than held.
constexpr qint64 PieceLimit = 4 << 20;

// The export nests three deep; a document nested deeper than this is no
// export and would only grow the reader's stack.
constexpr int DepthLimit = 256;

QString lineError(const Phone::Stream &stream, qint64 line, const QString &what)
{
    return QCoreApplication::translate("PhoneReader", "%1 の %2 行目: %3")
        .arg(stream.where())
        .arg(line)
        .arg(what);
}

QString lineWhere(const Phone::Stream &stream, qint64 line)
{
    return QCoreApplication::translate("PhoneReader", "%1 の %2 行目").arg(stream.where()).arg(line);
}

// Where the reader gave up on one record, and why: it is skipped and counted.
struct Unread
{
    QString why;
};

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
        try {
            read(attributes);
        } catch (const Unread &unread) {
            m_history.skip(lineWhere(m_stream, line), unread.why);
        }
    }

    void exportDate(const QXmlStreamAttributes &attributes)
    {
        if (const auto moment = Phone::Numbers::moment(attributes.value(QLatin1String("value"))))
            m_history.setExportDate(moment->date);
    }

    // The latest day of the records read, which a document cut off breaks
    // off in.
    QDate lastDate() const { return m_lastDate; }

private:
    void read(const QXmlStreamAttributes &attributes)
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

        // A character XML forbids stands as U+007F here (see cleaned()).
        for (const QXmlStreamAttribute &attribute : attributes) {
            if (attribute.value().contains(QChar(0x7F)))
                throw Unread { QCoreApplication::translate("PhoneReader", "XML で使えない文字があります") };
        }
        const QStringView startText = attributes.value(QLatin1String("startDate"));
        const std::optional<Phone::Numbers::Moment> start = Phone::Numbers::moment(startText);
        if (!start)
            throw Unread { QCoreApplication::translate("PhoneReader", "開始日時 '%1' を読めません")
                               .arg(startText.toString()) };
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
            else if (unit == u"st")
                number = Phone::Numbers::scaled(value, Phone::Numbers::KgPerStoneTimes1e8, 100000000);
            else if (unit == u"g")
                number = Phone::Numbers::scaled(value, 1, 1000);
            else
                throw Unread { QCoreApplication::translate("PhoneReader", "体重の単位 '%1' を読めません")
                                   .arg(unit.toString()) };
            break;
        case Fat:
            // Written as a fraction of one under the unit "%".
            number = Phone::Numbers::scaled(value, 100);
            break;
        }
        if (!number || *number < Decimal())
            throw Unread {
                QCoreApplication::translate("PhoneReader", "値 '%1' を読めません").arg(value.toString())
            };
        m_lastDate = std::max(m_lastDate, start->date);
        if (kind == Mass) {
            m_history.addWeight(start->date, start->time, *number);
            return;
        }
        if (kind == Fat) {
            m_history.addBodyFat(start->date, start->time, *number);
            return;
        }
        const QStringView endText = attributes.value(QLatin1String("endDate"));
        const std::optional<Phone::Numbers::Moment> end = Phone::Numbers::moment(endText);
        if (!end)
            throw Unread { QCoreApplication::translate("PhoneReader", "終了日時 '%1' を読めません")
                               .arg(endText.toString()) };
        if (!m_history.addSteps(sourceOf(attributes), { start->utc(), end->utc(), start->offset, *number }))
            throw Unread { Phone::History::spanError() };
    }

    // Sources come in long runs; the name is compared before it is copied.
    // iOS 8 wrote "source" where the later ones write "sourceName".
    int sourceOf(const QXmlStreamAttributes &attributes)
    {
        QStringView name = attributes.value(QLatin1String("sourceName"));
        if (name.isEmpty())
            name = attributes.value(QLatin1String("source"));
        if (m_lastSource < 0 || name != m_lastName) {
            m_lastName = name.toString();
            // The device's model says what the name may not: "model:Watch".
            const QStringView device = attributes.value(QLatin1String("device"));
            const Phone::Device kind = device.contains(u"model:Watch") ? Phone::Device::Watch
                : device.contains(u"model:iPhone")                     ? Phone::Device::Phone
                                                                       : Phone::Device::Unknown;
            m_lastSource = m_history.dataSource(
                m_lastName.isEmpty() ? QCoreApplication::translate("PhoneReader", "(名前なし)") : m_lastName,
                kind);
        }
        return m_lastSource;
    }

    Phone::Stream &m_stream;
    Phone::History &m_history;
    QString m_lastName;
    int m_lastSource = -1;
    QDate m_lastDate;
};

// The characters XML forbids (the controls other than tab, line feed and
// carriage return) would stop the reader at the first one; each becomes
// U+007F, which XML allows, and the record holding it is skipped. One byte
// for one keeps the lines where they are.
void clean(QByteArray &chunk)
{
    char *data = chunk.data();
    for (qsizetype i = 0, size = chunk.size(); i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            data[i] = 0x7F;
    }
}

QString entityRefusal(const SafeXml::Entity &entity)
{
    if (entity.external)
        return QCoreApplication::translate("PhoneReader", "外部の実体 '%1' は読みません").arg(entity.name);
    return QCoreApplication::translate(
        "PhoneReader", "文書型宣言で実体 '%1' が宣言されています。安全のため読みません")
        .arg(entity.name);
}

// The internal DTD declares what the program never uses, and the health
// app has written it with flaws (iOS 16 leaves an ATTLIST unclosed), so it
// is not given to the reader: its lines stay, emptied. A DTD that declares
// an entity is refused.
void dropInternalDtd(QByteArray &head, const Phone::Stream &stream)
{
    const qsizetype doctype = head.indexOf("<!DOCTYPE");
    if (doctype < 0)
        return;
    const qsizetype open = head.indexOf('[', doctype);
    const qsizetype element = head.indexOf('>', doctype);
    if (open < 0 || (element >= 0 && element < open))
        return;
    const qsizetype close = head.indexOf("]>", open);
    if (close < 0)
        return;
    const QByteArray subset = head.mid(open + 1, close - open - 1);
    const QString subsetText = QString::fromUtf8(subset);
    if (const std::optional<SafeXml::Entity> entity = SafeXml::entityIn(subsetText))
        throw AppError(
            lineError(stream, head.left(open + 1).count('\n') + subsetText.left(entity->at).count(u'\n') + 1,
                entityRefusal(*entity)));
    QByteArray kept(subset.count('\n'), '\n');
    head.replace(open, close - open + 1, "");
    head.insert(open, kept);
}

} // namespace

namespace Phone::AppleHealth {

bool recognises(const QByteArray &head)
{
    const QByteArray start = head.trimmed();
    return (start.startsWith("<?xml") || start.startsWith("<!DOCTYPE")
               || (FileText::hasBom(start) && FileText::withoutBom(start).startsWith('<'))
               || start.startsWith("<HealthData"))
        && (head.contains("<!DOCTYPE HealthData") || head.contains("<HealthData"));
}

void read(Stream &stream, History &history)
{
    QXmlStreamReader xml;
    // The export's own DTD declares no entities, and one declared is refused
    // before its first use; the reader's own bound stays as a second fence.
    SafeXml::prepare(xml);
    xml.setNamespaceProcessing(false);
    Reader reader(stream, history);
    bool root = false;
    bool first = true;
    bool wide = false;
    int depth = 0;
    qint64 waiting = 0; // bytes given since the reader last gave a piece
    while (true) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Invalid) {
            if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
                QByteArray chunk = stream.next();
                if (first) {
                    // The export is UTF-8; a document in UTF-16 (with its
                    // byte-order mark) has zero bytes that are no controls.
                    wide = chunk.startsWith("\xFF\xFE") || chunk.startsWith("\xFE\xFF");
                    if (!wide)
                        dropInternalDtd(chunk, stream);
                }
                first = false;
                if (!wide)
                    clean(chunk);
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
            if (++depth > DepthLimit)
                throw AppError(lineError(stream, xml.lineNumber(),
                    QCoreApplication::translate("PhoneReader", "要素の入れ子が %1 段を超えています")
                        .arg(DepthLimit)));
            if (!root) {
                root = true;
                if (xml.name() != u"HealthData")
                    throw AppError(lineError(stream, xml.lineNumber(),
                        QCoreApplication::translate(
                            "PhoneReader", "ヘルスケアの書き出しではありません (最初の要素が '%1' です)")
                            .arg(xml.name().toString())));
            } else if (xml.name() == u"Record") {
                reader.record(xml.attributes(), xml.lineNumber());
            } else if (xml.name() == u"ExportDate") {
                reader.exportDate(xml.attributes());
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            // The export's own DTD declares no entities: one declared, inside
            // or elsewhere, is refused before anything could use it.
            if (const std::optional<SafeXml::Entity> entity = SafeXml::declaredEntity(xml))
                throw AppError(lineError(stream, xml.lineNumber(), entityRefusal(*entity)));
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
