// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/reportpages.h"

#include "core/apperror.h"
#include "core/decimal.h"
#include "core/values.h"
#include "store/dataset.h"
#include "store/schema.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace {

constexpr double LineSpacing = 1.4;
constexpr double Gap = 2; // between the header texts and the table, the table and the footer
constexpr double Padding = 1; // inside a cell, left and right
constexpr double Tolerance = 1e-9;

double lineHeight(double pointSize)
{
    return pointSize * 25.4 / 72 * LineSpacing;
}

struct PlacedColumn
{
    int index = -1; // in the rows
    double left = 0;
    double width = 0;
};

// The captions of the delivered layout, listed for translation. A caption
// is translated when the pages are built, so the report follows the language
// of the moment; one the user wrote into a layout is shown as it stands.
[[maybe_unused]] constexpr const char *DeliveredCaptions[] { QT_TRANSLATE_NOOP("Report", "歩行記録"),
    QT_TRANSLATE_NOOP("Report", "期間：{first:rcd_date} ～ {last:rcd_date}（{rows}日）"),
    QT_TRANSLATE_NOOP("Report", "記録はありません"), QT_TRANSLATE_NOOP("Report", "挑戦回数"),
    QT_TRANSLATE_NOOP("Report", "歩行日"), QT_TRANSLATE_NOOP("Report", "曜日"),
    QT_TRANSLATE_NOOP("Report", "歩数"), QT_TRANSLATE_NOOP("Report", "距離(km)"),
    QT_TRANSLATE_NOOP("Report", "体重(kg)"), QT_TRANSLATE_NOOP("Report", "体脂肪率(%)"),
    QT_TRANSLATE_NOOP("Report", "メモ"), QT_TRANSLATE_NOOP("Report", "合計") };

QString caption(const QString &text)
{
    return QCoreApplication::translate("Report", text.toUtf8().constData());
}

class Builder
{
public:
    Builder(const ReportLayout &layout, const Dataset &rows)
        : m_layout(layout)
        , m_rows(rows)
        , m_rowCount(rows.isActive() ? rows.rowCount() : 0)
    {
        m_document.pageLayout
            = QPageLayout(layout.pageSize, layout.orientation, QMarginsF(), QPageLayout::Millimeter);
        m_document.fontFamilies = layout.fontFamilies;
        m_content = m_document.pageLayout.fullRect(QPageLayout::Millimeter).marginsRemoved(layout.margins);
        placeColumns();
        placeBands();
    }

    ReportDocument build(const std::function<void(int)> &onPage, const ReportPages::ChartPictures &charts)
    {
        const int perPage = rowsPerPage();
        int pages = std::max(1, (m_rowCount + perPage - 1) / perPage);
        const int onLastPage = m_rowCount - (pages - 1) * perPage;
        // The totals take one row below the last; a full last page pushes them on.
        if (m_layout.totals && onLastPage == perPage)
            ++pages;
        const QList<QList<QRectF>> chartPages = placeCharts();
        m_pageCount = pages + int(chartPages.size());

        for (int page = 1; page <= pages; ++page) {
            if (onPage)
                onPage(page);
            ReportPage sheet;
            addTexts(sheet, page);
            addTableHead(sheet);
            double y = m_bodyTop;
            const int first = (page - 1) * perPage;
            const int last = std::min(m_rowCount, first + perPage);
            for (int row = first; row < last; ++row, y += m_layout.rowHeight)
                addRow(sheet, row, y);
            if (page == pages && m_layout.totals)
                addTotals(sheet, y);
            m_document.pages.append(sheet);
        }

        qsizetype chart = 0;
        for (qsizetype i = 0; i < chartPages.size(); ++i) {
            const int page = pages + int(i) + 1;
            if (onPage)
                onPage(page);
            ReportPage sheet;
            addTexts(sheet, page);
            for (const QRectF &box : chartPages.at(i))
                addChart(sheet, m_layout.charts.at(chart++).name, box, charts);
            m_document.pages.append(sheet);
        }
        return m_document;
    }

private:
    void placeColumns()
    {
        double fixed = 0;
        int shared = 0;
        for (const ReportLayout::Column &column : m_layout.columns) {
            fixed += column.width;
            shared += column.width == 0 ? 1 : 0;
        }
        if (fixed > m_content.width() + Tolerance)
            throw AppError(QStringLiteral("The report's columns are %1 mm wide, but the page leaves %2 mm")
                               .arg(fixed)
                               .arg(m_content.width()));
        const double rest = shared > 0 ? (m_content.width() - fixed) / shared : 0;
        double left = m_content.left();
        for (const ReportLayout::Column &column : m_layout.columns) {
            PlacedColumn placed;
            placed.index = fieldIndex(column.field);
            placed.left = left;
            placed.width = column.width == 0 ? rest : column.width;
            left += placed.width;
            m_columns.append(placed);
        }
    }

