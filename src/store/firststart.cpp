// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/firststart.h"

#include "core/apperror.h"
#include "core/csvrecords.h"
#include "core/disksync.h"
#include "core/filetext.h"
#include "core/values.h"
#include "store/catalogue.h"
#include "store/connection.h"
#include "store/engine.h"
#include "store/routetables.h"
#include "store/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

namespace {

QVariant stationValue(FieldKind kind, const QString &field)
{
    if (field.isEmpty() && kind != FieldKind::Text)
        return QVariant();
    switch (kind) {
    case FieldKind::Integer:
        return QVariant::fromValue(qint64(Values::toInteger(field)));
    case FieldKind::Decimal:
        return QVariant::fromValue(Values::toDecimal(field));
    default:
        return field;
    }
}

void insertStations(QSqlDatabase database, const QString &stationsCsv)
{
    QFile file(stationsCsv);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw AppError(QCoreApplication::translate("Store", "駅データ '%1' を読めません")
                           .arg(QDir::toNativeSeparators(stationsCsv)));
    const QString content = QString::fromUtf8(FileText::withoutBom(file.readAll()));
    QList<int> lines;
    QList<QStringList> records;
    try {
        records = CsvRecords::split(content, u',', &lines);
    } catch (const AppError &error) {
        throw AppError(QCoreApplication::translate("Store", "駅データ: %1").arg(error.message()));
    }
    const QStringList header = records.value(0);

    const std::vector<Schema::ColumnDef> &defs = Schema::columnDefs(Schema::StationTable);
    std::vector<qsizetype> fieldOf;
    for (const Schema::ColumnDef &def : defs) {
        const qsizetype at = header.indexOf(def.name);
        if (at < 0)
            throw AppError(
                QCoreApplication::translate("Store", "駅データに列 '%1' がありません").arg(def.name));
        fieldOf.push_back(at);
    }

    QSqlQuery insert(database);
    if (!insert.prepare(Catalogue::insertRow(Schema::StationTable, Schema::columns(Schema::StationTable))))
        Engine::fail(insert.lastError());
    int stations = 0;
    for (qsizetype number = 1; number < records.size(); ++number) {
        const QStringList &fields = records.at(number);
        if (fields.size() == 1 && fields.constFirst().trimmed().isEmpty())
            continue;
        try {
            if (fields.size() != header.size())
                throw AppError(QCoreApplication::translate("Store", "列の数が見出しと違います"));
            for (std::size_t i = 0; i < defs.size(); ++i) {
                insert.bindValue(int(i),
                    Engine::toStored(defs[i].kind, stationValue(defs[i].kind, fields.at(fieldOf[i]))));
            }
        } catch (const AppError &error) {
            throw AppError(QCoreApplication::translate("Store", "駅データ %1 行目: %2")
                               .arg(lines.at(number))
                               .arg(error.message()));
        }
        if (!insert.exec())
            Engine::fail(insert.lastError());
        ++stations;
    }
    if (stations == 0)
        throw AppError(QCoreApplication::translate("Store", "駅データ '%1' に駅がありません")
                           .arg(QDir::toNativeSeparators(stationsCsv)));
}

// The profile row the program starts with: a 70 cm stride and 8000 steps a
// day, with the distances derived from them.
void insertProfile(QSqlDatabase database)
{
    const QList<std::pair<QString, QVariant>> values {
        { Column::bsc_name, QStringLiteral("") },
        { Column::bsc_birthday, QDate(1970, 5, 5) },
        { Column::bsc_heigh, QVariant::fromValue(Decimal::fromWhole(170)) },
        { Column::bsc_weight, QVariant::fromValue(Decimal::fromWhole(65)) },
        { Column::bsc_pace, QVariant::fromValue(qint64(70)) },
        { Column::tgt_footstep, QVariant::fromValue(qint64(8000)) },
        { Column::bsc_date_time, QVariant() },
        { Column::tgt_km, QVariant::fromValue(Decimal::fromUnits(56000)) },
        { Column::cha_footstep, QVariant::fromValue(Decimal::fromUnits(8421428571)) },
        { Column::use_weight, QVariant::fromValue(qint64(1)) },
        { Column::use_bfp, QVariant::fromValue(qint64(1)) },
        { Column::cha_count, QVariant::fromValue(qint64(1)) },
    };
    QStringList columns;
    for (const auto &[column, value] : values)
        columns.append(column);
    QSqlQuery insert(database);
    if (!insert.prepare(Catalogue::insertRow(Schema::ProfileTable, columns)))
        Engine::fail(insert.lastError());
    for (const auto &[column, value] : values)
        insert.addBindValue(Engine::toStored(Schema::kindOf(column), value));
    if (!insert.exec())
        Engine::fail(insert.lastError());
}

} // namespace

namespace FirstStart {

// Builds the whole database beside its final place and renames it there, so
// that a failure on the way leaves no file, and a file that exists is whole.
void create(const QString &path, const QString &stationsCsv, const RouteTables::ReadDelivered &delivered)
{
    // Said again in the language of the moment it is shown (see Store::open).
    const auto failure = [&path](const AppError &detail) {
        return AppError(std::function<QString()>([path, detail] {
            return QCoreApplication::translate("Store", "データベース '%1' を作成できません: %2")
                .arg(QDir::toNativeSeparators(path), detail.messageNow());
        }));
    };
    QTemporaryFile temporary(QFileInfo(path).absolutePath() + QStringLiteral("/orvessa-XXXXXX.tmp"));
    if (!temporary.open())
        throw failure(AppError(temporary.errorString()));
    temporary.close();
    const QString temporaryPath = temporary.fileName();
    try {
        {
            Connection connection(temporaryPath, false);
            QSqlDatabase database = connection.database();
            QSqlQuery query(database);
            Engine::exec(query, Catalogue::beginTransaction());
            for (const QString &statement : Catalogue::createSchema())
                Engine::exec(query, statement);
            insertStations(database, stationsCsv);
            insertProfile(database);
            RouteTables::install(database, delivered());
            Engine::exec(query, Catalogue::commitTransaction());
        }
        // QFile::rename never replaces an existing file.
        QFile built(temporaryPath);
        if (!built.rename(path))
            throw AppError(built.errorString());
        // The engine synced the file at its commit; the new name is on the
        // disk once the folder is.
        DiskSync::folder(QFileInfo(path).absolutePath());
    } catch (const AppError &error) {
        QFile::remove(temporaryPath + QStringLiteral("-journal"));
        throw failure(error);
    }
    temporary.setAutoRemove(false);
}

} // namespace FirstStart
