// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/gpxroute.h"

#include "core/apperror.h"
#include "core/filetext.h"
#include "core/safexml.h"
#include "walklog/geodesy.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>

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

// The track segments, and the routes, as they come.
struct Lines
{
    QList<Piece> pieces;
    QString firstName; // the first track's or route's name
};

class Reader
{
public:
    Reader(QIODevice &device, const ReadProgress &progress)
        : m_device(device)
        , m_progress(progress)
        , m_xml(&device)
    {
        SafeXml::prepare(m_xml);
    }

    void read();

    QString metadataName;
    Lines tracks;
    Lines routes;
    QList<Waypoint> waypoints; // the named ones
    qsizetype waypointsPassedOver = 0;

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
    void readLine(Lines &lines, const QString &pointElement, bool inSegments);
    void readPieceOf(Lines &lines, const QString &name, const QString &pointElement);
    // A wpt, trkpt or rtept: its position, its name and its time ("" without).
    struct Read
    {
        Routes::Coordinate position;
        QString name;
        QString time;
    };
    Read readPoint();
    void addPoint(Piece &piece, Read point);
    double degrees(const QString &attribute, const QString &what, double limit);
    void tell();

public:
    // The same figure again, while the lines are thinned after the reading.
    void tellAgain();
    // How many points of tracks and routes the file has, wherever they stand.
    qsizetype linePoints() const { return m_linePoints; }

private:
    QIODevice &m_device;
    const ReadProgress &m_progress;
    QXmlStreamReader m_xml;
    qint64 m_told = 0;
    qsizetype m_points = 0;
    qsizetype m_linePoints = 0;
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
        if (token == QXmlStreamReader::DTD && SafeXml::declaredEntity(m_xml))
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
            Read point = readPoint();
            if (point.name.isEmpty())
                continue;
            if (waypoints.size() < MostWaypoints)
                waypoints.append(Waypoint { std::move(point.name), point.position });
            else
                ++waypointsPassedOver;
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

void Reader::readLine(Lines &lines, const QString &pointElement, bool inSegments)
{
    // A track's name may follow its segments in a file written by hand; the
    // pieces read before it are named when it comes.
    const qsizetype firstPiece = lines.pieces.size();
    QString name;
    Piece route;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"name") {
            name = m_xml.readElementText(QXmlStreamReader::SkipChildElements).simplified();
            if (lines.firstName.isEmpty())
                lines.firstName = name;
        } else if (inSegments && m_xml.name() == u"trkseg")
            readPieceOf(lines, name, pointElement);
        else if (!inSegments && m_xml.name() == pointElement)
            addPoint(route, readPoint());
        else
            m_xml.skipCurrentElement();
    }
    if (!inSegments && route.coordinates.size() >= 2)
        lines.pieces.append(std::move(route));
    for (qsizetype i = firstPiece; i < lines.pieces.size(); ++i)
        lines.pieces[i].name = name;
}

void Reader::readPieceOf(Lines &lines, const QString &name, const QString &pointElement)
{
    Piece piece;
    piece.name = name;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == pointElement)
            addPoint(piece, readPoint());
        else
            m_xml.skipCurrentElement();
    }
    // A segment of one point has no way to walk.
    if (piece.coordinates.size() >= 2)
        lines.pieces.append(std::move(piece));
}

void Reader::addPoint(Piece &piece, Read point)
{
    ++m_linePoints;
    if (!point.name.isEmpty())
        piece.named.append({ piece.coordinates.size(), std::move(point.name) });
    if (!point.time.isEmpty()) {
        if (piece.firstTime.isEmpty())
            piece.firstTime = point.time;
        piece.lastTime = std::move(point.time);
    }
    piece.coordinates.append(point.position);
}

Reader::Read Reader::readPoint()
{
    if (++m_points > MostPoints)
        fail(QCoreApplication::translate("Routes", "点が多すぎます (%1 点まで)").arg(MostPoints));
    Read point;
    point.position.latitude
        = degrees(QStringLiteral("lat"), QCoreApplication::translate("Routes", "緯度"), 90);
    point.position.longitude
        = degrees(QStringLiteral("lon"), QCoreApplication::translate("Routes", "経度"), 180);
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"name")
            point.name = m_xml.readElementText(QXmlStreamReader::SkipChildElements).simplified();
        else if (m_xml.name() == u"time")
            point.time = m_xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else
            m_xml.skipCurrentElement();
    }
    tell();
    return point;
}

