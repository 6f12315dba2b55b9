// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/apperror.h"
#include "sampledata.h"
#include "store/store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Checks the sample-data writer in two ways: by calling SampleData::write() in this process and by
// running the finished command-line tool. Each test works in a temporary folder of its own that
// vanishes with it. The direct tests look at the returned summary, at the database file and at the
// AppError raised for an occupied folder. The tool test is driven by a table of arguments, exit
// codes and complete messages.
class TestSampleData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesIntoAMissingFolder();
    void refusesAFolderWithADatabase();
    void toolMessagesEndTheLine_data();
    void toolMessagesEndTheLine();
};

namespace {

QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The whole file is hashed, so a change of a single byte shows. A file that cannot be opened
    // gives an empty array instead.
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

void TestSampleData::writesIntoAMissingFolder()
{
    QTemporaryDir temporary;
    // Neither "new" nor "sample" exists yet, so both levels have to be created.
    const QString folder = temporary.filePath(QStringLiteral("new/sample"));

    const SampleData::Summary summary = SampleData::write(folder, 30, QDate(2026, 12, 14));
    QCOMPARE(summary.days, 30);
    QCOMPARE(summary.challenges, 1);
    QVERIFY(QFile::exists(QDir(folder).filePath(Store::fileName())));
}

void TestSampleData::refusesAFolderWithADatabase()
{
    QTemporaryDir temporary;
    SampleData::write(temporary.path(), 5, QDate(2026, 12, 14));
    const QString database = temporary.filePath(Store::fileName());
    const QByteArray before = digest(database);

    try {
        SampleData::write(temporary.path(), 10, QDate(2026, 12, 14));
        // Reached only when write() returns normally; the expected path leaves the try block by
        // the exception.
        QFAIL("a second history was written over the first");
    } catch (const AppError &error) {
        QCOMPARE(
            error.message(), QStringLiteral("'%1' には既にデータベースがあります").arg(temporary.path()));
    }
    QCOMPARE(digest(database), before);
}

void TestSampleData::toolMessagesEndTheLine_data()
{
    QTest::addColumn<QStringList>("arguments"); // %1 stands for a temporary folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // the whole output, %1 the folder

    QTest::newRow("written") << QStringList { "%1/sample", "3", "2026-12-14" } << 0
                             << "3 days in 1 challenges\n";
    QTest::newRow("no arguments") << QStringList {} << 2
                                  << "usage: orvessa-sampledata <folder> <days> [yyyy-mm-dd last day]\n";
    QTest::newRow("days not a number") << QStringList { "%1/sample", "many" } << 2
                                       << "days must be a whole number and the last day yyyy-mm-dd\n";
    QTest::newRow("folder holds a database")
        << QStringList { "%1", "3", "2026-12-14" } << 1 << "'%1' には既にデータベースがあります\n";
}

void TestSampleData::toolMessagesEndTheLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir temporary;
    // The temporary folder itself gets a database first. "%1" is therefore refused, while
    // "%1/sample" is still free.
    SampleData::write(temporary.path(), 1, QDate(2026, 12, 14));
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("%1"), temporary.path());

    QProcess tool;
    tool.start(QStringLiteral(SAMPLEDATA_TOOL), arguments);
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), exitCode);
    // The result is expected on standard output, usage and errors on standard error.
    const QByteArray output = exitCode == 0 ? tool.readAllStandardOutput() : tool.readAllStandardError();
    QCOMPARE(QString::fromUtf8(output), message.replace(QStringLiteral("%1"), temporary.path()));
}

QTEST_GUILESS_MAIN(TestSampleData)
#include "tst_sampledata.moc"
