// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/weight/weightdialog.h"
#include "ui_weightdialog.h"

#include "core/apperror.h"
#include "core/clock.h"
#include "core/values.h"
#include "store/catalogue.h"
#include "store/goals.h"
#include "store/query.h"
#include "store/schema.h"
#include "ui/views/linechart.h"
#include "ui/widgets/messagebox.h"
#include "walklog/limits.h"
#include "walklog/period.h"
#include "walklog/weighttrend.h"

#include <QChart>
#include <QEvent>
#include <QLineSeries>
#include <QSettings>

namespace {

// In the order of the period box's entries.
constexpr Period::Span Spans[]
    = { Period::Span::All, Period::Span::Year, Period::Span::ThreeMonths, Period::Span::Month };

const QString BandKey = QStringLiteral("weight/band");
constexpr double DefaultBand = 0.5;

const QColor TrendColour(200, 0, 120);
const QColor BandColour(0, 150, 0);

Decimal bandOf(double kg)
{
    return Decimal::fromUnits(qRound64(kg * Decimal::Scale));
}

} // namespace

WeightDialog::WeightDialog(Store &store, const Clock &clock, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::WeightDialog>())
    , m_store(store)
    , m_clock(clock)
    , m_days(std::make_unique<Query>(store, Statement::WeightDays))
{
    ui->setupUi(this);
    m_chart = new LineChart(
        ui->chtWeight, *m_days, Column::rcd_date, Column::rcd_weight, chartTitle(), QColor(0, 0, 255));
    m_chart->setValueText(1, QStringLiteral("kg"));
    m_chart->setMovingAverage(Column::rcd_date);

    connect(ui->cmbWeightPeriod, &QComboBox::currentIndexChanged, this, [this] { applyPeriod(); });
    connect(ui->btnGoalWeightSave, &QPushButton::clicked, this, [this] {
        try {
            saveGoalWeight();
        } catch (const AppError &error) {
            showError(this, error.message());
        }
    });
    // Enter in the goal's box saves it; the dialog has no default button, so
    // Enter elsewhere never saves by surprise.
    connect(ui->edtGoalWeight, &QLineEdit::returnPressed, ui->btnGoalWeightSave, &QPushButton::click);
    connect(ui->spnWeightBand, &QDoubleSpinBox::valueChanged, this, [this](double kg) {
        if (m_settings)
            m_settings->setValue(BandKey, Values::decimalText(bandOf(kg)));
        showTrend();
    });
}

void WeightDialog::keepSettingsIn(QSettings *settings)
{
    m_settings = settings;
    // Only a number the box can hold is taken; anything else is the default.
    bool ok = false;
    const double kept = settings ? settings->value(BandKey).toString().toDouble(&ok) : 0;
    const QSignalBlocker blocker(ui->spnWeightBand);
    ui->spnWeightBand->setValue(
        ok && kept >= ui->spnWeightBand->minimum() && kept <= ui->spnWeightBand->maximum() ? kept
                                                                                           : DefaultBand);
}

WeightDialog::~WeightDialog()
{
    // The chart and its view go before the days they show.
    delete ui->chtWeight;
}

QString WeightDialog::chartTitle()
{
    return tr("日別体重グラフ");
}

void WeightDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        m_chart->chart()->setTitle(chartTitle());
    }
}

void WeightDialog::follow(const CurrentWalk &)
{
    m_days->close();
    m_days->open();
    applyPeriod();
    showGoal();
    showTrend();
}

void WeightDialog::applyPeriod()
{
    const int chosen = std::max(0, ui->cmbWeightPeriod->currentIndex());
    m_chart->setPeriodStart(Period::start(Spans[chosen], m_clock.now().date()));
}

void WeightDialog::showGoal()
{
    const std::optional<Decimal> weight = Goals::read(m_store).weight;
    ui->edtGoalWeight->setText(weight ? Values::decimalText(*weight) : QString());
    m_chart->setTargetLine(weight);
}

void WeightDialog::saveGoalWeight()
{
    // An empty box takes the goal away; anything else is a weight within the
    // limits of a day's weight.
    const QString text = ui->edtGoalWeight->text().trimmed();
    Goals::Set goals = Goals::read(m_store);
    const std::optional<Decimal> weight = text.isEmpty() ? std::nullopt : std::optional(Limits::weight(text));
    if (weight != goals.weight && m_beforeGoalChange)
        m_beforeGoalChange();
    goals.weight = weight;
    Goals::write(m_store, goals);
    showGoal();
    showTrend();
}

