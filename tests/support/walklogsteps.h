// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the walking-log window tests do to the window and read from the
// database: real clicks and typing, and the stored rows as their texts.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <memory>

#include "core/values.h"
#include "ui/widgets/filedialog.h"
#include "windowfixture.h"

namespace Walk {

const QColor InputYellow(255, 255, 128);

// Picks a day with a click on its cell, as the user does.
inline void clickDate(WindowFixture &fixture, QDate date)
{
    auto *calendar = fixture.find<QCalendarWidget>("MonthCalendar1");
    QVERIFY(calendar);
    // Selecting shows the day's month and makes the day the view's current cell.
    calendar->setSelectedDate(date);
    auto *view = calendar->findChild<QTableView *>("qt_calendar_calendarview");
    QVERIFY(view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->currentIndex()).center());
}

inline void click(WindowFixture &fixture, const QString &button)
{
    auto *target = fixture.find<QAbstractButton>(button);
    QVERIFY2(target, qPrintable(button));
    QTest::mouseClick(target, Qt::LeftButton);
}

// Answers the route dialog once it is up: the route of that name in
// tblRoutes (the one selected when empty) with "この経路で始める", or
// キャンセル. answered says it was.
inline void answerRouteDialog(const QString &routeName, bool cancel = false, bool *answered = nullptr)
{
    auto tries = std::make_shared<int>(0);
    auto attempt = std::make_shared<std::function<void()>>();
    *attempt = [=] {
        auto *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != u"RouteDialog") {
            if (++*tries < 500)
                QTimer::singleShot(1, *attempt);
            return;
        }
        auto *routes = dialog->findChild<QTableView *>(QStringLiteral("tblRoutes"));
        if (routes && !routeName.isEmpty()) {
            for (int row = 0; row < routes->model()->rowCount(); ++row) {
                if (routes->model()->index(row, 0).data().toString() == routeName)
                    routes->selectRow(row);
            }
        }
        if (answered)
            *answered = true;
        dialog
            ->findChild<QAbstractButton *>(
                cancel ? QStringLiteral("btnRouteCancel") : QStringLiteral("btnRouteChoose"))
            ->click();
    };
    QTimer::singleShot(0, *attempt);
}

// "次の挑戦を開始する" with the route dialog answered: the route of that name,
// or the one it offers first (the current route).
inline void startNextChallenge(WindowFixture &fixture, const QString &routeName = {})
{
    answerRouteDialog(routeName);
    click(fixture, QStringLiteral("btnNextChallenge"));
}

// Replaces a box's text by typing, through the box's own key filter;
// Japanese arrives as an input method commits it.
inline void type(WindowFixture &fixture, const QString &box, const QString &text)
{
    auto *edit = fixture.find<QLineEdit>(box);
    QVERIFY2(edit, qPrintable(box));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    const bool keys = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (keys) {
        QTest::keyClicks(edit, text);
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(edit, &commit);
    }
    QCOMPARE(edit->text(), text);
}

// A day recorded on the entry page: the steps given, 65 kg and 20 %.
inline void recordDay(WindowFixture &fixture, const QString &steps)
{
    type(fixture, QStringLiteral("edtRFootstep"), steps);
    type(fixture, QStringLiteral("edtRWeight"), QStringLiteral("65"));
    type(fixture, QStringLiteral("edtRBFP"), QStringLiteral("20"));
    click(fixture, QStringLiteral("btnWalkRecord"));
}

// 表示 → "経路を選ぶ" with the route dialog answered with the route of that name.
inline void chooseRoute(WindowFixture &fixture, const QString &name)
{
    answerRouteDialog(name);
    fixture.window->findChild<QAction *>(QStringLiteral("actChooseRoute"))->trigger();
}

// Steps a birthday box with clicks on its up or down arrow.
inline void stepArrow(WindowFixture &fixture, const QString &upDown, int steps)
{
    QWidget *arrows = fixture.find(upDown);
    QVERIFY2(arrows, qPrintable(upDown));
    auto *arrow
        = arrows->findChild<QAbstractButton *>(steps > 0 ? QStringLiteral("up") : QStringLiteral("down"));
    QVERIFY(arrow);
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::mouseClick(arrow, Qt::LeftButton);
}

