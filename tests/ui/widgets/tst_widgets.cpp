// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own small widgets on their own: the up-down arrows, the bound
// box and the error display.
#include "ui/widgets/dbedit.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/messagebox.h"
#include "ui/widgets/updown.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class TestWindowWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void upDownSteps_data();
    void upDownSteps();
    void upDownKeys();
    void upDownFollowsBuddy();
    void upDownPosition_data();
    void upDownPosition();
    void upDownArrowsNamedAfterTheBox();
    void boundBox();
    void boundBoxWithoutRow();
    void boxes_data();
    void boxes();
    void questions();
    void folderOrFileInTheDialog_data();
    void folderOrFileInTheDialog();
};

void TestWindowWidgets::upDownSteps_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("steps"); // positive up, negative down
    QTest::addColumn<QString>("shown");
    QTest::newRow("year up") << 1900 << 2050 << 1970 << 1 << "1971";
    QTest::newRow("year stops at 2050") << 1900 << 2050 << 2049 << 3 << "2050";
    QTest::newRow("year stops at 1900") << 1900 << 2050 << 1901 << -3 << "1900";
    QTest::newRow("month stops at 12") << 1 << 12 << 5 << 10 << "12";
    QTest::newRow("month stops at 1") << 1 << 12 << 5 << -10 << "1";
    QTest::newRow("day stops at 31") << 1 << 31 << 30 << 2 << "31";
    QTest::newRow("day stops at 1") << 1 << 31 << 1 << -1 << "1";
}

void TestWindowWidgets::upDownSteps()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, start);
    QFETCH(int, steps);
    QFETCH(QString, shown);
    QWidget holder;
    QLineEdit buddy(&holder);
    UpDown arrows(&holder);
    arrows.setMinimum(minimum);
    arrows.setMaximum(maximum);
    arrows.setPosition(start);
    arrows.setBuddy(&buddy);
    arrows.resize(32, 27);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));

    auto *arrow = arrows.findChild<QToolButton *>(steps > 0 ? "up" : "down");
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::mouseClick(arrow, Qt::LeftButton);
    QCOMPARE(buddy.text(), shown);
    QCOMPARE(arrows.position(), shown.toInt());
}

void TestWindowWidgets::upDownKeys()
{
    QWidget holder;
    QLineEdit buddy(&holder);
    UpDown arrows(&holder);
    arrows.setMinimum(1);
    arrows.setMaximum(12);
    arrows.setPosition(11);
    arrows.setBuddy(&buddy);
    QTest::keyClick(&buddy, Qt::Key_Up);
    QCOMPARE(buddy.text(), QStringLiteral("12"));
    QTest::keyClick(&buddy, Qt::Key_Up);
    QCOMPARE(buddy.text(), QStringLiteral("12"));
    QTest::keyClick(&buddy, Qt::Key_Down);
    QCOMPARE(buddy.text(), QStringLiteral("11"));
}

void TestWindowWidgets::upDownFollowsBuddy()
{
    QWidget holder;
    QLineEdit buddy(&holder);
    UpDown arrows(&holder);
    arrows.setMinimum(1900);
    arrows.setMaximum(2050);
    arrows.setPosition(1970);
    arrows.setBuddy(&buddy);
    arrows.resize(32, 27);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));

    buddy.setEnabled(false);
    QTest::mouseClick(arrows.findChild<QToolButton *>("up"), Qt::LeftButton);
    arrows.step(1);
    QCOMPARE(buddy.text(), QStringLiteral("1970"));
    QVERIFY(!arrows.findChild<QToolButton *>("up")->isEnabled());
    // The arrows themselves are never disabled by anyone.
    QVERIFY(arrows.isEnabled());

    buddy.setEnabled(true);
    QTest::mouseClick(arrows.findChild<QToolButton *>("down"), Qt::LeftButton);
    QCOMPARE(buddy.text(), QStringLiteral("1969"));
}

void TestWindowWidgets::upDownPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown");
    QTest::newRow("inside") << 1985 << "1985";
    QTest::newRow("below") << 1850 << "1900";
    QTest::newRow("above") << 2100 << "2050";
}

void TestWindowWidgets::upDownPosition()
{
    // Set by code, the position is held to the range and shown without separators.
    QFETCH(int, position);
    QFETCH(QString, shown);
    QLineEdit buddy;
    UpDown arrows;
    arrows.setMinimum(1900);
    arrows.setMaximum(2050);
    arrows.setBuddy(&buddy);
    arrows.setPosition(position);
    QCOMPARE(buddy.text(), shown);
    QCOMPARE(arrows.position(), shown.toInt());
}

// A screen reader names each arrow after the box it steps, also a box given
// later; without a name to go by, by what it does.
void TestWindowWidgets::upDownArrowsNamedAfterTheBox()
{
    QLineEdit buddy;
    buddy.setAccessibleName(QStringLiteral("誕生日の月"));
    UpDown arrows;
    const auto names = [&arrows] {
        return QStringList { arrows.findChild<QToolButton *>("up")->accessibleName(),
            arrows.findChild<QToolButton *>("down")->accessibleName() };
    };
    QCOMPARE(names(), QStringList({ "1 増やす", "1 減らす" }));
    arrows.setBuddy(&buddy);
    QCOMPARE(names(), QStringList({ "誕生日の月を 1 増やす", "誕生日の月を 1 減らす" }));
}

