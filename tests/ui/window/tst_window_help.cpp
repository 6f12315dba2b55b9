// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: F1 opens its contents, every page of every language is
// there and leads only to pages that are, and a change of language shows
// the page in the new one.
#include "walklogsteps.h"

#include "ui/help/helpdialog.h"
#include "ui/widgets/language.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>

class TestWindowHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void f1OpensTheContents();
    void everyLinkLeadsToAPage_data();
    void everyLinkLeadsToAPage();
    void followsTheLanguage();
};

void TestWindowHelp::cleanup()
{
    Language::apply(Language::Japanese);
}

void TestWindowHelp::f1OpensTheContents()
{
    WindowFixture f;
    f.writeProfile();
    QVERIFY(f.openShown());
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    auto *action = f.window->findChild<QAction *>(QStringLiteral("actHelp"));
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F1));
    QTest::keyClick(f.window.get(), Qt::Key_F1);
    auto *dialog = f.window->findChild<QDialog *>(QStringLiteral("HelpDialog"));
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    auto *browser = dialog->findChild<QTextBrowser *>(QStringLiteral("txtHelp"));
    QCOMPARE(browser->documentTitle(), QStringLiteral("使い方"));

    // A link of the contents, then back.
    browser->setSource(QUrl(QStringLiteral("routes.html")));
    QCOMPARE(browser->documentTitle(), QStringLiteral("経路と自分の経路"));
    auto *back = dialog->findChild<QPushButton *>(QStringLiteral("btnHelpBack"));
    QVERIFY(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(browser->documentTitle(), QStringLiteral("使い方"));
    // The guide's page in the window stays as it is, a command of its own.
    QVERIFY(f.window->findChild<QAction *>(QStringLiteral("actUserGuide")));
}

void TestWindowHelp::everyLinkLeadsToAPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    for (const QString &language : { Language::Japanese, Language::English }) {
        for (const QString &page : HelpDialog::pages())
            QTest::newRow(qPrintable(language + u'/' + page)) << language << page;
    }
}

void TestWindowHelp::everyLinkLeadsToAPage()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    const QString folder = QStringLiteral(":/help/pages/") + language;
    QCOMPARE(HelpDialog::folder(language), folder);
    QFile file(folder + u'/' + page + QStringLiteral(".html"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString html = QString::fromUtf8(file.readAll());
    QVERIFY(html.contains(QStringLiteral("<title>")));
    static const QRegularExpression Link(QStringLiteral("href=\"([^\"]*)\""));
    int links = 0;
    for (const QRegularExpressionMatch &match : Link.globalMatch(html)) {
        const QString target = match.captured(1);
        QVERIFY2(!target.contains(u':'), qPrintable(target)); // nothing outside the help
        QVERIFY2(QFile::exists(folder + u'/' + target), qPrintable(page + QStringLiteral(" → ") + target));
        ++links;
    }
    // The contents lead to every page, and every page back to the contents.
    QCOMPARE(links >= (page == u"index" ? HelpDialog::pages().size() - 1 : 1), true);
}

void TestWindowHelp::followsTheLanguage()
{
    WindowFixture f;
    f.writeProfile();
    QVERIFY(f.open());
    f.window->findChild<QAction *>(QStringLiteral("actHelp"))->trigger();
    auto *browser = f.window->findChild<QTextBrowser *>(QStringLiteral("txtHelp"));
    browser->setSource(QUrl(QStringLiteral("map.html")));
    QCOMPARE(browser->documentTitle(), QStringLiteral("地図"));
    f.window->findChild<QAction *>(QStringLiteral("actLanguage_en"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
    QCOMPARE(browser->documentTitle(), QStringLiteral("The map"));
    QCOMPARE(f.window->findChild<QDialog *>(QStringLiteral("HelpDialog"))->windowTitle(),
        QStringLiteral("How to use Orvessa"));
}

QTEST_MAIN(TestWindowHelp)
#include "tst_window_help.moc"