// A text the key filters would not let through, put into a box as pasting would.
inline void paste(WindowFixture &fixture, const QString &box, const QString &text)
{
    auto *edit = fixture.find<QLineEdit>(box);
    QVERIFY2(edit, qPrintable(box));
    edit->setText(text);
}

inline bool isYellow(WindowFixture &fixture, const QString &box)
{
    return fixture.find(box)->palette().color(QPalette::Base) == InputYellow;
}

// Drawn in the system window colour, the desktop's background of edit boxes,
// in the box's present state.
inline bool isWindowColour(WindowFixture &fixture, const QString &box)
{
    return fixture.find(box)->palette().color(QPalette::Base)
        == QApplication::palette().color(QPalette::Active, QPalette::Base);
}

// Every row of a table in stored order, each row its columns' texts.
inline QList<QStringList> rows(WindowFixture &fixture, const QString &table)
{
    QList<QStringList> found;
    fixture.prepare([&](Store &store) {
        Table cursor(store, table);
        cursor.open();
        for (int row = 0; row < cursor.rowCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < cursor.columnCount(); ++column)
                texts.append(cursor.text(row, column));
            found.append(texts);
        }
    });
    return found;
}

// The stored day rows with the date key, each as column name → text.
inline QList<QHash<QString, QString>> days(WindowFixture &fixture, int dateKey)
{
    QList<QHash<QString, QString>> found;
    const QStringList columns = Schema::columns(Schema::DailyTable);
    const int key = int(columns.indexOf(QStringLiteral("rcd_dateInt")));
    for (const QStringList &row : rows(fixture, Schema::DailyTable)) {
        if (row.at(key) != QString::number(dateKey))
            continue;
        QHash<QString, QString> day;
        for (int column = 0; column < columns.size(); ++column)
            day.insert(columns.at(column), row.at(column));
        found.append(day);
    }
    return found;
}

// The profile row as column name → text.
inline QHash<QString, QString> profile(WindowFixture &fixture)
{
    const QList<QStringList> stored = rows(fixture, Schema::ProfileTable);
    QHash<QString, QString> row;
    if (stored.isEmpty())
        return row;
    const QStringList columns = Schema::columns(Schema::ProfileTable);
    for (int column = 0; column < columns.size(); ++column)
        row.insert(columns.at(column), stored.first().at(column));
    return row;
}

// A day row of challenge 1 with the steps and kilometres given.
inline void writeWalk(WindowFixture &fixture, QDate day, qint64 steps, const QString &km, int challenge = 1)
{
    fixture.writeDay(day);
    fixture.execute(QStringLiteral("update \"velmoro:zkrecord\" set rcd_footstep=%1, rcd_km=%2, cha_count=%3 "
                                   "where rcd_dateInt=%4")
                        .arg(steps)
                        .arg(Values::toDecimal(km).units())
                        .arg(challenge)
                        .arg(day.year() * 10000 + day.month() * 100 + day.day()));
}

// A file in the data folder with the text given, for an import.
inline QString csvFile(WindowFixture &fixture, const QString &name, const QByteArray &text)
{
    const QString path = QDir(fixture.folder()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Brings a file in through the menu and the open dialog, and applies the
// days the preview ticks; false when no preview was shown.
inline bool importCsv(WindowFixture &fixture, const QString &path)
{
    bool previewed = false;
    FileDialog::setNextFileName(path);
    QTimer::singleShot(0, fixture.window.get(), [&] {
        if (auto *apply = fixture.find<QAbstractButton>(QStringLiteral("btnImportApply"))) {
            previewed = true;
            QTest::mouseClick(apply, Qt::LeftButton);
        }
    });
    fixture.window->findChild<QAction *>(QStringLiteral("actImportCsv"))->trigger();
    // Without a preview the answer finds nothing to click, now rather than
    // in a later dialog.
    QCoreApplication::processEvents();
    return previewed;
}

} // namespace Walk
