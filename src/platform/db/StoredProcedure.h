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
    void ClearParams();
    const QList<QVariant> &Params() const;

    // Sends the call to the server to be prepared for the current parameters.
    bool Prepare();
    // Runs the call, preparing it first when needed.
    bool Exec();

    const DatabaseError &LastError() const;

private:
    bool Fail(const QString &sText);

    DatabaseConnection *connection = nullptr;
    QString sProcName;
    QList<QVariant> vParams;
    std::optional<QSqlQuery> query;
    qsizetype nPreparedParams = -1;
    quint64 nPreparedSession = 0;
    DatabaseError lastError;
};
