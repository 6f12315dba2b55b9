// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What tests read back from a PDF file: its pages, the text of one page as
// pdftotext (poppler-utils) extracts it, and whether any page holds a
// picture rather than lines and text.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace Pdf {

inline QByteArray bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// -1 when the file cannot be read.
inline int pageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(file.readAll()).count(page));
}

// Pages count from 1; "<pdftotext failed>" when the tool could not read it.
// Compatibility forms are folded (NFKC): the tool reads some kanji of the
// Japanese font back as the look-alike Kangxi radicals. Blanks between
// words drawn apart may be lost: "1 / 2" reads "1/2".
inline QString pageText(const QString &path, int page)
{
    QProcess process;
    const QString number = QString::number(page);
    process.start(QStringLiteral("pdftotext"),
        { QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-enc"),
            QStringLiteral("UTF-8"), path, QStringLiteral("-") });
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

inline bool hasImages(const QString &path)
{
    return bytes(path).contains("/Subtype /Image");
}

} // namespace Pdf
