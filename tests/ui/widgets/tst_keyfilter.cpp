// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/keyfilter.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// QTest::keyClicks sends Latin-1 only; a full-width character is typed as the
// key event an input method without composition gives.
void type(QLineEdit *box, const QString &text)
{
    for (const QChar character : text) {
        if (character.unicode() < 128)
            QTest::keyClick(box, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

} // namespace

// The three numeric daily inputs with their key filters, as the entry page has them.
class TestKeyFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void typing_data();
    void typing();
    void backspaceDeletes_data();
    void backspaceDeletes();
    void deleteAndArrowsWork();
    void modifiedEditingKeys_data();
    void modifiedEditingKeys();
    void shortcutsDoNothing_data();
    void shortcutsDoNothing();
    void enterAndEscapeDoNothing();
    void inputMethodCommits_data();
    void inputMethodCommits();
    void pasteFromTheMenuIsNotFiltered();

private:
    QLineEdit *box(const QString &name) const { return m_page->findChild<QLineEdit *>(name); }

    std::unique_ptr<QWidget> m_page;
};

void TestKeyFilter::init()
{
    m_page = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_page.get());
    const auto add = [&](const char *name, KeyPressFilter::Handler handler) {
        auto *edit = new QLineEdit(m_page.get());
        edit->setObjectName(QString::fromLatin1(name));
        layout->addWidget(edit);
        new KeyPressFilter(edit, handler);
    };
    add("edtRFootstep", edtRFootStepKeyPress);
    add("edtRWeight", edtRWeightKeyPress);
    add("edtRBFP", edtRBFPKeyPress);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestKeyFilter::cleanup()
{
    m_page.reset();
}

void TestKeyFilter::typing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("steps drop a letter") << "edtRFootstep"
                                         << "12a3"
                                         << "123";
    QTest::newRow("steps drop the point") << "edtRFootstep"
                                          << "65.5"
                                          << "655";
    QTest::newRow("weight takes the point") << "edtRWeight"
                                            << "65.5"
                                            << "65.5";
    QTest::newRow("body fat takes the point") << "edtRBFP"
                                              << "65.5"
                                              << "65.5";
    QTest::newRow("points are not counted") << "edtRWeight"
                                            << "1.2.3"
                                            << "1.2.3";
    QTest::newRow("blank, sign and comma") << "edtRWeight"
                                           << " -1,5"
                                           << "15";
    QTest::newRow("full-width digits") << "edtRFootstep"
                                       << "１２3"
                                       << "3";
    QTest::newRow("full-width point") << "edtRBFP"
                                      << "2２．5"
                                      << "25";
}

void TestKeyFilter::typing()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    type(box(name), typed);
    QCOMPARE(box(name)->text(), shown);
}

void TestKeyFilter::backspaceDeletes_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("steps") << "edtRFootstep";
    QTest::newRow("weight") << "edtRWeight";
    QTest::newRow("body fat") << "edtRBFP";
}

void TestKeyFilter::backspaceDeletes()
{
    QFETCH(QString, name);
    type(box(name), QStringLiteral("123"));
    QTest::keyClick(box(name), Qt::Key_Backspace);
    QCOMPARE(box(name)->text(), QStringLiteral("12"));
}

void TestKeyFilter::deleteAndArrowsWork()
{
    QLineEdit *steps = box(QStringLiteral("edtRFootstep"));
    type(steps, QStringLiteral("1234"));
    QTest::keyClick(steps, Qt::Key_Home);
    QTest::keyClick(steps, Qt::Key_Delete);
    QTest::keyClick(steps, Qt::Key_Right);
    QTest::keyClick(steps, Qt::Key_Right);
    type(steps, QStringLiteral("9"));
    QTest::keyClick(steps, Qt::Key_End);
    QTest::keyClick(steps, Qt::Key_Left);
    type(steps, QStringLiteral("0"));
    QCOMPARE(steps->text(), QStringLiteral("23904"));
}

