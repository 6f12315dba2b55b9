// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

class CurrentWalk;
class QDate;
class Query;
class QWidget;

namespace Ui {
class TForm1;
}

// The day the entry page shows: its date's texts, its stored row
// (qryInputDate) with its values in the daily inputs, and the rules that open
// or lock those inputs. The window owns it and keeps the form, the dataset and
// the walk it reads; the handlers say which day to show and when.
class SelectedDay : public QObject
{
    Q_OBJECT

public:
    SelectedDay(
        Ui::TForm1 &form, const std::unique_ptr<Query> &day, const CurrentWalk &walk, QObject *parent);

    // The date's texts, its stored values in the inputs and its entry state.
    void selectDay(const QDate &date);
    // The entry-state rules: the daily inputs open for a day of the current
    // challenge, the weight and body fat as the stored profile records them.
    void applyEntryState();
    // The daily inputs hold something other than the shown day's stored row
    // (or, without one, something at all).
    bool dayInputsTyped() const;
    // Input yellow for a box that takes a value, else the system window colour.
    static void setBoxColour(QWidget *box, bool inputYellow);
    // edtAge: the age from the stored birthday on the selected date.
    void showAge();
    // edtInputYoubi: the selected date's weekday in the window's language.
    void showWeekday();
    // edtInputDateInt and edtInputYM: the keys of the selected date.
    void showDateKeys();
    // The selected day's stored steps, weight, body fat and note into the
    // daily inputs; empty without a row.
    void copyStoredDayToInputs();
    // The selected day's row read again for the date key its box shows.
    void reopenInputDate();

private:
    Ui::TForm1 &m_form;
    const std::unique_ptr<Query> &m_day;
    const CurrentWalk &m_walk;
};
