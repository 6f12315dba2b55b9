// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/views/gridcolumns.h"

#include <QAbstractTableModel>
#include <QPointer>

class Dataset;

// A grid's view of a dataset: the listed columns of every row as their text
// forms. The vertical header marks the dataset's current row, which is all
// the indicator column shows.
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    DatasetModel(Dataset &dataset, QList<GridColumn> columns, QObject *parent = nullptr);

    static inline const QString CurrentRowMark = QStringLiteral("▶");

    const QList<GridColumn> &gridColumns() const { return m_columns; }

    int rowCount(const QModelIndex &parent = {}) const override;
    // Always the listed columns, also while the dataset is closed: the header
    // then keeps the widths and order the user gave it across re-openings.
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The column titles, and the cells of a column that says how it shows
    // them, are translated as they are shown; this says they changed with
    // the language.
    void retranslate();

private:
    void datasetReset();
    void currentRowMoved(int row);

    QPointer<Dataset> m_dataset;
    QList<GridColumn> m_columns;
    QList<int> m_fields; // dataset column of each grid column, -1 when the view lacks it
    int m_markedRow = -1;
};
