// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/identity.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noOptionsStartsInTheUsualFolder();
    void optionsThatEnd_data();
    void optionsThatEnd();
    void helpEndsWithTheLicence();
    void dataDirIsCreatedWhenMissing_data();
    void dataDirIsCreatedWhenMissing();
    void unusableDataDirIsRefused_data();
    void unusableDataDirIsRefused();
    void unwritableDataDirIsRefused();
    void identityNamesTheProgram();
};

namespace {

CommandLine::Outcome run(const QStringList &options)
{
    return CommandLine::parse(QStringList { QStringLiteral("orvessa") } + options);
}

} // namespace

void TestCommandLine::noOptionsStartsInTheUsualFolder()
{
    const CommandLine::Outcome outcome = run({});
    QVERIFY(outcome.start);
    QVERIFY(outcome.dataFolder.isEmpty());
    QVERIFY(outcome.text.isEmpty());
    QVERIFY(!outcome.minimized);
    QVERIFY(run({ QStringLiteral("--minimized") }).minimized);
}

void TestCommandLine::optionsThatEnd_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("firstLine"); // how it starts
    QTest::addColumn<bool>("withUsage");

    const QString usage = QStringLiteral("Usage: ");
    QTest::newRow("--help") << QStringList { "--help" } << 0 << usage << true;
    QTest::newRow("-h") << QStringList { "-h" } << 0 << usage << true;
    QTest::newRow("help wins over a folder")
        << QStringList { "--data-dir", "/nonexistent/x", "--help" } << 0 << usage << true;
    QTest::newRow("--version") << QStringList { "--version" } << 0 << "Orvessa 1.0" << false;
    QTest::newRow("-v") << QStringList { "-v" } << 0 << "Orvessa 1.0" << false;
    QTest::newRow("unknown long option")
        << QStringList { "--frobnicate" } << 2 << "不明なオプションです: --frobnicate" << true;
    QTest::newRow("unknown short option") << QStringList { "-x" } << 2 << "不明なオプションです: -x" << true;
    QTest::newRow("unknown before help")
        << QStringList { "--frobnicate", "--help" } << 2 << "不明なオプションです: --frobnicate" << true;
    QTest::newRow("an argument") << QStringList { "walk.sqlite" } << 2 << "不明な引数です: walk.sqlite"
                                 << true;
    QTest::newRow("--data-dir without folder")
        << QStringList { "--data-dir" } << 2 << "--data-dir の後にフォルダを指定してください" << true;
    QTest::newRow("--data-dir empty")
        << QStringList { "--data-dir=" } << 2 << "--data-dir の後にフォルダを指定してください" << true;
}

void TestCommandLine::optionsThatEnd()
{
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, firstLine);
    QFETCH(bool, withUsage);

    const CommandLine::Outcome outcome = run(options);
    QVERIFY(!outcome.start);
    QCOMPARE(outcome.exitCode, exitCode);
    QVERIFY2(outcome.text.section(QLatin1Char('\n'), 0, 0).startsWith(firstLine), qPrintable(outcome.text));
    QVERIFY(outcome.text.endsWith(QLatin1Char('\n')));
    // The usage lists every option with its Japanese description.
    QCOMPARE(outcome.text.contains(QStringLiteral("--data-dir <フォルダ>")), withUsage);
    QCOMPARE(outcome.text.contains(QStringLiteral("--version")), withUsage);
}

void TestCommandLine::helpEndsWithTheLicence()
{
    const QString help = run({ QStringLiteral("--help") }).text;
    const QStringList lines = help.split(QLatin1Char('\n'));
    QCOMPARE(lines.constLast(), QString());
    QVERIFY2(lines.at(lines.size() - 2)
                 .startsWith(QStringLiteral(
                     "ライセンス: GPL-3.0-or-later (GNU 一般公衆利用許諾書 バージョン 3 以降)")),
        qPrintable(help));
    // Only the help: a usage error keeps its message and the options, and
    // scripts read the version as one line.
    QVERIFY(!run({ QStringLiteral("-x") }).text.contains(QStringLiteral("GPL")));
    QCOMPARE(run({ QStringLiteral("--version") }).text, QStringLiteral("Orvessa 1.0\n"));
}

void TestCommandLine::dataDirIsCreatedWhenMissing_data()
{
    QTest::addColumn<QString>("given"); // relative to the temporary folder
    QTest::addColumn<bool>("separateValue");
    QTest::newRow("existing folder") << "." << true;
    QTest::newRow("new folder") << "walks" << true;
    QTest::newRow("new nested folders, with =") << "a/b/walks" << false;
    QTest::newRow("untidy path") << "a/../walks/" << true;
}

void TestCommandLine::dataDirIsCreatedWhenMissing()
{
    QFETCH(QString, given);
    QFETCH(bool, separateValue);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString path = temporary.filePath(given);
    const QStringList options = separateValue ? QStringList { QStringLiteral("--data-dir"), path }
                                              : QStringList { QStringLiteral("--data-dir=") + path };

    const CommandLine::Outcome outcome = run(options);
    QVERIFY2(outcome.start, qPrintable(outcome.text));
    QCOMPARE(outcome.dataFolder, QDir::cleanPath(path));
    QVERIFY(QFileInfo(outcome.dataFolder).isDir());
}

void TestCommandLine::unusableDataDirIsRefused_data()
{
    QTest::addColumn<QString>("given"); // relative to the temporary folder, which holds the file "note"
    QTest::addColumn<QString>("message"); // %1 is the given folder's full path
    QTest::newRow("a file") << "note"
                            << "データフォルダ '%1' はフォルダではありません\n";
    QTest::newRow("inside a file") << "note/walks"
                                   << "データフォルダ '%1' を作成できません\n";
}

void TestCommandLine::unusableDataDirIsRefused()
{
    QFETCH(QString, given);
    QFETCH(QString, message);
    QTemporaryDir temporary;
    QFile note(temporary.filePath(QStringLiteral("note")));
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.close();

    const CommandLine::Outcome outcome = run({ QStringLiteral("--data-dir"), temporary.filePath(given) });
    QVERIFY(!outcome.start);
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.text, message.arg(temporary.filePath(given)));
    QVERIFY(QFileInfo(note.fileName()).isFile());
}

void TestCommandLine::unwritableDataDirIsRefused()
{
    QTemporaryDir temporary;
    QString folder = temporary.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // Root writes into any folder whatever its mode says, but not into a
    // process's folder under /proc.
    if (QFileInfo(folder).isWritable())
        folder = QStringLiteral("/proc/self");
    if (QFileInfo(folder).isWritable())
        QSKIP("no folder here refuses this user");

    const CommandLine::Outcome outcome = run({ QStringLiteral("--data-dir"), folder });
    QFile::setPermissions(
        temporary.filePath(QStringLiteral("locked")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!outcome.start);
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.text, QStringLiteral("データフォルダ '%1' に書き込めません\n").arg(folder));
}

void TestCommandLine::identityNamesTheProgram()
{
    Identity::apply();
    QCOMPARE(QGuiApplication::applicationName(), QStringLiteral("Orvessa"));
    QCOMPARE(QGuiApplication::applicationVersion(), QStringLiteral("1.0"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.orvessa.Orvessa"));
    // The window icon comes in the sizes the launcher entry installs.
    const QIcon icon = QGuiApplication::windowIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize> { QSize(48, 48), QSize(256, 256) }));
    QVERIFY(!icon.pixmap(48).isNull());
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