double Reader::degrees(const QString &attribute, const QString &what, double limit)
{
    const QStringView text = m_xml.attributes().value(attribute);
    if (text.isNull())
        fail(QCoreApplication::translate("Routes", "<%1> に%2 (%3) がありません")
                 .arg(m_xml.name(), what, attribute));
    const FileText::Degrees read = FileText::degrees(text, limit);
    if (read.fault == FileText::Degrees::Fault::NotANumber)
        fail(QCoreApplication::translate("Routes", "<%1> の%2 '%3' が数ではありません")
                 .arg(m_xml.name(), what, text));
    if (read.fault == FileText::Degrees::Fault::OutOfRange)
        fail(QCoreApplication::translate("Routes", "<%1> の%2 %3 が範囲外です (-%4 から %4 まで)")
                 .arg(m_xml.name(), what, text)
                 .arg(limit));
    return read.value;
}

void Reader::tell()
{
    if (!m_progress || m_device.pos() - m_told < ProgressStep)
        return;
    m_told = m_device.pos();
    if (!m_progress(m_told, m_device.size()))
        throw Stopped();
}

void Reader::tellAgain()
{
    if (m_progress && !m_progress(m_told, m_device.size()))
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

// The line as the route keeps it is thinned on a sphere, whose distances are
// within half a percent of the ellipsoid's: a little less than the distance
// kept keeps it on the ellipsoid too.
constexpr double SphereKeptWithin = KeptWithinMetres * 0.98;

double lengthAsKept(const QList<Routes::Coordinate> &coordinates, const QList<float> &weights)
{
    double metres = 0;
    qsizetype previous = 0;
    for (qsizetype i = 1; i < coordinates.size(); ++i) {
        if (weights.at(i) > SphereKeptWithin) {
            metres += Geodesy::metres(coordinates.at(previous), coordinates.at(i));
            previous = i;
        }
    }
    return metres;
}

// A named place the route may have as a point.
struct Place
{
    QString name;
    double along = 0; // metres from the line's start
    Routes::Coordinate at;
};

// The chosen pieces one after the other, each gap its straight line.
struct Chain
{
    QList<Routes::Coordinate> coordinates;
    QList<float> weights;
    QList<std::pair<qsizetype, QString>> named; // the names that are not automatic
};

Chain chainOf(const File &file, const Choice &choice)
{
    Chain chain;
    for (qsizetype p = choice.first; p <= choice.last; ++p) {
        const Piece &piece = file.pieces.at(p);
        // A piece that starts where the one before ends adds no gap.
        const qsizetype skip
            = !chain.coordinates.isEmpty() && chain.coordinates.constLast() == piece.coordinates.constFirst();
        const qsizetype offset = chain.coordinates.size() - skip;
        for (const auto &[index, name] : piece.named) {
            if (!automaticName(name))
                chain.named.append({ offset + index, name });
        }
        chain.coordinates.append(piece.coordinates.mid(skip));
        chain.weights.append(piece.weights.mid(skip));
    }
    return chain;
}

// The indexes of the chain's coordinates that the route keeps: the weighty
// ones, and those of the named points, at most MostLinePoints.
QList<qsizetype> kept(const Chain &chain, const QSet<qsizetype> &named)
{
    const float infinity = std::numeric_limits<float>::infinity();
    QList<bool> keep(chain.weights.size(), false);
    qsizetype always = 0;
    QList<std::pair<float, qsizetype>> candidates;
    for (qsizetype i = 0; i < chain.weights.size(); ++i) {
        const float weight = chain.weights.at(i);
        if (weight == infinity || named.contains(i)) {
            keep[i] = true;
            ++always;
        } else if (weight > SphereKeptWithin) {
            candidates.append({ weight, i });
        }
    }
    // A line of more points than the route keeps is kept by its weightiest.
    const qsizetype room = std::max<qsizetype>(0, MostLinePoints - always);
    if (candidates.size() > room) {
        std::nth_element(candidates.begin(), candidates.begin() + room, candidates.end(),
            [](const auto &a, const auto &b) { return a.first > b.first; });
        candidates.resize(room);
    }
    for (const auto &[weight, i] : std::as_const(candidates))
        keep[i] = true;
    QList<qsizetype> indexes;
    for (qsizetype i = 0; i < keep.size(); ++i) {
        if (keep.at(i))
            indexes.append(i);
    }
    return indexes;
}

} // namespace

