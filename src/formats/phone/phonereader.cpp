// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/phone/phonereader.h"

#include "core/apperror.h"
#include "formats/phone/applehealth.h"
#include "formats/phone/cutzip.h"
#include "formats/phone/healthconnect.h"
#include "formats/phone/services.h"
#include "formats/phone/takeoutfitbit.h"
#include "formats/phone/ziplayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <quazip.h>
#include <quazipfile.h>

#include <algorithm>

namespace {

// Enough to see past the export's internal DTD to its first element.
constexpr qint64 HeadSize = 64 << 10;

QString shown(const QString &path)
{
    return QStringLiteral("'%1'").arg(QDir::toNativeSeparators(path));
}

QString damagedZipError(const QString &path)
{
    return QCoreApplication::translate(
        "PhoneReader", "%1 は zip ファイルとして読めません。壊れているか、途中で切れています")
        .arg(shown(path));
}

// A walk over the files of a zip, a folder or one file: the history they
// fill, the bytes read of them all, and the kinds of export met.
struct FileWalk
{
    Phone::History &history;
    Phone::Meter &meter;
    QStringList formats;
};

// The first bytes, to recognise the file by.
QByteArray headOf(QIODevice &device, const QString &where)
{
    QByteArray head(HeadSize, Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < HeadSize) {
        const qint64 read = device.read(head.data() + filled, HeadSize - filled);
        if (read < 0)
            throw AppError(Phone::readError(where));
        if (read == 0)
            break;
        filled += read;
    }
    head.truncate(filled);
    return head;
}

// Reads one file when its kind is known; returns whether it was. The path
// is the file's own, empty for a zip's entry.
bool readOne(FileWalk &walk, const QString &name, const QString &where, QIODevice &device, qint64 size,
    const QString &path = QString())
{
    const QByteArray head = headOf(device, where);
    walk.meter.advance(head.size());
    Phone::Stream stream(device, head, where, walk.meter, size);
    QString format;
    if (Phone::HealthConnect::recognises(head)) {
        if (!Phone::HealthConnect::read(path, stream, walk.history, walk.meter)) {
            // Another program's database; a zip's entry was counted as copied.
            walk.meter.advance(path.isEmpty() ? 0 : std::max<qint64>(0, size - head.size()));
            return false;
        }
        format = QStringLiteral("Health Connect");
    } else if (Phone::AppleHealth::recognises(head)) {
        Phone::AppleHealth::read(stream, walk.history);
        format = QCoreApplication::translate("PhoneReader", "Apple ヘルスケア");
    } else if (const Phone::TakeoutFitbit::Kind table = Phone::TakeoutFitbit::recognise(head);
               table != Phone::TakeoutFitbit::Kind::None) {
        Phone::TakeoutFitbit::read(table, stream, walk.history);
        format = QStringLiteral("Fitbit");
    } else if (Phone::GarminWeights::recognises(name, head)) {
        Phone::GarminWeights::read(stream, walk.history);
        format = QStringLiteral("Garmin");
    } else if (const Phone::Services::Kind kind = Phone::Services::recognise(name, head);
               kind != Phone::Services::Kind::None) {
        Phone::Services::read(kind, name, stream, walk.history);
        format = Phone::Services::formatName(kind);
    } else {
        // Counted as passed, so that the progress keeps to the whole.
        walk.meter.advance(std::max<qint64>(0, size - head.size()));
        return false;
    }
    if (!walk.formats.contains(format))
        walk.formats.append(format);
    return true;
}

bool readPlainFile(FileWalk &walk, const QString &path, const QString &where)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QCoreApplication::translate("PhoneReader", "%1 を開けません (%2)")
                           .arg(where, file.errorString()));
    return readOne(walk, QFileInfo(path).fileName(), where, file, file.size(), path);
}

bool isZip(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QCoreApplication::translate("PhoneReader", "%1 を開けません (%2)")
                           .arg(shown(path), file.errorString()));
    const QByteArray magic = file.read(4);
    return magic == QByteArrayLiteral("PK\x03\x04") || magic == QByteArrayLiteral("PK\x05\x06");
}

