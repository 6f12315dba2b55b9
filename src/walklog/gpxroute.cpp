// SPDX-License-Identifier: GPL-3.0-or-later
#include "walklog/gpxroute.h"

#include "core/apperror.h"
#include "walklog/geodesy.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QXmlStreamReader>

#include <algorithm>

namespace GpxRoute {

namespace {

// More points than any walk needs; beyond it the file is not a route but a
// way to fill the memory.
constexpr qsizetype MostPoints = 10'000'000;

// How often the reader tells how far it is, in bytes.
constexpr qint64 ProgressStep = 256 * 1024;

// Thrown inside the reader when the progress said stop.
struct Stopped
{
};

// A place with a name: a waypoint, or a named point of the line.
struct Place
{
    QString name;
    Routes::Coordinate position;
    double along = 0; // metres from the line's start
    double off = 0; // metres from the line
};

// One kind of line: all the tracks' points or all the routes' points.
struct Line
{
    QString firstName; // the first track's or route's name
    QList<Routes::Coordinate> coordinates;
    QList<std::pair<qsizetype, QString>> named; // the line's own named points by index
};

class Reader
{
public:
    Reader(QIODevice &device, const Progress &progress)
        : m_device(device)
        , m_progress(progress)
        , m_xml(&device)
    {
    }

    void read();

    QString metadataName;
    Line tracks;
    Line routes;
    QList<Place> waypoints; // the named ones

private:
    [[noreturn]] void fail(const QString &what) const
    {
        throw AppError(QCoreApplication::translate("Routes", "GPXファイルの %1 行目: %2")
                           .arg(m_xml.lineNumber())
                           .arg(what));
    }
    void failOnXmlError() const;
    void readRoot();
    void readMetadata();
    void readLine(Line &line, const QString &pointElement, bool inSegments);
    void readSegment(Line &line, const QString &pointElement);
    // A wpt, trkpt or rtept: its position and its name ("" without).
    std::pair<Routes::Coordinate, QString> readPoint();
    double degrees(const QString &attribute, const QString &what, double limit);
    void tell();

    QIODevice &m_device;
    const Progress &m_progress;
    QXmlStreamReader m_xml;
    qint64 m_told = 0;
    qsizetype m_points = 0;
};

void Reader::failOnXmlError() const
{
    if (!m_xml.hasError())
        return;
    if (m_xml.error() == QXmlStreamReader::CustomError)
        throw AppError(m_xml.errorString());
    throw AppError(QCoreApplication::translate(
        "Routes", "GPXファイルとして読めません: %1 行目 %2 文字目に XML の誤りがあります (%3)")
                       .arg(m_xml.lineNumber())
                       .arg(m_xml.columnNumber())
                       .arg(m_xml.errorString()));
}

void Reader::read()
{
    // Up to the first element: a document type may come, and one that
    // declares entities (parameter entities too, which the reader does not
    // list) is refused before any of them can be used. The reader never
    // fetches an external entity; a declared one is refused the same, so no
    // file leads anywhere else, and Qt's limit on what one entity expands to
    // bounds whatever the document type itself holds.
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::DTD
            && (!m_xml.entityDeclarations().isEmpty() || m_xml.text().contains(u"<!ENTITY")))
            fail(QCoreApplication::translate(
                "Routes", "文書型宣言 (<!DOCTYPE>) で実体が宣言されています。安全のため取り込みません"));
        if (token == QXmlStreamReader::StartElement)
            break;
    }
    failOnXmlError();
    if (!m_xml.isStartElement())
        throw AppError(
            QCoreApplication::translate("Routes", "GPXファイルではありません (要素がひとつもありません)"));
    if (m_xml.name() != u"gpx")
        throw AppError(QCoreApplication::translate(
            "Routes", "GPXファイルではありません (最初の要素が <gpx> ではなく <%1> です)")
                           .arg(m_xml.name()));
    readRoot();
    // Whatever follows the root must still be well formed.
    while (!m_xml.atEnd()) {
        if (m_xml.readNext() == QXmlStreamReader::EntityReference)
            fail(QCoreApplication::translate("Routes", "解決できない実体参照 &%1; があります")
                     .arg(m_xml.name()));
    }
    failOnXmlError();
}

void Reader::readRoot()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"metadata")
            readMetadata();
        else if (m_xml.name() == u"wpt") {
            auto [position, name] = readPoint();
            if (!name.isEmpty())
                waypoints.append(Place { name, position });
        } else if (m_xml.name() == u"trk")
            readLine(tracks, QStringLiteral("trkpt"), true);
        else if (m_xml.name() == u"rte")
            readLine(routes, QStringLiteral("rtept"), false);
        else
            m_xml.skipCurrentElement();
    }
    failOnXmlError();
}

void Reader::readMetadata()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"name")
            metadataName = m_xml.readElementText(QXmlStreamReader::SkipChildElements).simplified();
        else
            m_xml.skipCurrentElement();
    }
}

void Reader::readLine(Line &line, const QString &pointElement, bool inSegments)
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"name") {
            const QString name = m_xml.readElementText(QXmlStreamReader::SkipChildElements).simplified();
            if (line.firstName.isEmpty())
                line.firstName = name;
        } else if (inSegments && m_xml.name() == u"trkseg")
            readSegment(line, pointElement);
        else if (!inSegments && m_xml.name() == pointElement) {
            auto [position, name] = readPoint();
            if (!name.isEmpty())
                line.named.append({ line.coordinates.size(), name });
            line.coordinates.append(position);
        } else
            m_xml.skipCurrentElement();
    }
}

void Reader::readSegment(Line &line, const QString &pointElement)
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != pointElement) {
            m_xml.skipCurrentElement();
            continue;
        }
        auto [position, name] = readPoint();
        if (!name.isEmpty())
            line.named.append({ line.coordinates.size(), name });
        line.coordinates.append(position);
    }
}

