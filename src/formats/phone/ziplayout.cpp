// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/phone/ziplayout.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <vector>

namespace {

// The record that ends every archive, with its comment of up to 64 KiB.
constexpr qint64 EndRecordSize = 22;
constexpr qint64 EndSearch = EndRecordSize + 0xFFFF;
constexpr qint64 Zip64LocatorSize = 20;
constexpr qint64 Zip64EndSize = 56;
constexpr qint64 DirectoryHeaderSize = 46;
constexpr qint64 LocalHeaderSize = 30;
constexpr quint32 Saturated = 0xFFFFFFFF;
// More than any export holds; a directory that claims more is not walked.
constexpr qint64 EntryLimit = 1000000;

quint16 u16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint64 u64(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint64>(bytes.constData() + at);
}

QByteArray readAt(QIODevice &device, qint64 at, qint64 size)
{
    if (at < 0 || !device.seek(at))
        return {};
    return device.read(size);
}

struct Entry
{
    quint64 start; // the local header
    quint64 end; // at least this far: the header, the name and the data
    QString name;
};

// Where the central directory is and how many entries it holds.
bool findDirectory(QIODevice &zip, quint64 &offset, quint64 &count)
{
    const qint64 size = zip.size();
    const qint64 from = std::max<qint64>(0, size - EndSearch);
    const QByteArray tail = readAt(zip, from, size - from);
    const qsizetype end = tail.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    if (end < 0 || tail.size() - end < EndRecordSize)
        return false;
    count = u16(tail, end + 10);
    offset = u32(tail, end + 16);
    if (offset != Saturated && count != 0xFFFF)
        return true;
    // The zip64 locator just before points at the larger record.
    const QByteArray locator = readAt(zip, from + end - Zip64LocatorSize, Zip64LocatorSize);
    if (locator.size() != Zip64LocatorSize || !locator.startsWith(QByteArrayLiteral("PK\x06\x07")))
        return false;
    const QByteArray record = readAt(zip, qint64(u64(locator, 8)), Zip64EndSize);
    if (record.size() != Zip64EndSize || !record.startsWith(QByteArrayLiteral("PK\x06\x06")))
        return false;
    count = u64(record, 32);
    offset = u64(record, 48);
    return true;
}

} // namespace

namespace Phone::ZipLayout {

std::optional<std::pair<QString, QString>> overlapping(QIODevice &zip)
{
    quint64 offset = 0;
    quint64 count = 0;
    if (!zip.isReadable() || zip.isSequential() || !findDirectory(zip, offset, count) || count > EntryLimit
        || offset > quint64(zip.size()))
        return std::nullopt;
    std::vector<Entry> entries;
    entries.reserve(std::size_t(count));
    qint64 at = qint64(offset);
    for (quint64 i = 0; i < count; ++i) {
        const QByteArray header = readAt(zip, at, DirectoryHeaderSize);
        if (header.size() != DirectoryHeaderSize || !header.startsWith(QByteArrayLiteral("PK\x01\x02")))
            return std::nullopt;
        const quint16 nameSize = u16(header, 28);
        const quint16 extraSize = u16(header, 30);
        const quint16 commentSize = u16(header, 32);
        const QByteArray rest = readAt(zip, at + DirectoryHeaderSize, nameSize + extraSize);
        if (rest.size() != nameSize + extraSize)
            return std::nullopt;
        quint64 compressed = u32(header, 20);
        const quint64 uncompressed = u32(header, 24);
        quint64 local = u32(header, 42);
        // The zip64 field holds, in this order, each size or offset that
        // the header saturates.
        for (qsizetype field = nameSize; field + 4 <= rest.size();) {
            const quint16 id = u16(rest, field);
            const quint16 length = u16(rest, field + 2);
            if (id == 0x0001) {
                qsizetype value = field + 4;
                const qsizetype last = std::min<qsizetype>(rest.size(), field + 4 + length);
                const auto next = [&](quint64 &target) {
                    if (value + 8 <= last) {
                        target = u64(rest, value);
                        value += 8;
                    }
                };
                quint64 ignored = uncompressed;
                if (uncompressed == Saturated)
                    next(ignored);
                if (compressed == Saturated)
                    next(compressed);
                if (local == Saturated)
                    next(local);
                break;
            }
            field += 4 + length;
        }
        entries.push_back({ local, local + LocalHeaderSize + nameSize + compressed,
            QString::fromUtf8(rest.left(nameSize)) });
        at += DirectoryHeaderSize + nameSize + extraSize + commentSize;
    }
    std::sort(
        entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.start < b.start; });
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (entries[i].start < entries[i - 1].end)
            return std::make_pair(entries[i - 1].name, entries[i].name);
    }
    return std::nullopt;
}

} // namespace Phone::ZipLayout
