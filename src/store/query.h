// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/catalogue.h"
#include "store/dataset.h"

#include <QDateTime>
#include <QHash>

class QSqlQuery;
class Store;

// One statement of the catalogue. Parameters are set by name, without regard
// to case; one name carries its value to every place it stands in the text.
// Setting a name the statement does not have, or opening with a parameter not
// set, is an AppError. Values set stay for the next opening.
class Query : public Dataset
{
    Q_OBJECT

public:
    Query(Store &store, Statement statement, QObject *parent = nullptr);

    Statement statement() const { return m_statement; }

    void close();
    void setInteger(const QString &name, qint64 value);
    void setDecimal(const QString &name, Decimal value);
    void setText(const QString &name, const QString &value);
    void setDateTime(const QString &name, const QDateTime &value);

    // Runs a select and reads every row; the current row is the first.
    // Engine failures are thrown as AppError with the engine's text, and the
    // dataset is then closed.
    void open();
    // Runs a select of day rows for its order alone and shows those days of
    // rows (every day row as stored now, read by a table or another view) in
    // that order, sharing their cells. When rows lack a day the select
    // returns, or hold a date key twice or not at all, the select's own rows
    // are read instead.
    void openOver(const Dataset &rows);
    // Runs a change statement.
    void execute();

private:
    void setParameter(const QString &name, FieldKind kind, const QVariant &value);
    void run(QSqlQuery &query, const QString &text);

    Store &m_store;
    Statement m_statement;
    QStringList m_parameterNames; // as written in the text
    QHash<QString, QVariant> m_parameters; // lower-case name -> stored form
};