double File::gapBefore(qsizetype piece) const
{
    if (piece <= 0 || piece >= pieces.size())
        return 0;
    return Geodesy::metres(
        pieces.at(piece - 1).coordinates.constLast(), pieces.at(piece).coordinates.constFirst());
}

bool automaticName(const QString &name)
{
    // Letters and a running number (TP000001, RPT001, T-0002, WPT 12, a
    // planner's #001), or digits alone.
    static const QRegularExpression Pattern(QStringLiteral("^([\\p{L}#]{1,8}[ _.-]?)?\\d+$"));
    return Pattern.match(name).hasMatch();
}

std::optional<File> read(QIODevice &device, const QString &fileName, const ReadProgress &progress)
{
    Reader reader(device, progress);
    File file;
    try {
        reader.read();
        // The tracks are what was walked; routes are what was planned.
        Lines &chosen = reader.tracks.pieces.isEmpty() ? reader.routes : reader.tracks;
        if (chosen.pieces.isEmpty()) {
            if (reader.linePoints() == 0)
                throw AppError(QCoreApplication::translate("Routes",
                    "GPXファイルに経路の線 (<trk> の <trkpt> または <rte> の <rtept>) がありません"));
            if (reader.linePoints() == 1)
                throw AppError(
                    QCoreApplication::translate("Routes", "GPXファイルの経路の線に点が1つしかありません"));
            throw AppError(QCoreApplication::translate(
                "Routes", "GPXファイルの経路の線に、点が2つ以上ある区間がありません"));
        }
        file.name = !reader.metadataName.isEmpty() ? reader.metadataName
            : !chosen.firstName.isEmpty()          ? chosen.firstName
                                                   : QFileInfo(fileName).completeBaseName();
        file.source = QFileInfo(fileName).fileName();
        file.pieces = std::move(chosen.pieces);
        file.waypoints = std::move(reader.waypoints);
        file.waypointsPassedOver = reader.waypointsPassedOver;
        for (Piece &piece : file.pieces) {
            piece.weights
                = Geodesy::weights(piece.coordinates, SphereKeptWithin, [&reader] { reader.tellAgain(); });
            piece.metres = lengthAsKept(piece.coordinates, piece.weights);
        }
    } catch (const Stopped &) {
        return std::nullopt;
    }
    return file;
}

Choice firstChoice(const File &file)
{
    Choice best;
    double bestMetres = -1;
    qsizetype first = 0;
    double metres = 0;
    for (qsizetype i = 0; i < file.pieces.size(); ++i) {
        const double gap = file.gapBefore(i);
        if (i > 0 && gap > MostJoinedGapKm * 1000) {
            first = i;
            metres = 0;
        } else if (i > 0) {
            metres += gap;
        }
        metres += file.pieces.at(i).metres;
        if (metres > bestMetres) {
            bestMetres = metres;
            best.first = first;
            best.last = i;
        }
    }
    return best;
}

bool joinable(const File &file, const Choice &choice)
{
    if (choice.joinGaps)
        return true;
    for (qsizetype i = choice.first + 1; i <= choice.last; ++i) {
        if (file.gapBefore(i) > MostJoinedGapKm * 1000)
            return false;
    }
    return true;
}

