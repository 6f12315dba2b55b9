// SPDX-License-Identifier: GPL-3.0-or-later
// The profile panel: unlocking and saving the profile, and the profile as
// its boxes show it.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/clock.h"
#include "core/values.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/table.h"
#include "ui/window/chartcontrol.h"
#include "ui/window/routecontrol.h"
#include "walklog/profile.h"
#include "ui/window/selectedday.h"

namespace {

// What the bound profile boxes show, to put back once the stored row has
// refreshed them: typed values wait for "登録".
using BoxTexts = QList<std::pair<QLineEdit *, QString>>;

BoxTexts profileBoxTexts(const Ui::TForm1 &ui)
{
    BoxTexts texts;
    for (QLineEdit *box : { ui.dbeName, ui.dbeHeigh, ui.dbeWeight, ui.dbePace, ui.dbeTargetFootstep })
        texts.append({ box, box->text() });
    return texts;
}

void restoreBoxTexts(const BoxTexts &texts)
{
    for (const auto &[box, text] : texts)
        box->setText(text);
}

} // namespace

void TForm1::setProfileEditable(bool editable)
{
    for (QWidget *input : profileInputs()) {
        input->setEnabled(editable);
        SelectedDay::setBoxColour(input, editable);
    }
    ui->btnPinfoUpdate->setEnabled(!editable);
    ui->btnPinfoRegi->setEnabled(editable);
    ui->ckbUseWeight->setEnabled(editable);
    ui->ckbUseBFP->setEnabled(editable);
}

void TForm1::btnPinfoUpdateClick()
{
    setProfileEditable(true);
    // The button just locked itself; the keyboard goes on at the first box
    // rather than past the boxes to the switches.
    ui->dbeName->setFocus(Qt::OtherFocusReason);
}

void TForm1::btnPinfoRegiClick()
{
    Profile::PanelTexts texts;
    texts.useWeight = ui->ckbUseWeight->isChecked();
    texts.useBfp = ui->ckbUseBFP->isChecked();
    texts.name = ui->dbeName->text();
    texts.year = ui->edtYear->text();
    texts.month = ui->edtMonth->text();
    texts.day = ui->edtDay->text();
    texts.height = ui->dbeHeigh->text();
    texts.weight = ui->dbeWeight->text();
    texts.stride = ui->dbePace->text();
    texts.target = ui->dbeTargetFootstep->text();
    // Everything is converted before the row is touched, so a text that does
    // not convert leaves the stored profile as it was and the panel unlocked.
    const Profile::Row row = Profile::profileRow(texts, m_clock.now(), ChallengeWalk::countedLength(m_route->route()));

    const BoxTexts typed = profileBoxTexts(*ui);
    try {
        tblBasic->edit(); // on an empty table this begins the profile row
        tblBasic->setText(Column::bsc_name, row.name);
        tblBasic->setDate(Column::bsc_birthday, row.birthday);
        tblBasic->setDecimal(Column::bsc_heigh, row.height);
        tblBasic->setDecimal(Column::bsc_weight, row.weight);
        tblBasic->setInteger(Column::bsc_pace, row.stride);
        tblBasic->setInteger(Column::tgt_footstep, row.target);
        tblBasic->setDateTime(Column::bsc_date_time, row.savedAt);
        tblBasic->setDecimal(Column::tgt_km, row.targetKm);
        tblBasic->setDecimal(Column::cha_footstep, row.routeSteps);
        tblBasic->setInteger(Column::use_weight, row.useWeight);
        tblBasic->setInteger(Column::use_bfp, row.useBfp);
        tblBasic->post();
    } catch (...) {
        // A row left in editing would be stored by the next challenge. What
        // was typed stays in the unlocked boxes, ready to be saved again.
        tblBasic->cancel();
        restoreBoxTexts(typed);
        throw;
    }
    readStoredProfile();

    m_day->showAge();
    // The daily steps chart's target line follows the new target.
    m_charts->applyLines();
    setProfileEditable(false);
    m_day->applyEntryState();
    // The target distance per day is the journey's pace when too few days are recent.
    daysChanged(Changed::Profile);
}

void TForm1::writeProfileRow(const std::function<void()> &changes)
{
    // Profile values typed after "修正" stay in the unlocked boxes, and a
    // refused write shows them again as well.
    const bool editing = ui->btnPinfoRegi->isEnabled();
    const BoxTexts typed = profileBoxTexts(*ui);
    try {
        m_store->transaction([&] {
            tblBasic->edit();
            changes();
            tblBasic->post();
        });
    } catch (...) {
        tblBasic->cancel();
        restoreBoxTexts(typed);
        throw;
    }
    if (editing)
        restoreBoxTexts(typed);
}

Profile::Current TForm1::shownProfile() const
{
    Profile::CurrentTexts texts;
    texts.challenge = ui->dbeChacount->text();
    texts.target = ui->dbeTargetFootstep->text();
    texts.stride = ui->dbePace->text();
    texts.height = ui->dbeHeigh->text();
    texts.useWeight = ui->dbeUseWeight->text();
    texts.useBfp = ui->dbeUseBFP->text();
    texts.birthday = ui->dbeBirthday->text();
    return Profile::current(texts);
}
