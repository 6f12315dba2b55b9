// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/catalogue.h"

#include "store/schema.h"

namespace Catalogue {

namespace {

QString quoted(const QString &name)
{
    QString doubled = name;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QString storageType(FieldKind kind)
{
    // Decimals are stored as whole ten-thousandths, so sums and comparisons are
    // exact; dates as ISO text, so they sort as dates.
    switch (kind) {
    case FieldKind::Integer:
    case FieldKind::Decimal:
        return QStringLiteral("INTEGER");
    case FieldKind::Date:
    case FieldKind::DateTime:
    case FieldKind::Text:
        return QStringLiteral("TEXT");
    }
    return QStringLiteral("TEXT");
}

struct Entry
{
    Statement statement;
    const char16_t *name;
    const char16_t *text;
};

// The texts are kept as the program has always run them, down to the
// trailing blanks of the day lookup and the route query, but for the sums and
// averages of stored numbers: the engine's own would overflow its 64 bits or
// pass through binary floating point. Each of those comes as the text
// "high low count" instead, the column's sum split at bit 32 so that neither
// part can overflow over 2^31 rows, and the engine reads it as an exact sum
// or quotient. In the order of the enum.
// Laid out by hand: each statement's name on one line, its text whole on the
// next, which the formatter would break and indent anew.
// clang-format off
constexpr Entry Entries[] = {
    { Statement::InputDate, u"qryInputDate",
        uR"(select * from "velmoro:zkrecord" where rcd_dateint=:dateint )" },
    { Statement::WalkRecordUpdate, u"qryWalkRecordUpdate",
        uR"(update "velmoro:zkrecord" set rcd_footstep=:step,tgt_footstep=:tstep,footstep_rate=:stepr,diary=:diary,rcd_km=:km,rcd_date_time=:datetime,rcd_pace=:pace,rcd_heigh=:heigh,rcd_age=:age where rcd_dateint=:dateint)" },
    { Statement::WeightUpdate, u"qryWeightUpdate",
        uR"(update "velmoro:zkrecord" set rcd_weight=:weight,bmi=:bmi where rcd_dateint=:dateint)" },
    { Statement::BFPUpdate, u"qryBFPUpdate",
        uR"(update "velmoro:zkrecord" set bfp=:bfp where rcd_dateint=:dateint)" },
    { Statement::zkrecordSort, u"qryzkrecordSort",
        uR"(SELECT * FROM "velmoro:zkrecord" order by rcd_date)" },
    { Statement::NowChaSort, u"qryNowChaSort",
        uR"(SELECT * FROM "velmoro:zkrecord" where cha_count=:cha_count order by rcd_date)" },
    { Statement::YMsort, u"qryYMsort",
        uR"sql(SELECT rcd_ym,sum(rcd_footstep>>32)||' '||sum(rcd_footstep&4294967295)||' '||count(rcd_footstep) as "sum(rcd_footstep)",sum(rcd_footstep)*100/sum(tgt_footstep) as stepr,sum(rcd_km>>32)||' '||sum(rcd_km&4294967295)||' '||count(rcd_km) as "sum(rcd_km)",sum(rcd_weight>>32)||' '||sum(rcd_weight&4294967295)||' '||count(rcd_weight) as "avg(rcd_weight)", sum(bmi>>32)||' '||sum(bmi&4294967295)||' '||count(bmi) as "avg(bmi)",sum(bfp>>32)||' '||sum(bfp&4294967295)||' '||count(bfp) as "avg(bfp)" FROM "velmoro:zkrecord" group by rcd_ym order by rcd_ym)sql" },
    { Statement::FootstepBest, u"qryFootstepBest",
        uR"(SELECT * FROM "velmoro:zkrecord" order by rcd_footstep desc,rcd_date asc)" },
    { Statement::FootstepWorst, u"qryFootstepWorst",
        uR"(SELECT * FROM "velmoro:zkrecord" order by rcd_footstep asc,rcd_date asc)" },
    { Statement::ChallengeRecord, u"qryChallengeRecord",
        uR"sql(SELECT cha_count,min(rcd_date),max(rcd_date),sum(rcd_footstep>>32)||' '||sum(rcd_footstep&4294967295)||' '||count(rcd_footstep) as "sum(rcd_footstep)",sum(rcd_pace>>32)||' '||sum(rcd_pace&4294967295)||' '||count(rcd_pace) as "avg(rcd_pace)",sum(rcd_km>>32)||' '||sum(rcd_km&4294967295)||' '||count(rcd_km) as "sum(rcd_km)",sum(rcd_weight>>32)||' '||sum(rcd_weight&4294967295)||' '||count(rcd_weight) as "avg(rcd_weight)",sum(bmi>>32)||' '||sum(bmi&4294967295)||' '||count(bmi) as "avg(bmi)",sum(bfp>>32)||' '||sum(bfp&4294967295)||' '||count(bfp) as "avg(bfp)" FROM "velmoro:zkrecord" group by cha_count order by cha_count)sql" },
    { Statement::NowSum, u"qryNowSum",
        uR"sql(SELECT sum(rcd_footstep>>32)||' '||sum(rcd_footstep&4294967295)||' '||count(rcd_footstep) as "sum(rcd_footstep)",sum(rcd_km>>32)||' '||sum(rcd_km&4294967295)||' '||count(rcd_km) as "sum(rcd_km)" FROM "velmoro:zkrecord" where cha_count=:cha_count)sql" },
    { Statement::StnNavi, u"qryStnNavi",
        uR"(SELECT stn_number,stn_name,distance,1 as pass FROM "velmoro" where distance<=:NowKM union all SELECT stn_number,stn_name,distance,0 as pass from "velmoro" where distance>:NowKM )" },
    // The days of every challenge between two date keys, for the journey's
    // recent pace; the date key's index keeps it quick on a long history.
    { Statement::RecentDays, u"qryRecentDays",
        uR"(SELECT rcd_date,rcd_km FROM "velmoro:zkrecord" where rcd_dateInt>=:fromint and rcd_dateInt<=:toint order by rcd_date)" },
    // The points of a route other than the station table, each marked passed
    // or ahead as qryStnNavi marks the stations; an end stored without a name
    // is named as the window's language names it.
    { Statement::RouteNavi, u"qryRouteNavi",
        uR"(SELECT pt_number,COALESCE(pt_name,CASE WHEN pt_number=1 THEN :startname ELSE :goalname END) as pt_name,pt_read,pt_km,pt_region,CASE WHEN pt_km<=:NowKM THEN 1 ELSE 0 END as pass FROM "velmoro:routepoint" where route_id=:route_id order by pt_number)" },
    // A day deleted by its date key.
    { Statement::DeleteDay, u"qryDeleteDay",
        uR"(delete from "velmoro:zkrecord" where rcd_dateint=:dateint)" },
    // The recorded weights day by day, for the weight chart.
    { Statement::WeightDays, u"qryWeightDays",
        uR"(SELECT rcd_date,rcd_weight FROM "velmoro:zkrecord" where rcd_weight is not null order by rcd_date)" },
};
// clang-format on

const Entry &entry(Statement statement)
{
    const Entry &found = Entries[std::size_t(statement)];
    Q_ASSERT(found.statement == statement);
    return found;
}

} // namespace

QString text(Statement statement)
{
    return QString::fromUtf16(entry(statement).text);
}

QString name(Statement statement)
{
    return QString::fromUtf16(entry(statement).name);
}

QString orderKeys(Statement statement)
{
    static const QString everyColumn = QStringLiteral("SELECT * FROM ");
    QString keys = text(statement);
    Q_ASSERT(keys.startsWith(everyColumn));
    return keys.replace(0, everyColumn.size(), QStringLiteral("SELECT %1 FROM ").arg(Column::rcd_dateInt));
}

QStringList parameterNames(const QString &text)
{
    QStringList names;
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\'') {
            // Both name quotes and string quotes hide colons; the catalogue has
            // no nested quoting.
            inQuotes = !inQuotes;
            continue;
        }
        if (inQuotes || c != u':')
            continue;
        qsizetype end = i + 1;
        while (end < text.size() && (text.at(end).isLetterOrNumber() || text.at(end) == u'_'))
            ++end;
        const QString name = text.mid(i + 1, end - i - 1);
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
        i = end - 1;
    }
    return names;
}

