// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/compare/comparedialog.h"
#include "ui_comparedialog.h"

#include "core/clock.h"
#include "core/values.h"
#include "logbook/currentwalk.h"
#include "store/dataset.h"
#include "store/schema.h"
#include "ui/widgets/tableaves.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QEvent>
#include <QHeaderView>
#include <QLineSeries>
#include <QValueAxis>

namespace {

// In the order of the span box's entries; the last is the user's own range.
constexpr Compare::Span Spans[] = { Compare::Span::Week, Compare::Span::Month, Compare::Span::Year };
constexpr int FreeRange = 3;

enum Row { Steps, Km, Walked, Met, StepsPerDay, Weight, Fat, RowCount };

QString decimalOrNone(const std::optional<Decimal> &value, int decimals)
{
    return value ? Values::groupedText(*value, decimals) : QStringLiteral("-");
}

QString difference(const std::optional<Decimal> &now, const std::optional<Decimal> &then, int decimals)
{
    if (!now || !then)
        return QStringLiteral("-");
    const Decimal change = *now - *then;
    const QString text = Values::groupedText(change, decimals);
    return change > Decimal() ? QLatin1Char('+') + text : text;
}

QList<Compare::Day> readDays(const Dataset &query)
{
    const int date = query.requireColumn(Column::rcd_date);
    const int steps = query.requireColumn(Column::rcd_footstep);
    const int target = query.requireColumn(Column::tgt_footstep);
    const int km = query.requireColumn(Column::rcd_km);
    const int weight = query.requireColumn(Column::rcd_weight);
    const int fat = query.requireColumn(Column::bfp);
    QList<Compare::Day> days;
    days.reserve(query.rowCount());
    for (int row = 0; row < query.rowCount(); ++row) {
        days.append({ query.value(row, date).toDate(), query.value(row, steps).toLongLong(),
            query.value(row, target).toLongLong(), query.decimal(row, km).value_or(Decimal()),
            query.decimal(row, weight), query.decimal(row, fat) });
    }
    return days;
}

} // namespace

CompareDialog::CompareDialog(const Clock &clock, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CompareDialog>())
    , m_clock(clock)
{
    ui->setupUi(this);
    ui->tblCompare->setRowCount(RowCount);
    ui->tblCompare->setColumnCount(3);
    ui->tblCompare->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->chtCompareBars->setRenderHint(QPainter::Antialiasing);

    connect(ui->cmbCompareSpan, &QComboBox::currentIndexChanged, this, [this] { chooseSpan(); });
    for (QDateEdit *edit :
        { ui->dteCompareFrom, ui->dteCompareTo, ui->dteCompareOtherFrom, ui->dteCompareOtherTo }) {
        connect(edit, &QDateEdit::dateChanged, this, [this] { showFigures(); });
        letTabLeave(edit);
    }
    connect(ui->cmbCompareBars, &QComboBox::currentIndexChanged, this, [this] { showBars(); });
}

CompareDialog::~CompareDialog() = default;

void CompareDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && ui->tblCompare->rowCount() > 0) {
        ui->retranslateUi(this);
        // The series' names are translated too: the chart is made again.
        m_bars = {};
        showFigures();
        showBars();
    }
}

void CompareDialog::follow(const CurrentWalk &walk)
{
    // A daily table closed by a failed re-opening shows no days.
    const Dataset *days = walk.daily();
    m_days = days && days->isActive() ? readDays(*days) : QList<Compare::Day>();
    m_dailyTarget = walk.profile().target.valueOr(0);
    chooseSpan();
    showBars();
}

void CompareDialog::chooseSpan()
{
    const int chosen = ui->cmbCompareSpan->currentIndex();
    const bool free = chosen == FreeRange;
    for (QDateEdit *edit :
        { ui->dteCompareFrom, ui->dteCompareTo, ui->dteCompareOtherFrom, ui->dteCompareOtherTo })
        edit->setEnabled(free);
    if (!free) {
        // The boxes show the ranges compared, so that choosing a range of
        // one's own starts from them.
        const QDate today = m_clock.now().date();
        const Compare::Span span = Spans[std::max(0, chosen)];
        const Compare::Range now = Compare::current(span, today);
        const Compare::Range then = Compare::previous(span, today);
        const QSignalBlocker blockers[]
            = { QSignalBlocker(ui->dteCompareFrom), QSignalBlocker(ui->dteCompareTo),
                  QSignalBlocker(ui->dteCompareOtherFrom), QSignalBlocker(ui->dteCompareOtherTo) };
        ui->dteCompareFrom->setDate(now.from);
        ui->dteCompareTo->setDate(now.to);
        ui->dteCompareOtherFrom->setDate(then.from);
        ui->dteCompareOtherTo->setDate(then.to);
    }
    showFigures();
}

