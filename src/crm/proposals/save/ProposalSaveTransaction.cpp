#include "crm/proposals/save/ProposalSaveTransaction.h"

#include "core/db/DatabaseTarget.h"
#include "core/log/Logger.h"
#include "platform/db/DatabaseConnection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace {

const QString sTransactionSender = QStringLiteral("THelperSQL.ProposalViewSaveEdit");

bool Exec(QSqlQuery &query, const TBoundStatement &statement, QString &sError)
{
    WriteLog(sTransactionSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE, statement.sSQL);
    if (!query.prepare(statement.sSQL)) {
        sError = query.lastError().text();
        return false;
    }
    for (const QVariant &value : statement.vValues)
        query.addBindValue(value);
    if (!query.exec()) {
        sError = query.lastError().text();
        return false;
    }
    return true;
}

// With an insert first, the id it gave is read on the same connection and handed to rest.
ProposalSaveTransaction::TResult Transact(const std::optional<TBoundStatement> &insert,
                                          const std::function<QList<TBoundStatement>(qint64 nNewID)> &rest)
{
    using ProposalSaveTransaction::TOutcome;
    ProposalSaveTransaction::TResult result;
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
            bStored = Exec(query, *insert, result.sError) &&
                      Exec(query, {QStringLiteral("select LAST_INSERT_ID()"), {}}, result.sError) && query.next();
            if (bStored)
                result.nNewID = query.value(0).toLongLong();
            else
                result.nFailed = 0;
        }
        if (bStored) {
            const QList<TBoundStatement> vRest = rest(result.nNewID);
            for (qsizetype k = 0; k < vRest.size() && bStored; ++k)
                if (!(bStored = Exec(query, vRest[k], result.sError)))
                    result.nFailed = k + (insert ? 1 : 0);
        }
        if (bStored && !handle.commit()) {
            bStored = false;
            result.sError = handle.lastError().text();
        }
    }
    if (!bStored) {
        result.tOutcome = connection.IsAlive() ? TOutcome::Failed : TOutcome::NoConnection;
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

TResult RunAll(const QList<TBoundStatement> &vStatements)
{
    return Transact(std::nullopt, [&](qint64) { return vStatements; });
}

} // namespace ProposalSaveTransaction