QString selectTable(const QString &table)
{
    return QStringLiteral("SELECT rowid,* FROM %1 ORDER BY rowid").arg(quoted(table));
}

QString selectTableRow(const QString &table)
{
    return QStringLiteral("SELECT rowid,* FROM %1 WHERE rowid=?").arg(quoted(table));
}

QString insertRow(const QString &table, const QStringList &columns)
{
    if (columns.isEmpty())
        return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(table));
    QStringList names;
    QStringList marks;
    for (const QString &column : columns) {
        names.append(quoted(column));
        marks.append(QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoted(table), names.join(u','), marks.join(u','));
}

QString updateRow(const QString &table, const QStringList &columns)
{
    QStringList assignments;
    for (const QString &column : columns)
        assignments.append(quoted(column) + QStringLiteral("=?"));
    return QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(quoted(table), assignments.join(u','));
}

QStringList createSchema()
{
    QStringList statements;
    for (const QString &table : Schema::tables()) {
        QStringList columns;
        for (const Schema::ColumnDef &def : Schema::columnDefs(table))
            columns.append(quoted(def.name) + u' ' + storageType(def.kind));
        // STRICT: a value of the wrong storage type is refused instead of kept.
        statements.append(QStringLiteral("CREATE TABLE %1 (%2) STRICT")
                              .arg(quoted(table), columns.join(QStringLiteral(", "))));
    }
    // At most one day row per date key. The station table gets no index: the
    // route query relies on a plain scan returning stations in route order.
    statements.append(QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
                          .arg(quoted(Schema::DailyTable + QStringLiteral("_rcd_dateInt")),
                              quoted(Schema::DailyTable), quoted(Column::rcd_dateInt)));
    for (const Index &index : orderIndexes())
        statements.append(index.create);
    return statements;
}

