// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/routefile.h"

#include "core/filetext.h"
#include "formats/csvimport.h"
#include "formats/readfile.h"
#include "formats/routecsv.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A file named .gpx is read as GPX; any other as GPX when it opens as XML
// does, else as a table.
bool looksLikeGpx(const QString &path, QFile &file)
{
    if (QFileInfo(path).suffix().compare(QStringLiteral("gpx"), Qt::CaseInsensitive) == 0)
        return true;
    const QByteArray start = FileText::withoutBom(file.peek(4096));
    return start.trimmed().startsWith('<');
}

} // namespace

namespace RouteFile {

std::optional<Contents> read(const QString &path, const ReadProgress &progress)
{
    QFile file;
    ReadFile::open(file, path);
    if (looksLikeGpx(path, file)) {
        const qint64 size = file.size();
        if (progress && !progress(0, size))
            return std::nullopt;
        std::optional<GpxRoute::File> read = GpxRoute::read(file, path, progress);
        if (!read)
            return std::nullopt;
        return Contents(std::move(*read));
    }
    file.close();
    const CsvTable table = CsvImport::readFile(path);
    return Contents(RouteCsv::read(table.header, table.records, table.lines, path));
}

} // namespace RouteFile
