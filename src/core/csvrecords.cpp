// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/csvrecords.h"

#include "core/apperror.h"

#include <QCoreApplication>

namespace CsvRecords {

QList<QStringList> split(const QString &text, QChar separator, QList<int> *lines)
{
    QList<QStringList> result;
    QStringList fields;
    QString field;
    int line = 1;
    int recordLine = 1;
    int quoteLine = 0; // the line of the open quote, 0 outside quotes
    bool closed = false; // the field's closing quote has been read
    bool lineOpen = false; // something of the current line has been read
    const auto endField = [&] {
        fields.append(field);
        field.clear();
        closed = false;
    };
    const auto endRecord = [&] {
        endField();
        result.append(fields);
        if (lines)
            lines->append(recordLine);
        fields.clear();
        lineOpen = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!lineOpen)
            recordLine = line;
        if (quoteLine > 0) {
            if (c != u'"') {
                field += c;
                if (c == u'\n' || (c == u'\r' && (i + 1 >= text.size() || text.at(i + 1) != u'\n')))
                    ++line;
            } else if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += text.at(++i);
            } else {
                quoteLine = 0;
                closed = true;
            }
            continue;
        }
        if (c == separator) {
            endField();
            lineOpen = true;
        } else if ((c == u'\r' || c == u'\n')) {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            ++line;
            endRecord();
        } else if (c == u'"') {
            // Only a whole field is quoted (blanks before it aside); a quote
            // anywhere else would join lines that were never meant as one value.
            if (closed || !field.trimmed().isEmpty())
                throw AppError(quoteInsideFieldError(line));
            field.clear();
            quoteLine = line;
            lineOpen = true;
        } else if (closed && c == u' ') {
            // Blanks after the closing quote belong to no value.
        } else if (closed) {
            throw AppError(quoteInsideFieldError(line));
        } else {
            field += c;
            lineOpen = true;
        }
    }
    if (quoteLine > 0)
        throw AppError(unclosedQuoteError(quoteLine));
    // A last line without its line end: what was read is the last record.
    if (lineOpen)
        endRecord();
    return result;
}

QString unclosedQuoteError(int line)
{
    return QCoreApplication::translate("CsvRecords", "%1 行目で始まる引用符 (\") が閉じられていません")
        .arg(line);
}

QString quoteInsideFieldError(int line)
{
    return QCoreApplication::translate("CsvRecords", "%1 行目の値の途中に引用符 (\") があります").arg(line);
}

} // namespace CsvRecords
