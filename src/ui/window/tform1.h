// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/apperror.h"
#include "logbook/currentwalk.h"
#include "ui/window/datasets.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class BackupControl;
class ChartControl;
class Clock;
class DailyFeedback;
class DateWatch;
class ImportControl;
class LanguageMenu;
class OutputControl;
class ProfilePanel;
class QSettings;
class ReminderControl;
class RouteCatalogue;
class RouteControl;
class SelectedDay;
class SideWindows;
class Store;

namespace Ui {
class TForm1;
}

// The program's one window: the form, its bound boxes, the datasets and the
// store they read, and the connections from each control to a handler here
// (in the tform1_*.cpp files, one per area of the log) or to an object the
// window owns for an area that keeps its own state (makeAreas). The datasets
// are a base, so that the handlers name each as the store does.
class TForm1 : public QWidget, private WindowDatasets
{
    Q_OBJECT

public:
    // Builds the window and runs its start-up (FormCreate) before returning.
    TForm1(QString dataFolder, const Clock &clock, QWidget *parent = nullptr);
    ~TForm1() override;

    // The routes as the store holds them (a user's own is stored there and
    // then offered in the route dialog); an AppError while the store is not
    // open.
    RouteCatalogue &routes();

Q_SIGNALS:
    // After every change of the days, the profile or the route, once every
    // view of the window shows it: the side windows made since follow the
    // walk (SideWindows).
    void walkChanged();
    // After the window's own texts follow a change of language.
    void languageChanged();

protected:
    // Activating the window reads the date again (see followDateChange).
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    // The current challenge's walk read again from its days, the route and
    // the stored stride: the one every view of the walk shows. A slot so that
    // the bench times it with the daily feedback, as the entry runs both.
    void readWalk();

private:
    // Start-up: opens the store and fills the window for today.
    void FormCreate();
    // The areas that keep their own state, made first and connected.
    void makeAreas();
    // The day's backup and what else changes the file at a day's first start,
    // or when the date changes while the window is open.
    void backUpForTheDay();
    // A backup put in place of the database, and the window showing it.
    void restoreFromBackup();
    // Start-up from the tables' opening on: everything the window shows of
    // the stored data, run again after a restore.
    void showStoredData();
    // Every exit button and the close box end the program this way.
    void Button26Click();
    // The help menu: the guide page and the version.
    void showUserGuide();
    void showAbout();

    // "登録" on the profile panel (ProfilePanel), and the window following.
    void btnPinfoRegiClick();
    // The day entry.
    void btnWalkRecordClick();
    // Starting the next challenge.
    void btnNextChallengeClick();
    // A date picked in the calendar (SelectedDay shows it).
    void MonthCalendar1Click();
    // A new day while the window is open (past midnight, or woken from
    // sleep): the day's backup, and the selection as DateWatch says.
    void followDateChange();
    // The progress of the current challenge.
    void runProgress(bool exactGoalAdjustment);
    // The current challenge's days, for the challenge of the stored profile;
    // the other lists re-open as WindowDatasets says.
    void reopenNowChallenge();
    // Grids and charts onto their datasets.
    void bindViews();
    // The home-page link and the key filters.
    void Label112Click();
    void installKeyFilters();
    // The selected day of the current challenge removed, after one question
    // and a backup.
    void actDeleteDayClick();
    // The date by which to reach the route's goal, kept in the database.
    void actGoalDateClick();

    // The stored profile read again into the walk, after every write of it.
    void readStoredProfile();
    // The walk read again, then what the log says back about it.
    void showDailyFeedback();
    // The entry page on today, as the reminder's notification asks.
    void showToday();

    // What a handler needs to run, declared where it is connected.
    enum class Needs {
        Nothing, // runs without the database
        Store, // reads the database
        WritableStore, // writes to it
    };
    // Runs a handler once what it needs is there, else says why not before
    // the handler reads a single box or asks for a file; an AppError ends it
    // and goes to the error display.
    void runHandler(const std::function<void()> &handler, Needs needs);
    void runHandler(void (TForm1::*handler)(), Needs needs);
    // Why the store could not be opened, said now.
    QString storeError() const;

    // What a write changed, for daysChanged, which reads again what each one
    // names below; every one ends by telling the side windows.
    enum class Changed {
        Profile, // the profile's values, such as the target
        Route, // the current challenge's route: the walk shown on it too
        Challenge, // the challenge number: the challenge's days too
        EnteredDay, // the selected day, as its boxes show it: the lists, the summaries and the walk too
        Days, // any days: the same, and the selected day's boxes show it as stored
        Everything, // the whole database, after a restore: every page as at start-up
    };
    // The one step after every write of days or of the profile: each view of
    // the stored days and of the walk follows the database, an open journey
    // window too. Every writer calls it, so that no view is forgotten.
    void daysChanged(Changed what);

    // The form's texts and those the window writes, in the new language.
    void retranslate();
    void applyLook();
    void connectHandlers();
    void bindBoxes();

    std::unique_ptr<Ui::TForm1> ui;
    QString m_dataFolder;
    const Clock &m_clock;
    std::unique_ptr<Store> m_store;
    // Why the store could not be opened, kept as the error it was; handlers
    // that need the store report it, in the language of the moment
    // (storeError()).
    std::optional<AppError> m_storeError;
    // The store was only held by another program: a handler tries the start
    // again instead.
    bool m_storeInUse = false;
    // The window's own settings, in the data folder beside the database.
    static inline const QString SettingsFileName = QStringLiteral("orvessa.ini");
    std::unique_ptr<QSettings> m_settings;
    // The current challenge's walk and the stored profile, as last read
    // after a write.
    CurrentWalk m_walk;
    // The routes in the store, made with the datasets (it reads the station
    // table's cursor) and dropped before them.
    std::unique_ptr<RouteCatalogue> m_routes;

    // The areas that keep their own state, children of the window: the
    // backups, the charts, what the log says back, the imports, the outputs,
    // the profile panel, the reminder, the routes and the selected day.
    BackupControl *m_backups = nullptr;
    ChartControl *m_charts = nullptr;
    DailyFeedback *m_feedback = nullptr;
    ImportControl *m_imports = nullptr;
    OutputControl *m_outputs = nullptr;
    ProfilePanel *m_profile = nullptr;
    ReminderControl *m_reminder = nullptr;
    RouteControl *m_route = nullptr;
    SelectedDay *m_day = nullptr;
    // The journey, map, weight, comparison and help windows; they read the
    // store, so they go before it.
    SideWindows *m_sideWindows = nullptr;
    DateWatch *m_dates = nullptr;
    LanguageMenu *m_language = nullptr;
};
