// SPDX-License-Identifier: GPL-3.0-or-later
// The journey window's point card and its look around: the card beside the
// grid follows the selected point; "この場所を地図で見る" opens the point's
// place on OpenStreetMap in the browser, only when the user asks.
#include "ui/journey/journeydialog.h"
#include "ui_journeydialog.h"

#include "core/apperror.h"
#include "ui/journey/pointcard.h"
#include "ui/widgets/browser.h"
#include "ui/widgets/messagebox.h"
#include "walklog/lookaround.h"

#include <QAction>
#include <QHBoxLayout>

void JourneyDialog::setUpPointCard(Store &store)
{
    m_card = new PointCard(store, this);
    m_lookAround = new QAction(tr("この場所を地図で見る"), this);
    m_lookAround->setObjectName(QStringLiteral("actLookAround"));
    m_lookAround->setEnabled(false);
    m_card->setLookAround(m_lookAround);
    ui->tblJourney->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui->tblJourney->addAction(m_lookAround);

    // The grid and the card side by side, the grid taking the larger part.
    const int at = ui->journeyLayout->indexOf(ui->tblJourney);
    ui->journeyLayout->removeWidget(ui->tblJourney);
    auto *row = new QHBoxLayout;
    row->addWidget(ui->tblJourney, 3);
    row->addWidget(m_card, 2);
    ui->journeyLayout->insertLayout(at, row, 1);
    resize(width() + 300, height());

    setTabOrder(ui->tblJourney, m_card->findChild<QWidget *>(QStringLiteral("edtPointNote")));
    setTabOrder(m_card->findChild<QWidget *>(QStringLiteral("btnLookAround")), ui->btnJourneyClose);

    connect(ui->tblJourney, &QTableWidget::itemSelectionChanged, this, &JourneyDialog::showSelectedPoint);
    connect(m_lookAround, &QAction::triggered, this, &JourneyDialog::lookAround);
}

void JourneyDialog::showCardAfterFill(const Routes::Route &route, const Journey::Walk &walk)
{
    const std::optional<Routes::Point> shown = m_card->point();
    const bool sameRoute = route.id == m_shownRoute.id;
    m_shownRoute = route;
    m_reachedOn.clear();
    int lastReached = 0;
    for (int row = 0; row < walk.lines.size(); ++row) {
        const Journey::Line &line = walk.lines.at(row);
        m_reachedOn.append(line.reached ? line.date : std::nullopt);
        if (line.reached)
            lastReached = row;
    }
    int row = lastReached;
    if (sameRoute && shown) {
        for (int i = 0; i < route.points.size(); ++i) {
            if (route.points.at(i).name == shown->name && route.points.at(i).km == shown->km)
                row = i;
        }
    }
    // Selected without moving the grid off the next point in sight.
    QTableWidget *grid = ui->tblJourney;
    if (row < grid->rowCount()) {
        const QSignalBlocker blocker(grid);
        grid->selectionModel()->select(
            grid->model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    showSelectedPoint();
}

void JourneyDialog::showSelectedPoint()
{
    // The note typed for the point shown before is kept first.
    try {
        m_card->saveNote();
    } catch (const AppError &error) {
        showError(this, error.message());
    }
    const QModelIndexList rows = ui->tblJourney->selectionModel()->selectedRows();
    const int row = rows.isEmpty() ? -1 : rows.constFirst().row();
    m_card->showPoint(m_shownRoute, row, m_reachedOn.value(row));
    const std::optional<Routes::Point> point = m_card->point();
    m_lookAround->setEnabled(point && point->position);
}

void JourneyDialog::showPoint(int challenge, const QString &name, Decimal km)
{
    QComboBox *combo = ui->cmbJourneyChallenge;
    const int index = combo->findData(challenge);
    if (index >= 0 && index != combo->currentIndex())
        combo->setCurrentIndex(index);
    for (int row = 0; row < m_shownRoute.points.size() && row < ui->tblJourney->rowCount(); ++row) {
        const Routes::Point &point = m_shownRoute.points.at(row);
        if (point.name == name && point.km == km) {
            ui->tblJourney->selectRow(row);
            ui->tblJourney->scrollToItem(ui->tblJourney->item(row, 0));
            return;
        }
    }
}

void JourneyDialog::lookAround()
{
    const std::optional<Routes::Point> point = m_card->point();
    if (!point || !point->position)
        return;
    const QUrl url = LookAround::url(*point->position);
    if (!Browser::open(url))
        showError(this, tr("ブラウザで %1 を開けませんでした").arg(url.toString()));
}

void JourneyDialog::hideEvent(QHideEvent *event)
{
    try {
        m_card->saveNote();
    } catch (const AppError &error) {
        showError(this, error.message());
    }
    QDialog::hideEvent(event);
}
