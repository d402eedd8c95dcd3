#include "platform/db/StoredProcedure.h"

#include "platform/db/DatabaseConnection.h"
#include "platform/db/ServerError.h"

#include <QRegularExpression>
#include <QSqlError>

void StoredProcedure::Attach(DatabaseConnection &target)
{
    if (connection != &target) {
        query.reset();
        nPreparedParams = -1;
    }
    connection = &target;
}

void StoredProcedure::SetName(const QString &sName)
{
    sProcName = sName;
    query.reset();
    nPreparedParams = -1;
}

const QString &StoredProcedure::Name() const
{
    return sProcName;
}

void StoredProcedure::AddParam(const QVariant &value)
{
    vParams.append(value);
}

void StoredProcedure::ClearParams()
{
    vParams.clear();
}

const QList<QVariant> &StoredProcedure::Params() const
{
    return vParams;
}

bool StoredProcedure::Fail(const QString &sText)
{
    lastError = {};
    lastError.bFailed = true;
    lastError.sText = sText;
    return false;
}

bool StoredProcedure::Prepare()
{
    lastError = {};
    // The name goes into the call text, so it must be a plain (optionally
    // schema-qualified) identifier.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    if (!plainName.match(sProcName).hasMatch())
        return Fail(QStringLiteral("Invalid procedure name"));
    if (!connection || !connection->IsOpen())
        return Fail(QStringLiteral("No open connection"));
    QStringList marks;
    for (qsizetype n = 0; n < vParams.size(); ++n)
        marks.append(QStringLiteral("?"));
    QString sCall = QStringLiteral("CALL ") + sProcName + QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    if (connection->Driver() == DatabaseDriver::SqlServer)
        sCall = QLatin1Char('{') + sCall + QLatin1Char('}');
    query.emplace(connection->Handle());
    if (!query->prepare(sCall)) {
        lastError = ServerError::From(query->lastError(), connection->Driver());
        query.reset();
        return false;
    }
    nPreparedParams = vParams.size();
    nPreparedSession = connection->SessionId();
    return true;
}

bool StoredProcedure::Exec()
{
    const bool bPrepared = query && connection && nPreparedParams == vParams.size() &&
                           nPreparedSession == connection->SessionId();
    if (!bPrepared && !Prepare())
        return false;
    lastError = {};
    for (qsizetype n = 0; n < vParams.size(); ++n) {
        const QVariant &value = vParams[n];
        query->bindValue(static_cast<int>(n), value.isValid() ? value : QVariant(QMetaType::fromType<QString>()));
    }
    if (!query->exec()) {
        lastError = ServerError::From(query->lastError(), connection->Driver());
        return false;
    }
    return true;
}

const DatabaseError &StoredProcedure::LastError() const
{
    return lastError;
}
