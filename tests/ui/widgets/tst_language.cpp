// SPDX-License-Identifier: GPL-3.0-or-later
// The language: which one the program starts in, what the choice keeps, and
// Qt's own buttons and dialogs in the same language as the rest.
#include "ui/widgets/language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void availableLanguages();
    void nativeNames_data();
    void nativeNames();
    void systemLocale_data();
    void systemLocale();
    void rememberedChoiceComesFirst();
    void unknownRememberedChoiceIsIgnored();
    void standardButtons_data();
    void standardButtons();
    void messageBoxButtons_data();
    void messageBoxButtons();
    void programTexts();

private:
    std::unique_ptr<QTemporaryDir> m_settings;
};

void TestLanguage::init()
{
    // The user's own settings are never read or written.
    m_settings = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings->path());
}

void TestLanguage::cleanup()
{
    Language::apply(Language::Japanese);
}

void TestLanguage::availableLanguages()
{
    const QStringList codes = Language::available();
    QCOMPARE(codes.value(0), Language::Japanese);
    QVERIFY(codes.contains(Language::English));
    QCOMPARE(codes.count(Language::English), 1);
}

void TestLanguage::nativeNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("Japanese") << "ja"
                              << "日本語";
    QTest::newRow("English") << "en"
                             << "English";
}

void TestLanguage::nativeNames()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(Language::nativeName(code), name);
}

void TestLanguage::systemLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "ja";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en";
    QTest::newRow("German: no catalogue") << QLocale(QLocale::German, QLocale::Germany) << "en";
    QTest::newRow("C") << QLocale::c() << "en";
}

void TestLanguage::systemLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, code);
    QCOMPARE(Language::fromLocale(locale), code);
    QCOMPARE(Language::atStart(locale), code);
}

void TestLanguage::rememberedChoiceComesFirst()
{
    QCOMPARE(Language::remembered(), QString());
    Language::remember(Language::English);
    QCOMPARE(Language::remembered(), Language::English);
    QCOMPARE(Language::atStart(QLocale(QLocale::Japanese, QLocale::Japan)), Language::English);
    Language::remember(Language::Japanese);
    QCOMPARE(Language::atStart(QLocale(QLocale::English)), Language::Japanese);
}

void TestLanguage::unknownRememberedChoiceIsIgnored()
{
    // A language whose catalogue a later version no longer has.
    Language::remember(QStringLiteral("xx"));
    QCOMPARE(Language::remembered(), QString());
    QCOMPARE(Language::atStart(QLocale(QLocale::Japanese, QLocale::Japan)), Language::Japanese);
}

void TestLanguage::standardButtons_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("ja Cancel") << "ja" << int(QDialogButtonBox::Cancel) << "キャンセル";
    QTest::newRow("ja Save") << "ja" << int(QDialogButtonBox::Save) << "保存";
    QTest::newRow("ja Yes") << "ja" << int(QDialogButtonBox::Yes) << "はい(&Y)";
    QTest::newRow("en Cancel") << "en" << int(QDialogButtonBox::Cancel) << "Cancel";
    QTest::newRow("en Yes") << "en" << int(QDialogButtonBox::Yes) << "&Yes";
}

void TestLanguage::standardButtons()
{
    QFETCH(QString, code);
    QFETCH(int, button);
    QFETCH(QString, text);
    QVERIFY(Language::apply(code));
    QCOMPARE(Language::current(), code);
    QDialogButtonBox buttons { QDialogButtonBox::StandardButtons(button) };
    QCOMPARE(buttons.button(QDialogButtonBox::StandardButton(button))->text(), text);
}

void TestLanguage::messageBoxButtons_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::newRow("ja") << "ja"
                        << "はい(&Y)"
                        << "いいえ(&N)";
    QTest::newRow("en") << "en"
                        << "&Yes"
                        << "&No";
}

void TestLanguage::messageBoxButtons()
{
    QFETCH(QString, code);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    QVERIFY(Language::apply(code));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Orvessa"), QStringLiteral("?"),
        QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
    QCOMPARE(box.button(QMessageBox::No)->text(), no);
}

void TestLanguage::programTexts()
{
    // The program's own catalogue in and out again: Japanese needs none.
    const auto text = [] { return QCoreApplication::translate("TForm1", "データ登録"); };
    QVERIFY(Language::apply(Language::English));
    QCOMPARE(text(), QStringLiteral("Entry"));
    QVERIFY(Language::apply(Language::Japanese));
    QCOMPARE(text(), QStringLiteral("データ登録"));
    QVERIFY(!Language::apply(QStringLiteral("xx")));
    QCOMPARE(Language::current(), Language::Japanese);
    QCOMPARE(text(), QStringLiteral("データ登録"));
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
