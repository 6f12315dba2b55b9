// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/categorylabels.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QSet>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// What Qt Charts leaves free on either side of an axis label, in pixels.
constexpr qreal LabelPadding = 4;

// The height of one line of labels as the chart measures it (a text
// document with a half-pixel margin). Japanese names are drawn in a fallback
// font that stands taller than the label font's own.
qreal lineHeight(const QFont &font)
{
    QTextDocument document;
    document.setDocumentMargin(0.5);
    document.setDefaultFont(font);
    document.setPlainText(QStringLiteral("駅Ag"));
    return document.size().height();
}

} // namespace

CategoryLabels::CategoryLabels(QChart *chart, QCategoryAxis *axis, Qt::Orientation orientation)
    : QObject(axis)
    , m_chart(chart)
    , m_axis(axis)
    , m_orientation(orientation)
{
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    connect(axis, &QValueAxis::rangeChanged, this, &CategoryLabels::refresh);
    connect(chart, &QChart::plotAreaChanged, this, &CategoryLabels::refresh);
}

void CategoryLabels::setRows(int count, std::function<QString(int)> labelOf, int kept)
{
    m_count = count;
    m_labelOf = std::move(labelOf);
    m_kept = kept;
    removeAll();
    refresh();
}

void CategoryLabels::removeAll()
{
    for (const QString &label : m_axis->categoriesLabels())
        m_axis->remove(label);
    m_shown = {};
}

void CategoryLabels::refresh()
{
    if (!m_chart || !m_axis || m_refreshing)
        return;
    const QRectF plot = m_chart->plotArea();
    const qreal length = m_orientation == Qt::Horizontal ? plot.width() : plot.height();
    const qreal span = m_axis->max() - m_axis->min();
    if (m_count == 0 || length <= 0 || span <= 0) {
        if (m_count == 0 && !m_axis->categoriesLabels().isEmpty())
            removeAll();
        return;
    }

    // The axis gives every label the same share of its length, whatever
    // their spacing, and elides a label that does not fit its share with the
    // padding on either side; so the count, not only the spacing, must fit.
    const qreal needed = lineHeight(m_axis->labelsFont()) + 2 * LabelPadding + 2;
    const int from = qMax(0, int(std::ceil(m_axis->min())));
    Shown shown;
    shown.last = qMin(m_count - 1, int(std::floor(m_axis->max())));
    shown.step = qMax(1, int(std::ceil(needed * span / length)));
    shown.kept = m_kept >= from && m_kept <= shown.last ? m_kept : -1;
    const int extra = shown.kept >= 0 ? 1 : 0;
    for (;; ++shown.step) {
        // Multiples of the step, so that scrolling keeps the same rows labelled.
        shown.first = (from + shown.step - 1) / shown.step * shown.step;
        const int labels = shown.first > shown.last ? 0 : (shown.last - shown.first) / shown.step + 1;
        if ((labels + extra + 1) * needed <= length || labels <= 1)
            break;
    }
    if (shown == m_shown)
        return;

    // The rows labelled, ascending: the step's, less those too near the kept
    // row, and the kept row in its place.
    QList<int> rows;
    const qreal perRow = length / span;
    for (int row = shown.first; row <= shown.last; row += shown.step) {
        if (shown.kept < 0 || std::abs(row - shown.kept) * perRow >= needed)
            rows.append(row);
    }
    if (shown.kept >= 0)
        rows.insert(std::upper_bound(rows.begin(), rows.end(), shown.kept) - rows.begin(), shown.kept);

    m_refreshing = true;
    removeAll();
    m_shown = shown;
    if (rows.isEmpty()) {
        m_refreshing = false;
        return;
    }
    m_axis->setStartValue(rows.constFirst() - 1);
    // The axis keeps one label per text; equal texts are told apart by
    // invisible marks.
    QSet<QString> used;
    for (const int row : std::as_const(rows)) {
        QString label = m_labelOf(row);
        while (used.contains(label))
            label += QChar(0x200B);
        used.insert(label);
        m_axis->append(label, row);
    }
    m_refreshing = false;
}
