// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/safexml.h"

#include <QTest>
#include <QXmlStreamReader>

class TestSafeXml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What a document's type declares, as the reader meets its DTD token.
    void declaredEntity_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("external");
        QTest::newRow("no entities") << QByteArray("<!DOCTYPE gpx [<!ELEMENT gpx ANY>]><gpx/>") << false << ""
                                     << false;
        QTest::newRow("no subset") << QByteArray("<!DOCTYPE HealthData><HealthData/>") << false << ""
                                   << false;
        QTest::newRow("internal") << QByteArray("<!DOCTYPE a [<!ENTITY lol \"lol\">]><a>&lol;</a>") << true
                                  << "lol" << false;
        QTest::newRow("system") << QByteArray("<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a/>")
                                << true << "x" << true;
        QTest::newRow("public") << QByteArray("<!DOCTYPE a [<!ENTITY x PUBLIC \"-//x\" \"http://x/\">]><a/>")
                                << true << "x" << true;
        // The reader lists no parameter entity: its declaration is in the text.
        QTest::newRow("parameter") << QByteArray("<!DOCTYPE a [<!ENTITY % p SYSTEM \"http://x/\"> %p;]><a/>")
                                   << true << "p" << true;
    }
    void declaredEntity()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, refused);
        QFETCH(QString, name);
        QFETCH(bool, external);
        QXmlStreamReader xml(document);
        SafeXml::prepare(xml);
        while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::DTD) { }
        QCOMPARE(xml.tokenType(), QXmlStreamReader::DTD);
        const std::optional<SafeXml::Entity> entity = SafeXml::declaredEntity(xml);
        QCOMPARE(bool(entity), refused);
        if (entity) {
            QCOMPARE(entity->name, name);
            QCOMPARE(entity->external, external);
        }
    }

    // The text of a subset the reader is not given: the entity's place too.
    void entityIn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("at");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("external");
        QTest::newRow("none") << "<!ELEMENT a ANY>\n<!ATTLIST a b CDATA #IMPLIED>" << qsizetype(-1) << ""
                              << false;
        QTest::newRow("after a line")
            << "<!ELEMENT a ANY>\n<!ENTITY e \"x\">" << qsizetype(17) << "e" << false;
        QTest::newRow("spread over lines")
            << "<!ENTITY\n  e\n SYSTEM\n \"f\">" << qsizetype(0) << "e" << true;
        QTest::newRow("parameter") << "<!ENTITY % p \"x\">" << qsizetype(0) << "p" << false;
        QTest::newRow("first of two")
            << "<!ENTITY a \"1\"><!ENTITY b SYSTEM \"f\">" << qsizetype(0) << "a" << false;
        // Declared all the same, though its name cannot be made out.
        QTest::newRow("no name") << "<!ENTITY>" << qsizetype(0) << "" << false;
    }
    void entityIn()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, at);
        QFETCH(QString, name);
        QFETCH(bool, external);
        const std::optional<SafeXml::Entity> entity = SafeXml::entityIn(text);
        QCOMPARE(entity ? entity->at : qsizetype(-1), at);
        if (entity) {
            QCOMPARE(entity->name, name);
            QCOMPARE(entity->external, external);
        }
    }

    void bounds()
    {
        QXmlStreamReader xml;
        SafeXml::prepare(xml);
        QCOMPARE(xml.entityExpansionLimit(), SafeXml::EntityExpansionLimit);
    }
};

QTEST_GUILESS_MAIN(TestSafeXml)
#include "tst_safexml.moc"
