// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/coastline.h"

#include "core/apperror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <netcdf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace Coastline {

namespace {

// The layout, as the files' variables and their units attributes give it:
// the globe in bins of Bin_size_in_minutes, N_bins_in_360_longitude_range to
// a row, the rows from the north pole down and the columns east from
// Greenwich; each bin's segments, and each segment's points in 1/65535 of
// the bin's side from its south-west corner. The coast file packs a
// segment's point count above three bits of its level and three each of the
// sides it comes in and leaves by, and a bin's four corner levels in three
// bits each.
constexpr int CountShift = 9;
constexpr int LevelShift = 6;
constexpr int EntryShift = 3;
constexpr int ThreeBits = 7;
constexpr int Inside = 4; // the side of a shore that never meets the bin's sides
constexpr double RelativeUnits = 65535;
// Levels 5 and 6 are Antarctica's ice front and grounding line: the ice
// front is the coast a map shows.
constexpr int IceFront = 5;
constexpr int HighestLevel = 4;

const char *const Resolutions = "clihf";

// Every GSHHG file's tolerance in km, as its documentation gives it.
constexpr double ToleranceKm[ResolutionCount] = { 25, 5, 1, 0.2, 0 };
// A tolerance of up to this many pixels draws as sharp as a finer file.
constexpr double SharpPixels = 2.5;

QString file(const char *kind, Resolution resolution)
{
    return QStringLiteral("/usr/share/gmt-gshhg/binned_%1_%2.nc")
        .arg(QLatin1String(kind), QChar::fromLatin1(Resolutions[int(resolution)]));
}

class NetCdf
{
public:
    explicit NetCdf(const QString &fileName)
        : m_fileName(fileName)
    {
        check(nc_open(QFile::encodeName(fileName).constData(), NC_NOWRITE, &m_id));
        m_open = true;
    }
    ~NetCdf()
    {
        if (m_open)
            nc_close(m_id);
    }
    NetCdf(const NetCdf &) = delete;
    NetCdf &operator=(const NetCdf &) = delete;

    bool has(const char *name) const
    {
        int variable = 0;
        return nc_inq_varid(m_id, name, &variable) == NC_NOERR;
    }
    int scalar(const char *name) const
    {
        const int id = variable(name);
        if (size(id) != 1)
            throw layoutError();
        int value = 0;
        check(nc_get_var_int(m_id, id, &value));
        return value;
    }
    // The values from..from+count of a variable that the file says holds
    // total of them: a file whose variable holds another number is refused
    // before anything is read into a buffer sized from the count.
    std::vector<int> ints(const char *name, qint64 total, qint64 from, qint64 count) const
    {
        const int id = checked(name, total, from, count);
        std::vector<int> values(count);
        if (count > 0) {
            const size_t start = size_t(from);
            const size_t length = size_t(count);
            check(nc_get_vara_int(m_id, id, &start, &length, values.data()));
        }
        return values;
    }
    // Stored as signed shorts; the relative coordinates use all 16 bits.
    std::vector<quint16> unsignedShorts(const char *name, qint64 total, qint64 from, qint64 count) const
    {
        const int id = checked(name, total, from, count);
        std::vector<short> values(count);
        if (count > 0) {
            const size_t start = size_t(from);
            const size_t length = size_t(count);
            check(nc_get_vara_short(m_id, id, &start, &length, values.data()));
        }
        return std::vector<quint16>(values.cbegin(), values.cend());
    }
    void requireSize(const char *name, qint64 total) const { checked(name, total, 0, 0); }
    AppError layoutError() const
    {
        return AppError(
            QCoreApplication::translate("Coastline", "地図の背景のファイル '%1' の区画が読めません")
                .arg(QDir::toNativeSeparators(m_fileName)));
    }

private:
    int variable(const char *name) const
    {
        int id = 0;
        check(nc_inq_varid(m_id, name, &id));
        return id;
    }
    qint64 size(int id) const
    {
        int dimensions = 0;
        check(nc_inq_varndims(m_id, id, &dimensions));
        std::vector<int> ids(std::max(dimensions, 0));
        check(nc_inq_vardimid(m_id, id, ids.data()));
        qint64 total = 1;
        for (const int dimension : ids) {
            size_t length = 0;
            check(nc_inq_dimlen(m_id, dimension, &length));
            total *= qint64(length);
        }
        return total;
    }
    int checked(const char *name, qint64 total, qint64 from, qint64 count) const
    {
        const int id = variable(name);
        if (size(id) != total || from < 0 || count < 0 || from + count > total)
            throw layoutError();
        return id;
    }
    void check(int status) const
    {
        if (status != NC_NOERR)
            throw AppError(
                QCoreApplication::translate("Coastline", "地図の背景のファイル '%1' を読めません (%2)")
                    .arg(QDir::toNativeSeparators(m_fileName), QString::fromUtf8(nc_strerror(status))));
    }

