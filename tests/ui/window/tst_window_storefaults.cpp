// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a database it cannot simply use: held by another program at
// start-up, during an entry or at its commit, damaged, or in a folder that
// cannot be written. Nothing is written then, every refusal says why, and the
// window's tables hold what the database holds.
#include "filefaults.h"
#include "storefixture.h"
#include "walklogsteps.h"

#include <QDir>

namespace {

const QDate Today(2009, 7, 26);

QString databasePath(const WindowFixture &fixture)
{
    return QDir(fixture.folder()).filePath(Store::fileName());
}

// The steps stored for a day, -1 without a row.
qint64 storedSteps(WindowFixture &fixture, QDate day)
{
    qint64 steps = -1;
    fixture.prepare([&](Store &store) {
        QSqlQuery query(store.database());
        query.prepare(QStringLiteral("SELECT rcd_footstep FROM \"velmoro:zkrecord\" WHERE rcd_dateInt = ?"));
        query.addBindValue(day.year() * 10000 + day.month() * 100 + day.day());
        if (query.exec() && query.next())
            steps = query.value(0).toLongLong();
    });
    return steps;
}

const QString Busy = QStringLiteral(
    "データベースは他のプログラムが使用中です。しばらくしてからもう一度お試しください (database is locked)");

// Saves the profile with a new name through the panel, as the user does.
void saveProfileName(WindowFixture &fixture)
{
    Walk::click(fixture, "btnPinfoUpdate");
    Walk::paste(fixture, "dbeName", QStringLiteral("鈴木花子"));
    Walk::click(fixture, "btnPinfoRegi");
}

// An import is refused before a file is asked for: the name given in advance
// is still waiting for a file dialog.
void importRefused(WindowFixture &fixture, const QString &refusal)
{
    const QString chosen = QDir(fixture.folder()).filePath(QStringLiteral("days.csv"));
    QVERIFY(!Walk::importCsv(fixture, chosen));
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { refusal });
    QCOMPARE(FileDialog::openFileName(nullptr, FileDialog::Kind::Imports, QString()), chosen);
}

// Each write of the window, as the user makes it.
void write(WindowFixture &fixture, const QString &writer)
{
    if (writer == u"new day" || writer == u"changed day") {
        if (writer == u"changed day")
            Walk::clickDate(fixture, Today.addDays(-1));
        Walk::type(fixture, "edtRFootstep", "9000");
        Walk::type(fixture, "edtRWeight", "65");
        Walk::type(fixture, "edtRBFP", "20");
        Walk::click(fixture, "btnWalkRecord");
    } else if (writer == u"profile") {
        saveProfileName(fixture);
    } else if (writer == u"next challenge") {
        Walk::startNextChallenge(fixture);
    } else if (writer == u"import") {
        QVERIFY(Walk::importCsv(
            fixture, Walk::csvFile(fixture, "days.csv", "Date,Steps\n2009-07-21,5000\n2009-07-22,6000\n")));
    }
}

// The rows of every table the window holds, and those the database holds.
QList<QStringList> heldRows(WindowFixture &fixture)
{
    QList<QStringList> tables;
    for (const Table *table : fixture.window->findChildren<Table *>()) {
        tables.append(QStringList { table->tableName() } + rowTexts(*table));
    }
    return tables;
}

QList<QStringList> storedRows(WindowFixture &fixture)
{
    QList<QStringList> tables;
    for (const Table *table : fixture.window->findChildren<Table *>()) {
        QStringList rows { table->tableName() };
        for (const QStringList &row : Walk::rows(fixture, table->tableName()))
            rows.append(row.join(u'|'));
        tables.append(rows);
    }
    return tables;
}

} // namespace

class TestWindowStoreFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void heldAtStartUp();
    void heldDuringAnEntry();
    void commitHeldUp_data();
    void commitHeldUp();
    void damagedFile_data();
    void damagedFile();
    void readOnlyFolder();
};

void TestWindowStoreFaults::heldAtStartUp()
{
    WindowFixture fixture(Today);
    fixture.writeProfile();
    fixture.writeDay(Today);
    const QString path = databasePath(fixture);
    auto other = std::make_unique<OtherConnection>(path);
    QVERIFY(other->lockExclusive());

    fixture.open();
    const QString inUse = QStringLiteral("データベース '%1' を開けません: %2").arg(path, Busy);
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { inUse });
    QCOMPARE(fixture.text("edtInputdate"), QString());

    // Still held: the click tries again and says so again.
    Walk::click(fixture, "btnWalkRecord");
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { inUse });

    // Let go: the next click opens the database and fills the window, without
    // restarting; the click itself records nothing.
    other.reset();
    Walk::type(fixture, "edtRFootstep", "9000");
    Walk::click(fixture, "btnWalkRecord");
    QCOMPARE(shownTexts(MessageBox::takeCaptured()),
        QStringList { QStringLiteral("データベースを開きました。表示を確かめて、もう一度操作してください") });
    QCOMPARE(fixture.text("edtInputdate"), QStringLiteral("2009/07/26"));
    QCOMPARE(fixture.text("edtRFootstep"), QStringLiteral("8000"));
    QCOMPARE(storedSteps(fixture, Today), 8000);

    Walk::type(fixture, "edtRFootstep", "9000");
    Walk::click(fixture, "btnWalkRecord");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(storedSteps(fixture, Today), 9000);
}

