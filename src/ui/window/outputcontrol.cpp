// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV export, the printed report, the report as a PDF, and the program's
// own files that no save may replace.
#include "ui/window/outputcontrol.h"

#include "core/clock.h"
#include "output/csvexport.h"
#include "output/reportpages.h"
#include "output/reportpainter.h"
#include "output/reportproject.h"
#include "output/savefile.h"
#include "store/backup.h"
#include "store/folderlock.h"
#include "store/query.h"
#include "store/store.h"
#include "ui/report/reportsystem.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/chartcontrol.h"

#include <QDir>
#include <QFileInfo>
#include <QPicture>

namespace {

// The report's parts belong to the window like its other components; they are
// made on the first report, so the layout file is read once per run at most.
template <typename T> T *component(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name, Qt::FindDirectChildrenOnly);
    if (!found) {
        found = new T(window);
        found->setObjectName(name);
    }
    return found;
}

} // namespace

OutputControl::OutputControl(Window window)
    : QObject(window.widget)
    , m_window(std::move(window))
{
}

void OutputControl::Button11Click()
{
    const QString fileName = FileDialog::saveFileName(
        m_window.widget, FileDialog::Kind::Exports, tr("テキストファイル(*.txt)"), QStringLiteral("txt"));
    if (fileName.isEmpty())
        return;
    // The file keeps the code page spreadsheets expect; what it could not
    // hold is said, not dropped in silence.
    const QStringList lostOn = CsvExport::writeFile(*m_window.history, fileName);
    if (!lostOn.isEmpty())
        MessageBox::information(m_window.widget, CsvExport::lostCharactersMessage(lostOn));
}

void OutputControl::Button12Click()
{
    m_window.history->requireOpen();
    ReportProject *project = component<ReportProject>(m_window.widget, QStringLiteral("rvpWalkRecord"));
    ReportSystem *system = component<ReportSystem>(m_window.widget, QStringLiteral("rvsWalkRecord"));
    // The connection rvdWalkRecord: the history view, read without moving it.
    system->execute(project->layout(), *m_window.history, m_window.widget, m_window.charts);
}

void OutputControl::savePdf()
{
    m_window.history->requireOpen();
    const QString suggested
        = tr("歩行記録_%1.pdf").arg(m_window.clock.now().date().toString(QStringLiteral("yyyyMMdd")));
    const QString fileName = FileDialog::saveFileName(m_window.widget, FileDialog::Kind::Reports,
        tr("PDFファイル(*.pdf)"), QStringLiteral("pdf"), suggested, FileDialog::Replace::Ask);
    if (fileName.isEmpty())
        return;
    // The same pages as the preview, made whole in memory before the file is touched.
    ReportProject *project = component<ReportProject>(m_window.widget, QStringLiteral("rvpWalkRecord"));
    const ReportDocument document
        = ReportPages::build(project->layout(), *m_window.history, {}, m_window.charts);
    const QByteArray bytes = ReportPainter::pdf(document, tr("歩行記録"));
    SaveFile::writeWhole(fileName, bytes);
}

bool OutputControl::isOwnFile(const QString &path) const
{
    // Links resolved on both sides, as the save dialog resolves the target.
    const QDir folder(QFileInfo(m_window.dataFolder).canonicalFilePath());
    const QString database = folder.filePath(Store::fileName());
    const QString backups = QFileInfo(Backups::folder(database)).canonicalFilePath();
    if (!backups.isEmpty() && (path == backups || path.startsWith(backups + u'/')))
        return true;
    const QFileInfo file(path);
    if (file.absolutePath() != folder.path())
        return false;
    // The database with its journal and the damaged copies set aside beside it.
    const QString name = file.fileName();
    return name.startsWith(Store::fileName()) || name == FolderLock::fileName()
        || name == m_window.settingsFileName || name == m_window.settingsFileName + QStringLiteral(".lock");
}
