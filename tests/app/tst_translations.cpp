// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own buttons and dialogs speak Japanese, like the rest of the window.
#include "app/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void standardButtonsAreJapanese_data();
    void standardButtonsAreJapanese();
    void messageBoxButtonsAreJapanese();
};

void TestTranslations::initTestCase()
{
    QVERIFY(Translations::install());
}

void TestTranslations::standardButtonsAreJapanese_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << "キャンセル";
    QTest::newRow("Save") << int(QDialogButtonBox::Save) << "保存";
    QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << "はい(&Y)";
}

void TestTranslations::standardButtonsAreJapanese()
{
    QFETCH(int, button);
    QFETCH(QString, text);
    QDialogButtonBox buttons { QDialogButtonBox::StandardButtons(button) };
    QCOMPARE(buttons.button(QDialogButtonBox::StandardButton(button))->text(), text);
}

void TestTranslations::messageBoxButtonsAreJapanese()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Orvessa"), QStringLiteral("?"),
        QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
