// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/dbedit.h"

#include <limits>

DbEdit::DbEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // A stored text shows whole, however long another program made it: an
    // edit box would cut it at 32,767 characters.
    setMaxLength(std::numeric_limits<int>::max());
}

void DbEdit::bind(Dataset *dataset, const QString &field)
{
    if (m_dataset)
        disconnect(m_dataset, nullptr, this, nullptr);
    m_dataset = dataset;
    m_field = field;
    if (m_dataset) {
        connect(m_dataset, &Dataset::reset, this, &DbEdit::refresh);
        connect(m_dataset, &Dataset::currentRowChanged, this, &DbEdit::refresh);
        // A value set on a table's pending row shows at once.
        connect(m_dataset, &Dataset::valueChanged, this, [this](int row, int column) {
            if (row == m_dataset->currentRow() && column == m_dataset->columnIndex(m_field))
                refresh();
        });
    }
    refresh();
}

void DbEdit::refresh()
{
    // A closed or empty dataset, or a field it does not have, shows nothing.
    if (!m_dataset || m_dataset->currentRow() < 0 || m_dataset->columnIndex(m_field) < 0) {
        setText(QString());
        return;
    }
    setText(m_dataset->fieldText(m_field));
    // Show the beginning of a long text, as a box that has just been filled does.
    setCursorPosition(0);
}