    // The charts' boxes, page by page: one below the other under the header
    // texts, as many on a page as fit above the footer texts.
    QList<QList<QRectF>> placeCharts() const
    {
        QList<QList<QRectF>> pages;
        double y = m_bodyBottom;
        for (const ReportLayout::Chart &chart : m_layout.charts) {
            if (chart.height > m_bodyBottom - m_chartTop + Tolerance)
                throw AppError(
                    QStringLiteral("The report's page leaves no room for the chart \"%1\", %2 mm tall")
                        .arg(chart.name)
                        .arg(chart.height));
            if (pages.isEmpty() || y + chart.height > m_bodyBottom + Tolerance) {
                pages.append(QList<QRectF>());
                y = m_chartTop;
            }
            pages.last().append(QRectF(m_content.left(), y, m_content.width(), chart.height));
            y += chart.height + Gap;
        }
        return pages;
    }

    void addChart(
        ReportPage &sheet, const QString &name, const QRectF &box, const ReportPages::ChartPictures &charts)
    {
        ReportItem item;
        item.kind = ReportItem::Kind::Chart;
        item.rect = box;
        item.text = name;
        if (charts) {
            item.picture = int(m_document.pictures.size());
            m_document.pictures.append(charts(name, box.size()));
        }
        sheet.items.append(item);
    }

    void placeBands()
    {
        double headerHeight = 0;
        double footerHeight = 0;
        for (const ReportLayout::Text &text : m_layout.texts) {
            (text.band == ReportLayout::Text::Band::Header ? headerHeight : footerHeight)
                += lineHeight(text.pointSize);
        }
        m_titleTop = m_content.top() + headerHeight + (headerHeight > 0 ? Gap : 0);
        m_chartTop = m_titleTop;
        m_bodyTop = m_titleTop + m_layout.rowHeight;
        m_footerTop = m_content.bottom() - footerHeight;
        m_bodyBottom = m_footerTop - (footerHeight > 0 ? Gap : 0);
    }

    int rowsPerPage() const
    {
        const int rows = int(std::floor((m_bodyBottom - m_bodyTop) / m_layout.rowHeight + Tolerance));
        if (rows < 1)
            throw AppError(QStringLiteral("The report's page leaves no room for a row"));
        return rows;
    }

    // A view that is not open (start-up stopped before opening it) gives a
    // report without rows rather than an error about its fields.
    int fieldIndex(const QString &field) const
    {
        if (!m_rows.isActive())
            return -1;
        const int index = m_rows.columnIndex(field);
        if (index < 0)
            throw AppError(
                QStringLiteral("The report names the field \"%1\", which its rows do not have").arg(field));
        return index;
    }

    void addTexts(ReportPage &sheet, int page) const
    {
        double headerY = m_content.top();
        double footerY = m_footerTop;
        for (const ReportLayout::Text &text : m_layout.texts) {
            const double height = lineHeight(text.pointSize);
            double &y = text.band == ReportLayout::Text::Band::Header ? headerY : footerY;
            ReportItem item;
            item.rect = QRectF(m_content.left(), y, m_content.width(), height);
            item.text = substitute(caption(m_rowCount == 0 && text.hasEmpty ? text.empty : text.text), page);
            item.alignment = text.alignment | Qt::AlignVCenter;
            item.pointSize = text.pointSize;
            item.bold = text.bold;
            sheet.items.append(item);
            y += height;
        }
    }

    void addTableHead(ReportPage &sheet) const
    {
        addRule(sheet, m_titleTop);
        for (qsizetype i = 0; i < m_columns.size(); ++i)
            addCell(sheet, m_columns.at(i), m_titleTop, caption(m_layout.columns.at(i).title),
                Qt::AlignHCenter, true);
        addRule(sheet, m_bodyTop);
    }

    void addRow(ReportPage &sheet, int row, double y) const
    {
        for (qsizetype i = 0; i < m_columns.size(); ++i) {
            const PlacedColumn &column = m_columns.at(i);
            addCell(sheet, column, y, cellText(row, column.index), m_layout.columns.at(i).alignment, false,
                column.index >= 0 && m_rows.column(column.index).kind == FieldKind::Text);
        }
    }

