// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/datasetmodel.h"

#include "store/dataset.h"

#include <QCoreApplication>

DatasetModel::DatasetModel(Dataset &dataset, QList<GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_dataset(&dataset)
    , m_columns(std::move(columns))
{
    connect(&dataset, &Dataset::reset, this, &DatasetModel::datasetReset);
    connect(&dataset, &Dataset::currentRowChanged, this, &DatasetModel::currentRowMoved);
    connect(&dataset, &Dataset::valueChanged, this, [this](int row) {
        if (row < rowCount())
            Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1), { Qt::DisplayRole });
    });
    datasetReset();
}

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_dataset || !m_dataset->isActive())
        return 0;
    return m_dataset->rowCount();
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_dataset || index.row() >= rowCount())
        return {};
    const int field = m_fields.value(index.column(), -1);
    switch (role) {
    case Qt::DisplayRole: {
        if (field < 0)
            return QString();
        const QString text = m_dataset->text(index.row(), field);
        const auto shown = m_columns.at(index.column()).shown;
        return shown ? shown(text) : text;
    }
    case Qt::TextAlignmentRole: {
        Qt::Alignment horizontal = m_columns.at(index.column()).alignment;
        if (!horizontal) {
            const bool number = field >= 0
                && (m_dataset->column(field).kind == FieldKind::Integer
                    || m_dataset->column(field).kind == FieldKind::Decimal);
            horizontal = number ? Qt::AlignRight : Qt::AlignLeft;
        }
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
            return QCoreApplication::translate(
                "GridColumns", m_columns.at(section).title.toUtf8().constData());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }
    if (role == Qt::DisplayRole)
        return section == m_markedRow ? CurrentRowMark : QString();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void DatasetModel::datasetReset()
{
    beginResetModel();
    m_fields.clear();
    for (const GridColumn &column : std::as_const(m_columns))
        m_fields.append(m_dataset->isActive() ? m_dataset->columnIndex(column.field) : -1);
    m_markedRow = m_dataset->currentRow();
    endResetModel();
}

void DatasetModel::currentRowMoved(int row)
{
    const int previous = m_markedRow;
    m_markedRow = row;
    if (previous >= 0 && previous < rowCount())
        Q_EMIT headerDataChanged(Qt::Vertical, previous, previous);
    if (row >= 0 && row < rowCount())
        Q_EMIT headerDataChanged(Qt::Vertical, row, row);
}

void DatasetModel::retranslate()
{
    if (m_columns.isEmpty())
        return;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
    // The cells shown in the language (the weekdays) are shown anew.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), { Qt::DisplayRole });
}
