// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/csvexport.h"

#include "core/apperror.h"
#include "core/codepage932.h"
#include "core/ownexport.h"
#include "output/savefile.h"
#include "store/dataset.h"
#include "store/schema.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>

namespace {

const QByteArray LineEnd("\r\n");

bool isLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The value as it stands in a line, from its code-page bytes. Only single-byte
// characters count: the second byte of a double-byte character is skipped, so
// a full-width blank does not call for quotes.
QByteArray quoted(const QByteArray &bytes)
{
    bool needsQuotes = false;
    for (qsizetype i = 0; i < bytes.size() && !needsQuotes; ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        if (isLeadByte(byte))
            ++i;
        else
            needsQuotes = (byte >= 1 && byte <= ' ') || byte == '"' || byte == ',';
    }
    if (!needsQuotes)
        return bytes;

    QByteArray result;
    result.reserve(bytes.size() + 2);
    result.append('"');
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes.at(i);
        result.append(byte);
        if (isLeadByte(static_cast<unsigned char>(byte)) && i + 1 < bytes.size())
            result.append(bytes.at(++i));
        else if (byte == '"')
            result.append('"');
    }
    result.append('"');
    return result;
}

void writeAll(QIODevice &device, const QByteArray &bytes)
{
    if (device.write(bytes) != bytes.size())
        throw AppError(device.errorString());
}

} // namespace

QByteArray CsvExport::encode(const QString &text)
{
    return CodePage932().encode(text);
}

QByteArray CsvExport::field(const QString &text)
{
    return quoted(encode(text));
}

QStringList CsvExport::write(Dataset &view, QIODevice &device)
{
    // A view that is not open is the store's error, before any line.
    view.requireOpen();
    CodePage932 encoder;
    writeAll(device, encoder.encode(OwnExport::headerLine()) + LineEnd);
    const int dateColumn = view.columnIndex(Column::rcd_date);
    QStringList lostOn;
    // The rows are read by number; the view moves once, to where a walk
    // through it ends. Moving it row by row had every grid on it follow each
    // row, which took minutes over a long history.
    for (int row = 0; row < view.rowCount(); ++row) {
        QByteArray line;
        bool lost = false;
        for (int column = 0; column < view.columnCount(); ++column) {
            if (column > 0)
                line.append(',');
            line.append(quoted(encoder.encode(view.text(row, column), &lost)));
        }
        writeAll(device, line + LineEnd);
        if (lost)
            lostOn.append(dateColumn >= 0 ? view.text(row, dateColumn) : QString::number(row + 1));
    }
    view.last();
    if (view.rowCount() > 0)
        view.next(); // on the last row: stays there, past the end
    return lostOn;
}

QStringList CsvExport::writeFile(Dataset &view, const QString &path)
{
    // The file is opened before the view is read, so a name that cannot be
    // written stops the export before the grid moves.
    SaveFile file(path);
    file.open();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QStringList lostOn = write(view, buffer);
    file.write(bytes);
    file.commit();
    return lostOn;
}

QString CsvExport::lostCharactersMessage(const QStringList &days)
{
    // A long history of emoji would not fit a message box; the first days say
    // where to look.
    constexpr qsizetype MaxListed = 10;
    QStringList lines = days.mid(0, MaxListed);
    if (days.size() > MaxListed)
        lines.append(
            QCoreApplication::translate("CsvExport", "ほか %n 日", nullptr, int(days.size() - MaxListed)));
    return QCoreApplication::translate("CsvExport",
        "書き出したファイルの文字コード (シフトJIS) にない文字があったため、次の日のメモの"
        "一部の文字を「?」に置き換えました。\n%1")
        .arg(lines.join(u'\n'));
}
