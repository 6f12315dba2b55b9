// SPDX-License-Identifier: GPL-3.0-or-later
// CSV export, the printed report, the report as a PDF, the home-page link and
// the key filters.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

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
#include "ui/widgets/browser.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/keyfilter.h"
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

void TForm1::Button11Click()
{
    const QString fileName = FileDialog::saveFileName(
        this, FileDialog::Kind::Exports, tr("テキストファイル(*.txt)"), QStringLiteral("txt"));
    if (fileName.isEmpty())
        return;
    // The file keeps the code page spreadsheets expect; what it could not
    // hold is said, not dropped in silence.
    const QStringList lostOn = CsvExport::writeFile(*qryzkrecordSort, fileName);
    if (!lostOn.isEmpty())
        MessageBox::information(this, CsvExport::lostCharactersMessage(lostOn));
}

void TForm1::Button12Click()
{
    qryzkrecordSort->requireOpen();
    ReportProject *project = component<ReportProject>(this, QStringLiteral("rvpWalkRecord"));
    ReportSystem *system = component<ReportSystem>(this, QStringLiteral("rvsWalkRecord"));
    // The connection rvdWalkRecord: the history view, read without moving it.
    system->execute(project->layout(), *qryzkrecordSort, this,
        [this](const QString &name, const QSizeF &millimetres) { return m_charts->reportChart(name, millimetres); });
}

void TForm1::savePdf()
{
    qryzkrecordSort->requireOpen();
    const QString suggested
        = tr("歩行記録_%1.pdf").arg(m_clock.now().date().toString(QStringLiteral("yyyyMMdd")));
    const QString fileName = FileDialog::saveFileName(this, FileDialog::Kind::Reports,
        tr("PDFファイル(*.pdf)"), QStringLiteral("pdf"), suggested, FileDialog::Replace::Ask);
    if (fileName.isEmpty())
        return;
    // The same pages as the preview, made whole in memory before the file is touched.
    ReportProject *project = component<ReportProject>(this, QStringLiteral("rvpWalkRecord"));
    const ReportDocument document = ReportPages::build(project->layout(), *qryzkrecordSort, {},
        [this](const QString &name, const QSizeF &millimetres) { return m_charts->reportChart(name, millimetres); });
    const QByteArray bytes = ReportPainter::pdf(document, tr("歩行記録"));
    SaveFile::writeWhole(fileName, bytes);
}

bool TForm1::isOwnFile(const QString &path) const
{
    // Links resolved on both sides, as the save dialog resolves the target.
    const QDir folder(QFileInfo(m_dataFolder).canonicalFilePath());
    const QString database = folder.filePath(Store::fileName());
    const QString backups = QFileInfo(Backups::folder(database)).canonicalFilePath();
    if (!backups.isEmpty() && (path == backups || path.startsWith(backups + u'/')))
        return true;
    const QFileInfo file(path);
    if (file.absolutePath() != folder.path())
        return false;
    // The database with its journal and the damaged copies set aside beside it.
    const QString name = file.fileName();
    return name.startsWith(Store::fileName()) || name == FolderLock::fileName() || name == SettingsFileName
        || name == SettingsFileName + QStringLiteral(".lock");
}

void TForm1::Label112Click()
{
    // Whether a browser opened is not looked at; the link shows it was followed.
    Browser::open(QUrl(ui->Label112->text()));
    QPalette palette = ui->Label112->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 0, 128));
    ui->Label112->setPalette(palette);
}

void TForm1::installKeyFilters()
{
    new KeyPressFilter(ui->edtRFootstep, edtRFootStepKeyPress);
    new KeyPressFilter(ui->edtRWeight, edtRWeightKeyPress);
    new KeyPressFilter(ui->edtRBFP, edtRBFPKeyPress);
}
