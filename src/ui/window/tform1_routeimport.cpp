// SPDX-License-Identifier: GPL-3.0-or-later
// Bringing in a user's own route from a GPX or CSV file: read, shown, stored.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/apperror.h"
#include "core/filetext.h"
#include "core/values.h"
#include "logbook/routecatalogue.h"
#include "output/csvimport.h"
#include "output/savefile.h"
#include "store/backup.h"
#include "ui/import/routeimportdialog.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/messagebox.h"
#include "ui/widgets/readprogressdialog.h"
#include "walklog/gpxroute.h"
#include "walklog/routecsv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

// A GPX file this large shows its reading, which can be stopped.
constexpr qint64 ProgressShownFrom = 1024 * 1024;

// A file named .gpx is read as GPX; any other as GPX when it opens as XML
// does, else as a table.
bool looksLikeGpx(const QString &fileName, QFile &file)
{
    if (QFileInfo(fileName).suffix().compare(QStringLiteral("gpx"), Qt::CaseInsensitive) == 0)
        return true;
    const QByteArray start = FileText::withoutBom(file.peek(4096));
    return start.trimmed().startsWith('<');
}

// The pieces and waypoints of a GPX file, read as it streams; nothing when
// the user stopped the reading.
std::optional<GpxRoute::File> readGpx(QFile &file, const QString &fileName, QWidget *parent)
{
    const qint64 size = file.size();
    if (size < ProgressShownFrom)
        return GpxRoute::read(file, fileName);

    ReadProgressDialog progress(TForm1::tr("%1 を読んでいます...").arg(QFileInfo(fileName).fileName()),
        TForm1::tr("経路を取り込む"), ReadProgressDialog::Shown::AtOnce, parent);
    progress.setObjectName(QStringLiteral("dlgRouteProgress"));
    // While its lines are thinned after the reading the figure stays at the
    // end, and the events are handled all the same.
    return GpxRoute::read(file, fileName, [&](qint64 bytesRead) { return progress.tell(bytesRead, size); });
}

// The preview of the file's route; nothing when the user stopped the reading.
std::unique_ptr<RouteImportDialog> previewOf(const QString &fileName, QWidget *parent)
{
    // Through the system's call, so that a refusal has its Japanese text.
    const int descriptor = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
    QFile file;
    if (descriptor < 0 || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int code = descriptor < 0 ? errno : EIO;
        if (descriptor >= 0)
            ::close(descriptor);
        throw AppError(TForm1::tr("'%1' を読めません: %2")
                           .arg(QDir::toNativeSeparators(fileName), SaveFile::errorText(code)));
    }
    if (looksLikeGpx(fileName, file)) {
        std::optional<GpxRoute::File> read = readGpx(file, fileName, parent);
        return read ? std::make_unique<RouteImportDialog>(std::move(*read), parent) : nullptr;
    }
    file.close();
    const CsvTable table = CsvImport::readFile(fileName);
    return std::make_unique<RouteImportDialog>(
        RouteCsv::read(table.header, table.records, table.lines, fileName), parent);
}

} // namespace

void TForm1::actImportRouteClick()
{
    const QString fileName = FileDialog::openFileName(this, FileDialog::Kind::Routes,
        tr("経路ファイル (*.gpx *.csv *.txt);;GPXファイル (*.gpx);;CSVファイル (*.csv *.txt)"));
    if (fileName.isEmpty())
        return;
    const std::unique_ptr<RouteImportDialog> dialog = previewOf(fileName, this);
    if (!dialog || dialog->exec() != QDialog::Accepted)
        return;
    // One transaction; the route dialog offers it from now on.
    const Routes::Route route = dialog->route();
    backupBeforeRewrite(Backups::Reason::BeforeRouteImport);
    routes().add(route);
    MessageBox::information(this,
        tr("経路「%1」(%2 地点、%3 km) を取り込みました。")
            .arg(route.name)
            .arg(route.points.size())
            .arg(Values::decimalText(route.length())));
}
