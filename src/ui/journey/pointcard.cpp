// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journey/pointcard.h"
#include "ui_pointcard.h"

#include "core/apperror.h"
#include "core/pointfacts.h"
#include "core/values.h"
#include "store/routetables.h"
#include "store/store.h"
#include "ui/widgets/messagebox.h"

#include <QEvent>

PointCard::PointCard(Store &store, QWidget *parent)
    : QGroupBox(parent)
    , ui(std::make_unique<Ui::PointCard>())
    , m_store(store)
{
    ui->setupUi(this);
    connect(ui->btnPointNoteSave, &QPushButton::clicked, this, [this] {
        try {
            saveNote();
        } catch (const AppError &error) {
            showError(this, error.message());
        }
    });
    showTexts();
}

PointCard::~PointCard() = default;

void PointCard::setLookAround(QAction *action)
{
    ui->btnLookAround->setDefaultAction(action);
}

std::optional<Routes::Point> PointCard::point() const
{
    return m_point;
}

void PointCard::showPoint(const Routes::Route &route, int index, std::optional<QDate> reached)
{
    m_routeId = route.id;
    m_factsAttribution = route.factsAttribution;
    m_point
        = index >= 0 && index < route.points.size() ? std::optional(route.points.at(index)) : std::nullopt;
    m_reached = reached;
    m_storedNote = m_point ? RouteTables::note(m_store.database(), m_routeId, m_point->name) : QString();
    ui->edtPointNote->setPlainText(m_storedNote);
    showTexts();
}

void PointCard::saveNote()
{
    const QString note = ui->edtPointNote->toPlainText();
    if (!m_point || note == m_storedNote)
        return;
    m_store.requireWritable();
    m_store.transaction([&] { RouteTables::setNote(m_store.database(), m_routeId, m_point->name, note); });
    m_storedNote = note;
}

void PointCard::showTexts()
{
    const bool shown = m_point.has_value();
    ui->edtPointNote->setEnabled(shown);
    ui->btnPointNoteSave->setEnabled(shown);
    if (!shown) {
        for (QLabel *label : { ui->lblPointName, ui->lblPointReading, ui->lblPointRegion, ui->lblPointKm,
                 ui->lblPointReached, ui->lblPointFacts, ui->lblPointFactsSource })
            label->clear();
        return;
    }
    const Routes::Point &point = *m_point;
    ui->lblPointName->setText(point.name);
    ui->lblPointReading->setText(point.reading);
    ui->lblPointRegion->setText(point.region);
    ui->lblPointKm->setText(tr("%1 km").arg(Values::decimalText(point.km)));
    ui->lblPointReached->setText(m_reached ? Values::dateText(*m_reached) : tr("まだ着いていません"));
    const QStringList facts = PointFacts::lines(point.facts);
    ui->lblPointFacts->setText(facts.join(u'\n'));
    ui->lblPointFacts->setVisible(!facts.isEmpty());
    ui->lblPointFactsSource->setText(
        facts.isEmpty() || m_factsAttribution.isEmpty() ? QString() : tr("出典: %1").arg(m_factsAttribution));
    ui->lblPointFactsSource->setVisible(!ui->lblPointFactsSource->text().isEmpty());
}

void PointCard::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showTexts();
    }
}
