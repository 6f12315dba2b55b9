// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"

#include <QObject>

#include <functional>
#include <memory>

class Clock;
class Store;
class Table;
class QWidget;

namespace Profile {
struct Current;
}
namespace Ui {
class TForm1;
}

// The profile panel: its eight inputs, locked or open for editing, the
// profile saved from what is typed in them, and the profile as its boxes
// show it. The only reader of the profile's boxes; everything else takes the
// stored profile from the walk. The window owns it and keeps the form, the
// store and the profile row it writes.
class ProfilePanel : public QObject
{
    Q_OBJECT

public:
    ProfilePanel(Ui::TForm1 &form, const Clock &clock, const std::unique_ptr<Store> &store,
        const std::unique_ptr<Table> &row, QObject *parent);

    // The eight profile inputs, in the order the profile handlers treat them.
    QList<QWidget *> profileInputs() const;
    // The profile panel locked (as it starts, and after a save) or open for
    // editing: its inputs, their colour, the two switches and both buttons.
    void setProfileEditable(bool editable);
    // "修正": the panel open, the keyboard at its first box.
    void btnPinfoUpdateClick();
    // "登録": the typed profile converted whole, then stored in the profile
    // row; routeLength is the current route's counted length.
    void save(Decimal routeLength);
    // Changes of the profile row in one transaction; what is typed in the
    // unlocked boxes stays there, also when the write is refused.
    void writeProfileRow(const std::function<void()> &changes);
    // The profile as its boxes show it, saved or typed: what a day is
    // entered and brought in with.
    Profile::Current shownProfile() const;

private:
    Ui::TForm1 &m_form;
    const Clock &m_clock;
    const std::unique_ptr<Store> &m_store;
    const std::unique_ptr<Table> &m_row;
};
