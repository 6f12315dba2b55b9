// SPDX-License-Identifier: GPL-3.0-or-later
// A saved file outlives a power cut: its data is synced before it takes the
// target's name, and the folder after, when the name is there.
#include "files.h"
#include "output/savefile.h"
#include "synclog.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestSaveFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void syncsTheFileBeforeItsRenameAndTheFolderAfter_data();
    void syncsTheFileBeforeItsRenameAndTheFolderAfter();
};

void TestSaveFile::syncsTheFileBeforeItsRenameAndTheFolderAfter_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("a new file") << QByteArray();
    QTest::newRow("a file replaced") << QByteArray("old");
}

void TestSaveFile::syncsTheFileBeforeItsRenameAndTheFolderAfter()
{
    QFETCH(QByteArray, before);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("walk.txt"));
    if (!before.isEmpty())
        writeFile(target, before);
    const SyncLog log([&] { return QString::fromUtf8(bytesOf(target)); });

    SaveFile::writeWhole(target, "new");

    QCOMPARE(log.entries.size(), 2);
    const SyncLog::Entry &file = log.entries.at(0);
    QCOMPARE(file.call, DiskSync::Call::File);
    // The file synced is the one written beside the target, not yet renamed.
    QCOMPARE(QFileInfo(file.path).absolutePath(), dir.path());
    QVERIFY(file.path != target);
    QCOMPARE(file.seen, QString::fromUtf8(before));
    const SyncLog::Entry &folder = log.entries.at(1);
    QCOMPARE(folder.call, DiskSync::Call::Folder);
    QCOMPARE(folder.path, dir.path());
    QCOMPARE(folder.seen, QStringLiteral("new"));
    QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("walk.txt") });
}

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