void TestKeyFilter::modifiedEditingKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("selected"); // characters selected after the cursor
    QTest::addColumn<QString>("shown");
    // The box holds "1234" with the cursor after "12"; the clipboard "456".
    QTest::newRow("Shift+Backspace deletes a character")
        << int(Qt::Key_Backspace) << int(Qt::ShiftModifier) << 0 << "134";
    QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << 0 << "1234";
    QTest::newRow("Ctrl+Shift+Backspace")
        << int(Qt::Key_Backspace) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0 << "1234";
    QTest::newRow("Alt+Backspace") << int(Qt::Key_Backspace) << int(Qt::AltModifier) << 0 << "1234";
    QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << int(Qt::ControlModifier) << 0 << "1234";
    QTest::newRow("Ctrl+Shift+Delete")
        << int(Qt::Key_Delete) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0 << "1234";
    QTest::newRow("Shift+Delete on a selection")
        << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << 1 << "1234";
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << 0 << "1234";
    QTest::newRow("Delete on a selection") << int(Qt::Key_Delete) << int(Qt::NoModifier) << 1 << "124";
}

void TestKeyFilter::modifiedEditingKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, selected);
    QApplication::clipboard()->setText(QStringLiteral("456"));
    QLineEdit *steps = box(QStringLiteral("edtRFootstep"));
    type(steps, QStringLiteral("1234"));
    steps->setCursorPosition(2);
    if (selected > 0)
        steps->setSelection(2, selected);

    QTest::keyClick(steps, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QTEST(steps->text(), "shown");
}

void TestKeyFilter::shortcutsDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+A") << int(Qt::Key_A);
    QTest::newRow("Ctrl+C") << int(Qt::Key_C);
    QTest::newRow("Ctrl+V") << int(Qt::Key_V);
    QTest::newRow("Ctrl+X") << int(Qt::Key_X);
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z);
}

void TestKeyFilter::shortcutsDoNothing()
{
    QFETCH(int, key);
    QApplication::clipboard()->setText(QStringLiteral("456"));
    QLineEdit *steps = box(QStringLiteral("edtRFootstep"));
    type(steps, QStringLiteral("12"));
    steps->setSelection(0, 1);

    QTest::keyClick(steps, Qt::Key(key), Qt::ControlModifier);

    // No selection of all, no copy, no paste, no cut, no undo.
    QCOMPARE(steps->text(), QStringLiteral("12"));
    QCOMPARE(steps->selectedText(), QStringLiteral("1"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("456"));
}

void TestKeyFilter::enterAndEscapeDoNothing()
{
    QLineEdit *weight = box(QStringLiteral("edtRWeight"));
    QSignalSpy returned(weight, &QLineEdit::returnPressed);
    type(weight, QStringLiteral("6"));
    QTest::keyClick(weight, Qt::Key_Return);
    QTest::keyClick(weight, Qt::Key_Enter);
    QTest::keyClick(weight, Qt::Key_Escape);
    type(weight, QStringLiteral("5"));
    QCOMPARE(returned.count(), 0);
    QCOMPARE(weight->text(), QStringLiteral("65"));
}

void TestKeyFilter::inputMethodCommits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("full-width digit") << "edtRFootstep"
                                      << "１"
                                      << "";
    QTest::newRow("full-width digits in the weight") << "edtRWeight"
                                                     << "６５．５"
                                                     << "";
    QTest::newRow("half-width digits pass") << "edtRBFP"
                                            << "20.5"
                                            << "20.5";
    QTest::newRow("only what is listed passes") << "edtRFootstep"
                                                << "1ａ2"
                                                << "12";
}

void TestKeyFilter::inputMethodCommits()
{
    QFETCH(QString, name);
    QFETCH(QString, committed);
    QFETCH(QString, shown);
    box(name)->setFocus();
    QInputMethodEvent event;
    event.setCommitString(committed);
    QApplication::sendEvent(box(name), &event);
    QCOMPARE(box(name)->text(), shown);
}

void TestKeyFilter::pasteFromTheMenuIsNotFiltered()
{
    // The context menu's Paste reaches the box without a key; the day entry's
    // conversion refuses the letters later.
    QApplication::clipboard()->setText(QStringLiteral("12ab"));
    box(QStringLiteral("edtRFootstep"))->paste();
    QCOMPARE(box(QStringLiteral("edtRFootstep"))->text(), QStringLiteral("12ab"));
}

QTEST_MAIN(TestKeyFilter)
#include "tst_keyfilter.moc"
