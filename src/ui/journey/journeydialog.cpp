// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journey/journeydialog.h"
#include "ui_journeydialog.h"

#include "core/apperror.h"
#include "core/clock.h"
#include "core/values.h"
#include "logbook/currentwalk.h"
#include "logbook/routecatalogue.h"
#include "logbook/walkdays.h"
#include "store/catalogue.h"
#include "store/query.h"
#include "store/schema.h"
#include "ui/widgets/language.h"
#include "ui/widgets/messagebox.h"
#include "walklog/datekeys.h"
#include "walklog/goalpace.h"
#include "walklog/journey.h"
#include "walklog/milestones.h"
#include "walklog/walk.h"

#include <QEvent>
#include <QHeaderView>

#include <algorithm>

namespace {

enum GridColumn { NumberColumn, NameColumn, DistanceColumn, DateColumn, DayColumn, StateColumn };

const QColor ForecastGrey(128, 128, 128);

QList<Journey::Day> daysOf(const Dataset &days)
{
    const int date = days.requireColumn(Column::rcd_date);
    const int km = days.requireColumn(Column::rcd_km);
    QList<Journey::Day> result;
    result.reserve(days.rowCount());
    for (int row = 0; row < days.rowCount(); ++row)
        result.append({ days.value(row, date).toDate(), days.decimal(row, km).value_or(Decimal()) });
    return result;
}

QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment, bool forecast)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    if (forecast) {
        item->setForeground(ForecastGrey);
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
    }
    return item;
}

} // namespace

JourneyDialog::JourneyDialog(Store &store, const Clock &clock, const RouteCatalogue &routes, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::JourneyDialog>())
    , m_clock(clock)
    , m_routes(routes)
    , m_challenges(std::make_unique<Query>(store, Statement::ChallengeRecord))
    , m_days(std::make_unique<Query>(store, Statement::NowChaSort))
    , m_recentDays(std::make_unique<Query>(store, Statement::RecentDays))
{
    ui->setupUi(this);
    QHeaderView *header = ui->tblJourney->horizontalHeader();
    for (const auto &[column, width] : { std::pair { NumberColumn, 48 }, std::pair { NameColumn, 140 },
             std::pair { DistanceColumn, 100 }, std::pair { DateColumn, 100 }, std::pair { DayColumn, 60 } })
        header->resizeSection(column, width);

    setUpPointCard(store);

    connect(ui->cmbJourneyChallenge, &QComboBox::currentIndexChanged, this, [this] {
        try {
            showChosen();
        } catch (const AppError &error) {
            showError(this, error.message());
        }
    });
}

JourneyDialog::~JourneyDialog() = default;

void JourneyDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        m_lookAround->setText(tr("この場所を地図で見る"));
    }
}

void JourneyDialog::follow(const CurrentWalk &walk)
{
    const Profile::Stored &profile = walk.profile();
    const Context context { profile.challenge.value(), profile.targetKm.value(), profile.goalDate,
        profile.stride.valueOr(0) };
    const bool newChallenge = !m_followed || context.currentChallenge != m_context.currentChallenge;
    const int keep = chosenChallenge();
    m_context = context;
    m_followed = true;
    fillChallenges(newChallenge ? context.currentChallenge : keep);
    showChosen();
}

void JourneyDialog::fillChallenges(int choose)
{
    m_challenges->close();
    m_challenges->open();
    const int number = m_challenges->requireColumn(Column::cha_count);
    const int first = m_challenges->requireColumn(Result::MIN_rcd_date);
    const int last = m_challenges->requireColumn(Result::MAX_rcd_date);

    // Every challenge with days, and the current one also before its first day.
    QList<std::pair<int, QString>> entries;
    for (int row = 0; row < m_challenges->rowCount(); ++row) {
        const int challenge = int(m_challenges->value(row, number).toLongLong());
        entries.append({ challenge,
            tr("第%1回 %2〜%3")
                .arg(challenge)
                .arg(m_challenges->text(row, first), m_challenges->text(row, last)) });
    }
    const int current = m_context.currentChallenge;
    if (std::none_of(
            entries.cbegin(), entries.cend(), [&](const auto &entry) { return entry.first == current; })) {
        const auto at = std::find_if(
            entries.cbegin(), entries.cend(), [&](const auto &entry) { return entry.first > current; });
        entries.insert(at, { current, tr("第%1回").arg(current) });
    }

    QComboBox *combo = ui->cmbJourneyChallenge;
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const auto &[challenge, text] : entries)
        combo->addItem(challenge == current ? tr("%1（挑戦中）").arg(text) : text, challenge);
    const int index = combo->findData(choose);
    combo->setCurrentIndex(index >= 0 ? index : combo->findData(current));
}