void CompareDialog::showFigures()
{
    const Compare::Range now { ui->dteCompareFrom->date(), ui->dteCompareTo->date() };
    const Compare::Range then { ui->dteCompareOtherFrom->date(), ui->dteCompareOtherTo->date() };
    const Compare::Figures a = Compare::figures(m_days, now);
    const Compare::Figures b = Compare::figures(m_days, then);

    const auto rangeText = [](const QString &side, const Compare::Range &range) -> QString {
        return side + QLatin1Char('\n')
            + tr("%1〜%2").arg(Values::dateText(range.from), Values::dateText(range.to));
    };
    ui->tblCompare->setHorizontalHeaderLabels(
        { rangeText(tr("この期間"), now), rangeText(tr("比べる相手"), then), tr("差") });
    ui->tblCompare->setVerticalHeaderLabels({ tr("歩数"), tr("距離 (km)"), tr("歩いた日"),
        tr("目標を達成した日"), tr("歩いた日の平均歩数"), tr("平均体重 (kg)"), tr("平均体脂肪率 (%)") });

    const auto whole = [](qint64 value) { return std::optional(Decimal::fromWhole(value)); };
    const auto perDay = [](const std::optional<Decimal> &value) {
        return value ? std::optional(Decimal::fromWhole(value->roundedWhole())) : std::nullopt;
    };
    const struct
    {
        std::optional<Decimal> now;
        std::optional<Decimal> then;
        int decimals;
    } rows[RowCount] = {
        { whole(a.steps), whole(b.steps), 0 },
        { a.km, b.km, 1 },
        { whole(a.walked), whole(b.walked), 0 },
        { whole(a.met), whole(b.met), 0 },
        { perDay(a.stepsPerWalkedDay), perDay(b.stepsPerWalkedDay), 0 },
        { a.weight, b.weight, 1 },
        { a.fat, b.fat, 1 },
    };
    for (int row = 0; row < RowCount; ++row) {
        const QString texts[] = { decimalOrNone(rows[row].now, rows[row].decimals),
            decimalOrNone(rows[row].then, rows[row].decimals),
            difference(rows[row].now, rows[row].then, rows[row].decimals) };
        for (int column = 0; column < 3; ++column) {
            // The cells stay, so that only a changed text is drawn again.
            if (QTableWidgetItem *item = ui->tblCompare->item(row, column)) {
                item->setText(texts[column]);
                continue;
            }
            auto *item = new QTableWidgetItem(texts[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ui->tblCompare->setItem(row, column, item);
        }
    }
}

void CompareDialog::makeBars(const QString &title, const QStringList &labels)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    m_bars.set = new QBarSet(tr("平均歩数"));
    for (qsizetype i = 0; i < labels.size(); ++i)
        *m_bars.set << 0;
    auto *series = new QBarSeries;
    series->append(m_bars.set);
    chart->addSeries(series);

    auto *categories = new QBarCategoryAxis;
    categories->append(labels);
    categories->setLabelsAngle(-90);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    m_bars.values = new QValueAxis;
    m_bars.values->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(m_bars.values, Qt::AlignLeft);
    series->attachAxis(m_bars.values);

    m_bars.target = nullptr;
    if (m_dailyTarget > 0) {
        m_bars.target = new QLineSeries;
        m_bars.target->setName(tr("1日の目標"));
        chart->addSeries(m_bars.target);
        m_bars.target->attachAxis(categories);
        m_bars.target->attachAxis(m_bars.values);
    }

    QChart *old = ui->chtCompareBars->chart();
    ui->chtCompareBars->setChart(chart);
    delete old;
    m_bars.title = title;
    m_bars.labels = labels;
}

void CompareDialog::showBars()
{
    const bool weekly = ui->cmbCompareBars->currentIndex() != 1;
    const QList<Compare::Bar> bars
        = Compare::bars(m_days, weekly ? Compare::Span::Week : Compare::Span::Month, m_clock.now().date());

    const QString title = weekly ? tr("週ごとの1日あたりの平均歩数") : tr("月ごとの1日あたりの平均歩数");
    QStringList labels;
    QList<qreal> heights;
    qint64 highest = m_dailyTarget;
    for (const Compare::Bar &bar : bars) {
        heights << bar.stepsPerDay.toDouble();
        highest = std::max(highest, bar.stepsPerDay.roundedWhole());
        labels << bar.range.from.toString(weekly ? QStringLiteral("MM/dd") : QStringLiteral("yyyy/MM"));
    }
    // An entry changes a bar's height, seldom the weeks or months shown: the
    // chart keeps its axes then, as laying out a year of labels again cost
    // most of what the window adds to an entry.
    const bool sameShape = m_bars.set && m_bars.title == title && m_bars.labels == labels
        && bool(m_bars.target) == (m_dailyTarget > 0);
    if (!sameShape)
        makeBars(title, labels);
    for (qsizetype i = 0; i < heights.size(); ++i) {
        if (m_bars.set->at(i) != heights.at(i))
            m_bars.set->replace(i, heights.at(i));
    }
    const double top = double(std::max<qint64>(highest, 1)) * 1.1;
    if (m_bars.values->max() != top || m_bars.values->min() != 0)
        m_bars.values->setRange(0, top);
    if (m_bars.target) {
        // The target runs the bars' whole width: a category axis puts bar i
        // at i, so the line goes from before the first to after the last.
        const QList<QPointF> line { { -0.5, double(m_dailyTarget) },
            { double(bars.size()) - 0.5, double(m_dailyTarget) } };
        if (m_bars.target->points() != line)
            m_bars.target->replace(line);
    }

    QStringList spoken;
    if (!bars.isEmpty()) {
        const Compare::Bar &last = bars.constLast();
        spoken << tr("最新 %1: %2 歩")
                      .arg(Values::dateText(last.range.from), Values::groupedText(last.stepsPerDay, 0));
    }
    if (m_dailyTarget > 0)
        spoken << tr("1日の目標 %1 歩").arg(Values::groupedText(Decimal::fromWhole(m_dailyTarget), 0));
    ui->chtCompareBars->setAccessibleDescription(spoken.join(tr("、")));
}
