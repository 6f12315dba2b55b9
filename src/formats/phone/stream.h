// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/readprogress.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace Phone {

// Thrown when the progress said stop: nothing of the reading is kept.
struct Cancelled
{
};

// The count of bytes read over every file of one reading, and its progress.
class Meter
{
public:
    explicit Meter(ReadProgress progress, qint64 total = 0);
    void setTotal(qint64 total) { m_total = total; }
    qint64 total() const { return m_total; }
    // Counts bytes and asks whether to go on; throws Cancelled when not.
    void advance(qint64 bytes);

private:
    ReadProgress m_progress;
    qint64 m_done = 0;
    qint64 m_total = 0;
};

// One file of an export, read in chunks from its start: the head already
// read to recognise it, then the rest from the device. A file inside a zip
// is inflated as it is read and never unpacked to disk.
class Stream
{
public:
    // A file that gives more than its declared size (a zip entry past the
    // size its directory states) is refused.
    Stream(QIODevice &device, QByteArray head, QString where, Meter &meter, qint64 declared = -1);

    // Where the file is, for messages: "'export.zip' の 'a/export.xml'".
    const QString &where() const { return m_where; }
    // The next chunk, empty at the end. A read fault (a damaged zip, a
    // checksum that does not match) is an AppError naming the file.
    QByteArray next();
    // The whole rest; a file longer than limit is refused, read only that far.
    QByteArray whole(qint64 limit);

private:
    QIODevice &m_device;
    QByteArray m_head;
    QString m_where;
    Meter &m_meter;
    qint64 m_declared;
    qint64 m_read;
    bool m_ended = false;
};

// The error of a file that cannot be read to its end.
QString readError(const QString &where);
// The error of a file that gives more than it declared.
QString pastDeclaredError(const QString &where, qint64 declared);
// The error of a file too large to be read whole.
QString tooLargeError(const QString &where, qint64 limit);

} // namespace Phone
