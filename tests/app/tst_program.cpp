// SPDX-License-Identifier: GPL-3.0-or-later
// The built program itself, started as a user would start it from a shell.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

class TestProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsWithoutDisplay_data();
    void endsWithoutDisplay();
};

void TestProgram::endsWithoutDisplay_data()
{
    QTest::addColumn<QString>("locale"); // the system's
    QTest::addColumn<QString>("chosen"); // the language chosen in the window before, if any
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // how standard output, or standard error, starts
    QTest::addColumn<QString>("alsoSaid"); // somewhere in the same text
    const QString japan = QStringLiteral("ja_JP.UTF-8");
    const QString elsewhere = QStringLiteral("C.UTF-8");
    QTest::newRow("--version") << japan << QString() << QStringList { "--version" } << 0 << "Orvessa 1.0\n"
                               << QString();
    // Qt's part of the usage in Japanese too.
    QTest::newRow("--help") << japan << QString() << QStringList { "--help" } << 0 << "使い方: "
                            << "--data-dir <フォルダ>";
    QTest::newRow("a wrong option") << japan << QString() << QStringList { "--frobnicate" } << 2
                                    << "不明なオプションです: --frobnicate\n"
                                    << "--data-dir <フォルダ>";
    // Outside Japan the program speaks English, unless Japanese was chosen.
    QTest::newRow("--help in English") << elsewhere << QString() << QStringList { "--help" } << 0 << "Usage: "
                                       << "--data-dir <folder>";
    QTest::newRow("a wrong option in English")
        << elsewhere << QString() << QStringList { "--frobnicate" } << 2 << "Unknown option: --frobnicate\n"
        << "--data-dir <folder>";
    QTest::newRow("Japanese chosen") << elsewhere << "ja" << QStringList { "--help" } << 0 << "使い方: "
                                     << "--data-dir <フォルダ>";
    QTest::newRow("English chosen") << japan << "en" << QStringList { "--help" } << 0 << "Usage: "
                                    << "--data-dir <folder>";
}

void TestProgram::endsWithoutDisplay()
{
    QFETCH(QString, locale);
    QFETCH(QString, chosen);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, alsoSaid);

    // No window system at all: over ssh, in a script.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("LC_ALL"), locale);
    // Settings of its own, never the user's.
    QTemporaryDir config;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    if (!chosen.isEmpty()) {
        QDir().mkpath(config.filePath(QStringLiteral("Orvessa")));
        QFile settings(config.filePath(QStringLiteral("Orvessa/Orvessa.conf")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nlanguage=" + chosen.toLatin1() + "\n");
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORVESSA_PROGRAM), options);
    QVERIFY(program.waitForFinished(30000));
    const QString standardOutput = QString::fromUtf8(program.readAllStandardOutput());
    const QString standardError = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString said = exitCode == 0 ? standardOutput : standardError;
    QVERIFY2(said.startsWith(output), qPrintable(said));
    QVERIFY2(said.contains(alsoSaid), qPrintable(said));
    QVERIFY2((exitCode == 0 ? standardError : standardOutput).isEmpty(), qPrintable(standardError));
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
