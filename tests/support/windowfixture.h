// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fixedclock.h"
#include "logbook/routecatalogue.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/table.h"
#include "ui/widgets/messagebox.h"
#include "ui/window/tform1.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// A data folder of its own, a profile and day rows chosen by the test, and
// the real window opened on it with a fixed clock. Message boxes are captured.
class WindowFixture
{
public:
    explicit WindowFixture(QDate today = QDate(2009, 7, 26))
        : clock(QDateTime(today, QTime(9, 30)))
    {
        MessageBox::startCapture();
    }
    ~WindowFixture() { MessageBox::stopCapture(); }

    QString folder() const { return dir.path(); }

    // Runs work on the store before the window opens it.
    void prepare(const std::function<void(Store &)> &work)
    {
        std::unique_ptr<Store> store = Store::open(folder(), RouteCatalogue::delivered);
        work(*store);
    }

    // The profile row the tests start from: born 1970/05/05, stride 65 cm,
    // target 10000 steps, both switches on, challenge 1.
    void writeProfile(const QHash<QString, QVariant> &changes = {})
    {
        prepare([&](Store &store) {
            Table basic(store, Schema::ProfileTable);
            basic.open();
            basic.edit();
            QHash<QString, QVariant> values {
                { "bsc_name", QStringLiteral("山田太郎") },
                { "bsc_birthday", QDate(1970, 5, 5) },
                { "bsc_heigh", qint64(1705000) },
                { "bsc_weight", qint64(650000) },
                { "bsc_pace", qint64(65) },
                { "tgt_footstep", qint64(10000) },
                { "bsc_date_time", QDateTime(QDate(2009, 7, 1), QTime(21, 5, 9)) },
                { "tgt_km", qint64(65000) },
                { "cha_footstep", qint64(9069230769) },
                { "use_weight", qint64(1) },
                { "use_bfp", qint64(1) },
                { "cha_count", qint64(1) },
            };
            values.insert(changes);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                basic.setValue(it.key(), it.value());
            basic.post();
        });
    }

    // A day row of challenge 1: 8000 steps, 65.5 kg, 21.3 % body fat.
    void writeDay(QDate day)
    {
        prepare([&](Store &store) {
            Table daily(store, Schema::DailyTable);
            daily.open();
            daily.append();
            const QString text = day.toString(QStringLiteral("yyyy/MM/dd"));
            daily.setValue("cha_count", qint64(1));
            daily.setValue("rcd_date", day);
            daily.setValue("rcd_dateInt", qint64(day.year() * 10000 + day.month() * 100 + day.day()));
            daily.setValue("rcd_youbi", QStringLiteral("日"));
            daily.setValue("rcd_ym", text.left(7));
            daily.setValue("rcd_footstep", qint64(8000));
            daily.setValue("tgt_footstep", qint64(10000));
            daily.setValue("footstep_rate", qint64(800000));
            daily.setValue("rcd_pace", qint64(65));
            daily.setValue("rcd_km", qint64(52000));
            daily.setValue("rcd_heigh", qint64(1705000));
            daily.setValue("rcd_weight", qint64(655000));
            daily.setValue("bmi", qint64(225347));
            daily.setValue("bfp", qint64(213000));
            daily.setValue("rcd_age", qint64(39));
            daily.setValue("diary", QStringLiteral("雨の中を歩いた"));
            daily.setValue("rcd_date_time", QDateTime(day, QTime(20, 15, 0)));
            daily.post();
        });
    }

    // Writes straight into the database file, for rows the program itself
    // would never write.
    void execute(const QString &sql)
    {
        prepare([&](Store &store) {
            QSqlQuery query(store.database());
            QVERIFY2(query.exec(sql), qPrintable(sql));
        });
    }

    TForm1 *open()
    {
        window = std::make_unique<TForm1>(folder(), clock);
        return window.get();
    }

    TForm1 *openShown()
    {
        open();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window.get();
    }

    template <typename T = QWidget> T *find(const QString &name) const
    {
        return window ? window->findChild<T *>(name) : nullptr;
    }

    QString text(const QString &name) const
    {
        auto *box = find<QLineEdit>(name);
        return box ? box->text() : QStringLiteral("<missing %1>").arg(name);
    }

    QTemporaryDir dir;
    FixedClock clock;
    std::unique_ptr<TForm1> window;
};

// The texts of the message boxes shown, in order.
inline QStringList shownTexts(const QList<MessageBox::Shown> &shown)
{
    QStringList texts;
    for (const MessageBox::Shown &box : shown)
        texts.append(box.text);
    return texts;
}

// A file of the given bytes in the fixture's folder, and its path.
inline QString writeFile(WindowFixture &fixture, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(fixture.folder()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}
