// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/dataset.h"

#include <QLineEdit>
#include <QPointer>

// An edit box that shows one field of its dataset's current row as text and
// follows the dataset by itself whenever it is re-opened, moves or a value of
// its row is set.
class DbEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DbEdit(QWidget *parent = nullptr);

    void bind(Dataset *dataset, const QString &field);
    Dataset *dataset() const { return m_dataset; }
    const QString &field() const { return m_field; }

private:
    void refresh();

    QPointer<Dataset> m_dataset;
    QString m_field;
};
