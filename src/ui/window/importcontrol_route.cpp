// SPDX-License-Identifier: GPL-3.0-or-later
// Bringing in a user's own route from a GPX or CSV file: read, shown, stored.
#include "ui/window/importcontrol.h"

#include "core/values.h"
#include "formats/routefile.h"
#include "logbook/routecatalogue.h"
#include "store/backup.h"
#include "ui/backup/backupcontrol.h"
#include "ui/import/routeimportdialog.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/messagebox.h"
#include "ui/widgets/readprogressdialog.h"

#include <QFileInfo>

#include <optional>
#include <variant>

namespace {

// A GPX file this large shows its reading, which can be stopped.
constexpr qint64 ProgressShownFrom = 1024 * 1024;

// The preview of the file's route; nothing when the user stopped the reading.
std::unique_ptr<RouteImportDialog> previewOf(const QString &fileName, QWidget *parent)
{
    std::optional<ReadProgressDialog> progress;
    // While its lines are thinned after the reading the figure stays at the
    // end, and the events are handled all the same.
    std::optional<RouteFile::Contents> read = RouteFile::read(fileName, [&](qint64 done, qint64 total) {
        if (total < ProgressShownFrom)
            return true;
        if (!progress) {
            progress.emplace(ImportControl::tr("%1 を読んでいます...").arg(QFileInfo(fileName).fileName()),
                ImportControl::tr("経路を取り込む"), ReadProgressDialog::Shown::AtOnce, parent);
            progress->setObjectName(QStringLiteral("dlgRouteProgress"));
        }
        return progress->tell(done, total);
    });
    progress.reset();
    if (!read)
        return nullptr;
    return std::visit(
        [parent](auto &contents) { return std::make_unique<RouteImportDialog>(std::move(contents), parent); },
        *read);
}

} // namespace

void ImportControl::actImportRouteClick()
{
    const QString fileName = FileDialog::openFileName(m_window.widget, FileDialog::Kind::Routes,
        tr("経路ファイル (*.gpx *.csv *.txt);;GPXファイル (*.gpx);;CSVファイル (*.csv *.txt)"));
    if (fileName.isEmpty())
        return;
    const std::unique_ptr<RouteImportDialog> dialog = previewOf(fileName, m_window.widget);
    if (!dialog || dialog->exec() != QDialog::Accepted)
        return;
    // One transaction; the route dialog offers it from now on.
    const Routes::Route route = dialog->route();
    m_window.backups.beforeRewrite(Backups::Reason::BeforeRouteImport);
    m_window.routes->add(route);
    MessageBox::information(m_window.widget,
        tr("経路「%1」(%2 地点、%3 km) を取り込みました。")
            .arg(route.name)
            .arg(route.points.size())
            .arg(Values::decimalText(route.length())));
}
