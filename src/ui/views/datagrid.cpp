// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/datagrid.h"

#include "store/dataset.h"
#include "ui/views/datasetmodel.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

DataGrid::DataGrid(QTableView *view, Dataset &dataset, QList<GridColumn> columns, Input input)
    : QObject(view)
    , m_view(view)
    , m_dataset(&dataset)
    , m_model(new DatasetModel(dataset, std::move(columns), this))
{
    m_view->setModel(m_model);
    setUpLook();
    const bool browse = input == Input::Browse;
    m_view->horizontalHeader()->setSectionsMovable(browse);
    m_view->horizontalHeader()->setSectionResizeMode(browse ? QHeaderView::Interactive : QHeaderView::Fixed);
    if (!browse) {
        m_view->setSelectionMode(QAbstractItemView::NoSelection);
        m_view->setFocusPolicy(Qt::NoFocus);
    }

    // The model hears the dataset first (it connected first), so the rows are
    // already there when the grid moves to the current one.
    connect(&dataset, &Dataset::reset, this, &DataGrid::followDataset);
    connect(&dataset, &Dataset::currentRowChanged, this, &DataGrid::followDataset);
    if (browse)
        connect(
            m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DataGrid::userMoved);
    followDataset();
}

void DataGrid::setUpLook()
{
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setShowGrid(true);
    m_view->setWordWrap(false);
    m_view->setCornerButtonEnabled(false);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // The current row stays highlighted while another control has the focus.
    QPalette palette = m_view->palette();
    for (const QPalette::ColorRole role : { QPalette::Highlight, QPalette::HighlightedText })
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    m_view->setPalette(palette);

    QHeaderView *titles = m_view->horizontalHeader();
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titles->setHighlightSections(false);
    titles->setStretchLastSection(false);
    const QList<GridColumn> &columns = m_model->gridColumns();
    for (int i = 0; i < columns.size(); ++i)
        m_view->setColumnWidth(i, columns.at(i).width);

    // The indicator column: narrow, one fixed row height, so that a history
    // of many thousand days needs no measuring of rows.
    QHeaderView *indicator = m_view->verticalHeader();
    indicator->setHighlightSections(false);
    indicator->setSectionResizeMode(QHeaderView::Fixed);
    indicator->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    indicator->setFixedWidth(indicator->fontMetrics().horizontalAdvance(DatasetModel::CurrentRowMark) + 8);
    indicator->setDefaultAlignment(Qt::AlignCenter);
}

void DataGrid::followDataset()
{
    if (!m_dataset)
        return;
    const int row = m_dataset->currentRow();
    QItemSelectionModel *selection = m_view->selectionModel();
    m_following = true;
    if (row < 0 || row >= m_model->rowCount()) {
        selection->clear();
    } else {
        // Keep the column the user stands on, and the horizontal scroll.
        const int column = qMax(0, selection->currentIndex().column());
        const QModelIndex index = m_model->index(row, column);
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QScrollBar *horizontal = m_view->horizontalScrollBar();
        const int across = horizontal->value();
        m_view->scrollTo(index);
        horizontal->setValue(across);
    }
    m_following = false;
}

void DataGrid::userMoved(const QModelIndex &current)
{
    if (m_following || !m_dataset || !current.isValid())
        return;
    m_dataset->moveTo(current.row());
}

bool DataGrid::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_model->retranslate();
    return QObject::event(event);
}