QList<Index> orderIndexes()
{
    // Each holds its order's columns and the date key, so the order is read
    // from the index alone. Measured through the whole window: a day's entry
    // takes a quarter less time on a century of days, and less on ten years.
    struct Definition
    {
        const char16_t *suffix;
        const char16_t *columns;
    };
    static constexpr Definition Definitions[] = {
        { u"_best", u"rcd_footstep DESC, rcd_date, rcd_dateInt" }, // the best days
        { u"_worst", u"rcd_footstep, rcd_date, rcd_dateInt" }, // the worst days
        { u"_challenge", u"cha_count, rcd_date, rcd_dateInt" }, // the current challenge's days and sums
    };
    QList<Index> indexes;
    for (const Definition &definition : Definitions) {
        const QString name = Schema::DailyTable + QString::fromUtf16(definition.suffix);
        indexes.append({ name,
            QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                .arg(quoted(name), quoted(Schema::DailyTable), QString::fromUtf16(definition.columns)) });
    }
    return indexes;
}

QString indexNames()
{
    return QStringLiteral("SELECT name FROM sqlite_master WHERE type='index'");
}

QString tableColumns(const QString &table)
{
    return QStringLiteral("SELECT name FROM pragma_table_info(%1) ORDER BY cid")
        .arg(u'\'' + QString(table).replace(u'\'', QStringLiteral("''")) + u'\'');
}

QString createGoalTable()
{
    return QStringLiteral(
        "CREATE TABLE IF NOT EXISTS %1 (goal_id INTEGER PRIMARY KEY, %2 TEXT, %3 INTEGER) STRICT")
        .arg(quoted(Schema::GoalTable), Column::goal_date, Column::goal_weight);
}

QString selectGoals()
{
    return QStringLiteral("SELECT %2,%3 FROM %1 WHERE goal_id=1")
        .arg(quoted(Schema::GoalTable), Column::goal_date, Column::goal_weight);
}

QString saveGoals()
{
    return QStringLiteral("INSERT OR REPLACE INTO %1 (goal_id,%2,%3) VALUES (1,?,?)")
        .arg(quoted(Schema::GoalTable), Column::goal_date, Column::goal_weight);
}

QString quickCheck()
{
    return QStringLiteral("PRAGMA quick_check(1)");
}

QString durableCommits()
{
    return QStringLiteral("PRAGMA synchronous = EXTRA");
}

QString synchronousLevel()
{
    return QStringLiteral("PRAGMA synchronous");
}

QString beginTransaction()
{
    return QStringLiteral("BEGIN");
}

QString commitTransaction()
{
    return QStringLiteral("COMMIT");
}

QString rollbackTransaction()
{
    return QStringLiteral("ROLLBACK");
}

QString vacuumInto()
{
    return QStringLiteral("VACUUM INTO ?");
}

QString integrityCheck()
{
    return QStringLiteral("PRAGMA integrity_check");
}

QString countRows(const QString &table)
{
    return QStringLiteral("SELECT count(*) FROM %1").arg(quoted(table));
}

