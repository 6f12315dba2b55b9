// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/chartpicture.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace ChartPicture {

void draw(QPainter &painter, const QChartView &view, const QRectF &target)
{
    QChart *chart = view.chart();
    if (!chart || !chart->scene())
        return;
    chart->scene()->render(&painter, target, chart->sceneBoundingRect(), Qt::IgnoreAspectRatio);
}

QByteArray image(const QList<QChartView *> &views, const QWidget &page, Format format)
{
    // Each chart where its view shows it, without the view's frame.
    QList<QRect> places;
    QRect whole;
    for (const QChartView *view : views) {
        const QRect place(view->viewport()->mapTo(&page, QPoint()), view->viewport()->size());
        places.append(place);
        whole = whole.united(place);
    }
    if (whole.isEmpty())
        return {};

    return image(whole.size(), format, [&](QPainter &painter) {
        for (qsizetype i = 0; i < views.size(); ++i)
            draw(painter, *views.at(i), places.at(i).translated(-whole.topLeft()));
    });
}

QByteArray image(const QSize &size, Format format, const std::function<void(QPainter &)> &paint)
{
    if (size.isEmpty())
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const auto paintWhole = [&](QPainter &painter) {
        painter.fillRect(QRect(QPoint(), size), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter);
    };
    if (format == Format::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(), size));
        QPainter painter(&svg);
        paintWhole(painter);
    } else {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&picture);
            paintWhole(painter);
        }
        picture.save(&buffer, "PNG");
    }
    return buffer.data();
}

} // namespace ChartPicture
