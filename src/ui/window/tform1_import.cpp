// SPDX-License-Identifier: GPL-3.0-or-later
// Bringing days in from a CSV file: the program's own export or another
// table; and the preview and the writing every import shares.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/apperror.h"
#include "core/clock.h"
#include "formats/csvimport.h"
#include "store/backup.h"
#include "store/query.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/table.h"
#include "ui/import/importdialog.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/dayrow.h"

#include <limits>

namespace {

// Every stored day row, or why it does not read.
QList<Import::StoredDay> storedDays(const Dataset &daily)
{
    QList<Import::StoredDay> days;
    days.reserve(daily.rowCount());
    const int keyColumn = daily.requireColumn(Column::rcd_dateInt);
    for (int row = 0; row < daily.rowCount(); ++row) {
        try {
            DayEntry::NewRow day = dayRow(daily, row);
            days.append(Import::StoredDay { day.dateKey, std::move(day), QString() });
        } catch (const AppError &error) {
            const QVariant key = daily.value(row, keyColumn);
            // Without a key it belongs to no day of the file.
            if (!key.isNull() && key.toLongLong() >= std::numeric_limits<int>::min()
                && key.toLongLong() <= std::numeric_limits<int>::max())
                days.append(Import::StoredDay { int(key.toLongLong()), std::nullopt, error.message() });
        }
    }
    return days;
}

} // namespace

void TForm1::actImportCsvClick()
{
    const QString fileName
        = FileDialog::openFileName(this, FileDialog::Kind::Imports, tr("CSVファイル (*.csv *.txt)"));
    if (fileName.isEmpty())
        return;
    CsvTable table = CsvImport::readFile(fileName);
    Import::Input source;
    source.ownExport = table.ownExport;
    source.separator = table.separator;
    source.header = std::move(table.header);
    source.records = std::move(table.records);
    ImportDialog dialog(std::move(source), importContext(), this);
    runImport(dialog);
}

Import::Context TForm1::importContext() const
{
    // The stored days and the profile as the day entry would read them now.
    Import::Context context;
    context.stored = storedDays(*tblWalkRecord);
    context.profile = shownProfile();
    context.now = m_clock.now();
    return context;
}

void TForm1::runImport(ImportDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::vector<Import::Day> days = dialog.chosenDays();
    // The days of a later challenge come with their challenge: the profile
    // follows, or its current challenge would lie before them.
    const int laterChallenge = dialog.laterChallenge(days);
    if (days.empty() && laterChallenge == 0)
        return;

    const WalkSoFar before = walkSoFar();

    // The backup comes first, so that what the import replaces can be had back.
    backupBeforeRewrite(Backups::Reason::BeforeImport);

    // All ticked days are one transaction: every one of them, or none.
    int added = 0;
    int replaced = 0;
    try {
        m_store->transaction([&] {
            const DaysWritten written = writeDays(*tblWalkRecord, days);
            added = written.added;
            replaced = written.replaced;
            tblWalkRecord->last();
            if (laterChallenge > 0) {
                tblBasic->edit();
                tblBasic->setInteger(Column::cha_count, laterChallenge);
                tblBasic->post();
            }
        });
    } catch (...) {
        // The cursors show rows the rolled-back writes left in them; read the
        // tables as they are stored again.
        tblWalkRecord->cancel();
        tblBasic->cancel();
        try {
            tblWalkRecord->open();
            if (laterChallenge > 0)
                tblBasic->open();
        } catch (const AppError &) {
            // The first error is the one to show.
        }
        throw;
    }

    // The selected day may be one of the days brought in.
    daysChanged(Changed::Days);
    sayMilestones(before);
    // Each count with its own plural in English.
    const QString addedDays = tr("%n 日", nullptr, int(added));
    const QString replacedDays = tr("%n 日", nullptr, int(replaced));
    const QString done = laterChallenge > 0
        ? tr("%1を追加し、%2を置き換えました。挑戦回数を %3 にしました。")
              .arg(addedDays, replacedDays)
              .arg(laterChallenge)
        : tr("%1を追加し、%2を置き換えました。").arg(addedDays, replacedDays);
    MessageBox::information(this, done);
}
