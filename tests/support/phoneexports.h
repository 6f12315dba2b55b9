// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "core/values.h"
#include "formats/phone/history.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTest>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

// Small exports made for the tests: the health app's XML document with an
// internal DTD and the records asked for, and zip archives holding files.
namespace PhoneExports {

// The document's head: an internal DTD such as the export declares, which
// must read.
inline QByteArray appleHead()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE HealthData [\n"
        "<!ELEMENT HealthData (ExportDate,Me,(Record|Workout)*)>\n"
        "<!ATTLIST HealthData locale CDATA #REQUIRED>\n"
        "<!ELEMENT ExportDate EMPTY>\n"
        "<!ATTLIST ExportDate value CDATA #REQUIRED>\n"
        "<!ELEMENT Me EMPTY>\n"
        "<!ELEMENT Record (MetadataEntry*)>\n"
        "<!ATTLIST Record type CDATA #REQUIRED unit CDATA #IMPLIED value CDATA #IMPLIED\n"
        "  sourceName CDATA #REQUIRED startDate CDATA #REQUIRED endDate CDATA #REQUIRED>\n"
        "<!ELEMENT MetadataEntry EMPTY>\n"
        "<!ATTLIST MetadataEntry key CDATA #REQUIRED value CDATA #REQUIRED>\n"
        "]>\n"
        "<HealthData locale=\"ja_JP\">\n"
        " <ExportDate value=\"2009-07-26 09:00:00 +0900\"/>\n"
        " <Me HKCharacteristicTypeIdentifierBiologicalSex=\"HKBiologicalSexMale\"/>\n");
}

// A record as the export writes one; it ends where it starts unless told.
inline QString record(const QString &type, const QString &unit, const QString &source, const QString &start,
    const QString &value, const QString &end = QString())
{
    return QStringLiteral(" <Record type=\"%1\" sourceName=\"%2\" unit=\"%3\" creationDate=\"%4\" "
                          "startDate=\"%4\" endDate=\"%5\" value=\"%6\"/>\n")
        .arg(type, source, unit, start, end.isEmpty() ? start : end, value);
}

inline QString steps(const QString &source, const QString &start, int count, const QString &end = QString())
{
    return record(QStringLiteral("HKQuantityTypeIdentifierStepCount"), QStringLiteral("count"), source, start,
        QString::number(count), end);
}

inline QString weight(const QString &start, const QString &value, const QString &unit = QStringLiteral("kg"))
{
    return record(
        QStringLiteral("HKQuantityTypeIdentifierBodyMass"), unit, QStringLiteral("体重計"), start, value);
}

inline QString bodyFat(const QString &start, const QString &fraction)
{
    return record(QStringLiteral("HKQuantityTypeIdentifierBodyFatPercentage"), QStringLiteral("%"),
        QStringLiteral("体重計"), start, fraction);
}

inline QByteArray appleXml(const QStringList &records)
{
    return appleHead() + records.join(QString()).toUtf8() + QByteArrayLiteral("</HealthData>\n");
}

using Entries = QList<QPair<QString, QByteArray>>;

// A zip archive with the entries, deflated, their names in UTF-8.
inline void writeZip(const QString &path, const Entries &entries)
{
    QuaZip zip(path);
    zip.setUtf8Enabled(true);
    QVERIFY(zip.open(QuaZip::mdCreate));
    for (const auto &[name, bytes] : entries) {
        QuaZipFile file(&zip);
        QVERIFY(file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        QCOMPARE(file.getZipError(), 0);
    }
    zip.close();
    QCOMPARE(zip.getZipError(), 0);
}

// Each day of a history as "date steps weight bfp", "-" for none, with the
// sources counted in order (by default, the history's own order).
inline QStringList daysOf(const Phone::History &history, std::optional<QList<int>> order = std::nullopt)
{
    QStringList lines;
    for (const Import::ReadDay &day : history.days(order.value_or(history.defaultOrder()))) {
        lines.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(Values::dateText(day.date),
                             day.steps ? QString::number(*day.steps) : QStringLiteral("-"),
                             day.weight ? Values::decimalText(*day.weight) : QStringLiteral("-"),
                             day.bfp ? Values::decimalText(*day.bfp) : QStringLiteral("-")));
    }
    return lines;
}

} // namespace PhoneExports
