#include "store/store.h"

#include "core/apperror.h"
#include "core/values.h"
#include "store/catalogue.h"
#include "store/connection.h"
#include "store/engine.h"
#include "store/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void exec(QSqlQuery &query, const QString &text)
{
    if (!query.exec(text))
        Engine::fail(query.lastError());
}

// What makes the file not one of ours, or "" when it is. Only reads: the
// connection is read-only.
QString tableProblem(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QStringLiteral("ファイルではありません");
    try {
        Connection connection(path, true);
        QSqlQuery query(connection.database());
        for (const QString &table : Schema::tables()) {
            exec(query, Catalogue::tableColumns(table));
            QStringList found;
            while (query.next())
                found.append(query.value(0).toString().toLower());
            if (query.lastError().isValid())
                Engine::fail(query.lastError());
            QStringList expected = Schema::columns(table);
            for (QString &name : expected)
                name = name.toLower();
            if (found.isEmpty())
                return QStringLiteral("テーブル \"%1\" がありません").arg(table);
            if (found != expected)
                return QStringLiteral("テーブル \"%1\" の列が違います").arg(table);
        }
    } catch (const AppError &error) {
        return error.message();
    }
    return QString();
}

void verify(const QString &path)
{
    const QString problem = tableProblem(path);
    if (!problem.isEmpty()) {
        throw AppError(QStringLiteral("'%1' は Orvessa のデータベースではないか、壊れています (%2)")
                           .arg(shownPath(path), problem));
    }
}

// One record of the delivered CSV: comma separated, a field may be quoted
// with doubled quotes inside.
QStringList splitRecord(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.append(field);
    return fields;
}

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
        throw AppError(QStringLiteral("駅データ '%1' を読めません").arg(shownPath(stationsCsv)));
    QString content = QString::fromUtf8(file.readAll());
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);
    const QStringList lines = content.split(u'\n');
    const QStringList header = splitRecord(lines.value(0).trimmed());

    const std::vector<Schema::ColumnDef> &defs = Schema::columnDefs(Schema::StationTable);
    std::vector<qsizetype> fieldOf;
    for (const Schema::ColumnDef &def : defs) {
        const qsizetype at = header.indexOf(def.name);
        if (at < 0)
            throw AppError(QStringLiteral("駅データに列 '%1' がありません").arg(def.name));
        fieldOf.push_back(at);
    }

    QSqlQuery insert(database);
    if (!insert.prepare(Catalogue::insertRow(Schema::StationTable, Schema::columns(Schema::StationTable))))
        Engine::fail(insert.lastError());
    int stations = 0;
    for (qsizetype number = 1; number < lines.size(); ++number) {
        QString line = lines.at(number);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = splitRecord(line);
        try {
            if (fields.size() != header.size())
                throw AppError(QStringLiteral("列の数が見出しと違います"));
            for (std::size_t i = 0; i < defs.size(); ++i) {
                insert.bindValue(int(i),
                    Engine::toStored(defs[i].kind, stationValue(defs[i].kind, fields.at(fieldOf[i]))));
            }
        } catch (const AppError &error) {
            throw AppError(QStringLiteral("駅データ %1 行目: %2").arg(number + 1).arg(error.message()));
        }
        if (!insert.exec())
            Engine::fail(insert.lastError());
        ++stations;
    }
    if (stations == 0)
        throw AppError(QStringLiteral("駅データ '%1' に駅がありません").arg(shownPath(stationsCsv)));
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

// Builds the whole database beside its final place and renames it there, so
// that a failure on the way leaves no file, and a file that exists is whole.
void create(const QString &path, const QString &stationsCsv)
{
    const auto failure = [&path](const QString &detail) {
        return AppError(
            QStringLiteral("データベース '%1' を作成できません: %2").arg(shownPath(path), detail));
    };
    QTemporaryFile temporary(QFileInfo(path).absolutePath() + QStringLiteral("/orvessa-XXXXXX.tmp"));
    if (!temporary.open())
        throw failure(temporary.errorString());
    temporary.close();
    const QString temporaryPath = temporary.fileName();
    try {
        {
            Connection connection(temporaryPath, false);
            QSqlDatabase database = connection.database();
            if (!database.transaction())
                Engine::fail(database.lastError());
            {
                QSqlQuery query(database);
                for (const QString &statement : Catalogue::createSchema())
                    exec(query, statement);
            }
            insertStations(database, stationsCsv);
            insertProfile(database);
            if (!database.commit())
                Engine::fail(database.lastError());
        }
        // QFile::rename never replaces an existing file.
        QFile built(temporaryPath);
        if (!built.rename(path))
            throw AppError(built.errorString());
    } catch (const AppError &error) {
        QFile::remove(temporaryPath + QStringLiteral("-journal"));
        throw failure(error.message());
    }
    temporary.setAutoRemove(false);
}

} // namespace

QString Store::fileName()
{
    return QStringLiteral("orvessa.sqlite");
}

QString Store::defaultFolder()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(programFolder).isWritable())
        return programFolder;
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataFolder);
    return dataFolder;
}

QString Store::deliveredStations()
{
    return QStringLiteral(":/orvessa/stations.csv");
}

std::unique_ptr<Store> Store::open(const QString &folder)
{
    return open(folder, deliveredStations());
}

void Store::check(const QString &path)
{
    verify(path);
}

std::unique_ptr<Store> Store::open(const QString &folder, const QString &stationsCsv)
{
    const QString path = QDir(folder).absoluteFilePath(fileName());
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        verify(path);
    else
        create(path, stationsCsv);
    Connection connection(path, false);
    return std::unique_ptr<Store>(new Store(connection.release(), path));
}

Store::Store(QString connectionName, QString filePath)
    : m_connectionName(std::move(connectionName))
    , m_filePath(std::move(filePath))
{
}

Store::~Store()
{
    Connection::close(m_connectionName);
}

void Store::reopenAfter(const std::function<void()> &replace)
{
    Connection::close(std::exchange(m_connectionName, QString()));
    try {
        replace();
    } catch (...) {
        // The file that was there is still there.
        m_connectionName = Connection(m_filePath, false).release();
        throw;
    }
    verify(m_filePath);
    m_connectionName = Connection(m_filePath, false).release();
}

QSqlDatabase Store::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

void Store::transaction(const std::function<void()> &work)
{
    QSqlDatabase database = this->database();
    if (!database.transaction())
        Engine::fail(database.lastError());
    try {
        work();
    } catch (...) {
        database.rollback();
        throw;
    }
    if (!database.commit()) {
        const QSqlError error = database.lastError();
        database.rollback();
        Engine::fail(error);
    }
}
