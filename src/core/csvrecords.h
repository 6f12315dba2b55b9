// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// Records of comma (or other) separated text, each a list of field texts:
// fields in double quotes with doubled quotes and line breaks inside them.
// Shared by the delivered stations and the files the import reads.
namespace CsvRecords {

// Every record of the text, and the line each starts on when lines is given.
// Lines end in CR LF, LF or CR. A field is quoted as a whole or not at all: a
// quote inside a field, after its closing quote, or never closed is an
// AppError naming the line, rather than rows joined into one.
QList<QStringList> split(const QString &text, QChar separator, QList<int> *lines = nullptr);

QString unclosedQuoteError(int line);
QString quoteInsideFieldError(int line);

} // namespace CsvRecords