    QString m_fileName;
    int m_id = 0;
    bool m_open = false;
};

// One bin's pieces with their points in the bin's own units, and where the
// bin lies at the box's longitudes.
struct Bin
{
    QPointF southWest;
    double side = 0;
    QList<Piece> pieces;
    int cornerLevels[4] = { 0, 0, 0, 0 };

    QPointF toDegrees(QPointF unit) const { return southWest + unit * side; }
    QPolygonF toDegrees(const QPolygonF &units) const
    {
        QPolygonF degrees;
        degrees.reserve(units.size());
        for (const QPointF &p : units)
            degrees.append(toDegrees(p));
        return degrees;
    }
};

// Reads the bins of a file that meet box, one at a time, handing each to use.
template <typename Use> void readBins(const QString &fileName, const QRectF &box, Use use)
{
    const NetCdf file(fileName);
    const double binDegrees = file.scalar("Bin_size_in_minutes") / 60.0;
    const int columns = file.scalar("N_bins_in_360_longitude_range");
    const qint64 bins = file.scalar("N_bins_in_file");
    const qint64 segments = file.scalar("N_segments_in_file");
    const qint64 points = file.scalar("N_points_in_file");
    const bool coast = file.has("Embedded_npts_levels_exit_entry_for_a_segment");
    if (!(binDegrees > 0) || columns <= 0 || std::abs(columns * binDegrees - 360) > 1e-6
        || bins != qint64(columns) * qint64(std::lround(180 / binDegrees)) || segments < 0 || points < 0)
        throw file.layoutError();

    // Every variable holds as many values as the file's counts say, before
    // any is read.
    const QList<const char *> perSegment = coast
        ? QList<const char *> { "Embedded_npts_levels_exit_entry_for_a_segment",
              "Id_of_first_point_in_a_segment" }
        : QList<const char *> { "N_points_for_a_segment", "Hierarchial_level_of_a_segment",
              "Id_of_first_point_in_a_segment" };
    for (const char *name : perSegment)
        file.requireSize(name, segments);
    for (const char *name :
        { "Relative_longitude_from_SW_corner_of_bin", "Relative_latitude_from_SW_corner_of_bin" })
        file.requireSize(name, points);

    const std::vector<int> firstSegment = file.ints("Id_of_first_segment_in_a_bin", bins, 0, bins);
    const std::vector<int> segmentCount = file.ints("N_segments_in_a_bin", bins, 0, bins);
    const std::vector<int> nodeLevels
        = coast ? file.ints("Embedded_node_levels_in_a_bin", bins, 0, bins) : std::vector<int>();

    for (qint64 index = 0; index < bins; ++index) {
        const double south = 90 - (index / columns + 1) * binDegrees;
        const double west = (index % columns) * binDegrees;
        // The bin at the box's longitudes: as the file has it, or a turn of
        // the globe west or east of it.
        std::optional<double> shifted;
        for (const double turn : { 0.0, -360.0, 360.0, -720.0 }) {
            if (QRectF(west + turn, south, binDegrees, binDegrees).intersects(box)) {
                shifted = west + turn;
                break;
            }
        }
        const qint64 first = firstSegment[index];
        const qint64 count = segmentCount[index] & 0xffff;
        // A bin whose pieces lie outside the file's is left out, the rest
        // still drawn.
        if (!shifted || (count == 0 && !coast) || first < 0 || first + count > segments)
            continue;
        Bin bin;
        bin.southWest = QPointF(*shifted, south);
        bin.side = binDegrees;
        if (coast) {
            const auto corners = quint16(nodeLevels[index]);
            for (int corner = 0; corner < 4; ++corner)
                bin.cornerLevels[corner] = (corners >> (3 * (3 - corner))) & ThreeBits;
        }
        if (count > 0) {
            const std::vector<int> info = coast
                ? file.ints("Embedded_npts_levels_exit_entry_for_a_segment", segments, first, count)
                : file.ints("N_points_for_a_segment", segments, first, count);
            const std::vector<int> levels = coast
                ? std::vector<int>()
                : file.ints("Hierarchial_level_of_a_segment", segments, first, count);
            const std::vector<int> firstPoint
                = file.ints("Id_of_first_point_in_a_segment", segments, first, count);
            // A bin's points lie together: read them in one go.
            qint64 from = points;
            qint64 to = 0;
            for (qint64 s = 0; s < count; ++s) {
                const qint64 n = coast ? qint64(quint32(info[s]) >> CountShift) : qint64(info[s] & 0xffff);
                from = std::min(from, qint64(firstPoint[s]));
                to = std::max(to, qint64(firstPoint[s]) + n);
            }
            if (from > to)
                from = to;
            if (from < 0 || to > points)
                continue;
            const std::vector<quint16> longitudes
                = file.unsignedShorts("Relative_longitude_from_SW_corner_of_bin", points, from, to - from);
            const std::vector<quint16> latitudes
                = file.unsignedShorts("Relative_latitude_from_SW_corner_of_bin", points, from, to - from);
            for (qint64 s = 0; s < count; ++s) {
                Piece piece;
                qint64 n = 0;
                if (coast) {
                    const auto packed = quint32(info[s]);
                    n = packed >> CountShift;
                    piece.level = (packed >> LevelShift) & ThreeBits;
                    piece.entry = (packed >> EntryShift) & ThreeBits;
                    piece.exit = packed & ThreeBits;
                } else {
                    n = info[s] & 0xffff;
                    piece.level = levels[s];
                }
                piece.points.reserve(n);
                for (qint64 p = firstPoint[s] - from; p < firstPoint[s] - from + n; ++p)
                    piece.points.append(QPointF(longitudes[p], latitudes[p]) / RelativeUnits);
                bin.pieces.append(piece);
            }
        }
        use(bin);
    }
}

// Where a point on the bin's sides lies along them, counter-clockwise from
// the south-west corner: 0 to 1 the south side, 1 to 2 the east, 2 to 3 the
// north, 3 to 4 the west.
double around(int side, QPointF p)
{
    switch (side) {
    case 0:
        return p.x();
    case 1:
        return 1 + p.y();
    case 2:
        return 2 + (1 - p.x());
    default:
        return 3 + (1 - p.y());
    }
}

// The corners from 0 (south-west) counter-clockwise, in the bin's units.
const QPointF Corners[4] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } };

