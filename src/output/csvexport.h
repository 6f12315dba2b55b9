// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class Dataset;
class QIODevice;

// The history as comma-separated text for spreadsheets: code page 932 without
// a byte-order mark, CR LF after every line, the fixed header line
// (OwnExport::headerLine), then one line per row of the view with every
// field's text form.
class CsvExport
{
public:
    // Walks the view from its first row to its end, as the grid showing it
    // follows; afterwards its current row is the last. A view that is not
    // open is an AppError before anything is written. Returns the dates
    // (rcd_date as the view shows it) of the rows whose texts lost characters
    // the code page lacks, in the order written.
    static QStringList write(Dataset &view, QIODevice &device);
    // The same into a file that is replaced only once it is complete.
    // A file that cannot be written is an AppError.
    static QStringList writeFile(Dataset &view, const QString &path);
    // What the user is told after an export that lost characters on those days.
    static QString lostCharactersMessage(const QStringList &days);

    // Text in code page 932, as Windows writes it; a character the code page
    // lacks becomes "?".
    static QByteArray encode(const QString &text);
    // One value of a line: encoded, and quoted when it holds a blank, a
    // control character, a double quote or a comma.
    static QByteArray field(const QString &text);
};
