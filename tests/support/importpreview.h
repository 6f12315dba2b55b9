// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What an import's preview dialog shows, as the window tests read it, the
// clicks that close it, and the phone import that opens it.
#include "files.h"
#include "ui/import/importdialog.h"
#include "ui/widgets/filedialog.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

// What the preview showed: the counts above the table and each line as
// "tick|date|state|steps|weight|body fat|note|stored steps|...|reason", the
// tick "x" for ticked, "o" for unticked and "-" where none can be set.
struct Seen
{
    bool shown = false;
    QString counts;
    QStringList lines;
    bool applyEnabled = false;
    QString challenge; // the note on a later challenge, "" when hidden
    QList<int> marked; // the first line's cells marked as differing
};

inline QString line(const QTableWidget &table, int row)
{
    QStringList cells;
    const QTableWidgetItem *tick = table.item(row, 0);
    cells.append(!tick->flags().testFlag(Qt::ItemIsUserCheckable) ? QStringLiteral("-")
            : tick->checkState() == Qt::Checked                   ? QStringLiteral("x")
                                                                  : QStringLiteral("o"));
    for (int column = 1; column < table.columnCount(); ++column)
        cells.append(table.item(row, column) ? table.item(row, column)->text() : QString());
    return cells.join(u'|');
}

inline void see(ImportDialog &dialog, Seen &seen)
{
    seen.shown = true;
    seen.counts = dialog.findChild<QLabel *>(QStringLiteral("lblImportCounts"))->text();
    const auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tblImportPreview"));
    seen.lines.clear();
    for (int row = 0; row < table->rowCount(); ++row)
        seen.lines.append(line(*table, row));
    seen.marked.clear();
    for (int column = 0; table->rowCount() > 0 && column < table->columnCount(); ++column) {
        if (table->item(0, column) && table->item(0, column)->font().bold())
            seen.marked.append(column);
    }
    seen.applyEnabled = dialog.findChild<QPushButton *>(QStringLiteral("btnImportApply"))->isEnabled();
    const auto *challenge = dialog.findChild<QLabel *>(QStringLiteral("lblImportChallenge"));
    seen.challenge = challenge->isVisibleTo(&dialog) ? challenge->text() : QString();
}

// The line of a day that is an error: nothing to tick, no values.
inline QString errorLine(const QString &date, const QString &reason)
{
    return QStringList { "-", date, "エラー", "", "", "", "", "", "", "", "", reason }.join(u'|');
}

inline void click(ImportDialog &dialog, const QString &button)
{
    QTest::mouseClick(dialog.findChild<QAbstractButton *>(button), Qt::LeftButton);
}

// Applies the preview; one that cannot be applied is closed, so that the
// test fails on what it checks rather than waiting for the dialog.
inline void applyAsShown(ImportDialog &dialog)
{
    if (dialog.findChild<QPushButton *>(QStringLiteral("btnImportApply"))->isEnabled())
        click(dialog, QStringLiteral("btnImportApply"));
    else
        dialog.reject();
}

// Chooses the path (a file or a folder) for ファイル → phone import, lets
// answer act on the preview once it is shown, and returns what the preview
// showed just before. The preview comes after the reading's progress, so it
// is looked for until it is there.
inline Seen importPhone(
    WindowFixture &fixture, const QString &path, const std::function<void(ImportDialog &)> &answer)
{
    Seen seen;
    FileDialog::setNextFileName(path);
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, fixture.window.get(), [&] {
        auto *dialog = fixture.window->findChild<ImportDialog *>();
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        see(*dialog, seen);
        answer(*dialog);
    });
    poll.start();
    fixture.window->findChild<QAction *>(QStringLiteral("actImportPhone"))->trigger();
    return seen;
}

// The backups an import made before it wrote, or not.
inline QStringList backups(WindowFixture &fixture)
{
    return filesIn(QDir(fixture.folder()).filePath(QStringLiteral("backups")));
}

// Starts the phone import of path and presses the reading's stop button as
// soon as its progress shows; true when it was pressed.
inline bool importPhoneStopped(WindowFixture &fixture, const QString &path)
{
    bool stopped = false;
    QTimer::singleShot(0, fixture.window.get(), [&] {
        if (auto *progress
            = fixture.window->findChild<QProgressDialog *>(QStringLiteral("dlgPhoneProgress"))) {
            QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
            stopped = true;
        }
    });
    FileDialog::setNextFileName(path);
    fixture.window->findChild<QAction *>(QStringLiteral("actImportPhone"))->trigger();
    return stopped;
}