// The area inside the shores of one level: each piece that crosses the bin
// goes on, from where it leaves, along the bin's sides to where the next
// piece of that level comes in. GSHHG draws every shore with its higher level
// on one hand, so land and islands close counter-clockwise, lakes and ponds
// clockwise.
QList<QPolygonF> closeLevel(const QList<Piece> &pieces, int level, int lowestCorner)
{
    QList<const Piece *> open;
    QList<QPolygonF> rings;
    for (const Piece &piece : pieces) {
        if (piece.level != level || piece.points.size() < 2)
            continue;
        if (piece.entry >= Inside || piece.exit >= Inside)
            rings.append(piece.points);
        else
            open.append(&piece);
    }
    if (open.isEmpty()) {
        if (lowestCorner >= level)
            rings.prepend(QPolygonF(std::begin(Corners), std::end(Corners)));
        return rings;
    }
    const bool counterClockwise = level % 2 == 1;
    // How far along the sides from a to b in the direction of the walk.
    const auto ahead = [&](double a, double b) {
        const double d = counterClockwise ? b - a : a - b;
        return d < 0 ? d + 4 : d;
    };
    QList<bool> used(open.size(), false);
    for (int start = 0; start < open.size(); ++start) {
        if (used[start])
            continue;
        QPolygonF ring;
        int current = start;
        // Each piece joins one ring at most: a file whose sides do not pair
        // up ends its rings rather than the loop.
        for (int guard = 0; guard <= open.size(); ++guard) {
            used[current] = true;
            ring += open[current]->points;
            const double leaves = around(open[current]->exit, open[current]->points.constLast());
            int next = -1;
            double nearest = 5;
            for (int k = 0; k < open.size(); ++k) {
                if (used[k] && k != start)
                    continue;
                const double d = ahead(leaves, around(open[k]->entry, open[k]->points.constFirst()));
                if (d < nearest) {
                    nearest = d;
                    next = k;
                }
            }
            if (next < 0)
                break;
            // The corners passed on the way, nearest first.
            QList<std::pair<double, int>> passed;
            for (int corner = 0; corner < 4; ++corner) {
                const double d = ahead(leaves, corner);
                if (d > 0 && d < nearest)
                    passed.append({ d, corner });
            }
            std::sort(passed.begin(), passed.end());
            for (const auto &[d, corner] : passed)
                ring.append(Corners[corner]);
            if (next == start)
                break;
            current = next;
        }
        rings.append(ring);
    }
    return rings;
}

} // namespace

