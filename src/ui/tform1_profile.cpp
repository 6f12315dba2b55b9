// The profile panel: unlocking and saving the profile.
#include "tform1.h"
#include "ui_tform1.h"

#include "clock.h"
#include "profile.h"
#include "table.h"
#include "values.h"

void TForm1::btnPinfoUpdateClick()
{
    for (QWidget *input : profileInputs()) {
        input->setEnabled(true);
        setBoxColour(input, true);
    }
    ui->btnPinfoUpdate->setEnabled(false);
    ui->btnPinfoRegi->setEnabled(true);
    ui->ckbUseWeight->setEnabled(true);
    ui->ckbUseBFP->setEnabled(true);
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
    const Profile::Row row = Profile::profileRow(texts, m_clock.now());

    try {
        tblBasic->edit(); // on an empty table this begins the profile row
        tblBasic->setText(QStringLiteral("bsc_name"), row.name);
        tblBasic->setDate(QStringLiteral("bsc_birthday"), row.birthday);
        tblBasic->setDecimal(QStringLiteral("bsc_heigh"), row.height);
        tblBasic->setDecimal(QStringLiteral("bsc_weight"), row.weight);
        tblBasic->setInteger(QStringLiteral("bsc_pace"), row.stride);
        tblBasic->setInteger(QStringLiteral("tgt_footstep"), row.target);
        tblBasic->setDateTime(QStringLiteral("bsc_date_time"), row.savedAt);
        tblBasic->setDecimal(QStringLiteral("tgt_km"), row.targetKm);
        tblBasic->setDecimal(QStringLiteral("cha_footstep"), row.routeSteps);
        tblBasic->setInteger(QStringLiteral("use_weight"), row.useWeight);
        tblBasic->setInteger(QStringLiteral("use_bfp"), row.useBfp);
        tblBasic->post();
    } catch (...) {
        // A row left in editing would be stored by the next challenge.
        tblBasic->cancel();
        throw;
    }

    showAge();
    for (QWidget *input : profileInputs()) {
        input->setEnabled(false);
        setBoxColour(input, false);
    }
    ui->btnPinfoRegi->setEnabled(false);
    ui->btnPinfoUpdate->setEnabled(true);
    ui->ckbUseWeight->setEnabled(false);
    ui->ckbUseBFP->setEnabled(false);
    applyEntryState();
}
