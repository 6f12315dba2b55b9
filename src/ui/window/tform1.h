// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/apperror.h"
#include "core/decimal.h"
#include "logbook/currentwalk.h"
#include "ui/window/datasets.h"
#include "walklog/route.h"

#include <QDate>
#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>

#include <optional>

class BackupControl;
class ChartControl;
class Clock;
class DailyFeedback;
class ImportControl;
class OutputControl;
class QAction;
class JourneyDialog;
class WeightDialog;
class CompareDialog;
class HelpDialog;
class MapDialog;
class QLineEdit;
class ReminderControl;
class RouteCatalogue;
class RouteStrip;
class QSettings;
class Query;
class Store;
class Table;

namespace Ui {
class TForm1;
}

namespace Profile {
struct Current;
}

namespace Routes {
struct Point;
}

// The program's one window. It holds every control and every handler; the
// handlers live in the tform1_*.cpp files, one file per area of the log. Its
// datasets are a base, so that the handlers name each as the store does.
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
    // walk (subscribe).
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
    // The areas that keep their own state (the backups, the charts, the
    // imports, the outputs and the reminder), made first and connected.
    void makeAreas();
    // The day's backup and what else changes the file at a day's first start,
    // or when the date changes while the window is open.
    void backUpForTheDay();
    // The delivered routes a later version corrected, stored again by their
    // keys in one transaction (tform1_routes.cpp), with 全行程の歩数 of the
    // current challenge when it walks one of them.
    void correctDeliveredRoutes();
    // A backup put in place of the database, and the window showing it.
    void restoreFromBackup();
    // Start-up from the tables' opening on: everything the window shows of
    // the stored data, run again after a restore.
    void showStoredData();
    // Names the stored days whose values lie beyond the input limits.
    void reportStoredOutOfRange();
    // Every exit button and the close box end the program this way.
    void Button26Click();
    // The help menu: the guide page and the version.
    void showUserGuide();
    void showAbout();

    // The profile panel.
    void btnPinfoUpdateClick();
    void btnPinfoRegiClick();
    // The day entry.
    void btnWalkRecordClick();
    // Starting the next challenge.
    void btnNextChallengeClick();
    // Date selection and the entry-state rules.
    void MonthCalendar1Click();
    void applyEntryState();
    // The date's texts, its stored values in the inputs and its entry state.
    void selectDay(const QDate &date);
    // A new day while the window is open (past midnight, or woken from
    // sleep): the day's backup; the selection follows today unless a date
    // was picked or values were typed, and then the next entry asks first.
    void watchDate();
    void followDateChange();
    // true when the entry may go to the date shown: no new day came under
    // it, or the user said so.
    bool confirmShownDate();
    // The daily inputs hold something other than the shown day's stored row
    // (or, without one, something at all).
    bool dayInputsTyped() const;
    // The progress of the current challenge.
    void runProgress(bool exactGoalAdjustment);
    // walking log
    // Input yellow for a box that takes a value, else the system window colour.
    static void setBoxColour(QWidget *box, bool inputYellow);
    // edtAge: the age from the stored birthday on the selected date.
    void showAge();
    // edtInputYoubi: the selected date's weekday in the window's language.
    void showWeekday();
    // edtInputDateInt and edtInputYM: the keys of the selected date.
    void showDateKeys();
    // The selected day's stored steps, weight, body fat and note into the
    // daily inputs; empty without a row.
    void copyStoredDayToInputs();
    // Close, parameters from the boxes, open; the lists as each handler
    // re-opens them.
    void reopenInputDate();
    void closeHistory(); // the history, the rankings and the challenge's days
    void reopenHistory(); // also the rankings; closes the challenge's days until reopenNowChallenge
    void reopenNowChallenge();
    void reopenSummaries();
    // Grids and charts onto their datasets.
    void bindViews();
    // The charts of the page in front as one picture.
    void saveChartImage();
    void updateChartImageCommand();
    void saveMapImage();
    // The home-page link and the key filters.
    void Label112Click();
    void installKeyFilters();
    // The journey window: opened from the menu, told of every change of the
    // walk while it is shown (subscribe), and of a new day and a new goal
    // date, from which its forecast counts.
    void showJourney();
    void followJourney();
    // "旅の便り": the journey window opened on the card of the point an entry
    // or import last reached; the window never opens by itself.
    void showArrival();
    // The map of the current route (tform1_map.cpp): opened from the menu,
    // told of every change of the walk and of the route while it is shown.
    void showMap();
    // The map is in front: it came in front after the page was last chosen.
    bool mapInFront() const;
    // The routes (tform1_routes.cpp): the current challenge's route read
    // again from the catalogue, the route dialog for a new challenge (none
    // when the user cancels) and for the current one while it has no day.
    void loadCurrentRoute();
    // 全行程の歩数 for the route at the stored stride (cha_footstep).
    Decimal storedRouteSteps(const Routes::Route &route) const;
    // With a refusal (why no route may be chosen now) the routes are only
    // looked at, and none is returned.
    std::optional<qint64> chooseRoute(const QString &title, const QString &refusal = {});
    // The profile row's changes for a challenge's route (its number, 全行程の
    // 歩数, the challenge's route) in one transaction; then the route shows.
    void storeChallengeRoute(const Routes::Route &route, const std::function<void()> &changes);
    void actChooseRouteClick();
    // Shows the current route: its length and the points' grid; its ends
    // apart, as start-up shows them later.
    void showRoute();
    void showRouteEnds();
    // The current route's ends that its file left unnamed, named again in
    // the window's language, and the walk shown with them.
    void renameRouteEnds();
    bool onStationTable() const; // the current route is the station table's
    // The strip's points (and another route's grid) marked passed up to nowKm.
    void reopenRouteNavi(Decimal nowKm);
    // The selected day of the current challenge removed, after one question
    // and a backup.
    void actDeleteDayClick();

    // What the log says back (DailyFeedback, dailyfeedback.h), made with the
    // window: the status bar, the calendar's marks, the milestones and the
    // walkers beside the user, whose switches are kept in the settings.
    void setupDailyFeedback();
    // The stored profile read again into the walk, after every write of it.
    void readStoredProfile();
    // The walk read again, then what the log says back about it.
    void showDailyFeedback();
    // A passing message in the status bar; never a box in the way.
    void say(const QString &text);
    // The weight chart, opened from the menu and told of every change of
    // the days while it is shown; the period the window's charts show.
    void showWeightChart();
    // This period against the last, opened from the menu.
    void showCompare();
    // A side window made now follows every change of the walk and of the
    // language with its follow(const CurrentWalk &) while it is shown (a
    // closed one is read again when it is next opened), so that no list of
    // windows is kept by hand.
    template <typename SideWindow> void subscribe(SideWindow *window)
    {
        subscribe(window, [window](const CurrentWalk &walk) { window->follow(walk); });
    }
    void subscribe(QWidget *window, const std::function<void(const CurrentWalk &)> &follow);
    // The help window on its contents (F1).
    void showHelp();
    // The entry page on today, as the reminder's notification asks.
    void showToday();
    void setupPeriodMenu();
    // The date by which to reach the route's goal, kept in the database.
    void actGoalDateClick();
    void applyPeriod();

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

    // The eight profile inputs, in the order the profile handlers treat them.
    QList<QWidget *> profileInputs() const;
    // The profile panel locked (as it starts, and after a save) or open for
    // editing: its inputs, their colour, the two switches and both buttons.
    void setProfileEditable(bool editable);
    // What the bound profile boxes show, to put back once the stored row has
    // refreshed them: typed values wait for "登録".
    using BoxTexts = QList<std::pair<QLineEdit *, QString>>;
    BoxTexts profileBoxTexts() const;
    static void restoreBoxTexts(const BoxTexts &texts);
    // The profile as its boxes show it, saved or typed: what a day is
    // entered and brought in with.
    Profile::Current shownProfile() const;

    // The language menu (tform1_language.cpp): each language the program
    // speaks; the choice is remembered and every text follows it at once.
    void setupLanguageMenu();
    void chooseLanguage(const QString &code);
    void showCalendarInLanguage();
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

    // The day the window last took as today; whether the selection is still
    // today as the start chose it; whether the date changed under a selection
    // that stayed; the daily inputs as last filled or recorded, so that any
    // other texts were typed.
    QDate m_today;
    bool m_selectionIsToday = false;
    bool m_askBeforeRecording = false;

    // The current challenge's walk and the stored profile, as last read
    // after a write, and what the log says back about them.
    CurrentWalk m_walk;
    DailyFeedback *m_feedback = nullptr;

    // Made when first asked for; it reads the store, so it goes before it.
    JourneyDialog *m_journey = nullptr;
    MapDialog *m_map = nullptr;
    bool m_mapInFront = false;

    // The routes in the store, made with the datasets (it reads the station
    // table's cursor) and dropped before them.
    std::unique_ptr<RouteCatalogue> m_routes;
    // The route the current challenge walks; the station table's until the
    // store says otherwise.
    Routes::Route m_route;
    RouteStrip *m_routeStrip = nullptr;
    WeightDialog *m_weight = nullptr;
    CompareDialog *m_compare = nullptr;
    HelpDialog *m_help = nullptr;
    // The areas that keep their own state, children of the window.
    BackupControl *m_backups = nullptr;
    ChartControl *m_charts = nullptr;
    ImportControl *m_imports = nullptr;
    OutputControl *m_outputs = nullptr;
    ReminderControl *m_reminder = nullptr;
};
