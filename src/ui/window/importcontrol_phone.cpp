// SPDX-License-Identifier: GPL-3.0-or-later
// Bringing days in from a phone's or a health service's export: read with a
// progress that can be cancelled, then the import's preview.
#include "ui/window/importcontrol.h"

#include "core/apperror.h"
#include "formats/phone/phonereader.h"
#include "ui/import/importdialog.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/readprogressdialog.h"

#include <optional>

void ImportControl::actImportPhoneClick()
{
    const QString path = FileDialog::openFileOrFolderName(m_window.widget, FileDialog::Kind::Imports,
        tr("スマートフォンの書き出し (*.zip *.xml *.csv *.json *.db)"));
    if (path.isEmpty())
        return;

    ReadProgressDialog progress(tr("スマートフォンのデータを読んでいます..."),
        tr("スマートフォンのデータを取り込む"), ReadProgressDialog::Shown::AfterAWhile, m_window.widget);
    progress.setObjectName(QStringLiteral("dlgPhoneProgress"));
    std::optional<Phone::History> history;
    try {
        history = Phone::read(
            path, [&progress](qint64 done, qint64 total) { return progress.tell(done, total); });
    } catch (const Phone::Cancelled &) {
        // Nothing was written; the reading is simply dropped.
        return;
    }
    progress.close();

    ImportDialog dialog(std::move(*history), context(), m_window.widget);
    run(dialog);
}
