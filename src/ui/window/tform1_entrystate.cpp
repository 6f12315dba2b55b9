// Date selection and the rules that open or lock the daily inputs.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/values.h"
#include "store/query.h"
#include "walklog/datekeys.h"
#include "walklog/entrystate.h"

#include <QApplication>

void TForm1::MonthCalendar1Click()
{
    ui->edtInputdate->setText(Values::dateText(ui->MonthCalendar1->selectedDate()));
    ui->edtInputYoubi->setText(Values::weekdayText(ui->MonthCalendar1->selectedDate()));
    showAge();
    showDateKeys();
    reopenInputDate();
    // The stored values replace whatever was typed; without a row, nothing.
    copyStoredDayToInputs();
    ui->edtStepRate->setText(ui->dbeStepRate->text());

    applyEntryState();
}

void TForm1::applyEntryState()
{
    const EntryState::State state = EntryState::entryState(
        ui->dbeRcha_count->text(), ui->dbeChacount->text(), ui->dbeUseWeight->text(), ui->dbeUseBFP->text());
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
        Values::integerText(DateKeys::age(ui->dbeBirthday->text(), ui->edtInputdate->text())));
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
    qryInputDate->setInteger(QStringLiteral("dateint"), Values::toInteger(ui->edtInputDateInt->text()));
    qryInputDate->open();
}
