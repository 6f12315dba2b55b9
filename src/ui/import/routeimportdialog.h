// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "walklog/route.h"

#include <QDialog>

#include <memory>

namespace Ui {
class RouteImportDialog;
}

// The preview of a user's own route before it is stored: its name (which may
// be changed), its ends, its length, how many points it has, and its first
// and last points. Nothing is stored here; the window stores route() when
// the dialog is accepted.
class RouteImportDialog : public QDialog
{
    Q_OBJECT

public:
    // How many points the table shows from each end of a long route.
    static constexpr qsizetype PointsShownAtEachEnd = 5;

    explicit RouteImportDialog(Routes::Route route, QWidget *parent = nullptr);
    ~RouteImportDialog() override;

    // The route with the name as typed, blanks at its ends dropped.
    Routes::Route route() const;

private:
    void fillPoints();

    std::unique_ptr<Ui::RouteImportDialog> ui;
    Routes::Route m_route;
};
