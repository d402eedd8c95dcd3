#pragma once

#include "platform/db/DatabaseError.h"

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <optional>

class DatabaseConnection;

// A stored procedure called with positional parameters bound as values, never
// written into the call text. A null QVariant is passed as SQL NULL.
class StoredProcedure
{
public:
    void Attach(DatabaseConnection &connection);
    void SetName(const QString &sName);
    const QString &Name() const;

    void AddParam(const QVariant &value);
    // An input and output parameter, held in the session variable "@" +
    // sVariable (MySQL only): it starts as value and, after Exec, OutValue
    // gives what the procedure left in it, read on the same session.
    void AddOutParam(const QString &sVariable, const QVariant &value);
    void ClearParams();
    const QList<QVariant> &Params() const;
    // Per parameter: the session variable of an output one, empty for an input one.
    const QList<QString> &OutVariables() const;
    // The output parameter named sVariable after the last Exec; invalid when
    // there is none or the run failed.
    QVariant OutValue(const QString &sVariable) const;

    // Sends the call to the server to be prepared for the current parameters.
    bool Prepare();
    // Runs the call, preparing it first when needed.
    bool Exec();

    const DatabaseError &LastError() const;

private:
    bool Fail(const QString &sText);
    bool HasOutParams() const;
    bool SetOutVariables();
    bool ReadOutVariables();

    DatabaseConnection *connection = nullptr;
    QString sProcName;
    QList<QVariant> vParams;
    // Per parameter: whether it is an output one, and its session variable.
    QList<bool> vIsOut;
    QList<QString> vOutVariables;
    QList<QVariant> vOutValues;
    std::optional<QSqlQuery> query;
    qsizetype nPreparedParams = -1;
    // The output parameters' places and names the call text was prepared with.
    QList<bool> vPreparedIsOut;
    QList<QString> vPreparedOutVariables;
    quint64 nPreparedSession = 0;
    DatabaseError lastError;
};