void TestWindowWidgets::boundBox()
{
    Dataset rows;
    rows.load({ { "bsc_name", FieldKind::Text }, { "bsc_pace", FieldKind::Integer } },
        std::vector<std::vector<QVariant>> {
            { QStringLiteral("山田"), qint64(65) },
            { QStringLiteral("佐藤"), QVariant() },
        });
    DbEdit name;
    DbEdit pace;
    DbEdit unknown;
    name.bind(&rows, QStringLiteral("bsc_name"));
    pace.bind(&rows, QStringLiteral("BSC_PACE"));
    unknown.bind(&rows, QStringLiteral("no_such_column"));
    QCOMPARE(name.text(), QStringLiteral("山田"));
    QCOMPARE(pace.text(), QStringLiteral("65"));
    QCOMPARE(unknown.text(), QString());

    // It follows the current row, also to a field without value.
    rows.next();
    QCOMPARE(name.text(), QStringLiteral("佐藤"));
    QCOMPARE(pace.text(), QString());

    // And a re-opening.
    rows.load({ { "bsc_name", FieldKind::Text } },
        std::vector<std::vector<QVariant>> { { QStringLiteral("鈴木") } });
    QCOMPARE(name.text(), QStringLiteral("鈴木"));
    QCOMPARE(pace.text(), QString());
}

void TestWindowWidgets::boundBoxWithoutRow()
{
    Dataset rows;
    DbEdit box;
    box.bind(&rows, QStringLiteral("rcd_footstep"));
    QCOMPARE(box.text(), QString());
    rows.load(
        { { "rcd_footstep", FieldKind::Integer } }, std::vector<std::vector<QVariant>> { { qint64(8000) } });
    QCOMPARE(box.text(), QStringLiteral("8000"));
    rows.load({ { "rcd_footstep", FieldKind::Integer } }, std::vector<std::vector<QVariant>> {});
    QCOMPARE(box.text(), QString());
    rows.clear();
    QCOMPARE(box.text(), QString());
}

void TestWindowWidgets::boxes_data()
{
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // The error display closes its text with a point where it is not closed yet.
    QTest::newRow("closed with a point") << false << "'' は整数ではありません"
                                         << "'' は整数ではありません.";
    QTest::newRow("already a point") << false << "Done."
                                     << "Done.";
    QTest::newRow("a hyphen sorts before the point") << false << "range 1-"
                                                     << "range 1-";
    QTest::newRow("a bracket sorts before the point") << false << "(see above)"
                                                      << "(see above)";
    QTest::newRow("a slash sorts after the point") << false << "1970/2/30"
                                                   << "1970/2/30.";
    QTest::newRow("a Japanese full stop") << false << "終わり。"
                                          << "終わり。.";
    QTest::newRow("empty") << false << ""
                           << "";
    // A refused input is told as it is, without an icon.
    QTest::newRow("plain box") << true << "歩数を入力してください"
                               << "歩数を入力してください";
}

void TestWindowWidgets::boxes()
{
    QFETCH(bool, plain);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    MessageBox::startCapture();
    if (plain)
        MessageBox::information(nullptr, text);
    else
        showError(nullptr, text);
    const QList<MessageBox::Shown> boxes = MessageBox::takeCaptured();
    MessageBox::stopCapture();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].icon, plain ? QMessageBox::NoIcon : QMessageBox::Critical);
    QCOMPARE(boxes[0].caption, QStringLiteral("Orvessa 1.0"));
    QCOMPARE(boxes[0].text, shown);
}

void TestWindowWidgets::questions()
{
    // A question is answered once with the answer set beforehand, else No.
    MessageBox::startCapture();
    MessageBox::setNextAnswer(true);
    QVERIFY(MessageBox::question(nullptr, QStringLiteral("復元しますか?")));
    QVERIFY(!MessageBox::question(nullptr, QStringLiteral("もう一度?")));
    const QList<MessageBox::Shown> boxes = MessageBox::takeCaptured();
    MessageBox::stopCapture();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].icon, QMessageBox::Question);
    QCOMPARE(boxes[0].text, QStringLiteral("復元しますか?"));
}

void TestWindowWidgets::folderOrFileInTheDialog_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("this folder") << "folder";
    QTest::newRow("cancel") << "cancel";
}

// A phone's export may be a folder: the dialog's own button takes the folder
// it shows, where the last file was chosen.
void TestWindowWidgets::folderOrFileInTheDialog()
{
    QFETCH(QString, answer);
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("export.zip"));
    QFile(file).open(QIODevice::WriteOnly);
    FileDialog::setNextFileName(file);
    QCOMPARE(
        FileDialog::openFileName(nullptr, FileDialog::Kind::Imports, QStringLiteral("zip (*.zip)")), file);

    QString shownFolder;
    bool answered = false;
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        watch.stop();
        answered = true;
        shownFolder = dialog->directory().absolutePath();
        if (answer == u"folder")
            dialog->findChild<QPushButton *>(QStringLiteral("btnChooseFolder"))->click();
        else
            dialog->reject();
    });
    watch.start();
    const QString chosen
        = FileDialog::openFileOrFolderName(nullptr, FileDialog::Kind::Imports, QStringLiteral("zip (*.zip)"));
    QVERIFY(answered);
    QCOMPARE(shownFolder, QDir(folder.path()).absolutePath());
    QCOMPARE(chosen, answer == u"folder" ? QDir(folder.path()).absolutePath() : QString());
}

QTEST_MAIN(TestWindowWidgets)
#include "tst_widgets.moc"
