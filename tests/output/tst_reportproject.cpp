// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/reportproject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Where the program finds the report's layout: beside itself (a portable copy,
// the build folder) before the installed data folder.
class TestReportProject : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutFolder_data();
    void layoutFolder();
};

void TestReportProject::layoutFolder_data()
{
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("found"); // relative to the prefix
    QTest::newRow("beside the program") << true << false << "bin";
    QTest::newRow("installed") << false << true << "share/orvessa";
    QTest::newRow("both: beside wins") << true << true << "bin";
    QTest::newRow("neither: named beside") << false << false << "bin";
}

void TestReportProject::layoutFolder()
{
    QFETCH(bool, beside);
    QFETCH(bool, installed);
    QFETCH(QString, found);
    QTemporaryDir prefix;
    const QDir root(prefix.path());
    QVERIFY(root.mkpath(QStringLiteral("bin")));
    QVERIFY(root.mkpath(QStringLiteral("share/orvessa")));
    for (const auto &[present, folder] :
        { std::pair(beside, "bin"), std::pair(installed, "share/orvessa") }) {
        QFile layout(root.filePath(QLatin1String(folder) + QLatin1Char('/') + ReportProject::FileName));
        QVERIFY(!present || layout.open(QIODevice::WriteOnly));
    }

    QCOMPARE(ReportProject::layoutFolder(root.filePath(QStringLiteral("bin"))), root.filePath(found));
}

QTEST_GUILESS_MAIN(TestReportProject)
#include "tst_reportproject.moc"
