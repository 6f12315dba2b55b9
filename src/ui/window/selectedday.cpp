// SPDX-License-Identifier: GPL-3.0-or-later
// The day the entry page shows, and the rules that open or lock its inputs.
#include "ui/window/selectedday.h"
#include "ui_tform1.h"

#include "core/values.h"
#include "logbook/currentwalk.h"
#include "store/catalogue.h"
#include "store/query.h"
#include "ui/window/dayrow.h"
#include "walklog/datekeys.h"
#include "walklog/entrystate.h"

#include <QApplication>

SelectedDay::SelectedDay(
    Ui::TForm1 &form, const std::unique_ptr<Query> &day, const CurrentWalk &walk, QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_day(day)
    , m_walk(walk)
{
}

void SelectedDay::selectDay(const QDate &date)
{
    m_form.edtInputdate->setText(Values::dateText(date));
    showWeekday();
    showAge();
    showDateKeys();
    reopenInputDate();
    // The stored values replace whatever was typed; without a row, nothing.
    copyStoredDayToInputs();
    m_form.edtStepRate->setText(m_form.dbeStepRate->text());

    applyEntryState();
}

bool SelectedDay::dayInputsTyped() const
{
    // Against the stored row rather than what the inputs last held, so that a
    // day shown as stored is untouched whatever filled its boxes.
    return EntryState::typed({ m_form.edtRFootstep->text(), m_form.edtRWeight->text(), m_form.edtRBFP->text(),
                                 m_form.edtRDiary->text() },
        { m_form.dbeRFootstep->text(), m_form.dbeRWeight->text(), m_form.dbeBFP->text(),
            m_form.dbeDiary->text() });
}

void SelectedDay::applyEntryState()
{
    // The rule compares the stored texts: the selected day's challenge and the
    // stored profile's values are written as their rows' boxes show them.
    const Profile::Stored &profile = m_walk.profile();
    const std::optional<qint64> day = dayChallenge(*m_day);
    const auto flag
        = [](const Profile::Read<bool> &on) { return on.valueOr(false) ? QStringLiteral("1") : QString(); };
    const EntryState::State state = EntryState::entryState(day ? Values::integerText(*day) : QString(),
        profile.challengeText(), flag(profile.useWeight), flag(profile.useBfp));
    m_form.edtRFootstep->setEnabled(state.dayOpen);
    m_form.edtRDiary->setEnabled(state.dayOpen);
    m_form.btnWalkRecord->setEnabled(state.dayOpen);
    m_form.edtRWeight->setEnabled(state.weightEnabled);
    setBoxColour(m_form.edtRWeight, state.weightColour == EntryState::BoxColour::InputYellow);
    m_form.edtRBFP->setEnabled(state.bfpEnabled);
    setBoxColour(m_form.edtRBFP, state.bfpColour == EntryState::BoxColour::InputYellow);
}

void SelectedDay::setBoxColour(QWidget *box, bool inputYellow)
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

void SelectedDay::showAge()
{
    m_form.edtAge->setText(
        Values::integerText(DateKeys::age(m_walk.profile().birthday, m_form.edtInputdate->text())));
}

void SelectedDay::showWeekday()
{
    // Only shown: the day entry stores the weekday made from the date.
    m_form.edtInputYoubi->setText(
        Values::weekdayShown(Values::weekdayText(Values::toDate(m_form.edtInputdate->text()))));
}

void SelectedDay::showDateKeys()
{
    m_form.edtInputDateInt->setText(Values::integerText(DateKeys::dateKey(m_form.edtInputdate->text())));
    m_form.edtInputYM->setText(DateKeys::yearMonthKey(m_form.edtInputdate->text()));
}

void SelectedDay::copyStoredDayToInputs()
{
    m_form.edtRFootstep->setText(m_form.dbeRFootstep->text());
    m_form.edtRWeight->setText(m_form.dbeRWeight->text());
    m_form.edtRBFP->setText(m_form.dbeBFP->text());
    m_form.edtRDiary->setText(m_form.dbeDiary->text());
}

void SelectedDay::reopenInputDate()
{
    m_day->close();
    m_day->setInteger(Param::dateint, Values::toInteger(m_form.edtInputDateInt->text()));
    m_day->open();
}
