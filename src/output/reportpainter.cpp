// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/reportpainter.h"

#include "output/reportpages.h"

#include "core/apperror.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace {

// The picture's bounding rectangle stretched over the box. A picture plays
// itself at its own size on paper (its dots are the screen's), so the
// stretch leaves out what the device's resolution adds.
void drawPicture(QPainter &painter, const QPicture &picture, const QRectF &box)
{
    const QRect bounds = picture.boundingRect();
    if (bounds.isEmpty() || !painter.device())
        return;
    const qreal dotsX = qreal(painter.device()->logicalDpiX()) / picture.logicalDpiX();
    const qreal dotsY = qreal(painter.device()->logicalDpiY()) / picture.logicalDpiY();
    painter.save();
    painter.setClipRect(box);
    painter.translate(box.topLeft());
    painter.scale(box.width() / bounds.width() / dotsX, box.height() / bounds.height() / dotsY);
    painter.translate(-bounds.left() * dotsX, -bounds.top() * dotsY);
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

// A smaller size for this text alone when it is wider than its box, so that a
// number is never cut; the box stays where the layout put it.
void fitFont(QFont &font, const QString &text, double width, QPaintDevice &device)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const double needed = QFontMetricsF(font, &device).horizontalAdvance(text);
        if (needed <= width || needed <= 0 || width <= 0)
            return;
        // Glyphs do not scale exactly with the size: a little more each time.
        font.setPointSizeF(font.pointSizeF() * width / needed * (1 - 0.02 * (attempt + 1)));
    }
}

} // namespace

namespace ReportPainter {

bool paint(
    const ReportDocument &document, QPagedPaintDevice &device, const std::function<void(int page)> &onPage)
{
    device.setPageLayout(document.pageLayout);
    QPainter painter;
    if (!painter.begin(&device))
        return false;

    // Millimetres to device pixels; fonts keep their point sizes by themselves.
    const double scaleX = device.logicalDpiX() / 25.4;
    const double scaleY = device.logicalDpiY() / 25.4;
    const auto toDevice = [scaleX, scaleY](const QRectF &rect) {
        return QRectF(
            rect.left() * scaleX, rect.top() * scaleY, rect.width() * scaleX, rect.height() * scaleY);
    };
    QPen rule(Qt::black);
    rule.setWidthF(0.25 * scaleY);

    for (qsizetype page = 0; page < document.pages.size(); ++page) {
        if (page > 0)
            device.newPage();
        if (onPage)
            onPage(int(page + 1));
        for (const ReportItem &item : document.pages.at(page).items) {
            const QRectF rect = toDevice(item.rect);
            if (item.kind == ReportItem::Kind::Rule) {
                painter.setPen(rule);
                painter.drawLine(rect.topLeft(), rect.topRight());
                continue;
            }
            if (item.kind == ReportItem::Kind::Chart) {
                if (item.picture >= 0 && item.picture < document.pictures.size())
                    drawPicture(painter, document.pictures.at(item.picture), rect);
                continue;
            }
            QFont font;
            if (!document.fontFamilies.isEmpty())
                font.setFamilies(document.fontFamilies);
            font.setPointSizeF(item.pointSize);
            font.setBold(item.bold);
            if (!item.mayCut)
                fitFont(font, item.text, rect.width(), device);
            painter.setFont(font);
            painter.setPen(Qt::black);
            // Words too long for their box, such as a long note, end in an ellipsis.
            const QString text = item.mayCut
                ? painter.fontMetrics().elidedText(item.text, Qt::ElideRight, int(rect.width()))
                : item.text;
            painter.drawText(rect, int(item.alignment) | Qt::TextSingleLine, text);
        }
    }
    return painter.end();
}

QByteArray pdf(const ReportDocument &document, const QString &title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Orvessa"));
        if (!paint(document, writer))
            throw AppError(QCoreApplication::translate("Report", "PDFを作成できませんでした"));
    }
    return buffer.data();
}

} // namespace ReportPainter
