// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/gpxroute.h"
#include "walklog/route.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class RouteImportDialog;
}

// The preview of a user's own route before it is stored: its name (which may
// be changed), its ends, its length, how many points it has, and its first
// and last points. For a GPX file also the file's pieces, of which the ticked
// ones make the route (the longest run without a gap over a kilometre
// ticked first), whether wider gaps are joined, and the waypoints too far
// from the line to be points, each of which may be ticked in. Nothing is
// stored here; the window stores route() when the dialog is accepted.
class RouteImportDialog : public QDialog
{
    Q_OBJECT

public:
    // How many points the table shows from each end of a long route.
    static constexpr qsizetype PointsShownAtEachEnd = 5;

    // A route read whole, from a table.
    explicit RouteImportDialog(Routes::Route route, QWidget *parent = nullptr);
    // A GPX file's pieces and waypoints.
    explicit RouteImportDialog(GpxRoute::File file, QWidget *parent = nullptr);
    ~RouteImportDialog() override;

    // The route with the name as typed, blanks at its ends dropped.
    Routes::Route route() const;

private:
    void setUp();
    void fillPieces();
    // The route of the pieces and waypoints ticked, shown; a choice that
    // makes none says why and cannot be brought in.
    void remake();
    void fillLeftOut(const GpxRoute::Made &made);
    void showRoute();
    void fillPoints();
    void followTicks();
    void enableImport();

    std::unique_ptr<Ui::RouteImportDialog> ui;
    Routes::Route m_route;
    std::optional<GpxRoute::File> m_file;
    GpxRoute::Choice m_choice;
    bool m_made = true;
};
