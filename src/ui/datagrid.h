#pragma once

#include "gridcolumns.h"

#include <QObject>
#include <QPointer>

class Dataset;
class DatasetModel;
class QTableView;

// Makes a QTableView one of the program's grids over a dataset: read-only,
// whole rows highlighted, the dataset's current row marked, selected and kept
// in view. A browsable grid moves the dataset's current row with the user's
// selection; a display-only grid takes no input at all and only follows.
class DataGrid : public QObject
{
    Q_OBJECT

public:
    enum class Input {
        Browse,
        None,
    };

    // The grid becomes the view's child and lives as long as it.
    DataGrid(QTableView *view, Dataset &dataset, QList<GridColumn> columns, Input input = Input::Browse);

    QTableView *view() const { return m_view; }
    DatasetModel *model() const { return m_model; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUpLook();
    void takeNoInput();
    void followDataset();
    void userMoved(const QModelIndex &current);

    QTableView *m_view;
    QPointer<Dataset> m_dataset;
    DatasetModel *m_model;
    bool m_following = false;
};