Made make(const File &file, const Choice &choice)
{
    if (choice.first < 0 || choice.last >= file.pieces.size() || choice.first > choice.last)
        throw AppError(QCoreApplication::translate("Routes", "経路にする区間が選ばれていません"));
    if (!joinable(file, choice)) {
        double widest = 0;
        for (qsizetype i = choice.first + 1; i <= choice.last; ++i)
            widest = std::max(widest, file.gapBefore(i));
        throw AppError(QCoreApplication::translate("Routes",
            "選んだ区間の間が %1 km "
            "離れています。「間を直線でつなぐ」を選ぶか、続いている区間だけを選んでください")
                           .arg(widest / 1000, 0, 'f', 1));
    }

    Made made;
    const Chain chain = chainOf(file, choice);
    made.lineNames = chain.named.size();
    const bool lineNamesUsed = made.lineNames <= MostLineNames;
    QSet<qsizetype> named;
    if (lineNamesUsed) {
        for (const auto &[index, name] : chain.named)
            named.insert(index);
    }
    const QList<qsizetype> indexes = kept(chain, named);
    QList<Routes::Coordinate> coordinates;
    coordinates.reserve(indexes.size());
    for (const qsizetype i : indexes)
        coordinates.append(chain.coordinates.at(i));
    const Geodesy::Line line(coordinates);
    const double length = line.length();

    // The ends' names: a waypoint right at an end, else the line's own name
    // there, else the route's name read as "A→B", else none.
    QString startName;
    QString goalName;
    QList<Place> places;
    if (lineNamesUsed) {
        for (const auto &[index, name] : chain.named) {
            const qsizetype at = std::lower_bound(indexes.cbegin(), indexes.cend(), index) - indexes.cbegin();
            if (at == 0)
                startName = name;
            else if (at == indexes.size() - 1)
                goalName = name;
            else
                places.append(Place { name, line.metresAlong().at(at), coordinates.at(at) });
        }
    }
    const auto nearestTo = [&](Routes::Coordinate end) {
        std::optional<qsizetype> nearest;
        double best = EndNameKm * 1000;
        for (qsizetype i = 0; i < file.waypoints.size(); ++i) {
            const double metres = Geodesy::metres(file.waypoints.at(i).position, end);
            if (metres <= best) {
                best = metres;
                nearest = i;
            }
        }
        return nearest;
    };
    const std::optional<qsizetype> startWaypoint = nearestTo(coordinates.constFirst());
    const std::optional<qsizetype> goalWaypoint = nearestTo(coordinates.constLast());
    if (startWaypoint)
        startName = file.waypoints.at(*startWaypoint).name;
    if (goalWaypoint)
        goalName = file.waypoints.at(*goalWaypoint).name;
    if (const std::optional<std::pair<QString, QString>> ends = endsOfName(file.name)) {
        if (startName.isEmpty())
            startName = ends->first;
        if (goalName.isEmpty())
            goalName = ends->second;
    }

    for (qsizetype i = 0; i < file.waypoints.size(); ++i) {
        const Waypoint &waypoint = file.waypoints.at(i);
        const Geodesy::Line::Place nearest = line.nearest(waypoint.position);
        const bool end = i == startWaypoint || i == goalWaypoint;
        const bool in = end || nearest.off <= WaypointNearKm * 1000 || choice.farWaypointsIn.contains(i);
        made.waypoints.append(Placed { nearest.off, in });
        if (in && !end)
            places.append(Place { waypoint.name, nearest.along, nearest.at });
    }
    std::stable_sort(
        places.begin(), places.end(), [](const Place &a, const Place &b) { return a.along < b.along; });

    Routes::Route &route = made.route;
    route.name = file.name;
    route.attribution = file.source;
    route.points.reserve(places.size() + 2);
    route.points.append(Routes::Point { startName, {}, Decimal(), {}, {}, coordinates.constFirst() });
    for (const Place &place : std::as_const(places))
        route.points.append(
            Routes::Point { place.name, {}, Geodesy::kilometres(place.along), {}, {}, place.at });
    route.points.append(
        Routes::Point { goalName, {}, Geodesy::kilometres(length), {}, {}, coordinates.constLast() });
    route.line = coordinates;
    Routes::check(route);
    return made;
}

} // namespace GpxRoute
