// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "walklog/route.h"

#include <QDate>
#include <QGroupBox>

#include <memory>
#include <optional>

class QAbstractButton;
class QAction;
class Store;

namespace Ui {
class PointCard;
}

// One point of a route as a card: its name, reading, region and distance
// from the start, the facts its file gives with their source, the day the
// walk reached it, and the user's own note, kept in the store per route and
// point. The note is saved by "メモを保存", and before the card shows
// another point or is hidden.
class PointCard : public QGroupBox
{
    Q_OBJECT

public:
    PointCard(Store &store, QWidget *parent = nullptr);
    ~PointCard() override;

    // The point at index of route, reached on reached (none while ahead);
    // the note is read from the store. An index outside the route empties it.
    void showPoint(const Routes::Route &route, int index, std::optional<QDate> reached);
    // The point shown, if any.
    std::optional<Routes::Point> point() const;
    // The look around command, shown as the card's button.
    void setLookAround(QAction *action);

    // Stores the note when it was changed; an AppError is thrown when the
    // store refuses, and the note stays typed.
    void saveNote();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showTexts();

    std::unique_ptr<Ui::PointCard> ui;
    Store &m_store;
    qint64 m_routeId = 0;
    QString m_factsAttribution;
    std::optional<Routes::Point> m_point;
    std::optional<QDate> m_reached;
    QString m_storedNote;
};
