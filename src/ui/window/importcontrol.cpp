// SPDX-License-Identifier: GPL-3.0-or-later
// Bringing days in from a CSV file: the program's own export or another
// table; and the preview and the writing every import shares.
#include "ui/window/importcontrol.h"

#include "core/apperror.h"
#include "core/clock.h"
#include "formats/csvimport.h"
#include "store/backup.h"
#include "store/query.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/table.h"
#include "ui/backup/backupcontrol.h"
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

ImportControl::ImportControl(Window window)
    : QObject(window.widget)
    , m_window(std::move(window))
{
}

void ImportControl::actImportCsvClick()
{
    const QString fileName = FileDialog::openFileName(
        m_window.widget, FileDialog::Kind::Imports, tr("CSVファイル (*.csv *.txt)"));
    if (fileName.isEmpty())
        return;
    CsvTable table = CsvImport::readFile(fileName);
    Import::Input source;
    source.ownExport = table.ownExport;
    source.separator = table.separator;
    source.header = std::move(table.header);
    source.records = std::move(table.records);
    ImportDialog dialog(std::move(source), context(), m_window.widget);
    run(dialog);
}

Import::Context ImportControl::context() const
{
    // The stored days and the profile as the day entry would read them now.
    Import::Context context;
    context.stored = storedDays(*m_window.daily);
    context.profile = m_window.shownProfile();
    context.now = m_window.clock.now();
    return context;
}

void ImportControl::run(ImportDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::vector<Import::Day> days = dialog.chosenDays();
    // The days of a later challenge come with their challenge: the profile
    // follows, or its current challenge would lie before them.
    const int laterChallenge = dialog.laterChallenge(days);
    if (days.empty() && laterChallenge == 0)
        return;

    // All ticked days are one transaction: every one of them, or none. The
    // selected day may be one of the days brought in.
    int added = 0;
    int replaced = 0;
    m_window.writeDays([&] {
        // The backup comes first, so that what the import replaces can be had back.
        m_window.backups.beforeRewrite(Backups::Reason::BeforeImport);
        Table &daily = *m_window.daily;
        Table &profile = *m_window.profile;
        try {
            m_window.store->transaction([&] {
                const DaysWritten written = writeDays(daily, days);
                added = written.added;
                replaced = written.replaced;
                daily.last();
                if (laterChallenge > 0) {
                    profile.edit();
                    profile.setInteger(Column::cha_count, laterChallenge);
                    profile.post();
                }
            });
        } catch (...) {
            // The cursors show rows the rolled-back writes left in them; read the
            // tables as they are stored again.
            daily.cancel();
            profile.cancel();
            try {
                daily.open();
                if (laterChallenge > 0)
                    profile.open();
            } catch (const AppError &) {
                // The first error is the one to show.
            }
            throw;
        }
    });

    // Each count with its own plural in English.
    const QString addedDays = tr("%n 日", nullptr, int(added));
    const QString replacedDays = tr("%n 日", nullptr, int(replaced));
    const QString done = laterChallenge > 0
        ? tr("%1を追加し、%2を置き換えました。挑戦回数を %3 にしました。")
              .arg(addedDays, replacedDays)
              .arg(laterChallenge)
        : tr("%1を追加し、%2を置き換えました。").arg(addedDays, replacedDays);
    MessageBox::information(m_window.widget, done);
}
