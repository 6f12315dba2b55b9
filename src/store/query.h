#pragma once

#include "catalogue.h"
#include "dataset.h"

#include <QDateTime>
#include <QHash>

class Store;

// One statement of the catalogue. Parameters are set by name, without regard
// to case; one name carries its value to every place it stands in the text.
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
    // Engine failures are thrown as AppError with the engine's text.
    void open();
    // Runs a change statement.
    void execute();

private:
    Store &m_store;
    Statement m_statement;
    QHash<QString, QVariant> m_parameters; // lower-case name -> stored form
};
