// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder that waits for the day, against a notification service of the
// test's own on a private bus, and ファイル → 設定 with the start at login
// written into a temporary home.
#include "walklogsteps.h"

#include "ui/widgets/notifier.h"

#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QThread>
#include <QTimeEdit>
#include <QTimer>

using namespace Walk;

// A notification service of the test's own: it counts what it is asked and
// answers from its own thread, as a desktop's service would from its process.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QAtomicInt shown;
    QAtomicInt closed;
    QString lastBody;

public Q_SLOTS:
    uint Notify(const QString &, uint, const QString &, const QString &, const QString &body,
        const QStringList &, const QVariantMap &, int)
    {
        lastBody = body;
        return uint(++shown);
    }
    void CloseNotification(uint) { ++closed; }
};

namespace {

const QDate Today(2009, 7, 26);

// The hour kept in the data folder's settings, as the settings dialog keeps it.
void keepReminder(WindowFixture &f, const QString &at)
{
    QSettings settings(QDir(f.folder()).filePath(QStringLiteral("orvessa.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("reminder/at"), at);
}

// The window's check, run now rather than at its half-minute.
void checkNow(WindowFixture &f)
{
    auto *timer = f.window->findChild<QTimer *>(QStringLiteral("reminderTimer"));
    QVERIFY(timer);
    timer->start(0);
    QTest::qWait(20);
    timer->start(30000);
}

// Answers the settings dialog once it is up.
void answerSettings(bool reminder, const QTime &at, bool autostart)
{
    QTimer::singleShot(0, [=] {
        auto *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog && dialog->objectName() == u"SettingsDialog");
        dialog->findChild<QCheckBox *>(QStringLiteral("chkReminder"))->setChecked(reminder);
        dialog->findChild<QTimeEdit *>(QStringLiteral("tmeReminder"))->setTime(at);
        dialog->findChild<QCheckBox *>(QStringLiteral("chkAutostart"))->setChecked(autostart);
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("btnSettingsBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
}

} // namespace

class TestWindowReminder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void shownAtTheHourOnAnEmptyDay();
    void notShownWhenRecorded();
    void withdrawnAfterAnEntry();
    void closedByTheDesktopStaysClosed();
    void withoutAServiceTheStatusBarSays();
    void settingsKeepTheHour();
    void autostartWrittenAndRemoved();

private:
    QProcess m_daemon;
    QString m_address;
    QThread m_serviceThread;
    FakeNotifications *m_service = nullptr;
    QTemporaryDir m_home;
};

void TestWindowReminder::initTestCase()
{
    // A bus of the test's own, so that no desktop's service is ever asked.
    m_daemon.start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address") });
    QVERIFY(m_daemon.waitForStarted());
    QTRY_VERIFY(m_daemon.canReadLine() || m_daemon.waitForReadyRead(100));
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());

    QDBusConnection service = QDBusConnection::connectToBus(m_address, QStringLiteral("service"));
    QVERIFY(service.isConnected());
    m_service = new FakeNotifications;
    m_service->moveToThread(&m_serviceThread);
    m_serviceThread.start();
    QVERIFY(service.registerObject(
        QStringLiteral("/org/freedesktop/Notifications"), m_service, QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    Notifier::useBus(QDBusConnection::connectToBus(m_address, QStringLiteral("program")));

    // The start at login is written into this home, never the user's.
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
}

void TestWindowReminder::cleanupTestCase()
{
    m_serviceThread.quit();
    m_serviceThread.wait();
    delete m_service;
    m_daemon.kill();
    m_daemon.waitForFinished();
}

void TestWindowReminder::init()
{
    m_service->shown = 0;
    m_service->closed = 0;
}

void TestWindowReminder::shownAtTheHourOnAnEmptyDay()
{
    WindowFixture f(Today);
    f.writeProfile();
    keepReminder(f, QStringLiteral("20:00"));
    f.clock.set(QDateTime(Today, QTime(19, 59)));
    QVERIFY(f.open());
    checkNow(f);
    QCOMPARE(int(m_service->shown), 0);

    f.clock.set(QDateTime(Today, QTime(20, 0)));
    checkNow(f);
    QCOMPARE(int(m_service->shown), 1);
    QCOMPARE(m_service->lastBody, QStringLiteral("今日の歩数がまだ記録されていません"));
    // Shown once, not again at every check.
    checkNow(f);
    QCOMPARE(int(m_service->shown), 1);
}

void TestWindowReminder::notShownWhenRecorded()
{
    WindowFixture f(Today);
    f.writeProfile();
    f.writeDay(Today);
    keepReminder(f, QStringLiteral("20:00"));
    f.clock.set(QDateTime(Today, QTime(21, 0)));
    QVERIFY(f.open());
    checkNow(f);
    QCOMPARE(int(m_service->shown), 0);
}

void TestWindowReminder::withdrawnAfterAnEntry()
{
    WindowFixture f(Today);
    f.writeProfile();
    keepReminder(f, QStringLiteral("20:00"));
    f.clock.set(QDateTime(Today, QTime(20, 30)));
    QVERIFY(f.open());
    checkNow(f);
    QCOMPARE(int(m_service->shown), 1);
    recordDay(f, QStringLiteral("6000"));
    QCOMPARE(int(m_service->closed), 1);
    checkNow(f);
    QCOMPARE(int(m_service->shown), 1);
}

void TestWindowReminder::closedByTheDesktopStaysClosed()
{
    WindowFixture f(Today);
    f.writeProfile();
    keepReminder(f, QStringLiteral("20:00"));
    f.clock.set(QDateTime(Today, QTime(20, 30)));
    QVERIFY(f.open());
    checkNow(f);
    QCOMPARE(int(m_service->shown), 1);
    // The user dismissed it, or the desktop let it expire: it is not given again that day.
    QDBusMessage closed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("NotificationClosed"));
    closed << uint(m_service->shown) << uint(2);
    QVERIFY(QDBusConnection(QStringLiteral("service")).send(closed));
    QTest::qWait(100);
    checkNow(f);
    QCOMPARE(int(m_service->shown), 1);
    // The next day's hour gives it again.
    f.clock.set(QDateTime(Today.addDays(1), QTime(20, 30)));
    checkNow(f);
    QCOMPARE(int(m_service->shown), 2);
}

void TestWindowReminder::withoutAServiceTheStatusBarSays()
{
    // A bus where nobody offers notifications.
    QProcess bare;
    bare.start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address") });
    QVERIFY(bare.waitForStarted());
    QTRY_VERIFY(bare.canReadLine() || bare.waitForReadyRead(100));
    const QString address = QString::fromUtf8(bare.readLine()).trimmed();
    Notifier::useBus(QDBusConnection::connectToBus(address, QStringLiteral("bare")));
    {
        WindowFixture f(Today);
        f.writeProfile();
        keepReminder(f, QStringLiteral("08:00"));
        QVERIFY(f.open());
        checkNow(f);
        const QString said = f.find<QStatusBar>(QStringLiteral("statusBar"))->currentMessage();
        QVERIFY2(said.contains(QStringLiteral("今日の歩数がまだ記録されていません")), qPrintable(said));
        // Said once a run.
        f.find<QStatusBar>(QStringLiteral("statusBar"))->clearMessage();
        checkNow(f);
        QVERIFY(f.find<QStatusBar>(QStringLiteral("statusBar"))->currentMessage().isEmpty());
    }
    Notifier::useBus(QDBusConnection::connectToBus(m_address, QStringLiteral("program")));
    bare.kill();
    bare.waitForFinished();
}

void TestWindowReminder::settingsKeepTheHour()
{
    WindowFixture f(Today);
    f.writeProfile();
    f.clock.set(QDateTime(Today, QTime(22, 0)));
    QVERIFY(f.open());
    // Off by default.
    checkNow(f);
    QCOMPARE(int(m_service->shown), 0);

    MessageBox::setNextAnswer(false); // the start at login, asked once
    answerSettings(true, QTime(21, 30), false);
    f.window->findChild<QAction *>(QStringLiteral("actSettings"))->trigger();
    QCOMPARE(shownTexts(MessageBox::takeCaptured()).size(), 1);
    QCOMPARE(int(m_service->shown), 1);

    // Kept for the next run, and not asked again; a window that closes takes
    // its notification with it.
    f.window.reset();
    QCOMPARE(int(m_service->closed), 1);
    QVERIFY(f.open());
    answerSettings(true, QTime(21, 30), false);
    f.window->findChild<QAction *>(QStringLiteral("actSettings"))->trigger();
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QSettings kept(QDir(f.folder()).filePath(QStringLiteral("orvessa.ini")), QSettings::IniFormat);
    QCOMPARE(kept.value(QStringLiteral("reminder/at")).toString(), QStringLiteral("21:30"));

    QCOMPARE(int(m_service->shown), 2);
    answerSettings(false, QTime(21, 30), false);
    f.window->findChild<QAction *>(QStringLiteral("actSettings"))->trigger();
    QCOMPARE(int(m_service->closed), 2);
}

void TestWindowReminder::autostartWrittenAndRemoved()
{
    WindowFixture f(Today);
    f.writeProfile();
    QVERIFY(f.open());
    const QString entry = m_home.filePath(QStringLiteral("autostart/org.orvessa.Orvessa.desktop"));
    answerSettings(false, QTime(20, 0), true);
    f.window->findChild<QAction *>(QStringLiteral("actSettings"))->trigger();
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
    QVERIFY2(text.contains(QStringLiteral(" --minimized --data-dir ")), qPrintable(text));
    file.close();

    answerSettings(false, QTime(20, 0), false);
    f.window->findChild<QAction *>(QStringLiteral("actSettings"))->trigger();
    QVERIFY(!QFile::exists(entry));
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
}

QTEST_MAIN(TestWindowReminder)
#include "tst_window_reminder.moc"
