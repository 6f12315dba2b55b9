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
};

// Reads tables that spreadsheets, phones and the program's own export write:
// the encoding found from the bytes, the separator from the header line,
// fields in double quotes with doubled quotes and line breaks inside them.
namespace CsvImport {

// UTF-8 when the bytes start with its byte-order mark or read as UTF-8
// throughout, else code page 932.
QString decode(const QByteArray &bytes, CsvTable::Encoding *found = nullptr);

// Comma, semicolon or tab, whichever the header line holds most often outside
// quotes; a comma when it holds none.
QChar separatorOf(const QString &headerLine);

// Every record of the text. Lines end in CR LF, LF or CR.
QList<QStringList> records(const QString &text, QChar separator);

// The whole table. A file without a header line is an AppError.
CsvTable read(const QByteArray &bytes);
// The same from a file; one that cannot be read is an AppError with the
// system's reason.
CsvTable readFile(const QString &path);

} // namespace CsvImport
