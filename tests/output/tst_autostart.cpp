// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/autostart.h"

#include <QTest>

class TestAutostart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void execLine_data();
    void execLine();
};

void TestAutostart::execLine_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain") << QStringLiteral("/home/u/data") << QStringLiteral("/home/u/data");
    QTest::newRow("space") << QStringLiteral("/home/u/my data") << QStringLiteral("\"/home/u/my data\"");
    // Inside quotes the format's backslash, then the key file's doubling.
    QTest::newRow("quote") << QStringLiteral("/a\"b") << QStringLiteral("\"/a\\\\\"b\"");
    QTest::newRow("dollar") << QStringLiteral("/a$b") << QStringLiteral("\"/a\\\\$b\"");
    QTest::newRow("backslash") << QStringLiteral("/a\\b") << QStringLiteral("\"/a\\\\\\\\b\"");
    // A percent sign would be read as a field code; it is written doubled.
    QTest::newRow("percent") << QStringLiteral("/home/u/100%") << QStringLiteral("/home/u/100%%");
    QTest::newRow("percent and space")
        << QStringLiteral("/home/u/100 %f") << QStringLiteral("\"/home/u/100 %%f\"");
    QTest::newRow("line break") << QStringLiteral("/a\nb") << QStringLiteral("\"/a\\nb\"");
}

void TestAutostart::execLine()
{
    QFETCH(QString, argument);
    QFETCH(QString, written);
    QCOMPARE(
        Autostart::execLine(QStringLiteral("/usr/bin/orvessa"), { QStringLiteral("--data-dir"), argument }),
        QStringLiteral("/usr/bin/orvessa --data-dir ") + written);
    // The program's own path is written the same way.
    QCOMPARE(Autostart::execLine(argument, {}), written);
}

QTEST_APPLESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