void TestWindowStoreFaults::heldDuringAnEntry()
{
    WindowFixture fixture(Today);
    fixture.writeProfile();
    fixture.writeDay(Today);
    fixture.open();
    QCOMPARE(MessageBox::takeCaptured().size(), 0);

    auto other = std::make_unique<OtherConnection>(databasePath(fixture));
    QVERIFY(other->lockForWriting());
    Walk::type(fixture, "edtRFootstep", "9000");
    Walk::click(fixture, "btnWalkRecord");
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { Busy });
    other.reset();
    QCOMPARE(storedSteps(fixture, Today), 8000);

    // The typed steps wait in their box; once the other program is done the
    // same click stores them.
    QCOMPARE(fixture.text("edtRFootstep"), QStringLiteral("9000"));
    Walk::click(fixture, "btnWalkRecord");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(storedSteps(fixture, Today), 9000);
}

void TestWindowStoreFaults::commitHeldUp_data()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("a new day") << "new day";
    QTest::newRow("a changed day") << "changed day";
    QTest::newRow("the profile") << "profile";
    QTest::newRow("the next challenge") << "next challenge";
    QTest::newRow("an import") << "import";
}

// Another program reads: the window's statements run, but no commit can end.
// The write says so, and the window's tables are left as the database holds
// them, without the rows the write posted; the same write then succeeds.
void TestWindowStoreFaults::commitHeldUp()
{
    QFETCH(QString, writer);
    WindowFixture fixture(Today);
    fixture.writeProfile();
    // Far enough for the next challenge.
    Walk::writeWalk(fixture, Today.addDays(-1), 920000, "598");
    fixture.open();
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    const QList<QStringList> before = storedRows(fixture);
    QCOMPARE(heldRows(fixture), before);

    auto other = std::make_unique<OtherConnection>(databasePath(fixture));
    QVERIFY(other->holdForReading());
    write(fixture, writer);
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { Busy });
    other.reset();
    QCOMPARE(storedRows(fixture), before);
    QCOMPARE(heldRows(fixture), before);

    write(fixture, writer);
    // Only the import says what it did.
    for (const MessageBox::Shown &shown : MessageBox::takeCaptured())
        QCOMPARE(shown.icon, QMessageBox::NoIcon);
    QVERIFY(storedRows(fixture) != before);
    QCOMPARE(heldRows(fixture), storedRows(fixture));
}

void TestWindowStoreFaults::damagedFile_data()
{
    QTest::addColumn<QString>("object");
    QTest::newRow("a page of the day index") << Schema::DailyTable + QStringLiteral("_rcd_dateInt");
    QTest::newRow("a page of the day table") << Schema::DailyTable;
}

void TestWindowStoreFaults::damagedFile()
{
    QFETCH(QString, object);
    WindowFixture fixture(Today);
    fixture.writeProfile();
    fixture.writeDay(Today.addDays(-1));
    fixture.writeDay(Today);
    const QString path = databasePath(fixture);
    damagePage(path, object);
    const QByteArray bytes = bytesOf(path);

    fixture.open();
    const QList<MessageBox::Shown> atStart = MessageBox::takeCaptured();
    QVERIFY(!atStart.isEmpty());
    QCOMPARE(atStart[0].icon, QMessageBox::Warning);
    const QString refusal = atStart[0].text;
    QVERIFY2(
        refusal.startsWith(
            QStringLiteral("データベース '%1' は壊れているため、記録や変更は保存できません (").arg(path)),
        qPrintable(refusal));

    // Each handler that would write says so, and writes nothing.
    saveProfileName(fixture);
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { refusal });
    Walk::paste(fixture, "edtRFootstep", QStringLiteral("9000"));
    Walk::click(fixture, "btnWalkRecord");
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { refusal });
    importRefused(fixture, refusal);
    fixture.window.reset();
    QCOMPARE(bytesOf(path), bytes);
}

void TestWindowStoreFaults::readOnlyFolder()
{
    WindowFixture fixture(Today);
    fixture.writeProfile();
    fixture.writeDay(Today);
    const QString path = databasePath(fixture);
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    QFile::setPermissions(fixture.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(
            fixture.folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    });
    if (QFileInfo(fixture.folder()).isWritable() || QFileInfo(path).isWritable())
        QSKIP("this user may write into any file and folder, so nothing here is read-only; run the test as "
              "another user to see it work");
    const QByteArray bytes = bytesOf(path);

    // The history beside the program shows as it is, and the start says it
    // cannot be changed.
    fixture.open();
    const QString refusal = QStringLiteral(
        "データベース '%1' のファイルまたはフォルダーに書き込めないため、記録や変更は保存できません")
                                .arg(path);
    const QList<MessageBox::Shown> atStart = MessageBox::takeCaptured();
    QCOMPARE(shownTexts(atStart), QStringList { refusal });
    QCOMPARE(atStart[0].icon, QMessageBox::Warning);
    QCOMPARE(fixture.text("edtRFootstep"), QStringLiteral("8000"));
    QCOMPARE(fixture.text("dbeName"), QStringLiteral("山田太郎"));

    saveProfileName(fixture);
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { refusal + u'.' });
    Walk::type(fixture, "edtRFootstep", "9000");
    Walk::click(fixture, "btnWalkRecord");
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList { refusal + u'.' });
    importRefused(fixture, refusal + u'.');
    fixture.window.reset();
    QCOMPARE(bytesOf(path), bytes);
    QCOMPARE(QDir(fixture.folder()).entryList(QDir::Files), QStringList { Store::fileName() });
}

QTEST_MAIN(TestWindowStoreFaults)
#include "tst_window_storefaults.moc"
