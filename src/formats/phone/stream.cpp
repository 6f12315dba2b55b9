// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/phone/stream.h"

#include "core/apperror.h"

#include <QCoreApplication>
#include <QIODevice>

#include <quazipfile.h>

namespace {

// Large enough that the parsers' work dwarfs the calls, small enough that a
// cancel answers at once.
constexpr qint64 ChunkSize = 1 << 20;

} // namespace

namespace Phone {

Meter::Meter(ReadProgress progress, qint64 total)
    : m_progress(std::move(progress))
    , m_total(total)
{
}

void Meter::advance(qint64 bytes)
{
    m_done += bytes;
    if (m_progress && !m_progress(m_done, std::max(m_total, m_done)))
        throw Cancelled {};
}

Stream::Stream(QIODevice &device, QByteArray head, QString where, Meter &meter, qint64 declared)
    : m_device(device)
    , m_head(std::move(head))
    , m_where(std::move(where))
    , m_meter(meter)
    , m_declared(declared)
    , m_read(m_head.size())
{
    if (m_declared >= 0 && m_read > m_declared)
        throw AppError(pastDeclaredError(m_where, m_declared));
}

QByteArray Stream::next()
{
    if (!m_head.isEmpty())
        return std::exchange(m_head, QByteArray());
    if (m_ended)
        return {};
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    const qint64 read = m_device.read(chunk.data(), ChunkSize);
    if (read < 0)
        throw AppError(readError(m_where));
    if (read == 0) {
        m_ended = true;
        // A zip entry's checksum is known only at its end.
        if (auto *entry = qobject_cast<QuaZipFile *>(&m_device)) {
            entry->close();
            if (entry->getZipError() != UNZ_OK)
                throw AppError(readError(m_where));
        }
        return {};
    }
    chunk.truncate(read);
    m_read += read;
    if (m_declared >= 0 && m_read > m_declared)
        throw AppError(pastDeclaredError(m_where, m_declared));
    m_meter.advance(read);
    return chunk;
}

QByteArray Stream::whole(qint64 limit)
{
    QByteArray all;
    for (QByteArray chunk = next(); !chunk.isEmpty(); chunk = next()) {
        if (all.size() + chunk.size() > limit)
            throw AppError(tooLargeError(m_where, limit));
        all += chunk;
    }
    return all;
}

QString readError(const QString &where)
{
    return QCoreApplication::translate(
        "PhoneReader", "%1 を読めません。zip ファイルが壊れているか、途中で切れています")
        .arg(where);
}

QString pastDeclaredError(const QString &where, qint64 declared)
{
    return QCoreApplication::translate(
        "PhoneReader", "%1 は目録にある大きさ (%2 バイト) を超えて展開されます")
        .arg(where)
        .arg(declared);
}

QString tooLargeError(const QString &where, qint64 limit)
{
    return QCoreApplication::translate("PhoneReader", "%1 は大きすぎます (%2 MB まで読めます)")
        .arg(where)
        .arg(limit >> 20);
}

} // namespace Phone
