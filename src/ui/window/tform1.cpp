// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/apperror.h"
#include "core/clock.h"
#include "logbook/routecatalogue.h"
#include "store/query.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/table.h"
#include "ui/backup/backupcontrol.h"
#include "ui/widgets/browser.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/homepage.h"
#include "ui/widgets/keyfilter.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/chartcontrol.h"
#include "ui/window/dailyfeedback.h"
#include "ui/window/datewatch.h"
#include "ui/window/importcontrol.h"
#include "ui/window/languagemenu.h"
#include "ui/window/outputcontrol.h"
#include "ui/window/profilepanel.h"
#include "ui/window/remindercontrol.h"
#include "ui/window/routecontrol.h"
#include "ui/window/selectedday.h"
#include "ui/window/sidewindows.h"
#include "walklog/period.h"
#include "walklog/profile.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QSettings>
#include <QTableView>

#include <functional>

namespace {

// Calls back on one kind of event of a widget; the callback says whether the
// event is used up.
class EventHook : public QObject
{
public:
    EventHook(QWidget *widget, QEvent::Type type, std::function<bool(QEvent *)> callback)
        : QObject(widget)
        , m_type(type)
        , m_callback(std::move(callback))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type && m_callback(event))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
    std::function<bool(QEvent *)> m_callback;
};

// Tabs a little narrower than the desktop style draws them, so that all ten
// captions fit in one row across the window's design width.
class CompactTabStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return std::min(QProxyStyle::pixelMetric(metric, option, widget), 14);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TForm1::TForm1(QString dataFolder, const Clock &clock, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , m_dataFolder(std::move(dataFolder))
    , m_clock(clock)
    , m_settings(
          std::make_unique<QSettings>(QDir(m_dataFolder).filePath(SettingsFileName), QSettings::IniFormat))
{
    ui->setupUi(this);
    makeAreas();
    FileDialog::setOwnFiles([this](const QString &path) { return m_outputs->isOwnFile(path); });
    ui->udnYear->setBuddy(ui->edtYear);
    ui->udnMonth->setBuddy(ui->edtMonth);
    ui->udnDay->setBuddy(ui->edtDay);
    applyLook();
    connectHandlers();
    installKeyFilters();
    runHandler(&TForm1::FormCreate, Needs::Nothing);
}

TForm1::~TForm1()
{
    // What shows the datasets goes first, then the datasets, then the store
    // they read. A table row begun and not committed is dropped with its
    // table; nothing is written on the way out.
    FileDialog::setOwnFiles({});
    delete m_sideWindows;
    delete ui->PageControl1;
    m_routes.reset();
    dropDatasets();
    m_store.reset();
}

RouteCatalogue &TForm1::routes()
{
    if (!m_routes)
        throw AppError(storeError());
    return *m_routes;
}

void TForm1::applyLook()
{
    // Tahoma where it exists; the Japanese face stands in for the letters it lacks.
    QFont font;
    font.setFamilies({ QStringLiteral("Tahoma"), QStringLiteral("Noto Sans CJK JP") });
    font.setPixelSize(16);
    setFont(font);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);

    // Designer keeps font sizes in points only; the form states pixel sizes
    // in a property of its own.
    for (QWidget *widget : findChildren<QWidget *>()) {
        const QVariant pixelSize = widget->property("fontPixelSize");
        if (pixelSize.isValid()) {
            QFont sized = widget->font();
            sized.setPixelSize(pixelSize.toInt());
            widget->setFont(sized);
        }
    }

    // The profile inputs are designed in the system window colour, which a
    // locked input keeps: not the greyed background of a disabled box.
    for (QWidget *input : m_profile->profileInputs())
        SelectedDay::setBoxColour(input, false);

    auto *tabStyle = new CompactTabStyle;
    tabStyle->setParent(ui->PageControl1->tabBar());
    ui->PageControl1->tabBar()->setStyle(tabStyle);

    // The calendar's day table would keep columns wider than a 16 px font
    // needs and cut off the weekend; let the seven columns share its width.
    if (auto *days = ui->MonthCalendar1->findChild<QTableView *>()) {
        days->horizontalHeader()->setMinimumSectionSize(1);
        days->verticalHeader()->setMinimumSectionSize(1);
    }

    // A few parts follow the page's edges; everything else keeps its place and
    // size, and what lies beyond the edge of a small window is cut off. No
    // layout holds a part at its size, so the window shrinks freely.
    const auto follow = [](QWidget *page, std::function<void(QSize)> place) {
        new EventHook(page, QEvent::Resize, [page, place](QEvent *) {
            place(page->size());
            return false;
        });
    };
    // The entry page: the progress banner, in width.
    follow(ui->tabInput, [this](QSize page) { ui->Panel1->resize(page.width(), ui->Panel1->height()); });
    // The station page: the list keeps its width, the strip takes the rest.
    follow(ui->tabRailroad, [this](QSize page) {
        const int list = ui->Panel7->width();
        ui->Panel7->setGeometry(0, 0, list, page.height());
        ui->Panel8->setGeometry(list, 0, std::max(0, page.width() - list), page.height());
    });
    // The chart pages: the upper chart keeps its height, the lower takes the rest.
    for (const auto &charts : { std::pair { ui->DBChart1, ui->DBChart2 },
             std::pair { ui->DBChart3, ui->DBChart4 }, std::pair { ui->DBChart5, ui->DBChart6 } }) {
        follow(charts.first->parentWidget(), [upper = charts.first, lower = charts.second](QSize page) {
            upper->setGeometry(0, 0, page.width(), upper->height());
            lower->setGeometry(
                0, upper->height(), page.width(), std::max(0, page.height() - upper->height()));
        });
    }

    // The link's caption is the address it opens, kept with the link's code.
    ui->Label112->setText(HomePage::Address);

    // The menu bar sits above the pages and the status bar below them; the
    // pages keep their size: the window grows by both bars' heights.
    // The status bar is held at the height of a line of its Japanese text,
    // which the figures only bring once shown.
    ui->statusBar->setSizeGripEnabled(false);
    ui->statusBar->setFixedHeight(
        ui->statusBar->fontMetrics().boundingRect(QStringLiteral("連続達成")).height() + 6);
    resize(width(), height() + ui->menuBar->sizeHint().height() + ui->statusBar->height());

    // Labels take the size of their text.
    for (QLabel *label : findChildren<QLabel *>())
        label->adjustSize();

    // Centred on the desktop, but never with the title bar out of reach.
    if (const QScreen *screen = this->screen()) {
        const QRect desktop = screen->availableGeometry();
        const int left = desktop.left() + std::max(0, (desktop.width() - width()) / 2);
        const int top = desktop.top() + std::max(0, (desktop.height() - height()) / 2);
        move(left, top);
    }
}

