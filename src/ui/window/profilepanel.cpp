// SPDX-License-Identifier: GPL-3.0-or-later
// The profile panel: its inputs locked or open, the profile saved from what
// is typed in them, and the profile as its boxes show it.
#include "ui/window/profilepanel.h"
#include "ui_tform1.h"

#include "core/clock.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/table.h"
#include "ui/window/selectedday.h"
#include "walklog/profile.h"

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

ProfilePanel::ProfilePanel(Ui::TForm1 &form, const Clock &clock, const std::unique_ptr<Store> &store,
    const std::unique_ptr<Table> &row, QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_clock(clock)
    , m_store(store)
    , m_row(row)
{
}

QList<QWidget *> ProfilePanel::profileInputs() const
{
    return { m_form.dbeName, m_form.edtYear, m_form.edtMonth, m_form.edtDay, m_form.dbeHeigh,
        m_form.dbeWeight, m_form.dbePace, m_form.dbeTargetFootstep };
}

void ProfilePanel::setProfileEditable(bool editable)
{
    for (QWidget *input : profileInputs()) {
        input->setEnabled(editable);
        SelectedDay::setBoxColour(input, editable);
    }
    m_form.btnPinfoUpdate->setEnabled(!editable);
    m_form.btnPinfoRegi->setEnabled(editable);
    m_form.ckbUseWeight->setEnabled(editable);
    m_form.ckbUseBFP->setEnabled(editable);
}

void ProfilePanel::btnPinfoUpdateClick()
{
    setProfileEditable(true);
    // The button just locked itself; the keyboard goes on at the first box
    // rather than past the boxes to the switches.
    m_form.dbeName->setFocus(Qt::OtherFocusReason);
}

void ProfilePanel::writeProfileRow(const std::function<void()> &changes)
{
    // Profile values typed after "修正" stay in the unlocked boxes, and a
    // refused write shows them again as well.
    const bool editing = m_form.btnPinfoRegi->isEnabled();
    const BoxTexts typed = profileBoxTexts(m_form);
    try {
        m_store->transaction([&] {
            m_row->edit();
            changes();
            m_row->post();
        });
    } catch (...) {
        m_row->cancel();
        restoreBoxTexts(typed);
        throw;
    }
    if (editing)
        restoreBoxTexts(typed);
}

Profile::Current ProfilePanel::shownProfile() const
{
    Profile::CurrentTexts texts;
    texts.challenge = m_form.dbeChacount->text();
    texts.target = m_form.dbeTargetFootstep->text();
    texts.stride = m_form.dbePace->text();
    texts.height = m_form.dbeHeigh->text();
    texts.useWeight = m_form.dbeUseWeight->text();
    texts.useBfp = m_form.dbeUseBFP->text();
    texts.birthday = m_form.dbeBirthday->text();
    return Profile::current(texts);
}

void ProfilePanel::save(Decimal routeLength)
{
    Profile::PanelTexts texts;
    texts.useWeight = m_form.ckbUseWeight->isChecked();
    texts.useBfp = m_form.ckbUseBFP->isChecked();
    texts.name = m_form.dbeName->text();
    texts.year = m_form.edtYear->text();
    texts.month = m_form.edtMonth->text();
    texts.day = m_form.edtDay->text();
    texts.height = m_form.dbeHeigh->text();
    texts.weight = m_form.dbeWeight->text();
    texts.stride = m_form.dbePace->text();
    texts.target = m_form.dbeTargetFootstep->text();
    // Everything is converted before the row is touched, so a text that does
    // not convert leaves the stored profile as it was and the panel unlocked.
    const Profile::Row row = Profile::profileRow(texts, m_clock.now(), routeLength);

    const BoxTexts typed = profileBoxTexts(m_form);
    try {
        m_row->edit(); // on an empty table this begins the profile row
        m_row->setText(Column::bsc_name, row.name);
        m_row->setDate(Column::bsc_birthday, row.birthday);
        m_row->setDecimal(Column::bsc_heigh, row.height);
        m_row->setDecimal(Column::bsc_weight, row.weight);
        m_row->setInteger(Column::bsc_pace, row.stride);
        m_row->setInteger(Column::tgt_footstep, row.target);
        m_row->setDateTime(Column::bsc_date_time, row.savedAt);
        m_row->setDecimal(Column::tgt_km, row.targetKm);
        m_row->setDecimal(Column::cha_footstep, row.routeSteps);
        m_row->setInteger(Column::use_weight, row.useWeight);
        m_row->setInteger(Column::use_bfp, row.useBfp);
        m_row->post();
    } catch (...) {
        // A row left in editing would be stored by the next challenge. What
        // was typed stays in the unlocked boxes, ready to be saved again.
        m_row->cancel();
        restoreBoxTexts(typed);
        throw;
    }
}
