#pragma once

#include "output/reportlayout.h"

#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <functional>

class Dataset;

// One thing drawn on a page: a text in its box, or a horizontal rule along
// the top edge of its box. Places are millimetres from the paper's top-left
// corner.
struct ReportItem
{
    enum class Kind { Text, Rule };
    Kind kind = Kind::Text;
    QRectF rect;
    QString text;
    Qt::Alignment alignment = Qt::AlignLeft;
    double pointSize = 9;
    bool bold = false;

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
};

namespace ReportPages {

// Lays the rows out on pages by the layout: the header texts, the column
// titles, as many rows as fit, the footer texts on every page, and the totals
// after the last row. Rows are read by index, so the dataset's current row
// stays where it is. onPage is told each page number as it is prepared.
ReportDocument build(
    const ReportLayout &layout, const Dataset &rows, const std::function<void(int page)> &onPage = {});

} // namespace ReportPages
