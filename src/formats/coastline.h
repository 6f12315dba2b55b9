// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>

// The land, water, rivers and borders drawn behind the journey's map, read
// from the binned netCDF files of GSHHG that Debian's gmt-gshhg packages
// install. Each file cuts the shores and lines into pieces inside square bins
// of the globe; only the bins that meet the box asked for are read.
//
// Boxes and the lines given back are in degrees, x = longitude and
// y = latitude. A box may reach beyond ±180° (a route across the 180th
// meridian); the bins it meets are given back at the longitudes of the box.
namespace Coastline {

// Coarsest first. gmt-gshhg-low installs the first three, gmt-gshhg-high
// and gmt-gshhg-full one each of the finer ones.
enum class Resolution { Crude, Low, Intermediate, High, Full };
inline constexpr int ResolutionCount = 5;

QString coastFile(Resolution resolution = Resolution::Low);
QString riverFile(Resolution resolution = Resolution::Low);
QString borderFile(Resolution resolution = Resolution::Low);

// The resolutions whose coast file is installed, coarsest first.
QList<Resolution> installed();

// The finest of the installed resolutions that a map at metresPerPixel
// needs: each file leaves out what differs from its line by less than its
// tolerance, so a file whose tolerance is below a few pixels looks as sharp
// as a finer one and costs less. The coarsest installed when none is.
Resolution forScale(double metresPerPixel, const QList<Resolution> &installed);

// The resolution's name in the window's language ("中解像度").
QString name(Resolution resolution);
// GSHHG's credit, as its authors ask for it.
QString credit();

// A filled area of one bin: level 1 land, 2 a lake, 3 an island in a lake,
// 4 a pond on such an island. Drawn in order of level, each over the ones
// below it, the areas give land and water.
struct Area
{
    int level = 0;
    QPolygonF ring;
};

// The shores of every bin that meets box: the areas they close with the
// bins' sides, and the shores themselves as lines.
struct Shores
{
    QList<Area> areas;
    QList<QPolygonF> lines;
};

// Throws AppError naming the file when it cannot be opened, is not such a
// file, or gives counts that do not fit its own variables.
Shores readShores(const QString &fileName, const QRectF &box);

// The lines of a river or border file (or the shores of a coast file as
// lines) in every bin that meets box, of levels up to highestLevel: GSHHG's
// rivers from 0 (a river wide enough for two banks) and 1 (the major ones)
// to 4 (minor), then intermittent ones and canals; its borders 1 between
// nations, 2 within them, 3 at sea. Throws as readShores does.
QList<QPolygonF> read(const QString &fileName, const QRectF &box, int highestLevel = 99);

// The levels the map draws.
inline constexpr int MapRiverLevel = 3;
inline constexpr int NationalBorder = 1;

// One bin's shore pieces closed into areas along the bin's sides: points in
// the bin's own units (0 to 1 from its south-west corner), entry and exit
// the sides where a piece comes in and leaves (0 south, 1 east, 2 north,
// 3 west; 4 for a shore wholly inside the bin), cornerLevels the level at the
// bin's south-west, south-east, north-east and north-west corners. Apart
// from the reader for its tests.
struct Piece
{
    int level = 0;
    int entry = 4;
    int exit = 4;
    QPolygonF points;
};
QList<Area> closeAreas(const QList<Piece> &pieces, const int (&cornerLevels)[4]);

} // namespace Coastline