QString lastDay()
{
    return QStringLiteral("SELECT max(%1) FROM %2").arg(quoted(Column::rcd_date), quoted(Schema::DailyTable));
}

QString totalSteps()
{
    const QString steps = quoted(Column::rcd_footstep);
    return QStringLiteral("SELECT sum(%1>>32)||' '||sum(%1&4294967295)||' '||count(%1) FROM %2")
        .arg(steps, quoted(Schema::DailyTable));
}

QStringList createRouteTables()
{
    // route_id is the row's key, so a user's route gets the next free number
    // and the station table's route keeps 1. STRICT as the other tables.
    const auto columnsOf = [](const QString &table) {
        QStringList columns;
        for (const Schema::ColumnDef &def : Schema::columnDefs(table))
            columns.append(quoted(def.name) + u' ' + storageType(def.kind));
        return columns;
    };
    QStringList route = columnsOf(Schema::RouteTable);
    route[0] += QStringLiteral(" PRIMARY KEY");
    QStringList points = columnsOf(Schema::RoutePointTable);
    points.append(
        QStringLiteral("PRIMARY KEY (%1, %2)").arg(quoted(Column::route_id), quoted(Column::pt_number)));
    QStringList challenges = columnsOf(Schema::ChallengeRouteTable);
    challenges[0] += QStringLiteral(" PRIMARY KEY");
    // A line of 20,000 coordinates is 20,000 rows, kept in its key's order
    // without a rowid beside them.
    QStringList line = columnsOf(Schema::RouteLineTable);
    line.append(
        QStringLiteral("PRIMARY KEY (%1, %2)").arg(quoted(Column::route_id), quoted(Column::ln_number)));
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2) STRICT")
            .arg(quoted(Schema::RouteTable), route.join(QStringLiteral(", "))),
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1 ON %2 (%3)")
            .arg(quoted(Schema::RouteTable + QStringLiteral("_key")), quoted(Schema::RouteTable),
                quoted(Column::route_key)),
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2) STRICT")
            .arg(quoted(Schema::RoutePointTable), points.join(QStringLiteral(", "))),
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2) STRICT")
            .arg(quoted(Schema::ChallengeRouteTable), challenges.join(QStringLiteral(", "))),
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2) STRICT, WITHOUT ROWID")
            .arg(quoted(Schema::RouteLineTable), line.join(QStringLiteral(", "))),
    };
}

QString tableCount()
{
    return QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?");
}

QString deliveredRouteKeys()
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL")
        .arg(quoted(Column::route_key), quoted(Schema::RouteTable));
}

QString routeSummaries(bool detailed)
{
    // Delivered routes in their files' order, then the user's in the order
    // they were stored.
    return QStringLiteral("SELECT r.route_id,r.route_key,r.route_name,r.route_read,r.route_source,"
                          "(SELECT count(*) FROM \"velmoro:routepoint\" p WHERE p.route_id=r.route_id),"
                          "(SELECT pt_km FROM \"velmoro:routepoint\" p WHERE p.route_id=r.route_id ORDER BY "
                          "pt_number DESC LIMIT 1),"
                          "(SELECT pt_name FROM \"velmoro:routepoint\" p WHERE p.route_id=r.route_id ORDER "
                          "BY pt_number LIMIT 1),"
                          "(SELECT pt_name FROM \"velmoro:routepoint\" p WHERE p.route_id=r.route_id ORDER "
                          "BY pt_number DESC LIMIT 1),r.route_order,r.route_licence,%1 "
                          "FROM \"velmoro:route\" r ORDER BY r.route_key IS NULL,r.route_order,r.route_id")
        .arg(detailed ? QStringLiteral("r.route_name_en,r.route_facts_source") : QStringLiteral("NULL,NULL"));
}

QString stationTableSummary()
{
    return QStringLiteral("SELECT count(*),"
                          "(SELECT distance FROM \"velmoro\" ORDER BY rowid DESC LIMIT 1),"
                          "(SELECT stn_name FROM \"velmoro\" ORDER BY rowid LIMIT 1),"
                          "(SELECT stn_name FROM \"velmoro\" ORDER BY rowid DESC LIMIT 1) FROM \"velmoro\"");
}

QString routePoints(bool detailed)
{
    return QStringLiteral("SELECT pt_name,pt_read,pt_km,pt_region,pt_note,pt_lat,pt_lon,%1 FROM "
                          "\"velmoro:routepoint\" WHERE route_id=? ORDER BY pt_number")
        .arg(detailed ? QStringLiteral("pt_facts") : QStringLiteral("NULL"));
}

