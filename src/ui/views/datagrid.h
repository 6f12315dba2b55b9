// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/views/gridcolumns.h"

#include <QObject>
#include <QPointer>

class Dataset;
class DatasetModel;
class QTableView;

// Makes a QTableView one of the program's grids over a dataset: read-only,
// whole rows highlighted, the dataset's current row marked, selected and kept
// in view. A browsable grid moves the dataset's current row with the user's
// selection; a following grid only follows it, with fixed titles. (Keeping
// clicks, keys and the wheel away from a grid is its display-only panel's
// work.)
class DataGrid : public QObject
{
    Q_OBJECT

public:
    enum class Input {
        Browse,
        None, // follows only
    };

    // The grid becomes the view's child and lives as long as it.
    DataGrid(QTableView *view, Dataset &dataset, QList<GridColumn> columns, Input input = Input::Browse);

    QTableView *view() const { return m_view; }
    DatasetModel *model() const { return m_model; }

protected:
    // The titles follow the language (the view passes its events on).
    bool event(QEvent *event) override;

private:
    void setUpLook();
    void followDataset();
    void userMoved(const QModelIndex &current);

    QTableView *m_view;
    QPointer<Dataset> m_dataset;
    DatasetModel *m_model;
    bool m_following = false;
};
