// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/coastline.h"

#include "core/apperror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <netcdf.h>

#include <vector>

namespace Coastline {

namespace {

// The layout, as the files' variables and their units attributes give it:
// the globe in bins of Bin_size_in_minutes, N_bins_in_360_longitude_range to
// a row, the rows from the north pole down and the columns east from
// Greenwich; each bin's segments, and each segment's points in 1/65535 of
// the bin's side from its south-west corner. The coast file packs a
// segment's point count above nine bits of its levels and bin sides.
constexpr int CoastCountShift = 9;
constexpr double RelativeUnits = 65535;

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
        int value = 0;
        check(nc_get_var_int(m_id, variable(name), &value));
        return value;
    }
    std::vector<int> ints(const char *name, int count) const
    {
        std::vector<int> values(std::max(count, 0));
        if (count > 0)
            check(nc_get_var_int(m_id, variable(name), values.data()));
        return values;
    }
    // Stored as signed shorts; the relative coordinates use all 16 bits.
    std::vector<quint16> unsignedShorts(const char *name, int count) const
    {
        std::vector<short> values(std::max(count, 0));
        if (count > 0)
            check(nc_get_var_short(m_id, variable(name), values.data()));
        return std::vector<quint16>(values.cbegin(), values.cend());
    }

private:
    int variable(const char *name) const
    {
        int id = 0;
        check(nc_inq_varid(m_id, name, &id));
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

} // namespace

QString coastFile()
{
    return QStringLiteral("/usr/share/gmt-gshhg/binned_GSHHS_l.nc");
}

QString borderFile()
{
    return QStringLiteral("/usr/share/gmt-gshhg/binned_border_l.nc");
}

QList<QPolygonF> read(const QString &fileName, const QRectF &box)
{
    const NetCdf file(fileName);
    const double binDegrees = file.scalar("Bin_size_in_minutes") / 60.0;
    const int columns = file.scalar("N_bins_in_360_longitude_range");
    const int bins = file.scalar("N_bins_in_file");
    const int segments = file.scalar("N_segments_in_file");
    const int points = file.scalar("N_points_in_file");
    const bool coast = file.has("Embedded_npts_levels_exit_entry_for_a_segment");
    if (!(binDegrees > 0) || columns <= 0 || bins != columns * int(180 / binDegrees))
        throw AppError(
            QCoreApplication::translate("Coastline", "地図の背景のファイル '%1' の区画が読めません")
                .arg(QDir::toNativeSeparators(fileName)));

    const std::vector<int> firstSegment = file.ints("Id_of_first_segment_in_a_bin", bins);
    const std::vector<int> segmentCount = file.ints("N_segments_in_a_bin", bins);
    std::vector<int> pointCount = coast ? file.ints("Embedded_npts_levels_exit_entry_for_a_segment", segments)
                                        : file.ints("N_points_for_a_segment", segments);
    if (coast) {
        for (int &count : pointCount)
            count = int(quint32(count) >> CoastCountShift);
    }
    const std::vector<int> firstPoint = file.ints("Id_of_first_point_in_a_segment", segments);
    const std::vector<quint16> longitudes
        = file.unsignedShorts("Relative_longitude_from_SW_corner_of_bin", points);
    const std::vector<quint16> latitudes
        = file.unsignedShorts("Relative_latitude_from_SW_corner_of_bin", points);

    const double step = binDegrees / RelativeUnits;
    QList<QPolygonF> lines;
    for (int bin = 0; bin < bins; ++bin) {
        double west = (bin % columns) * binDegrees;
        if (west >= 180)
            west -= 360;
        const double south = 90 - (bin / columns + 1) * binDegrees;
        if (!QRectF(west, south, binDegrees, binDegrees).intersects(box))
            continue;
        const int first = firstSegment[bin];
        for (int segment = first; segment < first + segmentCount[bin]; ++segment) {
            if (segment < 0 || segment >= segments)
                continue;
            const int from = firstPoint[segment];
            const int count = pointCount[segment];
            if (from < 0 || count < 2 || from + count > points)
                continue;
            QPolygonF line;
            line.reserve(count);
            for (int p = from; p < from + count; ++p)
                line.append(QPointF(west + longitudes[p] * step, south + latitudes[p] * step));
            lines.append(line);
        }
    }
    return lines;
}

} // namespace Coastline
