// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/values.h"
#include "logbook/routecatalogue.h"
#include "store/store.h"
#include "store/table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A short route of its own, so that tests do not depend on the delivered one.
inline const char FixtureRoute[] = "stn_number,stn_name,stn_read,distance,during_distance,prefecture,"
                                   "stn_address,company_name,line_name\n"
                                   "1,東京,とうきょう,0.0,0.0,東京都,千代田区,東日本,東海道\n"
                                   "2,品川,しながわ,6.8,6.8,東京都,港区,東日本,東海道\n"
                                   "3,川崎,かわさき,18.2,11.4,神奈川県,川崎区,東日本,東海道\n"
                                   "4,横浜,よこはま,28.8,10.6,神奈川県,西区,東日本,東海道\n"
                                   "5,神戸,こうべ,589.5,560.7,兵庫県,中央区,西日本,東海道\n";

// A fresh database in a temporary folder, built from the fixture route.
class StoreFixture
{
public:
    StoreFixture()
    {
        if (!m_dir.isValid())
            qFatal("no temporary folder");
        const QString csv = m_dir.filePath(QStringLiteral("route.csv"));
        QFile file(csv);
        if (!file.open(QIODevice::WriteOnly) || file.write(FixtureRoute) < 0)
            qFatal("cannot write the fixture route");
        file.close();
        m_folder = m_dir.filePath(QStringLiteral("db"));
        QDir().mkpath(m_folder);
        m_store = Store::open(m_folder, csv, RouteCatalogue::delivered);
    }

    Store &store() { return *m_store; }
    QString folder() const { return m_folder; }
    QString routeCsv() const { return m_dir.filePath(QStringLiteral("route.csv")); }

private:
    QTemporaryDir m_dir;
    QString m_folder;
    std::unique_ptr<Store> m_store;
};

// One day row as the day entry writes it; an empty text leaves its column
// without value.
struct Day
{
    int cha = 1;
    QString date {}; // "2009/07/26"
    qint64 steps = 0;
    qint64 target = 8000;
    QString km {};
    QString weight {};
    QString bmi {};
    QString bfp {};
    qint64 pace = 70;
    QString diary {};
};

inline int dateKey(const QDate &date)
{
    return date.year() * 10000 + date.month() * 100 + date.day();
}

inline void addDays(Store &store, const std::vector<Day> &days)
{
    Table table(store, QStringLiteral("velmoro:zkrecord"));
    table.open();
    for (const Day &day : days) {
        const QDate date = Values::toDate(day.date);
        table.append();
        table.setInteger(QStringLiteral("cha_count"), day.cha);
        table.setDate(QStringLiteral("rcd_date"), date);
        table.setInteger(QStringLiteral("rcd_dateInt"), dateKey(date));
        table.setText(QStringLiteral("rcd_youbi"), Values::weekdayText(date));
        table.setText(QStringLiteral("rcd_ym"), day.date.left(7));
        table.setInteger(QStringLiteral("rcd_footstep"), day.steps);
        table.setInteger(QStringLiteral("tgt_footstep"), day.target);
        table.setInteger(QStringLiteral("rcd_pace"), day.pace);
        const std::pair<const char *, QString> decimals[]
            = { { "rcd_km", day.km }, { "rcd_weight", day.weight }, { "bmi", day.bmi }, { "bfp", day.bfp } };
        for (const auto &[column, text] : decimals) {
            if (!text.isEmpty())
                table.setDecimal(QString::fromLatin1(column), Values::toDecimal(text));
        }
        table.setText(QStringLiteral("diary"), day.diary);
        table.post();
    }
}

// Every row of a dataset as its texts joined by "|".
inline QStringList rowTexts(const Dataset &dataset)
{
    QStringList rows;
    for (int row = 0; row < dataset.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < dataset.columnCount(); ++column)
            cells.append(dataset.text(row, column));
        rows.append(cells.join(u'|'));
    }
    return rows;
}

// One column of every row.
inline QStringList columnTexts(const Dataset &dataset, const QString &name)
{
    QStringList texts;
    const int column = dataset.columnIndex(name);
    for (int row = 0; row < dataset.rowCount(); ++row)
        texts.append(dataset.text(row, column));
    return texts;
}
