// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// A table read back from a text file: the header's names and the records
// after it, each a list of field texts.
struct CsvTable
{
    enum class Encoding {
        Utf8,
        Utf8WithBom,
        CodePage932,
    };

    Encoding encoding = Encoding::Utf8;
    QChar separator = u',';
    // The header is the program's own export header, word for word.
    bool ownExport = false;
    QStringList header;
    // Records without any text (blank lines) are left out.
    QList<QStringList> records;
    // The line of the file each record starts on, counted from 1.
    QList<int> lines;
};

// Reads tables that spreadsheets, phones and the program's own export write:
// the encoding found from the bytes, the separator from the header line,
// fields in double quotes with doubled quotes and line breaks inside them.
namespace CsvImport {

// UTF-8 when the bytes start with its byte-order mark, or when they hold at
// least as many UTF-8 characters of several bytes as bytes that UTF-8 cannot
// read, so that one bad byte does not make a UTF-8 file code page 932; else
// code page 932. A byte that does not read becomes U+FFFD.
QString decode(const QByteArray &bytes, CsvTable::Encoding *found = nullptr);

// Comma, semicolon or tab, whichever the header line holds most often outside
// quotes; a comma when it holds none.
QChar separatorOf(const QString &headerLine);

// The whole table. A file without a header line, with broken quoting or with
// a byte its encoding cannot read is an AppError naming the line.
CsvTable read(const QByteArray &bytes);
// The same from a file; one that cannot be read is an AppError with the
// system's reason.
CsvTable readFile(const QString &path);

QString badByteError(int line, CsvTable::Encoding encoding);

} // namespace CsvImport
