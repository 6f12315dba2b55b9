// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/routecsv.h"

#include "core/apperror.h"
#include "core/filetext.h"
#include "core/values.h"
#include "walklog/geodesy.h"
#include "walklog/import.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace RouteCsv {

namespace {

qsizetype columnOf(const QStringList &header, std::initializer_list<const char16_t *> names)
{
    for (qsizetype column = 0; column < header.size(); ++column) {
        const QString found = FileText::headerKey(header.at(column));
        for (const char16_t *name : names) {
            if (found == QString::fromUtf16(name))
                return column;
        }
    }
    return -1;
}

[[noreturn]] void failOnLine(int line, const QString &what)
{
    throw AppError(QCoreApplication::translate("Routes", "%1 行目: %2").arg(line).arg(what));
}

double degrees(const QString &text, const QString &what, double limit, int line)
{
    const FileText::Degrees read = FileText::degrees(text, limit);
    if (read.fault == FileText::Degrees::Fault::NotANumber)
        failOnLine(line, QCoreApplication::translate("Routes", "%1 '%2' が数ではありません").arg(what, text));
    if (read.fault == FileText::Degrees::Fault::OutOfRange)
        failOnLine(line,
            QCoreApplication::translate("Routes", "%1 %2 が範囲外です (-%3 から %3 まで)")
                .arg(what, text.trimmed())
                .arg(limit));
    return read.value;
}

} // namespace

Routes::Route read(const QStringList &header, const QList<QStringList> &records, const QList<int> &lines,
    const QString &fileName)
{
    const qsizetype nameColumn = columnOf(header, { u"名前", u"地点", u"地点名", u"name" });
    const qsizetype kmColumn = columnOf(header, { u"km", u"距離" });
    const qsizetype latitudeColumn = columnOf(header, { u"緯度", u"latitude", u"lat" });
    const qsizetype longitudeColumn = columnOf(header, { u"経度", u"longitude", u"lon", u"lng" });
    const bool hasCoordinates = latitudeColumn >= 0 && longitudeColumn >= 0;
    const QString headerText = header.join(QStringLiteral(", "));
    if (nameColumn < 0)
        throw AppError(QCoreApplication::translate(
            "Routes", "経路の表に地点の名前の列 (名前 / 地点 / name) がありません (見出し: %1)")
                           .arg(headerText));
    if (kmColumn < 0 && !hasCoordinates)
        throw AppError(QCoreApplication::translate("Routes",
            "経路の表に距離の列 (km / 距離) も、緯度と経度の列 (緯度 / latitude / lat と "
            "経度 / longitude / lon / lng) もありません (見出し: %1)")
                           .arg(headerText));

    Routes::Route route;
    route.name = QFileInfo(fileName).completeBaseName();
    route.attribution = QFileInfo(fileName).fileName();
    route.points.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QStringList &record = records.at(i);
        const int line = lines.value(i);
        if (record.size() != header.size())
            failOnLine(line, Import::columnCountError(header.size(), record.size()));
        Routes::Point point;
        point.name = record.at(nameColumn).simplified();
        if (point.name.isEmpty())
            failOnLine(line, QCoreApplication::translate("Routes", "地点の名前がありません"));
        if (kmColumn >= 0) {
            try {
                point.km = Values::toDecimal(record.at(kmColumn));
            } catch (const AppError &error) {
                failOnLine(line,
                    QCoreApplication::translate("Routes", "地点「%1」の距離: %2")
                        .arg(point.name, error.message()));
            }
            if (!route.points.isEmpty() && point.km < route.points.constLast().km)
                failOnLine(line,
                    QCoreApplication::translate(
                        "Routes", "地点「%1」の距離 %2 km が前の地点「%3」の %4 km より短くなっています")
                        .arg(point.name, Values::decimalText(point.km), route.points.constLast().name,
                            Values::decimalText(route.points.constLast().km)));
        }
        // Beside a km column the coordinates may be left blank.
        if (hasCoordinates
            && (kmColumn < 0 || !record.at(latitudeColumn).trimmed().isEmpty()
                || !record.at(longitudeColumn).trimmed().isEmpty()))
            point.position = Routes::Coordinate {
                degrees(record.at(latitudeColumn), QCoreApplication::translate("Routes", "緯度"), 90, line),
                degrees(record.at(longitudeColumn), QCoreApplication::translate("Routes", "経度"), 180, line)
            };
        route.points.append(std::move(point));
    }

    if (kmColumn < 0) {
        QList<Routes::Coordinate> coordinates;
        coordinates.reserve(route.points.size());
        for (const Routes::Point &point : std::as_const(route.points))
            coordinates.append(*point.position);
        const Geodesy::Line line(std::move(coordinates));
        for (qsizetype i = 0; i < route.points.size(); ++i)
            route.points[i].km = Geodesy::kilometres(line.metresAlong().at(i));
    }
    Routes::check(route);
    return route;
}

} // namespace RouteCsv