QString routeLine()
{
    return QStringLiteral("SELECT %1,%2 FROM %3 WHERE %4=? ORDER BY %5")
        .arg(quoted(Column::ln_lat), quoted(Column::ln_lon), quoted(Schema::RouteLineTable),
            quoted(Column::route_id), quoted(Column::ln_number));
}

QString routesOfLength()
{
    // The user's routes of the same number of points and the same length:
    // the only ones that can equal a new one.
    return QStringLiteral("SELECT r.route_id,r.route_name FROM \"velmoro:route\" r WHERE r.route_key IS NULL "
                          "AND (SELECT count(*) FROM \"velmoro:routepoint\" p WHERE p.route_id=r.route_id)=? "
                          "AND (SELECT pt_km FROM \"velmoro:routepoint\" p WHERE p.route_id=r.route_id "
                          "ORDER BY pt_number DESC LIMIT 1)=? ORDER BY r.route_id");
}

QString challengeRoute()
{
    return QStringLiteral("SELECT route_id FROM \"velmoro:challengeroute\" WHERE cha_count=?");
}

QString setChallengeRoute()
{
    return QStringLiteral(
        "INSERT OR REPLACE INTO \"velmoro:challengeroute\" (cha_count,route_id) VALUES (?,?)");
}

QString addColumn(const QString &table, const QString &column)
{
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
        .arg(quoted(table), quoted(column), storageType(Schema::kindOf(column)));
}

QString createPointNoteTable()
{
    QStringList columns;
    for (const Schema::ColumnDef &def : Schema::columnDefs(Schema::PointNoteTable))
        columns.append(quoted(def.name) + u' ' + storageType(def.kind));
    columns.append(
        QStringLiteral("PRIMARY KEY (%1, %2)").arg(quoted(Column::route_id), quoted(Column::pn_name)));
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2) STRICT")
        .arg(quoted(Schema::PointNoteTable), columns.join(QStringLiteral(", ")));
}

QString updateDeliveredRoute()
{
    return QStringLiteral(
        "UPDATE \"velmoro:route\" SET route_order=?,route_name=?,route_read=?,route_source=?,"
        "route_licence=?,route_name_en=?,route_facts_source=? WHERE route_key=?");
}

QString routeIdOfKey()
{
    return QStringLiteral("SELECT route_id FROM \"velmoro:route\" WHERE route_key=?");
}

QString deleteRoutePoints()
{
    return QStringLiteral("DELETE FROM \"velmoro:routepoint\" WHERE route_id=?");
}

QString renameOwnRoute()
{
    return QStringLiteral("UPDATE \"velmoro:route\" SET route_name=? WHERE route_id=? AND route_key IS NULL");
}

QString deleteOwnRoute()
{
    return QStringLiteral("DELETE FROM \"velmoro:route\" WHERE route_id=? AND route_key IS NULL");
}

QString deletePointNotes()
{
    return QStringLiteral("DELETE FROM \"velmoro:pointnote\" WHERE route_id=?");
}

QString deleteRouteLine()
{
    return QStringLiteral("DELETE FROM \"velmoro:routeline\" WHERE route_id=?");
}

QString routeWalkers()
{
    return QStringLiteral("SELECT count(*) FROM \"velmoro:challengeroute\" WHERE route_id=?");
}

QString pointNote()
{
    return QStringLiteral("SELECT pn_note FROM \"velmoro:pointnote\" WHERE route_id=? AND pn_name=?");
}

QString setPointNote()
{
    return QStringLiteral(
        "INSERT OR REPLACE INTO \"velmoro:pointnote\" (route_id,pn_name,pn_note) VALUES (?,?,?)");
}

QString deletePointNote()
{
    return QStringLiteral("DELETE FROM \"velmoro:pointnote\" WHERE route_id=? AND pn_name=?");
}

QString lastRowId()
{
    return QStringLiteral("SELECT last_insert_rowid()");
}

QString setUserVersion(qint32 value)
{
    return QStringLiteral("PRAGMA user_version = %1").arg(value);
}

QString currentChallenge()
{
    return QStringLiteral("SELECT %1 FROM %2 LIMIT 1")
        .arg(quoted(Column::cha_count), quoted(Schema::ProfileTable));
}

} // namespace Catalogue