void WeightDialog::clearTrend()
{
    for (QLineSeries *line : std::as_const(m_trendLines)) {
        m_chart->chart()->removeSeries(line);
        delete line;
    }
    m_trendLines.clear();
}

void WeightDialog::showTrend()
{
    clearTrend();
    const int dateColumn = m_days->requireColumn(Column::rcd_date);
    const int weightColumn = m_days->requireColumn(Column::rcd_weight);
    QList<WeightTrend::Weighing> weighings;
    weighings.reserve(m_days->rowCount());
    for (int row = 0; row < m_days->rowCount(); ++row) {
        if (const std::optional<Decimal> kg = m_days->decimal(row, weightColumn))
            weighings.append({ m_days->value(row, dateColumn).toDate(), *kg });
    }

    const auto addLine = [this](const QList<QPointF> &points, const QColor &colour, Qt::PenStyle style) {
        auto *line = new QLineSeries;
        line->setPen(QPen(colour, 2, style));
        line->append(points);
        m_chart->chart()->addSeries(line);
        for (QAbstractAxis *axis : m_chart->chart()->axes())
            line->attachAxis(axis);
        m_trendLines.append(line);
        return line;
    };

    const QDate today = m_clock.now().date();
    const std::optional<Decimal> goal = Goals::read(m_store).weight;
    const std::optional<WeightTrend::Line> line = WeightTrend::fit(weighings, today);
    std::optional<WeightTrend::Ahead> ahead;
    if (!line) {
        ui->lblWeightTrend->setText(tr("直近%1日に%2回以上の記録があると、傾向を示します")
                                        .arg(WeightTrend::Days)
                                        .arg(WeightTrend::FewestWeighings));
    } else {
        // The line is drawn over the weighings it was fitted to, at their
        // rows.
        QList<QPointF> points;
        for (int row = 0; row < weighings.size(); ++row) {
            if (weighings.at(row).date >= line->start)
                points.append(QPointF(row, line->at(weighings.at(row).date)));
        }
        addLine(points, TrendColour, Qt::SolidLine)->setObjectName(QStringLiteral("trendLine"));
        if (!goal) {
            ui->lblWeightTrend->setText(tr("直近%1日の傾向: 1週間に %2 kg")
                                            .arg(WeightTrend::Days)
                                            .arg(QString::number(line->perDay * 7, 'f', 2)));
        } else {
            const WeightTrend::Heading heading = WeightTrend::heading(*line, *goal, today);
            ui->lblWeightTrend->setText(heading.kind == WeightTrend::Heading::Kind::Away
                    ? tr("今の傾向では %1 kg から離れています").arg(Values::tenthsText(*goal))
                    : tr("このペースなら %1 kg に %2 ごろ")
                          .arg(Values::tenthsText(*goal), Values::dateText(heading.date)));
            ahead = WeightTrend::ahead(*line, *goal, weighings.constLast().date, today);
        }
    }
    // The rows so far are weighings, one a row however many days lie between
    // them; the rows ahead are days, so that the line ahead ends on the day it
    // meets the goal, labelled with its date. A goal further off than the
    // days ahead reach is given by the label alone.
    QStringList aheadDays;
    if (ahead) {
        const QDate last = weighings.constLast().date;
        for (int day = 1; day <= ahead->days; ++day)
            aheadDays.append(Values::dateText(last.addDays(day)));
        const qreal lastRow = qreal(weighings.size() - 1);
        addLine({ QPointF(lastRow, ahead->fromKg), QPointF(lastRow + ahead->days, ahead->toKg) }, TrendColour,
            Qt::DashLine)
            ->setObjectName(QStringLiteral("trendAhead"));
    }
    m_chart->setRowsAhead(aheadDays);

    const std::optional<QDate> reached = goal ? WeightTrend::reached(weighings, *goal) : std::nullopt;
    if (!reached) {
        ui->lblWeightBand->clear();
        return;
    }
    const Decimal margin = bandOf(ui->spnWeightBand->value());
    // Over the days ahead too, where the trend's line goes on.
    const double last = double(std::max<qsizetype>(weighings.size() - 1 + aheadDays.size(), 1));
    for (const Decimal edge : { *goal + margin, *goal - margin }) {
        addLine({ QPointF(0, edge.toDouble()), QPointF(last, edge.toDouble()) }, BandColour, Qt::DotLine)
            ->setObjectName(QStringLiteral("bandLine"));
    }
    const int outside = WeightTrend::outsideBand(weighings, *goal, margin);
    ui->lblWeightBand->setText(
        tr("%1 に目標に届いてから幅の外: %n 日", nullptr, outside).arg(Values::dateText(*reached)));
}
