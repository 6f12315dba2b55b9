// SPDX-License-Identifier: GPL-3.0-or-later
// Date selection, a new day followed while the window stays open (DateWatch),
// and the rules that open or lock the daily inputs.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/clock.h"
#include "core/values.h"
#include "store/catalogue.h"
#include "store/query.h"
#include "ui/window/dailyfeedback.h"
#include "ui/window/datewatch.h"
#include "ui/window/dayrow.h"
#include "ui/window/sidewindows.h"
#include "walklog/datekeys.h"
#include "walklog/entrystate.h"

#include <QApplication>

void TForm1::MonthCalendar1Click()
{
    // A new day not yet taken is taken first, so that a date picked after it
    // is not asked about; the pick stands.
    const QDate picked = ui->MonthCalendar1->selectedDate();
    followDateChange();
    ui->MonthCalendar1->setSelectedDate(picked);
    // Values typed and not recorded are left behind, as always; the status
    // bar says so, without asking.
    const QString shown = ui->edtInputdate->text();
    const bool typed = dayInputsTyped();
    selectDay(picked);
    if (typed && ui->edtInputdate->text() != shown)
        m_feedback->say(tr("%1 に入力した値は登録されていません").arg(shown));
    m_dates->datePicked();
}

void TForm1::selectDay(const QDate &date)
{
    ui->edtInputdate->setText(Values::dateText(date));
    showWeekday();
    showAge();
    showDateKeys();
    reopenInputDate();
    // The stored values replace whatever was typed; without a row, nothing.
    copyStoredDayToInputs();
    ui->edtStepRate->setText(ui->dbeStepRate->text());

    applyEntryState();
}

void TForm1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    if (event->type() == QEvent::ActivationChange && m_store && !QApplication::activeModalWidget())
        runHandler(&TForm1::followDateChange, Needs::Store);
}

void TForm1::followDateChange()
{
    const std::optional<QDate> today = m_dates->newDay();
    if (!today)
        return;
    backUpForTheDay();
    // The day's first start may have stored a corrected route's steps.
    readStoredProfile();
    // The streaks and the week count up to the new today.
    showDailyFeedback();
    if (m_dates->selectionFollows(dayInputsTyped())) {
        selectDay(*today);
        ui->MonthCalendar1->setSelectedDate(*today);
    }
    // The journey's forecast counts from today.
    m_sideWindows->followJourney();
}

bool TForm1::dayInputsTyped() const
{
    // Against the stored row rather than what the inputs last held, so that a
    // day shown as stored is untouched whatever filled its boxes.
    return EntryState::typed(
        { ui->edtRFootstep->text(), ui->edtRWeight->text(), ui->edtRBFP->text(), ui->edtRDiary->text() },
        { ui->dbeRFootstep->text(), ui->dbeRWeight->text(), ui->dbeBFP->text(), ui->dbeDiary->text() });
}

void TForm1::applyEntryState()
{
    // The rule compares the stored texts: the selected day's challenge and the
    // stored profile's values are written as their rows' boxes show them.
    const Profile::Stored &profile = m_walk.profile();
    const std::optional<qint64> day = dayChallenge(*qryInputDate);
    const auto flag
        = [](const Profile::Read<bool> &on) { return on.valueOr(false) ? QStringLiteral("1") : QString(); };
    const EntryState::State state = EntryState::entryState(
        day ? Values::integerText(*day) : QString(), profile.challengeText(), flag(profile.useWeight), flag(profile.useBfp));
    ui->edtRFootstep->setEnabled(state.dayOpen);
    ui->edtRDiary->setEnabled(state.dayOpen);
    ui->btnWalkRecord->setEnabled(state.dayOpen);
    ui->edtRWeight->setEnabled(state.weightEnabled);
    setBoxColour(ui->edtRWeight, state.weightColour == EntryState::BoxColour::InputYellow);
    ui->edtRBFP->setEnabled(state.bfpEnabled);
    setBoxColour(ui->edtRBFP, state.bfpColour == EntryState::BoxColour::InputYellow);
}

void TForm1::setBoxColour(QWidget *box, bool inputYellow)
{
    // The colour holds in every state of the box: a locked weight input of a
    // profile that records weight stays yellow although disabled.
    const QColor colour = inputYellow ? QColor(255, 255, 128)
                                      : QApplication::palette().color(QPalette::Active, QPalette::Base);
    QPalette palette = box->palette();
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setColor(group, QPalette::Base, colour);
    box->setPalette(palette);
}

void TForm1::showAge()
{
    ui->edtAge->setText(
        Values::integerText(DateKeys::age(m_walk.profile().birthday, ui->edtInputdate->text())));
}

void TForm1::showWeekday()
{
    // Only shown: the day entry stores the weekday made from the date.
    ui->edtInputYoubi->setText(
        Values::weekdayShown(Values::weekdayText(Values::toDate(ui->edtInputdate->text()))));
}

void TForm1::showDateKeys()
{
    ui->edtInputDateInt->setText(Values::integerText(DateKeys::dateKey(ui->edtInputdate->text())));
    ui->edtInputYM->setText(DateKeys::yearMonthKey(ui->edtInputdate->text()));
}

void TForm1::copyStoredDayToInputs()
{
    ui->edtRFootstep->setText(ui->dbeRFootstep->text());
    ui->edtRWeight->setText(ui->dbeRWeight->text());
    ui->edtRBFP->setText(ui->dbeBFP->text());
    ui->edtRDiary->setText(ui->dbeDiary->text());
}

void TForm1::reopenInputDate()
{
    qryInputDate->close();
    qryInputDate->setInteger(Param::dateint, Values::toInteger(ui->edtInputDateInt->text()));
    qryInputDate->open();
}
