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

#include <QChart>
#include <QEvent>

namespace {

// In the order of the period box's entries.
constexpr Period::Span Spans[]
    = { Period::Span::All, Period::Span::Year, Period::Span::ThreeMonths, Period::Span::Month };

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

void WeightDialog::follow()
{
    m_days->close();
    m_days->open();
    applyPeriod();
    showGoal();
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
}
