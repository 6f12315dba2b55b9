// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/phone/cutzip.h"

#include <QFile>
#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

#include <optional>

namespace {

const QByteArray LocalHeader("PK\x03\x04", 4);
const QByteArray DataDescriptor("PK\x07\x08", 4);
constexpr int LocalHeaderSize = 30;
constexpr quint16 SizesAfterData = 1 << 3; // the sizes follow the data
constexpr quint16 Utf8Names = 1 << 11;
constexpr quint16 Stored = 0;
constexpr quint16 Deflated = 8;
constexpr qint64 ChunkSize = 256 << 10;

struct Header
{
    QString name;
    quint16 flags = 0;
    quint16 method = 0;
    qint64 compressed = 0;
    qint64 size = 0;
};

std::optional<Header> headerAt(QFile &file)
{
    const QByteArray fixed = file.read(LocalHeaderSize);
    if (fixed.size() < LocalHeaderSize || !fixed.startsWith(LocalHeader))
        return std::nullopt;
    const auto *bytes = reinterpret_cast<const uchar *>(fixed.constData());
    Header header;
    header.flags = qFromLittleEndian<quint16>(bytes + 6);
    header.method = qFromLittleEndian<quint16>(bytes + 8);
    header.compressed = qFromLittleEndian<quint32>(bytes + 18);
    header.size = qFromLittleEndian<quint32>(bytes + 22);
    const quint16 nameLength = qFromLittleEndian<quint16>(bytes + 26);
    const quint16 extraLength = qFromLittleEndian<quint16>(bytes + 28);
    const QByteArray name = file.read(nameLength);
    if (name.size() < nameLength || file.read(extraLength).size() < extraLength)
        return std::nullopt;
    header.name = (header.flags & Utf8Names) ? QString::fromUtf8(name) : QString::fromLatin1(name);
    return header;
}

// One entry's bytes from the file, inflated; it ends at the entry's end or
// where the file does.
class Entry : public QIODevice
{
public:
    Entry(QFile &file, const Header &header)
        : m_file(file)
        , m_header(header)
        , m_left(header.compressed)
    {
        if (m_header.method == Deflated)
            inflateInit2(&m_zip, -MAX_WBITS);
        open(QIODevice::ReadOnly);
    }
    ~Entry() override
    {
        if (m_header.method == Deflated)
            inflateEnd(&m_zip);
    }

    bool isSequential() const override { return true; }
    // Whether the entry came to its own end, not to the file's.
    bool whole() const { return m_whole; }

protected:
    qint64 readData(char *data, qint64 most) override
    {
        if (m_ended)
            return 0;
        if (m_header.method == Stored)
            return readStored(data, most);
        m_zip.next_out = reinterpret_cast<Bytef *>(data);
        m_zip.avail_out = uInt(std::min<qint64>(most, 1 << 30));
        while (m_zip.avail_out > 0) {
            if (m_zip.avail_in == 0) {
                m_input = m_file.read(ChunkSize);
                if (m_input.isEmpty()) {
                    m_ended = true;
                    break;
                }
                m_zip.next_in = reinterpret_cast<Bytef *>(m_input.data());
                m_zip.avail_in = uInt(m_input.size());
            }
            const int result = inflate(&m_zip, Z_NO_FLUSH);
            if (result == Z_STREAM_END) {
                // What was read past the entry belongs to the next one.
                m_file.seek(m_file.pos() - m_zip.avail_in);
                m_zip.avail_in = 0;
                m_ended = true;
                m_whole = true;
                break;
            }
            if (result != Z_OK && result != Z_BUF_ERROR) {
                // Damage where the copy broke off: the entry ends here.
                m_ended = true;
                break;
            }
        }
        return qint64(reinterpret_cast<char *>(m_zip.next_out) - data);
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 readStored(char *data, qint64 most)
    {
        // A stored entry's end is known only from its header's size.
        if ((m_header.flags & SizesAfterData) || m_left <= 0) {
            m_ended = true;
            m_whole = m_left <= 0 && !(m_header.flags & SizesAfterData);
            return 0;
        }
        const qint64 read = m_file.read(data, std::min(most, m_left));
        if (read <= 0) {
            m_ended = true;
            return 0;
        }
        m_left -= read;
        return read;
    }

    QFile &m_file;
    Header m_header;
    qint64 m_left;
    z_stream m_zip {};
    QByteArray m_input;
    bool m_ended = false;
    bool m_whole = false;
};

} // namespace

namespace Phone::CutZip {

bool startsWithEntry(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == LocalHeader;
}

bool walk(const QString &path,
    const std::function<void(const QString &name, QIODevice &entry, qint64 size)> &each,
    const std::function<void(qint64 bytes)> &passed)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool any = false;
    while (const std::optional<Header> header = headerAt(file)) {
        any = true;
        const qint64 dataStart = file.pos();
        const bool sizesAfter = header->flags & SizesAfterData;
        {
            Entry entry(file, *header);
            // Sizes written after the data are not in the header.
            each(header->name, entry, sizesAfter ? -1 : header->size);
            if (sizesAfter) {
                // Only inflating finds such an entry's end: what is left is
                // inflated and counted as passed, so that it shows progress.
                QByteArray rest(ChunkSize, Qt::Uninitialized);
                for (qint64 read; (read = entry.read(rest.data(), rest.size())) > 0;)
                    passed(read);
                if (!entry.whole())
                    break;
            }
        }
        if (sizesAfter) {
            // The descriptor, with or without its signature.
            const QByteArray first = file.read(4);
            file.read(first == DataDescriptor ? 12 : 8);
        } else {
            // The header says where the entry ends: the rest is skipped.
            const qint64 next = dataStart + header->compressed;
            if (next > file.size() || !file.seek(next))
                break;
        }
    }
    return any;
}

} // namespace Phone::CutZip
