// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/deliveredroutes.h"

#include "core/apperror.h"
#include "core/csvrecords.h"
#include "core/filetext.h"
#include "core/values.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

const QRegularExpression &fileNamePattern()
{
    static const QRegularExpression Pattern(QStringLiteral("^(\\d\\d)-([a-z0-9-]+)\\.csv$"));
    return Pattern;
}

const QStringList &pointHeader()
{
    static const QStringList Header { QStringLiteral("name"), QStringLiteral("reading"), QStringLiteral("km"),
        QStringLiteral("region"), QStringLiteral("note"), QStringLiteral("latitude"),
        QStringLiteral("longitude") };
    return Header;
}

const QString FactsColumn = QStringLiteral("facts");

} // namespace

namespace DeliveredRoutes {

QString folder()
{
    return QStringLiteral(":/orvessa/routes");
}

File parse(const QString &fileName, const QString &content)
{
    const auto wrong = [&fileName](int line, const QString &what) {
        return AppError(QCoreApplication::translate("DeliveredRoutes", "経路データ '%1' %2 行目: %3")
                            .arg(fileName)
                            .arg(line)
                            .arg(what));
    };
    const QRegularExpressionMatch name = fileNamePattern().match(fileName);
    if (!name.hasMatch())
        throw AppError(QCoreApplication::translate(
            "DeliveredRoutes", "経路データのファイル名 '%1' は「番号-キー.csv」ではありません")
                           .arg(fileName));

    File file;
    file.order = name.captured(1).toInt();
    file.key = name.captured(2);
    Routes::Route &route = file.route;

    QList<int> lines;
    QList<QStringList> records;
    try {
        records = CsvRecords::split(content, u',', &lines);
    } catch (const AppError &error) {
        throw AppError(QCoreApplication::translate("DeliveredRoutes", "経路データ '%1': %2")
                           .arg(fileName, error.message()));
    }

    // The named comment lines in their order, then free notes, then the header.
    const QList<std::pair<QString, QString *>> named { { QStringLiteral("# route: "), &route.name },
        { QStringLiteral("# reading: "), &route.reading },
        { QStringLiteral("# source: "), &route.attribution },
        { QStringLiteral("# licence: "), &file.licence } };
    qsizetype at = 0;
    for (const auto &[prefix, value] : named) {
        const QString line = at < records.size() ? records.at(at).join(u',') : QString();
        if (!line.startsWith(prefix))
            throw wrong(at < lines.size() ? lines.at(at) : 1,
                QCoreApplication::translate("DeliveredRoutes", "「%1」の行がありません")
                    .arg(prefix.trimmed()));
        *value = line.mid(prefix.size()).trimmed();
        ++at;
    }
    const QList<std::pair<QString, QString *>> optional { { QStringLiteral("# name-en: "), &route.nameEn },
        { QStringLiteral("# facts-source: "), &route.factsAttribution } };
    for (; at < records.size() && records.at(at).value(0).startsWith(u'#'); ++at) {
        const QString line = records.at(at).join(u',');
        for (const auto &[prefix, value] : optional) {
            if (line.startsWith(prefix))
                *value = line.mid(prefix.size()).trimmed();
        }
    }
    const bool withFacts = at < records.size() && records.at(at) == QStringList(pointHeader()) << FactsColumn;
    if (at >= records.size() || (records.at(at) != pointHeader() && !withFacts))
        throw wrong(at < lines.size() ? lines.at(at) : 1,
            QCoreApplication::translate("DeliveredRoutes", "見出しが「%1」ではありません")
                .arg(pointHeader().join(u',')));
    const qsizetype columnCount = records.at(at).size();
    const int headerLine = lines.at(at);
    ++at;

    for (; at < records.size(); ++at) {
        const QStringList &fields = records.at(at);
        const int line = lines.at(at);
        if (fields.size() == 1 && fields.constFirst().trimmed().isEmpty())
            continue;
        if (fields.size() != columnCount)
            throw wrong(line, QCoreApplication::translate("DeliveredRoutes", "列の数が見出しと違います"));
        Routes::Point point;
        point.name = fields.at(0);
        point.reading = fields.at(1);
        point.region = fields.at(3);
        point.note = fields.at(4);
        if (point.name.isEmpty())
            throw wrong(line, QCoreApplication::translate("DeliveredRoutes", "地点の名前がありません"));
        try {
            point.km = Values::toDecimal(fields.at(2));
        } catch (const AppError &error) {
            throw wrong(line, error.message());
        }
        if (route.points.isEmpty() ? point.km != Decimal() : point.km < route.points.constLast().km)
            throw wrong(line,
                QCoreApplication::translate(
                    "DeliveredRoutes", "距離 %1 km が前の地点より短いか、最初の地点が 0 km ではありません")
                    .arg(fields.at(2)));
        if (!fields.at(5).isEmpty() || !fields.at(6).isEmpty()) {
            const FileText::Degrees latitude = FileText::degrees(fields.at(5), 90);
            const FileText::Degrees longitude = FileText::degrees(fields.at(6), 180);
            if (!latitude || !longitude)
                throw wrong(
                    line, QCoreApplication::translate("DeliveredRoutes", "緯度・経度が読めないか範囲外です"));
            point.position = Routes::Coordinate { latitude.value, longitude.value };
        }
        if (withFacts) {
            try {
                point.facts = PointFacts::parse(fields.at(7));
            } catch (const AppError &error) {
                throw wrong(line, error.message());
            }
        }
        route.points.append(point);
    }
    if (route.points.size() < 2)
        throw wrong(headerLine, QCoreApplication::translate("DeliveredRoutes", "地点が2つ以上ありません"));
    return file;
}

QList<File> read(const QString &folder)
{
    QList<File> files;
    const QDir dir(folder);
    // Sorted by name, and so by the files' numbers.
    for (const QString &name : dir.entryList({ QStringLiteral("*.csv") }, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw AppError(
                QCoreApplication::translate("DeliveredRoutes", "経路データ '%1' を読めません").arg(name));
        files.append(parse(name, QString::fromUtf8(file.readAll())));
    }
    return files;
}

} // namespace DeliveredRoutes
