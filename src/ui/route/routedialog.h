// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/routetables.h"

#include <QDialog>

#include <memory>

namespace Ui {
class RouteDialog;
}

// The routes a challenge can take, one row each (name, start → goal, length,
// points, source): the delivered ones, then the user's own. The current
// route is selected to begin with; "この経路で始める" or a double click takes
// the selected one, キャンセル none.
class RouteDialog : public QDialog
{
    Q_OBJECT

public:
    RouteDialog(QList<RouteTables::RouteRow> routes, qint64 current, QWidget *parent = nullptr);
    ~RouteDialog() override;

    // The route of the selected row; the current one when none is selected.
    qint64 chosenRoute() const;

private:
    std::unique_ptr<Ui::RouteDialog> ui;
    QList<RouteTables::RouteRow> m_routes;
    qint64 m_current;
};
