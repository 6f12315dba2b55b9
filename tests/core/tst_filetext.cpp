// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filetext.h"

#include <QTest>

#include <cmath>

class TestFileText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutBom_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("bom");
        QTest::addColumn<QByteArray>("rest");
        QTest::newRow("marked") << QByteArray("\xEF\xBB\xBF"
                                              "date,steps")
                                << true << QByteArray("date,steps");
        QTest::newRow("plain") << QByteArray("date,steps") << false << QByteArray("date,steps");
        QTest::newRow("only the mark") << QByteArray("\xEF\xBB\xBF") << true << QByteArray();
        QTest::newRow("empty") << QByteArray() << false << QByteArray();
        // One mark goes; a second is the text's own.
        QTest::newRow("twice") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<") << true
                               << QByteArray("\xEF\xBB\xBF<");
        QTest::newRow("cut short") << QByteArray("\xEF\xBB<") << false << QByteArray("\xEF\xBB<");
        QTest::newRow("UTF-16's mark")
            << QByteArray("\xFF\xFE<\0", 4) << false << QByteArray("\xFF\xFE<\0", 4);
    }
    void withoutBom()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, bom);
        QFETCH(QByteArray, rest);
        QCOMPARE(FileText::hasBom(bytes), bom);
        QCOMPARE(FileText::withoutBom(bytes), rest);
    }

    void headerKey_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dropPrefix");
        QTest::addColumn<QString>("key");
        QTest::newRow("blanks and case") << "Step Count" << false << "stepcount";
        QTest::newRow("underscore") << "step_count" << false << "stepcount";
        QTest::newRow("unit at the end") << "体重 (kg)" << false << "体重";
        QTest::newRow("full-width brackets") << "体重（kg）" << false << "体重";
        QTest::newRow("square brackets") << "距離 [km]" << false << "距離";
        QTest::newRow("full-width square") << "距離［km］" << false << "距離";
        QTest::newRow("bracket left open") << "steps (per day" << false << "steps";
        QTest::newRow("unit in the middle") << "lat (deg) north" << false << "latnorth";
        QTest::newRow("only the first bracket pair") << "a(b)c(d)" << false << "ac";
        QTest::newRow("dots kept") << "lat." << false << "lat";
        QTest::newRow("digits stay") << "Weight2" << false << "weight2";
        QTest::newRow("Japanese as it is") << "地点名" << false << "地点名";
        QTest::newRow("prefix kept") << "com.samsung.health.weight.weight" << false
                                     << "comsamsunghealthweightweight";
        QTest::newRow("prefix dropped") << "com.samsung.health.weight.weight" << true << "weight";
        QTest::newRow("no prefix to drop") << "Weight (kg)" << true << "weight";
        // The unit goes first, so a dot inside it leaves the name whole.
        QTest::newRow("dot inside the unit") << "count (x.y)" << true << "count";
        QTest::newRow("ends in a dot") << "weight." << true << "";
        QTest::newRow("empty") << "" << false << "";
    }
    void headerKey()
    {
        QFETCH(QString, name);
        QFETCH(bool, dropPrefix);
        QFETCH(QString, key);
        QCOMPARE(
            FileText::headerKey(name, dropPrefix ? FileText::Prefix::Dropped : FileText::Prefix::Kept), key);
    }

    void degrees_data()
    {
        using Fault = FileText::Degrees::Fault;
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("limit");
        QTest::addColumn<int>("fault");
        QTest::addColumn<double>("value");
        QTest::newRow("latitude") << "35.681236" << 90.0 << int(Fault::None) << 35.681236;
        QTest::newRow("negative") << "-33.8688" << 90.0 << int(Fault::None) << -33.8688;
        QTest::newRow("blanks around") << " 139.767125 " << 180.0 << int(Fault::None) << 139.767125;
        QTest::newRow("the limit itself") << "-180" << 180.0 << int(Fault::None) << -180.0;
        QTest::newRow("exponent") << "3.5e1" << 90.0 << int(Fault::None) << 35.0;
        QTest::newRow("past the limit") << "90.0001" << 90.0 << int(Fault::OutOfRange) << 90.0001;
        QTest::newRow("longitude as latitude") << "139.7" << 90.0 << int(Fault::OutOfRange) << 139.7;
        QTest::newRow("infinite") << "inf" << 180.0 << int(Fault::OutOfRange) << 0.0;
        QTest::newRow("not a number at all") << "nan" << 180.0 << int(Fault::OutOfRange) << 0.0;
        QTest::newRow("empty") << "" << 90.0 << int(Fault::NotANumber) << 0.0;
        QTest::newRow("words") << "北緯35度" << 90.0 << int(Fault::NotANumber) << 0.0;
        QTest::newRow("decimal comma") << "35,5" << 90.0 << int(Fault::NotANumber) << 0.0;
        QTest::newRow("trailing junk") << "35.5N" << 90.0 << int(Fault::NotANumber) << 0.0;
    }
    void degrees()
    {
        QFETCH(QString, text);
        QFETCH(double, limit);
        QFETCH(int, fault);
        QFETCH(double, value);
        const FileText::Degrees read = FileText::degrees(text, limit);
        QCOMPARE(int(read.fault), fault);
        QCOMPARE(bool(read), fault == int(FileText::Degrees::Fault::None));
        if (std::isfinite(value) && value != 0)
            QCOMPARE(read.value, value);
    }
};

QTEST_GUILESS_MAIN(TestFileText)
#include "tst_filetext.moc"
