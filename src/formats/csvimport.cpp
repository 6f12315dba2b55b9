// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/csvimport.h"

#include "core/apperror.h"
#include "core/codepage932.h"
#include "core/csvrecords.h"
#include "core/filetext.h"
#include "core/ownexport.h"
#include "core/systemerror.h"
#include "formats/readfile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The first line of the text, quotes taken into account: a header may hold a
// quoted line break.
QString firstLine(const QString &text)
{
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && isLineEnd(c))
            return text.left(i);
    }
    return text;
}

// What a UTF-8 reading of the bytes finds: characters of two to four bytes,
// runs of bytes that start no character, and where the first such run is.
struct Utf8Scan
{
    qsizetype characters = 0;
    qsizetype invalid = 0;
    qsizetype firstInvalid = -1;
};

Utf8Scan scanUtf8(const QByteArray &bytes)
{
    Utf8Scan scan;
    const auto byteAt = [&bytes](qsizetype i) { return i < bytes.size() ? quint8(bytes.at(i)) : 0; };
    const auto continuation = [](quint8 b) { return b >= 0x80 && b <= 0xBF; };
    for (qsizetype i = 0; i < bytes.size();) {
        const quint8 lead = byteAt(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        quint8 low = 0x80; // the second byte's range, narrower after some leads
        quint8 high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        int read = 1;
        while (length > 0 && read < length) {
            const quint8 next = byteAt(i + read);
            const bool fits = read == 1 ? next >= low && next <= high : continuation(next);
            if (!fits)
                break;
            ++read;
        }
        if (length > 0 && read == length) {
            ++scan.characters;
        } else {
            // A cut character counts once, however many of its bytes are there.
            ++scan.invalid;
            if (scan.firstInvalid < 0)
                scan.firstInvalid = i;
        }
        i += read;
    }
    return scan;
}

// The line, counted from 1, of a byte of the file: line ends are the same
// single bytes in UTF-8 and code page 932.
int lineOfByte(const QByteArray &bytes, qsizetype at)
{
    int line = 1;
    for (qsizetype i = 0; i < at; ++i) {
        const char c = bytes.at(i);
        if (c == '\n' || (c == '\r' && (i + 1 >= bytes.size() || bytes.at(i + 1) != '\n')))
            ++line;
    }
    return line;
}

// The line of a character of the text, counted from 1.
int lineOfCharacter(const QString &text, qsizetype at)
{
    int line = 1;
    for (qsizetype i = 0; i < at; ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' || (c == u'\r' && (i + 1 >= text.size() || text.at(i + 1) != u'\n')))
            ++line;
    }
    return line;
}

bool isBlankRecord(const QStringList &fields)
{
    return std::all_of(fields.begin(), fields.end(), [](const QString &field) { return field.isEmpty(); });
}

} // namespace

namespace CsvImport {

QString decode(const QByteArray &bytes, CsvTable::Encoding *found)
{
    const auto report = [found](CsvTable::Encoding encoding) {
        if (found)
            *found = encoding;
    };
    if (FileText::hasBom(bytes)) {
        report(CsvTable::Encoding::Utf8WithBom);
        return QString::fromUtf8(FileText::withoutBom(bytes));
    }
    const Utf8Scan scan = scanUtf8(bytes);
    if (scan.invalid == 0 || scan.characters >= scan.invalid) {
        report(CsvTable::Encoding::Utf8);
        return QString::fromUtf8(bytes);
    }
    report(CsvTable::Encoding::CodePage932);
    return CodePage932().decode(bytes);
}

QChar separatorOf(const QString &headerLine)
{
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    for (const QChar c : headerLine) {
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u',')
            ++commas;
        else if (c == u';')
            ++semicolons;
        else if (c == u'\t')
            ++tabs;
    }
    if (semicolons > commas && semicolons >= tabs)
        return u';';
    if (tabs > commas && tabs > semicolons)
        return u'\t';
    return u',';
}

CsvTable read(const QByteArray &bytes)
{
    CsvTable table;
    const QString text = decode(bytes, &table.encoding);
    // A byte that does not read would become a wrong character in a note,
    // unseen until much later: the file is refused and the line named.
    if (table.encoding == CsvTable::Encoding::CodePage932) {
        // The code page has no U+FFFD of its own, so each one is a bad byte.
        if (const qsizetype bad = text.indexOf(QChar::ReplacementCharacter); bad >= 0)
            throw AppError(badByteError(lineOfCharacter(text, bad), table.encoding));
    } else {
        const QByteArray body = FileText::withoutBom(bytes);
        if (const Utf8Scan scan = scanUtf8(body); scan.firstInvalid >= 0)
            throw AppError(badByteError(lineOfByte(body, scan.firstInvalid), table.encoding));
    }
    const QString header = firstLine(text);
    table.ownExport = header == OwnExport::headerLine();
    table.separator = table.ownExport ? QChar(u',') : separatorOf(header);
    QList<int> lines;
    QList<QStringList> all = CsvRecords::split(text, table.separator, &lines);
    if (all.isEmpty() || isBlankRecord(all.constFirst()))
        throw AppError(QCoreApplication::translate("CsvImport", "見出しの行がありません"));
    table.header = all.takeFirst();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (!isBlankRecord(all.at(i))) {
            table.records.append(std::move(all[i]));
            table.lines.append(lines.at(i + 1));
        }
    }
    return table;
}

CsvTable readFile(const QString &path)
{
    QFile file;
    ReadFile::open(file, path);
    // Through the system's calls too, so that a failed read gives its error
    // code and with it the same Japanese text as the export's.
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.handle(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const int code = errno;
            throw ReadFile::unreadable(path, SystemError::text(code));
        }
        if (count == 0)
            break;
        bytes.append(buffer, qsizetype(count));
    }
    file.close();
    try {
        return read(bytes);
    } catch (const AppError &error) {
        throw ReadFile::unreadable(path, error.message());
    }
}

QString badByteError(int line, CsvTable::Encoding encoding)
{
    const QString name = encoding == CsvTable::Encoding::CodePage932
        ? QCoreApplication::translate("CsvImport", "シフトJIS")
        : QStringLiteral("UTF-8");
    return QCoreApplication::translate("CsvImport", "%1 行目に %2 の文字として読めないバイトがあります")
        .arg(line)
        .arg(name);
}

} // namespace CsvImport
