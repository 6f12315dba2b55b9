#include "output/csvimport.h"

#include "core/apperror.h"
#include "output/codepage932.h"
#include "output/csvexport.h"
#include "output/savefile.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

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
    if (bytes.startsWith(Utf8Bom)) {
        report(CsvTable::Encoding::Utf8WithBom);
        return QString::fromUtf8(bytes.mid(Utf8Bom.size()));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError()) {
        report(CsvTable::Encoding::Utf8);
        return text;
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

QList<QStringList> records(const QString &text, QChar separator)
{
    QList<QStringList> result;
    QStringList fields;
    QString field;
    bool quoted = false;
    bool lineOpen = false; // something of the current line has been read
    const auto endRecord = [&] {
        fields.append(field);
        field.clear();
        result.append(fields);
        fields.clear();
        lineOpen = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != u'"')
                field += c;
            else if (i + 1 < text.size() && text.at(i + 1) == u'"')
                field += text.at(++i);
            else
                quoted = false;
            continue;
        }
        if (c == u'"') {
            quoted = true;
            lineOpen = true;
        } else if (c == separator) {
            fields.append(field);
            field.clear();
            lineOpen = true;
        } else if (isLineEnd(c)) {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            endRecord();
        } else {
            field += c;
            lineOpen = true;
        }
    }
    // A last line without its line end, or a quote never closed: what was
    // read is the last record.
    if (lineOpen)
        endRecord();
    return result;
}

CsvTable read(const QByteArray &bytes)
{
    CsvTable table;
    const QString text = decode(bytes, &table.encoding);
    const QString header = firstLine(text);
    table.ownExport = header == CsvExport::headerLine();
    table.separator = table.ownExport ? QChar(u',') : separatorOf(header);
    QList<QStringList> all = records(text, table.separator);
    if (all.isEmpty() || isBlankRecord(all.constFirst()))
        throw AppError(QStringLiteral("見出しの行がありません"));
    table.header = all.takeFirst();
    for (QStringList &record : all) {
        if (!isBlankRecord(record))
            table.records.append(std::move(record));
    }
    return table;
}

CsvTable readFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // Through the system's calls, so that a refusal gives its error code and
    // with it the same Japanese text as the export's.
    const int descriptor = path.isEmpty() ? -1 : ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    const auto failure = [&path](int code) {
        return AppError(QStringLiteral("'%1' を読めません: %2")
                            .arg(QDir::toNativeSeparators(path), SaveFile::errorText(code)));
    };
    if (descriptor < 0)
        throw failure(path.isEmpty() ? ENOENT : errno);
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const int code = errno;
            ::close(descriptor);
            throw failure(code);
        }
        if (count == 0)
            break;
        bytes.append(buffer, qsizetype(count));
    }
    ::close(descriptor);
    try {
        return read(bytes);
    } catch (const AppError &error) {
        throw AppError(
            QStringLiteral("'%1' を読めません: %2").arg(QDir::toNativeSeparators(path), error.message()));
    }
}

} // namespace CsvImport