std::pair<Routes::Coordinate, QString> Reader::readPoint()
{
    if (++m_points > MostPoints)
        fail(QCoreApplication::translate("Routes", "点が多すぎます (%1 点まで)").arg(MostPoints));
    Routes::Coordinate position;
    position.latitude = degrees(QStringLiteral("lat"), QCoreApplication::translate("Routes", "緯度"), 90);
    position.longitude = degrees(QStringLiteral("lon"), QCoreApplication::translate("Routes", "経度"), 180);
    QString name;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"name")
            name = m_xml.readElementText(QXmlStreamReader::SkipChildElements).simplified();
        else
            m_xml.skipCurrentElement();
    }
    tell();
    return { position, name };
}

double Reader::degrees(const QString &attribute, const QString &what, double limit)
{
    const QStringView text = m_xml.attributes().value(attribute);
    if (text.isNull())
        fail(QCoreApplication::translate("Routes", "<%1> に%2 (%3) がありません")
                 .arg(m_xml.name(), what, attribute));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        fail(QCoreApplication::translate("Routes", "<%1> の%2 '%3' が数ではありません")
                 .arg(m_xml.name(), what, text));
    if (!(value >= -limit && value <= limit))
        fail(QCoreApplication::translate("Routes", "<%1> の%2 %3 が範囲外です (-%4 から %4 まで)")
                 .arg(m_xml.name(), what, text)
                 .arg(limit));
    return value;
}

void Reader::tell()
{
    if (!m_progress || m_device.pos() - m_told < ProgressStep)
        return;
    m_told = m_device.pos();
    if (!m_progress(m_told))
        throw Stopped();
}

// "東京→大阪" as its two ends; nothing for a name that does not read so.
std::optional<std::pair<QString, QString>> endsOfName(const QString &name)
{
    for (const QString &separator :
        { QStringLiteral("→"), QStringLiteral("〜"), QStringLiteral("～"), QStringLiteral(" - ") }) {
        const QStringList parts = name.split(separator);
        if (parts.size() == 2 && !parts.at(0).trimmed().isEmpty() && !parts.at(1).trimmed().isEmpty())
            return std::pair { parts.at(0).trimmed(), parts.at(1).trimmed() };
    }
    return std::nullopt;
}

Routes::Point pointAt(const Place &place, Decimal km)
{
    Routes::Point point;
    point.name = place.name;
    point.km = km;
    point.position = place.position;
    // A waypoint well away from the line says how far, so that a stray
    // one shows in the preview.
    if (place.off >= EndSnapKm * 1000)
        point.note = QCoreApplication::translate("Routes", "線から %1 km").arg(place.off / 1000, 0, 'f', 1);
    return point;
}

} // namespace

std::optional<Routes::Route> read(QIODevice &device, const QString &fileName, const Progress &progress)
{
    Reader reader(device, progress);
    try {
        reader.read();
    } catch (const Stopped &) {
        return std::nullopt;
    }

    // The tracks are what was walked; routes are what was planned.
    Line &chosen = reader.tracks.coordinates.isEmpty() ? reader.routes : reader.tracks;
    if (chosen.coordinates.isEmpty())
        throw AppError(QCoreApplication::translate(
            "Routes", "GPXファイルに経路の線 (<trk> の <trkpt> または <rte> の <rtept>) がありません"));
    if (chosen.coordinates.size() < 2)
        throw AppError(QCoreApplication::translate("Routes", "GPXファイルの経路の線に点が1つしかありません"));

    Routes::Route route;
    route.name = !reader.metadataName.isEmpty() ? reader.metadataName
        : !chosen.firstName.isEmpty()           ? chosen.firstName
                                                : QFileInfo(fileName).completeBaseName();
    route.source = QFileInfo(fileName).fileName();

    const Geodesy::Line line(std::move(chosen.coordinates));
    QList<Place> places;
    for (const auto &[index, name] : std::as_const(chosen.named))
        places.append(Place { name, line.coordinates().at(index), line.metresAlong().at(index), 0 });
    for (Place &place : reader.waypoints) {
        const Geodesy::Line::Place nearest = line.nearest(place.position);
        place.along = nearest.along;
        place.off = nearest.off;
        places.append(place);
    }
    std::stable_sort(
        places.begin(), places.end(), [](const Place &a, const Place &b) { return a.along < b.along; });

    const double snap = EndSnapKm * 1000;
    const double length = line.length();
    const std::optional<std::pair<QString, QString>> ends = endsOfName(route.name);
    qsizetype first = 0;
    qsizetype last = places.size();
    if (!places.isEmpty() && places.constFirst().along <= snap) {
        route.points.append(pointAt(places.constFirst(), Decimal()));
        first = 1;
    } else {
        route.points.append(
            pointAt(Place { ends ? ends->first : QCoreApplication::translate("Routes", "始点"),
                        line.coordinates().constFirst() },
                Decimal()));
    }
    const bool lastIsEnd = last > first && places.constLast().along >= length - snap;
    if (lastIsEnd)
        --last;
    for (qsizetype i = first; i < last; ++i)
        route.points.append(pointAt(places.at(i), Geodesy::kilometres(places.at(i).along)));
    const Decimal goalKm = Geodesy::kilometres(length);
    if (lastIsEnd)
        route.points.append(pointAt(places.constLast(), goalKm));
    else
        route.points.append(
            pointAt(Place { ends ? ends->second : QCoreApplication::translate("Routes", "終点"),
                        line.coordinates().constLast() },
                goalKm));

    Routes::check(route);
    return route;
}

} // namespace GpxRoute
