// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

// The layout of the printed report, as the layout file "WalkRecord.rav"
// describes it (the format is documented at the top of that file). Lengths
// are millimetres, font sizes points.
struct ReportLayout
{
    struct Text
    {
        enum class Band { Header, Footer };
        Band band = Band::Header;
        QString text; // may hold placeholders such as {page} or {first:rcd_date}
        QString empty; // used instead of text when there are no rows, when given
        bool hasEmpty = false;
        Qt::Alignment alignment = Qt::AlignLeft;
        double pointSize = 9;
        bool bold = false;
    };

    struct Column
    {
        QString field;
        QString title;
        double width = 20; // 0: what the other columns leave
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    // One of the window's charts, the width of the page and this tall, on
    // the pages after the table.
    struct Chart
    {
        QString name; // the chart's name in the window, such as DBChart2
        double height = 80;
    };

    struct Totals
    {
        QString label;
        QString labelField; // the column under which the label stands
        QStringList sumFields;
    };

    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins = QMarginsF(15, 15, 15, 15);
    QStringList fontFamilies; // empty: the application's font
    double pointSize = 9; // of the table
    double rowHeight = 6;
    QList<Text> texts;
    QList<Column> columns;
    std::optional<Totals> totals;
    QList<Chart> charts;

    // Reads the layout from the file's text; fileName names the file in the
    // errors. A line that makes no sense is an AppError naming the line.
    static ReportLayout parse(const QString &text, const QString &fileName);
};
