/*
 * Runs bound statements on one connection to the master database inside a transaction, and reports
 * the outcome, the new id and the index of the statement that failed. Both public entry points go
 * through Transact, which opens the connection, executes the statements through Exec and commits,
 * or rolls back at the first failure. Exec wraps Run with the log lines of a named step. The order
 * is fixed: insert, read its id, build the rest from that id, commit.
 */
#include "crm/proposals/save/ProposalSaveTransaction.h"

#include "config/statements/WaitCursor.h"
#include "core/db/DatabaseTarget.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "platform/db/DatabaseConnection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace {

const QString sTransactionSender = QStringLiteral("THelperSQL.ProposalViewSaveEdit");

bool Run(QSqlQuery &query, const TBoundStatement &statement, QString &sError)
{
    WriteLog(sTransactionSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE, statement.sSQL);
    if (!query.prepare(statement.sSQL)) {
        sError = query.lastError().text();
        return false;
    }
    // Values are bound by position, so vValues must hold one value for each ? in the order of the
    // marks.
    for (const QVariant &value : statement.vValues)
        query.addBindValue(value);
    if (!query.exec()) {
        sError = query.lastError().text();
        return false;
    }
    return true;
}

// A named write is logged as its step: tried, stored, or failed with its message and code.
bool Exec(QSqlQuery &query, const TBoundStatement &statement, QString &sError)
{
    // A statement without a step name, such as the LAST_INSERT_ID query, has only its text logged.
    if (statement.sStep.isEmpty())
        return Run(query, statement, sError);
    const QString sExecutor = QStringLiteral("THelperSQL.") + statement.sStep;
    const QString sOperation = QStringLiteral("TValidate.") + statement.sStep;
    // Only the log wording depends on this: "UpdateProposalProductsStatus" gives "After Update
    // Values.", "InsertProposalMain" gives "After Insert Values."
    const bool bUpdate = statement.sStep.startsWith(u"Update");
    WriteLog(sOperation, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("Before calling ") + statement.sStep + QStringLiteral(" process."));
    WriteLog(sExecutor, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE, QStringLiteral("Trying to Update."));
    const bool bRan = Run(query, statement, sError);
    if (bRan)
        WriteLog(sExecutor, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE,
                 bUpdate ? QStringLiteral("After Update Values.") : QStringLiteral("After Insert Values."));
    else
        WriteLog(sExecutor, LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING, QStringLiteral("Error during Query Execution Process."));
    WriteLog(sOperation, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("After calling ") + statement.sStep + QStringLiteral(" process. (Returned: ") +
                 (bRan ? QStringLiteral("0") : QStringLiteral("-2")) + u')');
    if (!bRan) {
        // The failure text may be null. The "-2" is a fixed mark and not the database's code; the
        // database's words travel in sError.
        if (statement.failure)
            WriteLog(sOperation, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, Tr(*statement.failure) + QStringLiteral("-2"));
        return false;
    }
    WriteLog(sOperation, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Success returned."));
    return true;
}

// With an insert first, the id it gave is read on the same connection and handed to rest.
ProposalSaveTransaction::TResult Transact(const std::optional<TBoundStatement> &insert,
                                          const std::function<QList<TBoundStatement>(qint64 nNewID)> &rest)
{
    using ProposalSaveTransaction::TOutcome;
    ProposalSaveTransaction::TResult result;
    const WaitCursor cursor;
    DatabaseConnection connection;
    if (!connection.Open(DatabaseTarget::Of(TARGET_DATABASE_MASTER))) {
        result.tOutcome = TOutcome::NoConnection;
        result.sError = connection.LastError().sText;
        WriteLog(sTransactionSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_ERROR, QStringLiteral("No connection for the save: ") + result.sError);
        return result;
    }
    QSqlDatabase handle = connection.Handle();
    if (!handle.transaction()) {
        result.tOutcome = TOutcome::NoConnection;
        result.sError = handle.lastError().text();
        WriteLog(sTransactionSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_ERROR, QStringLiteral("No transaction for the save: ") + result.sError);
        connection.Close();
        return result;
    }
    bool bStored = true;
    {
        QSqlQuery query(handle);
        if (insert) {
            // MySQL keeps LAST_INSERT_ID per connection, so inserts by other agents cannot disturb
            // it, but another insert on this connection before the query would.
            bStored = Exec(query, *insert, result.sError) &&
                      Run(query, {QStringLiteral("select LAST_INSERT_ID()"), {}, {}, nullptr}, result.sError) && query.next();
            if (bStored)
                result.nNewID = query.value(0).toLongLong();
            else
                result.nFailed = 0;
        }
        if (bStored) {
            const QList<TBoundStatement> vRest = rest(result.nNewID);
            // The first insert counts as statement 0. If the second of the rest fails, k is 1, so
            // nFailed is 2 after an insert and 1 without one.
            for (qsizetype k = 0; k < vRest.size() && bStored; ++k)
                if (!(bStored = Exec(query, vRest[k], result.sError)))
                    result.nFailed = k + (insert ? 1 : 0);
        }
        // A failed commit belongs to no single statement, so nFailed stays -1.
        if (bStored && !handle.commit()) {
            bStored = false;
            result.sError = handle.lastError().text();
        }
    }
    if (!bStored) {
        // Tells a lost connection from a statement the database refused.
        result.tOutcome = connection.IsAlive() ? TOutcome::Failed : TOutcome::NoConnection;
        // An id already read, say 57, is cleared because the rollback removes its row.
        result.nNewID = 0;
        handle.rollback();
        WriteLog(sTransactionSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_ERROR, QStringLiteral("Save rolled back: ") + result.sError);
    }
    connection.Close();
    return result;
}

} // namespace

namespace ProposalSaveTransaction {

TResult Run(const TBoundStatement &first, const std::function<QList<TBoundStatement>(qint64 nNewID)> &rest)
{
    return Transact(first, rest);
}

// There is no first insert, so nNewID stays 0. An empty list commits an empty transaction.
TResult RunAll(const QList<TBoundStatement> &vStatements)
{
    return Transact(std::nullopt, [&](qint64) { return vStatements; });
}

} // namespace ProposalSaveTransaction
