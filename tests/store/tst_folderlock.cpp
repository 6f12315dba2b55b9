// SPDX-License-Identifier: GPL-3.0-or-later
// One running program per data folder: a second start is refused, and the
// lock of a program that has ended is taken over.
#include "store/folderlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/file.h>

namespace {

// The child: holds the folder as the program does, until it is killed or
// told to end on its standard input.
int holdFolder(const QString &folder)
{
    QCoreApplication::setApplicationName(QStringLiteral("Orvessa"));
    FolderLock lock(folder);
    if (!lock.take())
        return 3;
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    char line[8];
    std::fgets(line, sizeof line, stdin);
    return 0;
}

// The child: tries to take the folder once and prints what it was told.
int takeFolder(const QString &folder)
{
    FolderLock lock(folder);
    std::fputs(lock.take() ? "taken\n" : lock.error().toUtf8().constData(), stdout);
    return 0;
}

// A child holding folder; null when it did not come to hold it.
std::unique_ptr<QProcess> startHolder(const QString &folder)
{
    auto child = std::make_unique<QProcess>();
    child->start(QCoreApplication::applicationFilePath(), { QStringLiteral("--hold"), folder });
    if (!child->waitForStarted())
        return nullptr;
    while (!child->canReadLine() && child->waitForReadyRead(30000)) { }
    if (child->readLine() != "held\n")
        return nullptr;
    return child;
}

} // namespace

class TestFolderLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondStartIsRefused();
    void endedProgramsLockIsTakenOver_data();
    void endedProgramsLockIsTakenOver();
    void secondLockInOneProgram();
    void unreadableLockFileIsTakenOver_data();
    void unreadableLockFileIsTakenOver();
    void readOnlyFolderNeedsNoLock();
    void fullDiskIsNamed();
};

void TestFolderLock::secondStartIsRefused()
{
    QTemporaryDir dir;
    const auto holder = startHolder(dir.path());
    QVERIFY(holder);

    FolderLock lock(dir.path());
    QVERIFY(!lock.take());
    QCOMPARE(lock.error(),
        QStringLiteral(
            "Orvessa はすでにデータフォルダー '%1' を開いています。先に起動したウィンドウをお使いください")
            .arg(dir.path()));
    holder->write("end\n");
    QVERIFY(holder->waitForFinished());
    QCOMPARE(holder->exitCode(), 0);
}

void TestFolderLock::endedProgramsLockIsTakenOver_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("ended normally") << false;
    QTest::newRow("killed") << true;
}

void TestFolderLock::endedProgramsLockIsTakenOver()
{
    QFETCH(bool, killed);
    QTemporaryDir dir;
    const auto holder = startHolder(dir.path());
    QVERIFY(holder);
    if (killed)
        holder->kill();
    else
        holder->write("end\n");
    QVERIFY(holder->waitForFinished());
    QCOMPARE(QFileInfo::exists(dir.filePath(FolderLock::fileName())), killed);

    FolderLock lock(dir.path());
    QVERIFY2(lock.take(), qPrintable(lock.error()));
}

void TestFolderLock::secondLockInOneProgram()
{
    QTemporaryDir dir;
    FolderLock first(dir.path());
    QVERIFY(first.take());
    FolderLock second(dir.path());
    QVERIFY(!second.take());
}

void TestFolderLock::unreadableLockFileIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("held");
    // What a power cut leaves between the file's creation and its write.
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("garbage") << QByteArray("\x7f\x00\xff no lock\n", 13) << false;
    // Held by a running program all the same: the folder is in use.
    QTest::newRow("garbage, held") << QByteArray("\x7f\x00\xff no lock\n", 13) << true;
}

void TestFolderLock::unreadableLockFileIsTakenOver()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, held);
    QTemporaryDir dir;
    QFile file(dir.filePath(FolderLock::fileName()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.flush();
    if (held)
        QCOMPARE(::flock(file.handle(), LOCK_EX | LOCK_NB), 0);

    FolderLock lock(dir.path());
    QCOMPARE(lock.take(), !held);
    if (held) {
        QVERIFY(lock.error().startsWith(QStringLiteral("Orvessa はすでにデータフォルダー")));
        QCOMPARE(QFile(file.fileName()).size(), bytes.size());
        return;
    }
    QVERIFY2(lock.error().isEmpty(), qPrintable(lock.error()));
    // Taken for this program: a second start is refused as usual.
    FolderLock second(dir.path());
    QVERIFY(!second.take());
}

void TestFolderLock::readOnlyFolderNeedsNoLock()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("medium"));
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool overridden = QFileInfo(folder).isWritable();
    FolderLock lock(folder);
    const bool taken = lock.take();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (overridden)
        QSKIP("this user may write into any folder, so none is read-only");
    QVERIFY(taken);
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(FolderLock::fileName())));
}

// A disk with no room at all: a small file system of its own, filled, in a
// mount namespace of the child's own (where the system allows one).
void TestFolderLock::fullDiskIsNamed()
{
    QTemporaryDir dir;
    const QString script = QStringLiteral("mount -t tmpfs -o size=16k tmpfs \"$1\" || exit 9; "
                                          "dd if=/dev/zero of=\"$1/fill\" bs=4k 2>/dev/null; "
                                          "exec \"$0\" --take \"$1\"");
    QProcess child;
    child.start(QStringLiteral("unshare"),
        { QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"), script,
            QCoreApplication::applicationFilePath(), dir.path() });
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        QSKIP("no mount namespace of our own here, so no disk can be filled");
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()),
        QStringLiteral("データフォルダー '%1' を使用中にできません。ディスクがいっぱいです。"
                       "空きを作ってから起動してください")
            .arg(dir.path()));
    // Outside the child's namespace the folder was never full.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("fill"))));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0)
        return holdFolder(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--take") == 0)
        return takeFolder(QString::fromLocal8Bit(argv[2]));
    TestFolderLock test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_folderlock.moc"
