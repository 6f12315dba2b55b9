// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/decimal.h"
#include "walklog/journey.h"
#include "walklog/pacers.h"
#include "walklog/route.h"

#include <QDate>
#include <QDialog>

#include <memory>
#include <optional>

class Clock;
class CurrentWalk;
class PointCard;
class QAction;
class Query;
class RouteCatalogue;
class Store;

namespace Ui {
class JourneyDialog;
}

// The journey of one challenge, station by station: the day each was reached
// and, for the current challenge, when the stations ahead will be reached at
// the present pace. It keeps nothing of its own; it reads the store again
// whenever the window says the walk has changed.
class JourneyDialog : public QDialog
{
    Q_OBJECT

public:
    // Each challenge is shown on its own route, read from routes. Today comes
    // from clock each time a challenge is shown.
    JourneyDialog(Store &store, const Clock &clock, const RouteCatalogue &routes, QWidget *parent = nullptr);
    ~JourneyDialog() override;

    // Reads the challenges and the chosen one's days again, against the
    // walk's stored profile. The choice stays unless the current challenge
    // is another than before; then it is the current one. Engine failures
    // are thrown as AppError.
    void follow(const CurrentWalk &walk);
    // The walkers beside the current challenge, each with its lead, shown
    // under its journey.
    void setPacers(const QList<Pacers::Pacer> &pacers);

    // The challenge chosen and its point of that name and distance selected,
    // with its card (journeydialog_card.cpp).
    void showPoint(int challenge, const QString &name, Decimal km);

protected:
    // The form's texts follow the language; the window then reads the
    // journey again in it.
    void changeEvent(QEvent *event) override;

private:
    // What the journey is read against: the profile's challenge and target
    // distance per day.
    struct Context
    {
        int currentChallenge = 0;
        Decimal targetPerDay;
        // The user's goal date and stride (cm), for the pace it needs.
        std::optional<QDate> goalDate;
        qint64 strideCm = 0;
    };

    void fillChallenges(int choose);
    int chosenChallenge() const;
    void showChosen();
    // The point's card beside the grid and the look around command on both
    // (journeydialog_card.cpp): the card follows the selected row; after the
    // grid is filled anew it shows the row it showed before on the same
    // route, else the last point reached.
    void setUpPointCard(Store &store);
    void showCardAfterFill(const Routes::Route &route, const Journey::Walk &walk);
    void showSelectedPoint();
    void lookAround();
    void hideEvent(QHideEvent *event) override;
    void showPacers();

    std::unique_ptr<Ui::JourneyDialog> ui;
    const Clock &m_clock;
    const RouteCatalogue &m_routes;
    std::unique_ptr<Query> m_challenges;
    std::unique_ptr<Query> m_days;
    std::unique_ptr<Query> m_recentDays;
    Context m_context;
    QList<Pacers::Pacer> m_pacers;
    bool m_followed = false;
    PointCard *m_card = nullptr;
    QAction *m_lookAround = nullptr;
    Routes::Route m_shownRoute;
    QList<std::optional<QDate>> m_reachedOn; // a point's arrival, by its row
};