    // A field as the report shows it: the weekday in the language of the
    // moment, as the captions are; every other field as stored.
    QString cellText(int row, int index) const
    {
        const QString text = m_rows.text(row, index);
        return m_rows.column(index).name == Column::rcd_youbi ? Values::weekdayShown(text) : text;
    }

    // Sums are exact: the cells' decimals added as they are stored.
    void addTotals(ReportPage &sheet, double y) const
    {
        const ReportLayout::Totals &totals = *m_layout.totals;
        addRule(sheet, y);
        for (qsizetype i = 0; i < m_columns.size(); ++i) {
            const ReportLayout::Column &column = m_layout.columns.at(i);
            if (column.field == totals.labelField)
                addCell(sheet, m_columns.at(i), y, caption(totals.label), column.alignment, true);
            if (totals.sumFields.contains(column.field))
                addCell(sheet, m_columns.at(i), y, Values::decimalText(sum(m_columns.at(i).index)),
                    column.alignment, true);
        }
    }

    Decimal sum(int index) const
    {
        if (index < 0)
            return Decimal();
        const FieldKind kind = m_rows.column(index).kind;
        if (kind != FieldKind::Integer && kind != FieldKind::Decimal)
            throw AppError(QStringLiteral("The report sums the field \"%1\", which holds no numbers")
                               .arg(m_rows.column(index).name));
        Decimal total;
        for (int row = 0; row < m_rowCount; ++row) {
            if (const std::optional<Decimal> value = m_rows.decimal(row, index))
                total = total + *value;
        }
        return total;
    }

    void addCell(ReportPage &sheet, const PlacedColumn &column, double y, const QString &text,
        Qt::Alignment alignment, bool bold, bool mayCut = false) const
    {
        if (text.isEmpty())
            return;
        ReportItem item;
        item.rect
            = QRectF(column.left + Padding, y, std::max(0.0, column.width - 2 * Padding), m_layout.rowHeight);
        item.text = text;
        item.alignment = alignment | Qt::AlignVCenter;
        item.pointSize = m_layout.pointSize;
        item.bold = bold;
        item.mayCut = mayCut;
        sheet.items.append(item);
    }

    void addRule(ReportPage &sheet, double y) const
    {
        ReportItem item;
        item.kind = ReportItem::Kind::Rule;
        item.rect = QRectF(m_content.left(), y, m_content.width(), 0);
        sheet.items.append(item);
    }

    // {page}, {pages}, {rows}, and {first:FIELD} / {last:FIELD} from the first
    // and the last row; anything else in braces stays as written.
    QString substitute(const QString &text, int page) const
    {
        static const QRegularExpression placeholder(
            QStringLiteral("\\{(page|pages|rows|first:[^}]*|last:[^}]*)\\}"));
        QString result;
        qsizetype done = 0;
        auto match = placeholder.globalMatch(text);
        while (match.hasNext()) {
            const QRegularExpressionMatch found = match.next();
            result += text.mid(done, found.capturedStart() - done);
            const QString name = found.captured(1);
            if (name == u"page") {
                result += Values::integerText(page);
            } else if (name == u"pages") {
                result += Values::integerText(m_pageCount);
            } else if (name == u"rows") {
                result += Values::integerText(m_rowCount);
            } else {
                const bool first = name.startsWith(u"first:");
                const int index = fieldIndex(name.mid(name.indexOf(QLatin1Char(':')) + 1).trimmed());
                if (m_rowCount > 0)
                    result += cellText(first ? 0 : m_rowCount - 1, index);
            }
            done = found.capturedEnd();
        }
        result += text.mid(done);
        return result;
    }

    const ReportLayout &m_layout;
    const Dataset &m_rows;
    const int m_rowCount;
    ReportDocument m_document;
    QRectF m_content;
    QList<PlacedColumn> m_columns;
    double m_titleTop = 0;
    double m_chartTop = 0;
    double m_bodyTop = 0;
    double m_bodyBottom = 0;
    double m_footerTop = 0;
    int m_pageCount = 0;
};

} // namespace

namespace ReportPages {

ReportDocument build(const ReportLayout &layout, const Dataset &rows,
    const std::function<void(int page)> &onPage, const ChartPictures &charts)
{
    return Builder(layout, rows).build(onPage, charts);
}

} // namespace ReportPages
