// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting a day entered by mistake: only a day of the current challenge
// that has a record, after one question and a backup, in one transaction.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "core/values.h"
#include "store/backup.h"
#include "store/catalogue.h"
#include "store/query.h"
#include "store/store.h"
#include "store/table.h"
#include "ui/backup/backupcontrol.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/dailyfeedback.h"
#include "ui/window/dayrow.h"

namespace {

QString orNone(const QString &text)
{
    return text.isEmpty() ? TForm1::tr("なし") : text;
}

} // namespace

void TForm1::actDeleteDayClick()
{
    // A new day the window has not taken yet is taken before a box is read.
    followDateChange();
    const QString date = ui->edtInputdate->text();
    if (ui->dbeInputDateInt->text().isEmpty()) {
        MessageBox::information(this, tr("%1 には削除する記録がありません").arg(date));
        return;
    }
    // An earlier challenge's days are its history: its sums and its journey
    // stay as they were walked.
    const std::optional<qint64> day = dayChallenge(*qryInputDate);
    const Profile::Read<int> &current = m_walk.profile().challenge;
    if (current.isValid() ? day != current.value() : day.has_value()) {
        MessageBox::information(this,
            tr("%1 は第%2回の挑戦の記録です。削除できるのは今の挑戦 (第%3回) の記録だけです")
                .arg(date, day ? Values::integerText(*day) : QString(), m_walk.profile().challengeText()));
        return;
    }
    const QString question
        = tr("%1 の記録を削除しますか?\n\n歩数: %2 歩\n距離: %3 km\n体重: %4 kg\n"
             "体脂肪率: %5 %\nメモ: %6\n\n削除の前にバックアップを作成します。")
              .arg(date, ui->dbeRFootstep->text(), ui->dbeKm->text(), orNone(ui->dbeRWeight->text()),
                  orNone(ui->dbeBFP->text()), orNone(ui->dbeDiary->text()));
    if (!MessageBox::question(this, question))
        return;

    m_backups->beforeRewrite(Backups::Reason::BeforeDelete);
    Query deleteDay(*m_store, Statement::DeleteDay);
    deleteDay.setInteger(Param::dateint, Values::toInteger(ui->dbeInputDateInt->text()));
    m_store->transaction([&] { deleteDay.execute(); });

    // The daily table lets the day's row go; the views that share its rows
    // let go first.
    closeHistory();
    tblWalkRecord->open();
    daysChanged(Changed::Days);
    m_feedback->say(tr("%1 の記録を削除しました").arg(date));
}
