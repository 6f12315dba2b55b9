// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

class QChartView;
class QPainter;
class QRectF;
class QSize;
class QWidget;

// The charts as pictures to keep: drawn through the painter of any device,
// so that a PDF or an SVG gets lines and text rather than pixels.
namespace ChartPicture {

enum class Format { Png, Svg };

// The view's chart, as it is shown now (magnified or scrolled), stretched
// over the target.
void draw(QPainter &painter, const QChartView &view, const QRectF &target);

// The views as one picture of the size they take in the page, each where it
// stands, on white. Empty when there are no views.
QByteArray image(const QList<QChartView *> &views, const QWidget &page, Format format);

// What paint draws on a white picture of size: the one way a drawing becomes
// a PNG or an SVG, also for the map.
QByteArray image(const QSize &size, Format format, const std::function<void(QPainter &)> &paint);

} // namespace ChartPicture