void TForm1::makeAreas()
{
    // What the log says back: the status bar, the calendar's marks, the
    // milestones and the walkers beside the user, whose switches are kept in
    // the settings.
    DailyFeedback::Parts parts;
    parts.statusBar = ui->statusBar;
    parts.calendar = ui->MonthCalendar1;
    parts.showArrival = ui->actShowArrival;
    parts.pacerMenu = ui->menuPacers;
    parts.pacerSwitches
        = { { ui->actPacerGoal, Pacers::Kind::GoalPace }, { ui->actPacerLastYear, Pacers::Kind::LastYear },
              { ui->actPacerPrevious, Pacers::Kind::PreviousChallenge } };
    m_feedback = new DailyFeedback(m_walk, m_clock, parts, *m_settings, this);
    connect(m_feedback, &DailyFeedback::pacerSwitched, this, [this](const QString &key, bool on) {
        m_charts->saveSwitch(key, on);
        if (m_store)
            runHandler([this] { m_feedback->showPacers(); }, Needs::Store);
    });
    m_backups = new BackupControl(
        m_dataFolder, m_clock, m_store, [this] { return storeError(); }, this);
    m_charts = new ChartControl({ this, m_clock, *m_settings, ui->actMovingAverage, ui->actTargetLine,
        qryNowChaSort, qryYMsort, tblBasic });
    m_outputs = new OutputControl({ this, m_clock, m_dataFolder, SettingsFileName, qryzkrecordSort,
        [this](const QString &name, const QSizeF &millimetres) {
            return m_charts->reportChart(name, millimetres);
        } });
    m_imports = new ImportControl({ this, m_clock, *m_backups, m_store, tblWalkRecord, tblBasic,
        [this] { return m_profile->shownProfile(); },
        [this](const std::function<void()> &write) {
            const DailyFeedback::WalkSoFar before = m_feedback->walkSoFar();
            write();
            daysChanged(Changed::Days);
            m_feedback->sayMilestones(before);
        },
        m_routes });
    m_reminder = new ReminderControl(m_clock, *m_settings, m_dataFolder, m_store, tblWalkRecord, this);
    connect(m_reminder, &ReminderControl::todayAsked, this, [this] {
        // The notification's action brings the window up on today.
        showNormal();
        raise();
        activateWindow();
        runHandler(&TForm1::showToday, Needs::Store);
    });
    connect(m_reminder, &ReminderControl::said, m_feedback, &DailyFeedback::say);
    connect(this, &TForm1::walkChanged, m_reminder, &ReminderControl::check);

    m_route = new RouteControl({ this, m_store, [this]() -> RouteCatalogue & { return routes(); }, m_walk,
        *m_backups, *m_feedback, tblBasic, qryNowChaSort, qryStnNavi, qryRouteNavi, ui->edtStartStn,
        ui->edtGoalStn, ui->edtChallengeKM, ui->dbgRailRoad, ui->dbgRoutePoints, ui->DBChart7,
        [this](const std::function<void()> &changes) { m_profile->writeProfileRow(changes); },
        [this] { daysChanged(Changed::Route); } });
    m_profile = new ProfilePanel(*ui, m_clock, m_store, tblBasic, this);
    m_day = new SelectedDay(*ui, qryInputDate, m_walk, this);
    m_sideWindows = new SideWindows({ this, m_clock, *m_settings, m_store, m_walk, *m_backups, *m_charts,
        *m_feedback, [this]() -> const RouteCatalogue & { return routes(); },
        [this](const std::function<void()> &follow) { runHandler(follow, Needs::Store); } });
    connect(this, &TForm1::walkChanged, m_sideWindows, &SideWindows::walkChanged);
    connect(this, &TForm1::languageChanged, m_sideWindows, &SideWindows::languageChanged);

    // Never while a dialog waits: the step that opened it still reads the
    // selection.
    m_dates = new DateWatch(m_clock, this);
    connect(m_dates, &DateWatch::due, this, [this] {
        if (m_store && !QApplication::activeModalWidget())
            runHandler(&TForm1::followDateChange, Needs::Store);
    });
}

