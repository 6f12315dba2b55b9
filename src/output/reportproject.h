// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/reportlayout.h"

#include <QObject>
#include <QString>

#include <optional>

// The report's layout file, "WalkRecord.rav". It is read
// on the first run that needs it and kept for the rest of the program's run,
// so replacing the file takes effect at the next start; a read that fails is
// not kept, and the next run tries again.
class ReportProject : public QObject
{
    Q_OBJECT

public:
    static inline const QString FileName = QStringLiteral("WalkRecord.rav");

    // Looks in defaultFolder().
    explicit ReportProject(QObject *parent = nullptr);

    // The folder that holds the layout for the running program, unless a
    // test has chosen another: see layoutFolder.
    static QString defaultFolder();
    // Beside the program when the layout is there (a portable copy, the build
    // folder), else the installed data folder relative to the program
    // (../share/orvessa), else beside the program, so that the missing file's
    // message names the program's own folder.
    static QString layoutFolder(const QString &programFolder);
    static void setDefaultFolder(const QString &folder);

    QString folder() const { return m_folder; }
    void setFolder(const QString &folder) { m_folder = folder; }
    QString filePath() const;

    bool isOpen() const { return m_layout.has_value(); }
    // The layout, read from the file if it is not open yet. A missing file
    // and a layout that makes no sense are AppErrors.
    const ReportLayout &layout();

private:
    QString m_folder;
    std::optional<ReportLayout> m_layout;
};
