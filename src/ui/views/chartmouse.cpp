// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/chartmouse.h"

#include <QChart>
#include <QChartView>
#include <QMouseEvent>
#include <QRubberBand>
#include <QValueAxis>

namespace {

// A press and release closer than this is a click, which does nothing.
constexpr qreal DragThreshold = 4;

} // namespace

ChartMouse::ChartMouse(QChartView *view, QValueAxis *axis)
    : QObject(view)
    , m_view(view)
    , m_axis(axis)
    , m_band(new QRubberBand(QRubberBand::Rectangle, view->viewport()))
{
    view->viewport()->installEventFilter(this);
}

void ChartMouse::setFullRange(qreal min, qreal max)
{
    m_fullMin = min;
    m_fullMax = max;
    if (m_axis)
        m_axis->setRange(min, max);
}

bool ChartMouse::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_axis)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_dragging == Qt::NoButton
            && (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton)) {
            m_dragging = mouse->button();
            m_pressedAt = m_lastAt = mouse->position().toPoint();
        }
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
        if (m_dragging == Qt::LeftButton) {
            showBand(at);
        } else if (m_dragging == Qt::RightButton) {
            const qreal moved = along(at) - along(m_lastAt);
            const qreal length = plotLength();
            if (length > 0 && moved != 0) {
                // The picture follows the hand: the range moves the other way.
                const qreal shift = -growth() * moved * (m_axis->max() - m_axis->min()) / length;
                m_axis->setRange(m_axis->min() + shift, m_axis->max() + shift);
            }
        }
        m_lastAt = at;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != m_dragging)
            return true;
        m_dragging = Qt::NoButton;
        m_band->hide();
        if (mouse->button() != Qt::LeftButton)
            return true;
        const qreal from = along(m_pressedAt);
        const qreal to = along(mouse->position().toPoint());
        if (to - from > DragThreshold) {
            const qreal a = valueAt(from);
            const qreal b = valueAt(to);
            m_axis->setRange(qMin(a, b), qMax(a, b));
        } else if (from - to > DragThreshold) {
            m_axis->setRange(m_fullMin, m_fullMax);
        }
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

qreal ChartMouse::along(const QPoint &viewportPos) const
{
    const QPointF inChart = m_view->chart()->mapFromScene(m_view->mapToScene(viewportPos));
    return m_axis->orientation() == Qt::Horizontal ? inChart.x() : inChart.y();
}

qreal ChartMouse::plotLength() const
{
    const QRectF plot = m_view->chart()->plotArea();
    return m_axis->orientation() == Qt::Horizontal ? plot.width() : plot.height();
}

qreal ChartMouse::plotStart() const
{
    const QRectF plot = m_view->chart()->plotArea();
    return m_axis->orientation() == Qt::Horizontal ? plot.left() : plot.top();
}

int ChartMouse::growth() const
{
    const bool downwardScreen = m_axis->orientation() == Qt::Vertical;
    // Screen y grows downwards while an unreversed vertical axis grows upwards.
    return (downwardScreen != m_axis->isReverse()) ? -1 : 1;
}

qreal ChartMouse::valueAt(qreal pixels) const
{
    const qreal length = plotLength();
    if (length <= 0)
        return m_axis->min();
    const qreal share = (pixels - plotStart()) / length;
    const qreal span = m_axis->max() - m_axis->min();
    return growth() > 0 ? m_axis->min() + share * span : m_axis->max() - share * span;
}

void ChartMouse::showBand(const QPoint &to)
{
    // The band spans the plot across and the dragged stretch along the axis.
    const QRectF plot = m_view->chart()->plotArea();
    const QRect plotInView = m_view->mapFromScene(m_view->chart()->mapToScene(plot)).boundingRect();
    QRect band;
    if (m_axis->orientation() == Qt::Horizontal)
        band = QRect(QPoint(qMin(m_pressedAt.x(), to.x()), plotInView.top()),
            QPoint(qMax(m_pressedAt.x(), to.x()), plotInView.bottom()));
    else
        band = QRect(QPoint(plotInView.left(), qMin(m_pressedAt.y(), to.y())),
            QPoint(plotInView.right(), qMax(m_pressedAt.y(), to.y())));
    m_band->setGeometry(band);
    m_band->show();
}