void TForm1::connectHandlers()
{
    for (QPushButton *exit : { ui->Button10, ui->Button8, ui->Button9, ui->Button7, ui->Button6, ui->Button5,
             ui->Button4, ui->Button3, ui->Button2, ui->Button1 })
        connect(exit, &QPushButton::clicked, this,
            [this] { runHandler(&TForm1::Button26Click, Needs::Nothing); });

    // Each handler with what it needs: without a store only the ones that
    // never touch it run, and a store that refuses writes says why before a
    // handler that would write starts.
    const auto onClick = [this](QPushButton *button, auto handler, Needs needs) {
        connect(button, &QPushButton::clicked, this, [this, handler, needs] { runHandler(handler, needs); });
    };
    onClick(
        ui->btnPinfoUpdate, [this] { m_profile->btnPinfoUpdateClick(); }, Needs::Nothing);
    onClick(ui->btnPinfoRegi, &TForm1::btnPinfoRegiClick, Needs::WritableStore);
    onClick(ui->btnWalkRecord, &TForm1::btnWalkRecordClick, Needs::WritableStore);
    onClick(ui->btnNextChallenge, &TForm1::btnNextChallengeClick, Needs::WritableStore);
    onClick(
        ui->Button11, [this] { m_outputs->Button11Click(); }, Needs::Store);
    onClick(
        ui->Button12, [this] { m_outputs->Button12Click(); }, Needs::Store);

    // A handler of the window's own, or of an area it owns.
    const auto onTrigger = [this](QAction *action, auto handler, Needs needs) {
        connect(action, &QAction::triggered, this, [this, handler, needs] { runHandler(handler, needs); });
    };
    onTrigger(
        ui->actImportCsv, [this] { m_imports->actImportCsvClick(); }, Needs::WritableStore);
    onTrigger(
        ui->actImportRoute, [this] { m_imports->actImportRouteClick(); }, Needs::WritableStore);
    onTrigger(
        ui->actImportPhone, [this] { m_imports->actImportPhoneClick(); }, Needs::WritableStore);
    onTrigger(ui->actDeleteDay, &TForm1::actDeleteDayClick, Needs::WritableStore);
    // The calendar's context menu deletes the day it shows selected.
    ui->MonthCalendar1->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui->MonthCalendar1->addAction(ui->actDeleteDay);
    onTrigger(
        ui->actBackupNow, [this] { m_backups->backupNow(); }, Needs::Store);
    // A restore also puts a backup in place of a database that could not be opened.
    onTrigger(ui->actRestore, &TForm1::restoreFromBackup, Needs::Nothing);
    onTrigger(
        ui->actSaveChartImage,
        [this] {
            if (m_sideWindows->mapInFront())
                m_sideWindows->saveMapImage();
            else
                m_charts->savePageImage(*ui->PageControl1);
        },
        Needs::Store);
    onTrigger(
        ui->actSavePdf, [this] { m_outputs->savePdf(); }, Needs::Store);
    onTrigger(
        ui->actMovingAverage, [this] { m_charts->showMovingAverage(); }, Needs::Nothing);
    onTrigger(
        ui->actTargetLine, [this] { m_charts->showTargetLine(); }, Needs::Nothing);
    onTrigger(ui->actQuit, &TForm1::Button26Click, Needs::Nothing);
    onTrigger(
        ui->actJourney, [this] { m_sideWindows->showJourney(); }, Needs::Store);
    onTrigger(
        ui->actShowArrival, [this] { m_sideWindows->showArrival(); }, Needs::Store);
    onTrigger(
        ui->actChooseRoute, [this] { m_route->actChooseRouteClick(); }, Needs::Store);
    onTrigger(
        ui->actWeightChart, [this] { m_sideWindows->showWeightChart(); }, Needs::Store);
    onTrigger(
        ui->actCompare, [this] { m_sideWindows->showCompare(); }, Needs::Store);
    onTrigger(ui->actGoalDate, &TForm1::actGoalDateClick, Needs::WritableStore);
    // The period every chart shows.
    auto *periods = new QActionGroup(this);
    for (const auto &[period, span] : { std::pair { ui->actPeriodAll, Period::Span::All },
             std::pair { ui->actPeriodYear, Period::Span::Year },
             std::pair { ui->actPeriodThreeMonths, Period::Span::ThreeMonths },
             std::pair { ui->actPeriodMonth, Period::Span::Month } }) {
        periods->addAction(period);
        onTrigger(
            period, [this, span] { m_charts->showPeriod(span); }, Needs::Nothing);
    }
    // Made once the labels have the size of their text (applyLook).
    m_language = new LanguageMenu(*ui, this);
    onTrigger(
        ui->actMap, [this] { m_sideWindows->showMap(); }, Needs::Store);
    onTrigger(ui->actUserGuide, &TForm1::showUserGuide, Needs::Nothing);
    onTrigger(
        ui->actHelp, [this] { m_sideWindows->showHelp(); }, Needs::Nothing);
    onTrigger(
        ui->actSettings, [this] { m_reminder->showSettings(); }, Needs::Nothing);
    onTrigger(ui->actAbout, &TForm1::showAbout, Needs::Nothing);
    // Saving the charts as a picture needs a page with charts in front, or
    // the map.
    const auto updateChartImageCommand = [this] {
        ui->actSaveChartImage->setEnabled(
            m_sideWindows->mapInFront() || ChartControl::hasCharts(*ui->PageControl1->currentWidget()));
    };
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this, updateChartImageCommand] {
        m_sideWindows->mapBehind();
        updateChartImageCommand();
    });
    connect(m_sideWindows, &SideWindows::mapInFrontChanged, this, updateChartImageCommand);
    updateChartImageCommand();

    connect(ui->MonthCalendar1, &QCalendarWidget::clicked, this,
        [this] { runHandler(&TForm1::MonthCalendar1Click, Needs::Store); });
    // The arrow keys only move the calendar's selection; Enter picks the day,
    // as a click does.
    connect(ui->MonthCalendar1, &QCalendarWidget::activated, this,
        [this] { runHandler(&TForm1::MonthCalendar1Click, Needs::Store); });
    // A label has no click of its own.
    new EventHook(ui->Label112, QEvent::MouseButtonRelease, [this](QEvent *event) {
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        runHandler(&TForm1::Label112Click, Needs::Nothing);
        return true;
    });
    // The keyboard reaches the link too: Enter or Space opens it.
    new EventHook(ui->Label112, QEvent::KeyPress, [this](QEvent *event) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
            return false;
        runHandler(&TForm1::Label112Click, Needs::Nothing);
        return true;
    });
}

