// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/reportpages.h"

#include <QObject>

#include <memory>

class Clock;
class Query;
class QWidget;

// What the history is put out as: the CSV export, the printed report and the
// report as a PDF; and the program's own files, which no save may replace.
// The window owns it and keeps the history it puts out.
class OutputControl : public QObject
{
    Q_OBJECT

public:
    // What the outputs take from the window that owns them.
    struct Window
    {
        QWidget *widget; // the parent of every dialog, message and report part
        const Clock &clock;
        QString dataFolder;
        QString settingsFileName; // the window's settings, beside the database
        const std::unique_ptr<Query> &history; // made at the window's start
        ReportPages::ChartPictures charts; // the report's charts, as the window draws them
    };

    explicit OutputControl(Window window);

    // The CSV export, the printed report and the report as a PDF.
    void Button11Click();
    void Button12Click();
    void savePdf();
    // The database, the files beside it and the backups: never a save's target.
    bool isOwnFile(const QString &path) const;

private:
    Window m_window;
};
