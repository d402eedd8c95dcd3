#include "crm/contacts/edit/ContactSaveTransaction.h"

#include "core/db/DatabaseTarget.h"
#include "core/log/Logger.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSqlDatabase>
#include <QThread>

namespace {

const QString sSaveTransactionSender = QStringLiteral("THelperSQL.ContactSaveEdit");

} // namespace

namespace ContactSaveTransaction {

TResult Run(const QList<TContactWrite> &vWrites)
{
    TResult result;
    DatabaseConnection connection;
    if (!connection.Open(DatabaseTarget::Of(TARGET_DATABASE_MASTER))) {
        result.sError = connection.LastError().sText;
        result.tOutcome = TOutcome::NoConnection;
        WriteLog(sSaveTransactionSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_ERROR, QStringLiteral("No connection for the save: ") + result.sError);
        return result;
    }
    QSqlDatabase handle = connection.Handle();
    if (!handle.transaction()) {
        result.sError = handle.lastError().text();
        result.tOutcome = TOutcome::NoConnection;
        WriteLog(sSaveTransactionSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_ERROR, QStringLiteral("No transaction for the save: ") + result.sError);
        return result;
    }
    {
        DatabaseQuery query;
        query.Attach(connection);
        for (qsizetype k = 0; k < vWrites.size(); ++k) {
            const TContactWrite &write = vWrites[k];
            WriteLog(sSaveTransactionSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE, write.sSQL);
            query.SetSQL(write.sSQL);
            const bool bRan = write.bAnswers ? query.Open() : query.ExecSQL();
            if (!bRan) {
                result.sError = query.LastError().sText;
                result.nFailed = k;
                result.tOutcome = connection.IsAlive() ? TOutcome::Failed : TOutcome::NoConnection;
                break;
            }
            if (write.bAnswers && query.Rows().next())
                result.sAnswer = query.Rows().value(0).toString();
        }
        query.Close();
    }
    if (result.tOutcome == TOutcome::Committed && !handle.commit()) {
        result.sError = handle.lastError().text();
        result.tOutcome = TOutcome::NoConnection;
    }
    if (result.tOutcome != TOutcome::Committed) {
        handle.rollback();
        result.sAnswer.clear();
        WriteLog(sSaveTransactionSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_ERROR, QStringLiteral("Save rolled back: ") + result.sError);
    }
    connection.Close();
    return result;
}

void Start(const QList<TContactWrite> &vWrites, std::function<void(const TResult &)> done)
{
    QThread *thread = QThread::create([vWrites, done = std::move(done)] {
        const TResult result = Run(vWrites);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [done, result] { done(result); }, Qt::QueuedConnection);
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

} // namespace ContactSaveTransaction