bool readCutZip(FileWalk &walk, const QString &path)
{
    bool any = false;
    const auto each = [&](const QString &name, QIODevice &entry, qint64 size) {
        if (name.endsWith(u'/'))
            return;
        const QString where = QCoreApplication::translate("PhoneReader", "%1 の '%2'").arg(shown(path), name);
        // The directory's sizes are gone; the header's, where it has them.
        walk.meter.setTotal(std::max(walk.meter.total(), size));
        any = readOne(walk, name, where, entry, size) || any;
    };
    if (!Phone::CutZip::walk(path, each, [&](qint64 bytes) { walk.meter.advance(bytes); }))
        throw AppError(damagedZipError(path));
    return any;
}

bool readZip(FileWalk &walk, const QString &path)
{
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            if (const auto shared = Phone::ZipLayout::overlapping(file))
                throw AppError(QCoreApplication::translate("PhoneReader",
                    "%1 の '%2' と '%3' は同じ圧縮データを指しています。壊れているか、作り変えられた zip "
                    "ファイルです")
                                   .arg(shown(path), shared->first, shared->second));
        }
    }
    QuaZip zip(path);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdUnzip)) {
        // A copy cut off before its directory: its entries as far as they go.
        if (Phone::CutZip::startsWithEntry(path))
            return readCutZip(walk, path);
        throw AppError(damagedZipError(path));
    }
    // Summed entry by entry: a list of every entry's details at once would
    // hold a directory of many small entries several times over.
    qint64 total = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (zip.getCurrentFileInfo(&info))
            total += qint64(std::min<quint64>(info.uncompressedSize, quint64(1) << 50));
    }
    walk.meter.setTotal(total);
    bool any = false;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        zip.getCurrentFileInfo(&info);
        if (info.name.endsWith(u'/'))
            continue;
        const QString where
            = QCoreApplication::translate("PhoneReader", "%1 の '%2'").arg(shown(path), info.name);
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::ReadOnly))
            throw AppError(damagedZipError(path));
        any = readOne(walk, info.name, where, file,
                  qint64(std::min<quint64>(info.uncompressedSize, quint64(1) << 50)))
            || any;
        if (file.isOpen())
            file.close();
    }
    if (zip.getZipError() != UNZ_OK)
        throw AppError(damagedZipError(path));
    return any;
}

bool readFolder(FileWalk &walk, const QString &path)
{
    QStringList files;
    qint64 total = 0;
    QDirIterator it(path, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(it.next());
        total += it.fileInfo().size();
    }
    // The same order on every machine, so that equal times resolve alike.
    std::sort(files.begin(), files.end());
    walk.meter.setTotal(total);
    bool any = false;
    for (const QString &file : std::as_const(files))
        any = readPlainFile(walk, file, shown(QDir(path).relativeFilePath(file))) || any;
    return any;
}

} // namespace

namespace Phone {

History read(const QString &path, const ReadProgress &progress)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw AppError(QCoreApplication::translate("PhoneReader", "%1 が見つかりません").arg(shown(path)));
    History history;
    Meter meter(progress, info.isDir() ? 0 : info.size());
    FileWalk walk { history, meter, {} };
    bool any = false;
    if (info.isDir())
        any = readFolder(walk, path);
    else if (isZip(path))
        any = readZip(walk, path);
    else
        any = readPlainFile(walk, path, shown(path));
    if (!any)
        throw AppError(QCoreApplication::translate(
            "PhoneReader", "%1 はスマートフォンの書き出しとして読めません (%2 を読みます)")
                           .arg(shown(path), knownExports()));
    if (history.isEmpty())
        throw AppError(
            QCoreApplication::translate("PhoneReader", "%1 に歩数、体重、体脂肪率の記録がありません")
                .arg(shown(path)));
    history.format
        = walk.formats.join(QCoreApplication::translate("PhoneReader", "、", "between listed values"));
    return history;
}

QString knownExports()
{
    return QCoreApplication::translate("PhoneReader",
        "Apple ヘルスケア、Health Connect、Google Fit、Fitbit、Samsung Health、Garmin の書き出し");
}

} // namespace Phone
