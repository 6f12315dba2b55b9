// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>
#include <memory>

class BackupControl;
class Clock;
class ImportDialog;
class QWidget;
class RouteCatalogue;
class Store;
class Table;

namespace Import {
struct Context;
}

namespace Profile {
struct Current;
}

// The imports: days from a CSV file or from a phone's or a health service's
// export, through one preview, and a user's own route from a GPX or CSV file.
// The window owns it, keeps the store and its tables, and follows each write.
class ImportControl : public QObject
{
    Q_OBJECT

public:
    // What an import takes from the window that owns it.
    struct Window
    {
        QWidget *widget; // the parent of every dialog and message
        const Clock &clock;
        BackupControl &backups;
        // The store and the daily and profile tables, made at the window's start.
        const std::unique_ptr<Store> &store;
        const std::unique_ptr<Table> &daily;
        const std::unique_ptr<Table> &profile;
        // The profile a day is entered and brought in with, as shown now.
        std::function<Profile::Current()> shownProfile;
        // Runs a write of days and then follows it as every write is
        // followed: each view shows it and the milestones it passed are said.
        std::function<void(const std::function<void()> &write)> writeDays;
        // The routes in the store, where a user's route is stored; made with
        // the window's tables.
        const std::unique_ptr<RouteCatalogue> &routes;
    };

    explicit ImportControl(Window window);

    // ファイル → "CSVを取り込む(&I)...".
    void actImportCsvClick();
    // ファイル → "スマートフォンのデータを取り込む(&M)...".
    void actImportPhoneClick();
    // ファイル → "経路を取り込む(&L)...".
    void actImportRouteClick();

private:
    // What an import's preview compares with: the stored days, the profile as
    // the day entry reads it, and now.
    Import::Context context() const;
    // Shows the preview and writes the days ticked in it, after a backup, in
    // one transaction; then every view follows.
    void run(ImportDialog &dialog);

    Window m_window;
};
