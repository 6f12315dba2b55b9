// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/readprogressdialog.h"

#include <QPushButton>
#include <QTest>

class TestReadProgressDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every long read shows the same button, the read's own words and title.
    void oneCaption_data()
    {
        QTest::addColumn<int>("shown");
        QTest::newRow("at once") << int(ReadProgressDialog::Shown::AtOnce);
        QTest::newRow("after a while") << int(ReadProgressDialog::Shown::AfterAWhile);
    }
    void oneCaption()
    {
        QFETCH(int, shown);
        QWidget window;
        window.show();
        ReadProgressDialog progress(QStringLiteral("読んでいます..."), QStringLiteral("取り込む"),
            ReadProgressDialog::Shown(shown), &window);
        QCOMPARE(progress.findChild<QPushButton *>()->text(), QStringLiteral("キャンセル"));
        QCOMPARE(progress.labelText(), QStringLiteral("読んでいます..."));
        QCOMPARE(progress.windowTitle(), QStringLiteral("取り込む"));
        QCOMPARE(progress.windowModality(), Qt::WindowModal);
        // Shown at once, or after Qt's own wait, so that a short read never flashes one.
        QVERIFY(progress.tell(1, 10));
        QCOMPARE(progress.isVisible(), ReadProgressDialog::Shown(shown) == ReadProgressDialog::Shown::AtOnce);
    }

    void figure_data()
    {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("value");
        QTest::newRow("start") << qint64(0) << qint64(5000) << 0;
        QTest::newRow("a third") << qint64(1) << qint64(3) << 333;
        QTest::newRow("all") << qint64(5000) << qint64(5000) << 1000;
        QTest::newRow("total not known") << qint64(700) << qint64(0) << 0;
        QTest::newRow("past the total") << qint64(6000) << qint64(5000) << 1000;
    }
    void figure()
    {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(int, value);
        ReadProgressDialog progress(
            QStringLiteral("読んでいます..."), QString(), ReadProgressDialog::Shown::AtOnce, nullptr);
        QVERIFY(progress.tell(done, total));
        QCOMPARE(progress.value(), value);
    }

    // The button stops the read; the end of it leaves the figure standing.
    void stopping()
    {
        QWidget window;
        window.show();
        ReadProgressDialog progress(
            QStringLiteral("読んでいます..."), QString(), ReadProgressDialog::Shown::AtOnce, &window);
        QVERIFY(progress.tell(10, 10));
        QVERIFY(progress.isVisible());
        QCOMPARE(progress.value(), 1000);
        QTest::mouseClick(progress.findChild<QPushButton *>(), Qt::LeftButton);
        QVERIFY(!progress.tell(10, 10));
    }
};

QTEST_MAIN(TestReadProgressDialog)
#include "tst_readprogressdialog.moc"
