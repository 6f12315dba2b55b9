// SPDX-License-Identifier: GPL-3.0-or-later
// The limits of weight, body fat and height through the window: the largest
// values are stored and the next start shows them, values beyond are refused
// before anything is written, and a stored value beyond them (from an older
// version or another program) is named at start-up without stopping it.
#include "walklogsteps.h"

#include <QSqlQuery>

namespace {

const QDate Today(2009, 7, 26);
const int TodayKey = 20090726;

using Step = std::function<void(WindowFixture &)>;

// Every cell of a grid's rows, as the grid shows them.
QList<QStringList> gridRows(WindowFixture &f, const QString &grid)
{
    QList<QStringList> rows;
    auto *view = f.find<QTableView>(grid);
    if (!view || !view->model())
        return { { QStringLiteral("<missing %1>").arg(grid) } };
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < view->model()->columnCount(); ++column)
            cells.append(view->model()->index(row, column).data().toString());
        rows.append(cells);
    }
    return rows;
}

QString rangeError(const QString &text, const char *what, qint64 maximum, const char *unit)
{
    return Values::rangeError(
        text, QString::fromUtf8(what), Decimal(), Decimal::fromWhole(maximum), QString::fromUtf8(unit));
}

} // namespace

class TestWindowLimits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void largestValuesThenRestart();
    void refused_data();
    void refused();
    void storedOutOfRangeAtStartup();
    void storedProfileOutOfRangeAtStartup();
    void longNoteKeptWhole();
};

void TestWindowLimits::largestValuesThenRestart()
{
    WindowFixture f(Today);
    f.writeProfile();
    f.writeDay(QDate(2009, 7, 20));
    QVERIFY(f.openShown());
    Walk::type(f, "edtRFootstep", "8000");
    Walk::type(f, "edtRWeight", "1000");
    Walk::type(f, "edtRBFP", "100");
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    const auto stored = Walk::days(f, TodayKey);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().value("rcd_weight"), QStringLiteral("1000"));
    QCOMPARE(stored.first().value("bmi"), QStringLiteral("343.9943"));
    QCOMPARE(stored.first().value("bfp"), QStringLiteral("100"));

    // The next start runs to its end: the progress, the summaries with their
    // exact averages (65.5 and 1000 kg, BMI 22.5347 and 343.9943, 21.3 and 100 %).
    f.window.reset();
    QVERIFY(f.openShown());
    QCOMPARE(MessageBox::takeCaptured().size(), 0);
    QCOMPARE(f.text("edtNowFootstepSum"), QStringLiteral("16000"));
    QCOMPARE(f.text("edtRWeight"), QStringLiteral("1000"));
    const QList<QStringList> challenges = gridRows(f, "dbgChallengeRecord");
    QCOMPARE(challenges.size(), 1);
    for (const char *average : { "532.75", "183.2645", "60.65" })
        QVERIFY2(challenges.first().contains(QString::fromLatin1(average)),
            qPrintable(challenges.first().join('|')));
}

void TestWindowLimits::refused_data()
{
    QTest::addColumn<Step>("input");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");

    const auto day = [](const char *weight, const char *bodyFat) {
        return Step([weight, bodyFat](WindowFixture &f) {
            Walk::type(f, "edtRFootstep", "8000");
            Walk::type(f, "edtRWeight", QString::fromLatin1(weight));
            Walk::type(f, "edtRBFP", QString::fromLatin1(bodyFat));
        });
    };
    const auto profile = [](const char *box, const char *text) {
        return Step([box, text](WindowFixture &f) {
            Walk::click(f, "btnPinfoUpdate");
            Walk::type(f, QString::fromLatin1(box), QString::fromLatin1(text));
        });
    };
    QTest::newRow("day weight just above")
        << day("1000.0001", "20") << "btnWalkRecord" << rangeError("1000.0001", "体重", 1000, "kg");
    QTest::newRow("day weight without its point")
        << day("92233720369", "20") << "btnWalkRecord" << rangeError("92233720369", "体重", 1000, "kg");
    QTest::newRow("day body fat just above")
        << day("65", "100.0001") << "btnWalkRecord" << rangeError("100.0001", "体脂肪率", 100, "%");
    QTest::newRow("profile height just above")
        << profile("dbeHeigh", "300.0001") << "btnPinfoRegi" << rangeError("300.0001", "身長", 300, "cm");
    QTest::newRow("profile weight just above")
        << profile("dbeWeight", "1000.0001") << "btnPinfoRegi" << rangeError("1000.0001", "体重", 1000, "kg");
}

