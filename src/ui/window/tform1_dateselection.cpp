// SPDX-License-Identifier: GPL-3.0-or-later
// Date selection: a day picked in the calendar, and a new day followed while
// the window stays open (DateWatch); the day itself shows in SelectedDay.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "ui/window/dailyfeedback.h"
#include "ui/window/datewatch.h"
#include "ui/window/selectedday.h"
#include "ui/window/sidewindows.h"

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
    const bool typed = m_day->dayInputsTyped();
    m_day->selectDay(picked);
    if (typed && ui->edtInputdate->text() != shown)
        m_feedback->say(tr("%1 に入力した値は登録されていません").arg(shown));
    m_dates->datePicked();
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
    if (m_dates->selectionFollows(m_day->dayInputsTyped())) {
        m_day->selectDay(*today);
        ui->MonthCalendar1->setSelectedDate(*today);
    }
    // The journey's forecast counts from today.
    m_sideWindows->followJourney();
}
