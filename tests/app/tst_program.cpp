// SPDX-License-Identifier: GPL-3.0-or-later
// The built program itself, started as a user would start it from a shell.
#include <QProcess>
#include <QProcessEnvironment>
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
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // how standard output, or standard error, starts
    QTest::addColumn<QString>("alsoSaid"); // somewhere in the same text
    QTest::newRow("--version") << QStringList { "--version" } << 0 << "Orvessa 1.0\n" << QString();
    // Qt's part of the usage in Japanese too.
    QTest::newRow("--help") << QStringList { "--help" } << 0 << "使い方: "
                            << "--data-dir <フォルダ>";
    QTest::newRow("a wrong option") << QStringList { "--frobnicate" } << 2
                                    << "不明なオプションです: --frobnicate\n"
                                    << "--data-dir <フォルダ>";
}

void TestProgram::endsWithoutDisplay()
{
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, alsoSaid);

    // No window system at all: over ssh, in a script.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.remove(QString::fromLatin1(name));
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