void TForm1::runHandler(void (TForm1::*handler)(), Needs needs)
{
    runHandler([this, handler] { (this->*handler)(); }, needs);
}

void TForm1::runHandler(const std::function<void()> &handler, Needs needs)
{
    if (needs != Needs::Nothing && !m_store) {
        // Without a store the handler reports why it is missing, as the
        // engine would.
        if (!m_storeInUse) {
            showError(this, storeError());
            return;
        }
        // The boxes are filled anew, so the handler itself does not run: the
        // user sees the day as stored and acts again.
        runHandler(&TForm1::FormCreate, Needs::Nothing);
        if (m_store)
            MessageBox::information(
                this, tr("データベースを開きました。表示を確かめて、もう一度操作してください"));
        return;
    }
    if (needs == Needs::WritableStore && !m_store->writeRefusal().isEmpty()) {
        showError(this, m_store->writeRefusal());
        return;
    }
    try {
        handler();
    } catch (const AppError &error) {
        showError(this, error.message());
    } catch (const std::exception &error) {
        showError(this, QString::fromUtf8(error.what()));
    }
}

QString TForm1::storeError() const
{
    return m_storeError ? m_storeError->messageNow() : QString();
}

void TForm1::Button26Click()
{
    close();
}

void TForm1::showToday()
{
    ui->MonthCalendar1->setSelectedDate(m_clock.now().date());
    ui->PageControl1->setCurrentIndex(0);
}

