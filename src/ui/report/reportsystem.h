// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/reportpages.h"

#include <QObject>
#include <QString>

class Dataset;
class QPrinter;
class QWidget;
class ReportPreviewWindow;

// Runs the report: prepares the pages while a status window tells which page
// is being prepared, opens them in the preview window, and prints from there.
class ReportSystem : public QObject
{
    Q_OBJECT

public:
    static inline const QString OutputOptionsTitle = QStringLiteral("Output Options");
    static inline const QString StatusTitle = QStringLiteral("Report Status");
    static inline const QString PreviewTitle = QStringLiteral("Report Preview");
    static inline const QString GeneratingStatus = QStringLiteral("Generating page %p");
    static inline const QString PrintingStatus = QStringLiteral("Printing page %p");
    static inline const QString JobTitle = QStringLiteral("Rave Report");
    static constexpr double PreviewZoom = 1.0; // 100 percent

    explicit ReportSystem(QObject *parent = nullptr);

    // Prepares the pages from the rows and opens them in the preview window,
    // maximised at 100 percent, and returns at once: the preview is not modal,
    // so the owner keeps working while it is open. The rows are read by index;
    // their current row does not move. charts draws the layout's charts.
    ReportPreviewWindow *execute(const ReportLayout &layout, const Dataset &rows, QWidget *owner,
        const ReportPages::ChartPictures &charts = {});

    // Sends the pages to the printer (or PDF file) the output options chose,
    // with the status window telling which page is being printed.
    void print(const ReportDocument &document, QPrinter &printer, QWidget *owner);

Q_SIGNALS:
    // What the status window shows now, such as "Generating page 3".
    void statusChanged(const QString &status);

private:
    class StatusWindow;
};
