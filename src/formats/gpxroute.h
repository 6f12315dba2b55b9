// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/readprogress.h"
#include "walklog/route.h"

#include <QList>
#include <QString>

#include <optional>

class QIODevice;

// A user's own route from a GPX 1.1 file (1.0 reads the same).
//
// The file's line comes in pieces: each track segment of two points or
// more, in file order, or without one each route. Pieces are joined where
// the gap from one's end to the next one's start is at most MostJoinedGapKm
// (the gap's straight line counts, as a short walk); a larger gap is joined
// only when the user asks for it, so that it is never counted as walked
// unasked. The route keeps its line thinned to within KeptWithinMetres of
// the file's, and measures every point along that line on the WGS84
// ellipsoid.
//
// The points are the named places near the line: each waypoint within
// WaypointNearKm at its nearest place on the line (one farther only when the
// user ticks it in), and each named point of the line itself whose name is
// not an automatic one (TP000001, RPT001, T-0002, 17), while there are at
// most MostLineNames of them. A waypoint within EndNameKm of an end names
// that end; otherwise an end keeps the name of the line's own first or last
// point, else the ends come from a route name written "A→B" ("A～B",
// "A - B"), else the end has no name: it is stored so, and shown as the
// window's language names an unnamed end (Routes::shownName).
//
// The file is read as it streams, never whole, and untrusted: a document type
// that declares entities is refused before anything is expanded, and no
// external entity is ever fetched.
namespace GpxRoute {

inline constexpr double MostJoinedGapKm = 1.0;
inline constexpr double WaypointNearKm = 0.5;
inline constexpr double EndNameKm = 0.1;
inline constexpr qsizetype MostLineNames = 500;
inline constexpr double KeptWithinMetres = 5;
inline constexpr qsizetype MostLinePoints = 20'000;
// More waypoints than a device stores; the rest of a file's are passed over,
// so that placing them on the line stays quick.
inline constexpr qsizetype MostWaypoints = 5'000;

// A track segment or a route of the file.
struct Piece
{
    QString name; // its track's or route's; "" without
    QList<Routes::Coordinate> coordinates;
    QList<float> weights; // how much each coordinate matters to the shape (Geodesy::weights)
    QList<std::pair<qsizetype, QString>> named; // its own named points, by index
    QString firstTime; // the time of its first and last points as written; "" without
    QString lastTime;
    double metres = 0; // its length, along the line as it is kept
};

struct Waypoint
{
    QString name;
    Routes::Coordinate position;
};

struct File
{
    QString name; // the metadata's, else the first track's or route's, else the file's own
    QString source; // the file's name
    QList<Piece> pieces;
    QList<Waypoint> waypoints; // the named ones, the first MostWaypoints
    qsizetype waypointsPassedOver = 0; // named ones beyond MostWaypoints

    // The straight gap from the end of the piece before to the start of this
    // one, in metres; 0 for the first.
    double gapBefore(qsizetype piece) const;
};

// The pieces and waypoints of the file, the progress told the bytes read of
// the device's size. Nothing when progress stopped it.
// Anything else a route cannot be made of is an AppError naming what is
// wrong and on which line.
std::optional<File> read(QIODevice &device, const QString &fileName, const ReadProgress &progress = {});

// Which pieces make the route, and which far waypoints are ticked in.
struct Choice
{
    qsizetype first = 0; // the pieces from first to last, in file order
    qsizetype last = 0;
    bool joinGaps = false; // a gap over MostJoinedGapKm joined by its straight line
    QList<qsizetype> farWaypointsIn; // indexes into File::waypoints

    bool operator==(const Choice &) const = default;
};

// The longest run of pieces whose gaps are all at most MostJoinedGapKm.
Choice firstChoice(const File &file);
// Whether every gap between the chosen pieces may be walked: within
// MostJoinedGapKm, or joined by choice.
bool joinable(const File &file, const Choice &choice);

// A waypoint as the route placed it.
struct Placed
{
    double off = 0; // metres from the line
    bool in = false; // a point of the route (or an end it names)
};

struct Made
{
    Routes::Route route;
    QList<Placed> waypoints; // in the order of File::waypoints
    qsizetype lineNames = 0; // the named points of the line that are not automatic
};

// The route of the chosen pieces, checked as Routes::check checks it. An
// AppError when the choice is not joinable or the route cannot be walked.
Made make(const File &file, const Choice &choice);

// Whether a point's name is one a device or a planner numbers its points by.
bool automaticName(const QString &name);

} // namespace GpxRoute
