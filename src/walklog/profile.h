// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/apperror.h"
#include "core/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// Saving the profile: the panel's texts become the profile row. The texts are
// converted in the order the panel lists them, so the first text that does
// not convert or lies beyond its limit (see Limits) decides the message
// (AppError), and nothing is returned.
namespace Profile {

// What the profile panel shows when "登録" is pressed.
struct PanelTexts
{
    QString name; // dbeName
    QString year; // edtYear
    QString month; // edtMonth
    QString day; // edtDay
    QString height; // dbeHeigh, cm
    QString weight; // dbeWeight, kg
    QString stride; // dbePace, cm
    QString target; // dbeTargetFootstep, steps a day
    bool useWeight = false; // ckbUseWeight ticked
    bool useBfp = false; // ckbUseBFP ticked
};

// Every column of the profile row but cha_count, which only the next
// challenge writes.
struct Row
{
    QString name; // bsc_name
    QDate birthday; // bsc_birthday
    Decimal height; // bsc_heigh
    Decimal weight; // bsc_weight
    int stride = 0; // bsc_pace
    int target = 0; // tgt_footstep
    QDateTime savedAt; // bsc_date_time
    Decimal targetKm; // tgt_km
    Decimal routeSteps; // cha_footstep
    int useWeight = 0; // use_weight
    int useBfp = 0; // use_bfp
};

// A profile value read from its box once: the value, or why the box's text
// did not convert. The error is raised where a rule first uses the value, so
// a rule that never needs it (an update needs no challenge) is not stopped by
// it, and the first value a rule uses decides the message.
template <typename T> class Read
{
public:
    Read(T value = T())
        : m_value(std::move(value))
    {
    }
    // The conversion's value, or its AppError kept.
    template <typename Convert> static Read of(Convert convert)
    {
        try {
            return Read(convert());
        } catch (const AppError &error) {
            Read read;
            read.m_error = error.message();
            return read;
        }
    }
    bool isValid() const { return m_error.isEmpty(); }
    // The value; the kept AppError when the text did not convert.
    const T &value() const
    {
        if (!m_error.isEmpty())
            throw AppError(m_error);
        return m_value;
    }
    // The value, or fallback when the text did not convert.
    T valueOr(T fallback) const { return m_error.isEmpty() ? m_value : fallback; }

private:
    T m_value;
    QString m_error;
};

// The profile a day is entered and brought in with, as its boxes show it
// (typed into an unlocked panel or stored).
struct Current
{
    Read<int> challenge; // dbeChacount
    Read<int> target; // dbeTargetFootstep
    Read<int> stride; // dbePace, cm
    Read<Decimal> height; // dbeHeigh, cm, within Limits::Height
    Read<bool> useWeight; // dbeUseWeight is 1
    Read<bool> useBfp; // dbeUseBFP is 1
    // dbeBirthday: the age is cut out of its text by position (see DateKeys),
    // so it stays the text the box shows.
    QString birthday;
};

// The boxes Current is read from.
struct CurrentTexts
{
    QString challenge;
    QString target;
    QString stride;
    QString height;
    QString useWeight;
    QString useBfp;
    QString birthday;
};

// Each box converted by the program's conversions; the switches are read as
// whole numbers, so a switch that is not one (an empty profile) keeps the
// integer error.
Current current(const CurrentTexts &texts);

// The profile as the profile row stores it, whatever an unlocked panel shows:
// read once after each write (CurrentWalk) for every view but the day entry,
// so that no handler reads a value back from a box. Each value is converted
// as its box's text was, so a missing row or value keeps the message that
// text gave.
struct Stored
{
    Read<int> challenge; // cha_count
    Read<int> stride; // bsc_pace, cm
    Read<int> target; // tgt_footstep, steps a day
    Read<Decimal> targetKm; // tgt_km, the target distance per day
    Read<Decimal> routeSteps; // cha_footstep, the route's steps at the stride
    Read<bool> useWeight; // use_weight is 1
    Read<bool> useBfp; // use_bfp is 1
    // bsc_birthday as its box shows it: the age and the panel's year, month
    // and day are cut out of it by position.
    QString birthday;
    std::optional<QDate> goalDate; // the date by which to reach the goal, from the goals' table

    // The challenge as its box shows it, "" without one: a day's row is
    // compared with it as text.
    QString challengeText() const;
};

// The profile row's texts, as its bound boxes show them ("" without a row).
struct StoredTexts
{
    QString challenge;
    QString stride;
    QString target;
    QString targetKm;
    QString routeSteps;
    QString useWeight;
    QString useBfp;
    QString birthday;
};

// Each text converted as Current converts a box; the goal date is not among
// the texts (it is read from its own table).
Stored stored(const StoredTexts &texts);

// The birthday text the panel's three boxes form: "1970/5/5".
QString birthdayText(const PanelTexts &texts);

// routeKm is the current challenge's route's length, for cha_footstep.
Row profileRow(const PanelTexts &texts, const QDateTime &now, Decimal routeKm);

} // namespace Profile