QString coastFile(Resolution resolution)
{
    return file("GSHHS", resolution);
}

QString riverFile(Resolution resolution)
{
    return file("river", resolution);
}

QString borderFile(Resolution resolution)
{
    return file("border", resolution);
}

QList<Resolution> installed()
{
    QList<Resolution> found;
    for (int r = 0; r < ResolutionCount; ++r) {
        if (QFile::exists(coastFile(Resolution(r))))
            found.append(Resolution(r));
    }
    return found;
}

Resolution forScale(double metresPerPixel, const QList<Resolution> &installed)
{
    if (installed.isEmpty())
        return Resolution::Low;
    Resolution chosen = installed.constFirst();
    for (const Resolution r : installed) {
        chosen = r;
        if (ToleranceKm[int(r)] * 1000 <= metresPerPixel * SharpPixels)
            break;
    }
    return chosen;
}

QString name(Resolution resolution)
{
    switch (resolution) {
    case Resolution::Crude:
        return QCoreApplication::translate("Coastline", "粗解像度");
    case Resolution::Low:
        return QCoreApplication::translate("Coastline", "低解像度");
    case Resolution::Intermediate:
        return QCoreApplication::translate("Coastline", "中解像度");
    case Resolution::High:
        return QCoreApplication::translate("Coastline", "高解像度");
    case Resolution::Full:
        return QCoreApplication::translate("Coastline", "最高解像度");
    }
    return {};
}

QString credit()
{
    return QStringLiteral("GSHHG (Wessel & Smith, 1996)");
}

QList<Area> closeAreas(const QList<Piece> &pieces, const int (&cornerLevels)[4])
{
    // A corner in a feature this resolution leaves out reads higher than the
    // shores it keeps; the lowest corner is right whenever no shore of a
    // level crosses the bin's sides.
    const int lowestCorner = *std::min_element(std::begin(cornerLevels), std::end(cornerLevels));
    QList<Piece> kept;
    for (Piece piece : pieces) {
        if (piece.level == IceFront)
            piece.level = 1;
        if (piece.level >= 1 && piece.level <= HighestLevel)
            kept.append(piece);
    }
    QList<Area> areas;
    for (int level = 1; level <= HighestLevel; ++level) {
        for (const QPolygonF &ring : closeLevel(kept, level, lowestCorner))
            areas.append({ level, ring });
    }
    return areas;
}

Shores readShores(const QString &fileName, const QRectF &box)
{
    Shores shores;
    readBins(fileName, box, [&](const Bin &bin) {
        for (Area area : closeAreas(bin.pieces, bin.cornerLevels)) {
            area.ring = bin.toDegrees(area.ring);
            shores.areas.append(area);
        }
        for (const Piece &piece : bin.pieces) {
            if (piece.points.size() >= 2 && piece.level <= IceFront)
                shores.lines.append(bin.toDegrees(piece.points));
        }
    });
    return shores;
}

QList<QPolygonF> read(const QString &fileName, const QRectF &box, int highestLevel)
{
    QList<QPolygonF> lines;
    readBins(fileName, box, [&](const Bin &bin) {
        for (const Piece &piece : bin.pieces) {
            if (piece.points.size() >= 2 && piece.level <= highestLevel)
                lines.append(bin.toDegrees(piece.points));
        }
    });
    return lines;
}

} // namespace Coastline
