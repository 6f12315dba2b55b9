// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QChartView;
class QRubberBand;
class QValueAxis;

// Magnifying and scrolling a chart with the mouse along one axis; the other
// axis is left alone. Along that axis's direction on the screen (left to
// right, top to bottom): a left-button drag forward magnifies the dragged
// span, a drag backward shows the full range again, and moving with the
// right button held scrolls. QChartView's own rubber band would zoom both
// axes, so the view's mouse events are taken here instead.
class ChartMouse : public QObject
{
    Q_OBJECT

public:
    ChartMouse(QChartView *view, QValueAxis *axis);

    // The range "back to the full range" returns to; also shows it now.
    void setFullRange(qreal min, qreal max);
    qreal fullMin() const { return m_fullMin; }
    qreal fullMax() const { return m_fullMax; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Position along the axis's direction on the screen, in view pixels.
    qreal along(const QPoint &viewportPos) const;
    // The axis value shown at that position.
    qreal valueAt(qreal pixels) const;
    // Pixels of the plot along the axis, and where it begins.
    qreal plotLength() const;
    qreal plotStart() const;
    // +1 when values grow with the screen coordinate (left to right, or top
    // to bottom on a reversed vertical axis), else -1.
    int growth() const;
    void showBand(const QPoint &to);

    QChartView *m_view;
    QPointer<QValueAxis> m_axis;
    qreal m_fullMin = 0;
    qreal m_fullMax = 1;
    Qt::MouseButton m_dragging = Qt::NoButton;
    QPoint m_pressedAt;
    QPoint m_lastAt;
    QRubberBand *m_band;
};
