// SPDX-License-Identifier: GPL-3.0-or-later
// A delivered route that a later version corrects: a file of an earlier
// version, with part of the 東海道五十三次 and of the Camino and a challenge
// on each, gets the delivered points at the next start, after the day's
// backup; both challenges keep their routes and their days.
#include "walklogsteps.h"

#include "logbook/routecatalogue.h"
#include "store/backup.h"
#include "store/connection.h"
#include "store/routetables.h"
#include "walklog/formulas.h"

#include <QComboBox>
#include <QSqlQuery>
#include <QTableWidget>

namespace {

const QDate Today(2009, 7, 26);
const QString Tokaido = QStringLiteral("tokaido-53tsugi");
const QString Camino = QStringLiteral("camino-frances");

const RouteTables::Delivered &byKey(const QList<RouteTables::Delivered> &routes, const QString &key)
{
    for (const RouteTables::Delivered &route : routes) {
        if (route.route.key == key)
            return route;
    }
    qFatal("no route %s", qPrintable(key));
}

qint64 idOf(QSqlDatabase database, const QString &key)
{
    for (const RouteTables::RouteRow &route : RouteTables::list(database)) {
        if (route.key == key)
            return route.id;
    }
    return 0;
}

int dayCount(QSqlDatabase database, int challenge)
{
    QSqlQuery query(database);
    query.exec(QStringLiteral("SELECT count(*) FROM \"velmoro:zkrecord\" WHERE cha_count=%1").arg(challenge));
    return query.next() ? query.value(0).toInt() : -1;
}

} // namespace

class TestWindowRouteUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void olderRoutesCorrectedAtStart();
};

void TestWindowRouteUpdate::olderRoutesCorrectedAtStart()
{
    WindowFixture f(Today);
    const QList<RouteTables::Delivered> older
        = RouteCatalogue::deliveredIn(QStringLiteral(ORVESSA_OLDER_ROUTES_DIR));
    const QList<RouteTables::Delivered> delivered = RouteCatalogue::delivered();
    // Challenge 2 is walked now, its 全行程の歩数 counted on the older Camino.
    f.writeProfile({ { "cha_count", qint64(2) },
        { "cha_footstep", Formulas::routeStepCount(65, byKey(older, Camino).route.length).units() } });
    Walk::writeWalk(f, QDate(2009, 7, 10), 20000, "13.0", 1);
    Walk::writeWalk(f, QDate(2009, 7, 11), 30000, "19.5", 1);
    Walk::writeWalk(f, QDate(2009, 7, 20), 30000, "19.5", 2);
    f.prepare([&](Store &store) {
        QSqlDatabase db = store.database();
        store.transaction([&] {
            RouteTables::update(db, older, { Tokaido, Camino });
            RouteTables::setRouteOf(db, 1, idOf(db, Tokaido));
            RouteTables::setRouteOf(db, 2, idOf(db, Camino));
            // The catalogue as the earlier version made it.
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("DROP TABLE \"velmoro:pointnote\"")));
            for (const char *drop : { "\"velmoro:route\" DROP COLUMN route_name_en",
                     "\"velmoro:route\" DROP COLUMN route_facts_source",
                     "\"velmoro:routepoint\" DROP COLUMN pt_facts" })
                QVERIFY2(query.exec(QStringLiteral("ALTER TABLE ") + QLatin1String(drop)), drop);
        });
    });
    qint64 tokaidoId = 0;
    qint64 caminoId = 0;
    f.prepare([&](Store &store) {
        tokaidoId = idOf(store.database(), Tokaido);
        caminoId = idOf(store.database(), Camino);
        QCOMPARE(RouteTables::points(store.database(), caminoId).size(), byKey(older, Camino).points.size());
    });

    QVERIFY(f.openShown());
    QCOMPARE(shownTexts(MessageBox::takeCaptured()), QStringList());
    // The current challenge's route as delivered now, with its 全行程の歩数.
    QCOMPARE(f.text("edtGoalStn"), byKey(delivered, Camino).route.goal);
    QCOMPARE(f.text("edtChallengeKM"), Values::decimalText(byKey(delivered, Camino).route.length));
    QCOMPARE(Walk::profile(f).value("cha_footstep"),
        Values::decimalText(Formulas::routeStepCount(65, byKey(delivered, Camino).route.length)));
    // The journey of each challenge follows the corrected points.
    f.window->findChild<QAction *>(QStringLiteral("actJourney"))->trigger();
    auto *journey = f.window->findChild<QDialog *>(QStringLiteral("JourneyDialog"));
    auto *grid = journey->findChild<QTableWidget *>(QStringLiteral("tblJourney"));
    QCOMPARE(grid->rowCount(), byKey(delivered, Camino).points.size());
    auto *challenges = journey->findChild<QComboBox *>(QStringLiteral("cmbJourneyChallenge"));
    challenges->setCurrentIndex(challenges->findData(1));
    QCOMPARE(grid->rowCount(), byKey(delivered, Tokaido).points.size());
    f.window.reset();

    f.prepare([&](Store &store) {
        QSqlDatabase db = store.database();
        QCOMPARE(idOf(db, Tokaido), tokaidoId);
        QCOMPARE(idOf(db, Camino), caminoId);
        QCOMPARE(RouteTables::points(db, tokaidoId), byKey(delivered, Tokaido).points);
        QCOMPARE(RouteTables::points(db, caminoId), byKey(delivered, Camino).points);
        QCOMPARE(RouteTables::routeOf(db, 1), tokaidoId);
        QCOMPARE(RouteTables::routeOf(db, 2), caminoId);
        QCOMPARE(dayCount(db, 1), 2);
        QCOMPARE(dayCount(db, 2), 1);
        QVERIFY(RouteTables::corrected(db, delivered).isEmpty());
        // The day's backup was made before: it holds the older points.
        const QList<Backups::Backup> backups = Backups::list(store.filePath());
        QCOMPARE(backups.size(), 1);
        Connection backup(backups.constFirst().path, true);
        QCOMPARE(RouteTables::points(backup.database(), caminoId).size(), byKey(older, Camino).points.size());
    });
}

QTEST_MAIN(TestWindowRouteUpdate)
#include "tst_window_routeupdate.moc"