void TestWindowLimits::refused()
{
    QFETCH(Step, input);
    QFETCH(QString, button);
    QFETCH(QString, message);
    WindowFixture f(Today);
    f.writeProfile();
    f.writeDay(QDate(2009, 7, 20));
    QVERIFY(f.openShown());
    const auto days = Walk::rows(f, Schema::DailyTable);
    const auto profile = Walk::rows(f, Schema::ProfileTable);

    input(f);
    Walk::click(f, button);
    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, message);
    QCOMPARE(Walk::rows(f, Schema::DailyTable), days);
    QCOMPARE(Walk::rows(f, Schema::ProfileTable), profile);
}

void TestWindowLimits::storedOutOfRangeAtStartup()
{
    // A weight typed without its decimal point by an older version, alone in
    // its month: once the start stopped at the month's average with a message
    // about a number nobody typed.
    WindowFixture f(Today);
    f.writeProfile();
    f.writeDay(QDate(2009, 6, 30));
    f.writeDay(QDate(2009, 7, 25));
    f.execute(QStringLiteral(
        R"(update "velmoro:zkrecord" set rcd_weight=922337203690000,bmi=3191365179930795 where rcd_dateInt=20090630)"));
    QVERIFY(f.openShown());

    const QList<MessageBox::Shown> shown = MessageBox::takeCaptured();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, QMessageBox::Warning);
    QVERIFY2(shown.first().text.endsWith(QStringLiteral("\n2009/06/30: 体重 92233720369 kg")),
        qPrintable(shown.first().text));

    // The rest shows: the history, the progress, and the summaries with the
    // day's exact share in their averages.
    QCOMPARE(gridRows(f, "dbgWalkRecord").size(), 2);
    QCOMPARE(f.text("edtNowFootstepSum"), QStringLiteral("16000"));
    QCOMPARE(f.text("edtNowKMSum"), QStringLiteral("10.4"));
    const QList<QStringList> challenges = gridRows(f, "dbgChallengeRecord");
    QCOMPARE(challenges.size(), 1);
    QVERIFY2(challenges.first().contains(QStringLiteral("46116860217.25")),
        qPrintable(challenges.first().join('|')));
}

void TestWindowLimits::storedProfileOutOfRangeAtStartup()
{
    // Written by another program: the height would refuse every day's entry
    // with a message about a value nobody typed there.
    WindowFixture f(Today);
    f.writeProfile({ { "bsc_heigh", qint64(4000000) }, { "bsc_weight", qint64(12000000) } });
    f.writeDay(QDate(2009, 7, 25));
    QVERIFY(f.openShown());

    QCOMPARE(shownTexts(MessageBox::takeCaptured()),
        QStringList { QStringLiteral(
            "プロフィールに範囲外の値があります。「修正」を押して正しい値で登録し直してください。\n"
            "プロフィール: 身長 400 cm、体重 1200 kg") });
    QCOMPARE(f.text("dbeHeigh"), QStringLiteral("400"));
    QCOMPARE(gridRows(f, "dbgWalkRecord").size(), 1);
    QCOMPARE(f.text("edtNowFootstepSum"), QStringLiteral("8000"));
}

void TestWindowLimits::longNoteKeptWhole()
{
    // A note longer than an edit box takes by default, brought in by another
    // program: editing its day's steps keeps it whole.
    WindowFixture f(Today);
    f.writeProfile();
    f.writeDay(Today);
    QString note;
    for (int i = 0; i < 8000; ++i)
        note += QString::number(i % 10) + QStringLiteral("歩いた。");
    QCOMPARE(note.size(), 40000);
    f.prepare([&](Store &store) {
        QSqlQuery query(store.database());
        query.prepare(
            QStringLiteral(R"(update "velmoro:zkrecord" set diary=:diary where rcd_dateInt=20090726)"));
        query.bindValue(QStringLiteral(":diary"), note);
        QVERIFY(query.exec());
    });
    QVERIFY(f.openShown());
    QCOMPARE(f.text("edtRDiary"), note);

    Walk::type(f, "edtRFootstep", "9000");
    Walk::click(f, "btnWalkRecord");
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList());
    const auto stored = Walk::days(f, TodayKey);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().value("rcd_footstep"), QStringLiteral("9000"));
    QCOMPARE(stored.first().value("diary"), note);
    QCOMPARE(f.text("edtRDiary"), note);
}

QTEST_MAIN(TestWindowLimits)
#include "tst_window_limits.moc"
