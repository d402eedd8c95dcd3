/*
 * Calls a stored procedure by name with bound values, and reuses the prepared call while it still
 * fits. Parameters sit in three lists that grow together, so one index gives a value, its
 * direction and its variable name. Exec prepares if needed, sets the output variables, binds the
 * inputs, runs the call and reads the outputs back. A connection and a name must be set before
 * that.
 */
#include "platform/db/StoredProcedure.h"

#include "platform/db/DatabaseConnection.h"
#include "platform/db/ServerError.h"

#include <QRegularExpression>
#include <QStringList>
#include <QSqlError>

void StoredProcedure::Attach(DatabaseConnection &target)
{
    if (connection != &target) {
        // Sessions are counted per connection, so two connections may both be at session 1 and
        // Exec's comparison would not notice the change.
        query.reset();
        nPreparedParams = -1;
    }
    connection = &target;
}

void StoredProcedure::SetName(const QString &sName)
{
    sProcName = sName;
    // Exec does not compare names, so the call prepared for the old one must be dropped here.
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
    vIsOut.append(false);
    // An input takes an empty name to keep the three lists in step.
    vOutVariables.append(QString());
}

void StoredProcedure::AddOutParam(const QString &sVariable, const QVariant &value)
{
    vParams.append(value);
    vIsOut.append(true);
    vOutVariables.append(sVariable);
}

const QList<QString> &StoredProcedure::OutVariables() const
{
    return vOutVariables;
}

void StoredProcedure::ClearParams()
{
    // The prepared call stays, so filling in new values of the same shape needs no new
    // preparation. Output values go too and must be read before this.
    vParams.clear();
    vIsOut.clear();
    vOutVariables.clear();
    vOutValues.clear();
}

QVariant StoredProcedure::OutValue(const QString &sVariable) const
{
    // Output values are stored at their parameter's index. Before a successful call that list is
    // empty, and the answer is an invalid value.
    for (qsizetype n = 0; n < vOutVariables.size(); ++n)
        if (vIsOut[n] && vOutVariables[n] == sVariable)
            return vOutValues.value(n);
    return {};
}

bool StoredProcedure::HasOutParams() const
{
    return vIsOut.contains(true);
}

// The output parameters live in session variables: they are given their
// starting values before the call and read back after it on the same session.
bool StoredProcedure::SetOutVariables()
{
    // Outputs a and b give SET @a = ?, @b = ?.
    QStringList vAssignments;
    for (qsizetype n = 0; n < vParams.size(); ++n)
        if (vIsOut[n])
            vAssignments.append(QLatin1Char('@') + vOutVariables[n] + QStringLiteral(" = ?"));
    QSqlQuery assign(connection->Handle());
    if (!assign.prepare(QStringLiteral("SET ") + vAssignments.join(QStringLiteral(", ")))) {
        lastError = ServerError::From(assign.lastError(), connection->Driver());
        return false;
    }
    // Counts outputs only, since inputs have no mark in this statement. A parameter without a
    // value is bound as a null string, so its variable starts as NULL.
    int nBound = 0;
    for (qsizetype n = 0; n < vParams.size(); ++n)
        if (vIsOut[n])
            assign.bindValue(nBound++, vParams[n].isValid() ? vParams[n] : QVariant(QMetaType::fromType<QString>()));
    if (!assign.exec()) {
        lastError = ServerError::From(assign.lastError(), connection->Driver());
        return false;
    }
    return true;
}

bool StoredProcedure::ReadOutVariables()
{
    QStringList vColumns;
    for (qsizetype n = 0; n < vParams.size(); ++n)
        if (vIsOut[n])
            vColumns.append(QLatin1Char('@') + vOutVariables[n]);
    QSqlQuery read(connection->Handle());
    if (!read.exec(QStringLiteral("SELECT ") + vColumns.join(QStringLiteral(", "))) || !read.next()) {
        lastError = ServerError::From(read.lastError(), connection->Driver());
        return false;
    }
    // For input, output, input, output, columns 0 and 1 land at indexes 1 and 3, and the inputs
    // get invalid values.
    int nColumn = 0;
    vOutValues.clear();
    for (qsizetype n = 0; n < vParams.size(); ++n)
        vOutValues.append(vIsOut[n] ? read.value(nColumn++) : QVariant());
    return true;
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
    // Variable names also go into the SQL text, where they cannot be bound.
    static const QRegularExpression plainVariable(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (qsizetype n = 0; n < vParams.size(); ++n)
        if (vIsOut[n] && !plainVariable.match(vOutVariables[n]).hasMatch())
            return Fail(QStringLiteral("Invalid output parameter name"));
    if (HasOutParams() && connection->Driver() == DatabaseDriver::SqlServer)
        return Fail(QStringLiteral("Output parameters need a MySQL connection"));
    // An input and an output named total give CALL p(?,@total). For SQL Server the call is wrapped
    // in braces, the ODBC form.
    QStringList marks;
    for (qsizetype n = 0; n < vParams.size(); ++n)
        marks.append(vIsOut[n] ? QLatin1Char('@') + vOutVariables[n] : QStringLiteral("?"));
    QString sCall = QStringLiteral("CALL ") + sProcName + QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    if (connection->Driver() == DatabaseDriver::SqlServer)
        sCall = QLatin1Char('{') + sCall + QLatin1Char('}');
    query.emplace(connection->Handle());
    if (!query->prepare(sCall)) {
        lastError = ServerError::From(query->lastError(), connection->Driver());
        query.reset();
        return false;
    }
    // Recorded only after a successful preparation, for Exec to compare with.
    nPreparedParams = vParams.size();
    vPreparedIsOut = vIsOut;
    vPreparedOutVariables = vOutVariables;
    nPreparedSession = connection->SessionId();
    return true;
}

bool StoredProcedure::Exec()
{
    // The order of inputs and outputs and the variable names are part of the call's text, so a
    // change from (?,@a) to (@a,?) needs a new preparation though the count is the same. Values
    // are bound on each run and do not matter here.
    const bool bPrepared = query && connection && nPreparedParams == vParams.size() && vPreparedIsOut == vIsOut &&
                           vPreparedOutVariables == vOutVariables && nPreparedSession == connection->SessionId();
    if (!bPrepared && !Prepare())
        return false;
    lastError = {};
    // Values from an earlier call must not be readable after this one fails.
    vOutValues.clear();
    const bool bOut = HasOutParams();
    if (bOut && !SetOutVariables())
        return false;
    // Outputs have no mark, so for input, output, input the third parameter is bound at position
    // 1.
    int nBound = 0;
    for (qsizetype n = 0; n < vParams.size(); ++n) {
        if (vIsOut[n])
            continue;
        const QVariant &value = vParams[n];
        query->bindValue(nBound++, value.isValid() ? value : QVariant(QMetaType::fromType<QString>()));
    }
    if (!query->exec()) {
        lastError = ServerError::From(query->lastError(), connection->Driver());
        return false;
    }
    if (!bOut)
        return true;
    // Gives up the call's own result, as MySQL takes no further statement on the session while
    // results are pending.
    query->finish();
    return ReadOutVariables();
}

const DatabaseError &StoredProcedure::LastError() const
{
    return lastError;
}
