// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/reportlayout.h"

#include <QList>
#include <QPageLayout>
#include <QPicture>
#include <QRectF>
#include <QString>

#include <functional>

class Dataset;

// One thing drawn on a page: a text in its box, a horizontal rule along the
// top edge of its box, or a chart filling its box. Places are millimetres
// from the paper's top-left corner.
struct ReportItem
{
    enum class Kind { Text, Rule, Chart };
    Kind kind = Kind::Text;
    QRectF rect;
    QString text;
    Qt::Alignment alignment = Qt::AlignLeft;
    double pointSize = 9;
    bool bold = false;
    int picture = -1; // a chart's drawing in the document's pictures; -1: none given
    // Words (a note) too long for the box end in "…"; any other text, a
    // number above all, is drawn whole at a smaller size instead.
    bool mayCut = false;

    bool operator==(const ReportItem &) const = default;
};

struct ReportPage
{
    QList<ReportItem> items;
};

// The report as pages ready to draw, independent of the rows it was made
// from: the preview keeps it after the view has moved on.
struct ReportDocument
{
    QPageLayout pageLayout; // the paper, without margins: places are from its corner
    QStringList fontFamilies;
    QList<ReportPage> pages;
    // The charts as they were drawn when the pages were made, kept as
    // drawing commands so that they stay vectors on paper.
    QList<QPicture> pictures;
};

namespace ReportPages {

// Draws the named chart for a box of that size in millimetres; the picture's
// bounding rectangle is taken as the box. An unknown name is an AppError.
using ChartPictures = std::function<QPicture(const QString &name, const QSizeF &millimetres)>;

// Lays the rows out on pages by the layout: the header texts, the column
// titles, as many rows as fit, the footer texts on every page, and the totals
// after the last row; then the charts, one below the other, on pages of
// their own with the header and footer texts. Rows are read by index, so the
// dataset's current row stays where it is. onPage is told each page number as
// it is prepared. Without charts to draw, a chart's box stays empty.
ReportDocument build(const ReportLayout &layout, const Dataset &rows,
    const std::function<void(int page)> &onPage = {}, const ChartPictures &charts = {});

} // namespace ReportPages