int JourneyDialog::chosenChallenge() const
{
    const QVariant data = ui->cmbJourneyChallenge->currentData();
    return data.isValid() ? data.toInt() : m_context.currentChallenge;
}

void JourneyDialog::showChosen()
{
    const int challenge = chosenChallenge();
    m_days->close();
    m_days->setInteger(Param::cha_count, challenge);
    m_days->open();
    const QList<ChallengeWalk::Day> days = walkDays(*m_days);
    const QDate today = m_clock.now().date();

    // Only the current challenge goes on; an earlier one gets no forecast.
    std::optional<Journey::Pace> pace;
    if (challenge == m_context.currentChallenge) {
        m_recentDays->close();
        m_recentDays->setInteger(
            Param::fromint, DateKeys::dateKey(today.addDays(-(Journey::PaceWindowDays - 1))));
        m_recentDays->setInteger(Param::toint, DateKeys::dateKey(today));
        m_recentDays->open();
        // The recent days of the challenge alone: none before its first day.
        pace = days.isEmpty()
            ? Journey::pace({}, today, m_context.targetPerDay)
            : Journey::pace(daysOf(*m_recentDays), today, m_context.targetPerDay, days.constFirst().date);
    }

    const Routes::Route route = m_routes.ofChallenge(challenge);
    ui->lblJourneyRoute->setText(QStringLiteral("%1 %2 → %3 %4 km")
                                     .arg(route.shownName(Language::current() == Language::Japanese),
                                         route.start(), route.goal(), Values::decimalText(route.length())));
    const ChallengeWalk::Walk walked = ChallengeWalk::walk(days, route, m_context.strideCm);
    const Journey::Walk walk = Journey::walk(route.points, walked, pace, today);
    QTableWidget *grid = ui->tblJourney;
    grid->setRowCount(int(walk.lines.size()));
    int firstAhead = -1;
    for (int row = 0; row < walk.lines.size(); ++row) {
        const Journey::Line &line = walk.lines.at(row);
        const bool forecast = !line.reached && pace;
        if (!line.reached && firstAhead < 0)
            firstAhead = row;
        const QString state = line.reached ? tr("通過") : (pace ? tr("予定") : tr("未到達"));
        grid->setItem(
            row, NumberColumn, cell(QString::number(line.station.number), Qt::AlignRight, forecast));
        grid->setItem(row, NameColumn, cell(line.station.name, Qt::AlignLeft, forecast));
        grid->setItem(
            row, DistanceColumn, cell(Values::decimalText(line.station.distance), Qt::AlignRight, forecast));
        grid->setItem(row, DateColumn,
            cell(line.date ? Values::dateText(*line.date) : QString(), Qt::AlignHCenter, forecast));
        grid->setItem(row, DayColumn,
            cell(line.dayNumber ? QString::number(*line.dayNumber) : QString(), Qt::AlignRight, forecast));
        grid->setItem(row, StateColumn, cell(state, Qt::AlignHCenter, forecast));
    }
    // The next station in sight.
    if (firstAhead >= 0)
        grid->scrollToItem(grid->item(firstAhead, 0), QAbstractItemView::PositionAtCenter);

    ui->lblForecast->setText(Journey::summary(walk, pace));
    showCardAfterFill(route, walk);

    // The points reached are marked in the grid; the quarters of the route,
    // milestones of their own, are listed under it with their day.
    QStringList quarters;
    for (const Milestones::Milestone &milestone : Milestones::passed(route, {}, walked)) {
        if (milestone.percent > 0)
            quarters << QStringLiteral("%1 %2").arg(Values::dateText(milestone.date), milestone.text());
    }
    ui->lblJourneyMilestones->setVisible(!quarters.isEmpty());
    ui->lblJourneyMilestones->setText(quarters.join(u'\n'));

    // Beside the forecast at the user's pace, the pace the goal date needs.
    const bool goal = pace && m_context.goalDate && !walk.lines.isEmpty();
    ui->lblGoalPace->setVisible(goal);
    ui->lblGoalPace->setText(
        goal ? GoalPace::text(walked, today, *m_context.goalDate, m_context.strideCm) : QString());
    showPacers();
}

void JourneyDialog::setPacers(const QList<Pacers::Pacer> &pacers)
{
    m_pacers = pacers;
    showPacers();
}

void JourneyDialog::showPacers()
{
    // The walkers walk beside the current challenge alone.
    QStringList leads;
    if (chosenChallenge() == m_context.currentChallenge) {
        for (const Pacers::Pacer &pacer : std::as_const(m_pacers))
            leads.append(Pacers::leadText(pacer));
    }
    ui->lblPacers->setVisible(!leads.isEmpty());
    ui->lblPacers->setText(leads.join(u'\n'));
}