void TForm1::showUserGuide()
{
    ui->PageControl1->setCurrentWidget(ui->tabUserGuide);
}

void TForm1::showAbout()
{
    MessageBox::information(this,
        tr("Orvessa 1.0\n東京から神戸まで、歩いた道のりと体の記録\n\n"
           "Copyright © 2026 The Orvessa developers\n"
           "このプログラムはフリーソフトウェアです。GNU 一般公衆利用許諾書 (GPL) "
           "バージョン 3 以降の条件で再頒布・改変できます。保証は一切ありません。"));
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

void TForm1::bindBoxes()
{
    const auto bind
        = [](DbEdit *box, const auto &dataset, const QString &field) { box->bind(dataset.get(), field); };
    // The profile row.
    bind(ui->dbeName, tblBasic, Column::bsc_name);
    bind(ui->dbeBirthday, tblBasic, Column::bsc_birthday);
    bind(ui->dbeHeigh, tblBasic, Column::bsc_heigh);
    bind(ui->dbeWeight, tblBasic, Column::bsc_weight);
    bind(ui->dbePace, tblBasic, Column::bsc_pace);
    bind(ui->dbeTargetFootstep, tblBasic, Column::tgt_footstep);
    bind(ui->dbeUseWeight, tblBasic, Column::use_weight);
    bind(ui->dbeUseBFP, tblBasic, Column::use_bfp);
    bind(ui->dbetargetKM, tblBasic, Column::tgt_km);
    bind(ui->dbeChafootstep, tblBasic, Column::cha_footstep);
    bind(ui->dbeChacount, tblBasic, Column::cha_count);
    bind(ui->dbeDatetime, tblBasic, Column::bsc_date_time);
    // The selected day's row.
    bind(ui->dbeRcha_count, qryInputDate, Column::cha_count);
    bind(ui->dbeRFootstep, qryInputDate, Column::rcd_footstep);
    bind(ui->dbeRWeight, qryInputDate, Column::rcd_weight);
    bind(ui->dbeBFP, qryInputDate, Column::bfp);
    bind(ui->dbeKm, qryInputDate, Column::rcd_km);
    bind(ui->dbeBMI, qryInputDate, Column::bmi);
    bind(ui->dbeRDateTime, qryInputDate, Column::rcd_date_time);
    bind(ui->dbeInputDateInt, qryInputDate, Column::rcd_dateInt);
    bind(ui->dbeDiary, qryInputDate, Column::diary);
    bind(ui->dbeStepRate, qryInputDate, Column::footstep_rate);
    // The station cursor.
    bind(ui->dbeNextStnCompanyName, tblRailroad, Column::company_name);
    bind(ui->dbeexttnineame, tblRailroad, Column::line_name);
    bind(ui->dbeDistance, tblRailroad, Column::distance);
    bind(ui->dbeStnName, tblRailroad, Column::stn_name);
}
