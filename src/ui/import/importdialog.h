// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/phone/history.h"
#include "walklog/import.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;

namespace Ui {
class ImportDialog;
}

// The preview of a table before its days are brought in: one line per day
// with its state, the values it brings and the stored ones. New days come
// ticked, differing days unticked with one switch for all of them; the other
// states cannot be ticked. For a table other than the program's own export the
// columns can be chosen again, and the preview follows; for a phone's export,
// how the steps of several sources are counted.
class ImportDialog : public QDialog
{
    Q_OBJECT

public:
    ImportDialog(Import::Input input, Import::Context context, QWidget *parent = nullptr);
    // The days of a phone's export: the sources found with their steps, and
    // the choice of how the day's steps are counted from them.
    ImportDialog(Phone::History history, Import::Context context, QWidget *parent = nullptr);
    ~ImportDialog() override;

    // The ticked days in date order.
    std::vector<Import::Day> chosenDays() const;
    // The challenge the profile moves to with the ticked days, 0 for none.
    int laterChallenge() const;
    // The same for the ticked days already taken from chosenDays().
    int laterChallenge(const std::vector<Import::Day> &chosen) const;

private:
    // The column choice of each field, in the order of Import::Fields.
    std::array<QComboBox *, Import::Fields.size()> columnBoxes() const;
    // The table and its buttons, once the format's part is set.
    void setUp();
    void showPreview();
    // The phone's export: the zone, the skipped records, the sources.
    void showZone();
    void showSkipped();
    void showSources();
    void moveSource(int step);
    void enableMoves();
    // The sources the days count, in the order they count in.
    QList<int> countedSources() const;
    void fillTable();
    void showCounts();
    void tickDiffering(bool ticked);
    void enableApply();

    std::unique_ptr<Ui::ImportDialog> ui;
    std::optional<Phone::History> m_history;
    Import::Input m_input;
    Import::Context m_context;
    Import::Preview m_preview;
    QList<int> m_order;
    std::vector<qint64> m_totals; // each source's steps in the zone below
    QByteArray m_totalsZone;
};
