/*
 * Runs the SQL statements of a contact's save as one transaction on the master database, so they
 * are kept together or not at all. Start does this on a thread of its own and queues the outcome
 * back to the application's thread; Run does the work and blocks until it ends. The outcome
 * separates a refused statement from a lost connection, with the database's error text beside it.
 */
#include "crm/contacts/ContactSaveTransaction.h"

#include "core/db/DatabaseTarget.h"
#include "core/log/Logger.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSqlDatabase>
#include <QThread>

namespace {

const QString sSender = QStringLiteral("THelperSQL.ContactSaveEdit");

} // namespace

namespace ContactSaveTransaction {

// sError is set only when the outcome is not Committed. An empty list commits an empty transaction
// and counts as Committed.
TOutcome Run(const QStringList &vStatements, QString &sError)
{
    // Opened here and not passed in, because a Qt database connection may only be used by the
    // thread that created it.
    DatabaseConnection connection;
    if (!connection.Open(DatabaseTarget::Of(TARGET_DATABASE_MASTER))) {
        sError = connection.LastError().sText;
        WriteLog(sSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_ERROR, QStringLiteral("No connection for the save: ") + sError);
        return TOutcome::NoConnection;
    }
    QSqlDatabase handle = connection.Handle();
    if (!handle.transaction()) {
        sError = handle.lastError().text();
        WriteLog(sSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_ERROR, QStringLiteral("No transaction for the save: ") + sError);
        return TOutcome::NoConnection;
    }
    TOutcome tOutcome = TOutcome::Committed;
    {
        // The inner block ends the query's life before the commit and before the connection is
        // closed.
        DatabaseQuery query;
        query.Attach(connection);
        for (const QString &sStatement : vStatements) {
            WriteLog(sSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE, sStatement);
            query.SetSQL(sStatement);
            if (!query.ExecSQL()) {
                sError = query.LastError().sText;
                // The connection is tested after a failure to tell a statement the server refused
                // from one that never got through. The remaining statements are skipped either
                // way.
                tOutcome = connection.IsAlive() ? TOutcome::Failed : TOutcome::NoConnection;
                break;
            }
        }
        query.Close();
    }
    // A failed commit is reported as NoConnection, not as Failed. Its text is read before the
    // rollback, which could replace the last error.
    if (tOutcome == TOutcome::Committed && !handle.commit()) {
        sError = handle.lastError().text();
        tOutcome = TOutcome::NoConnection;
    }
    if (tOutcome != TOutcome::Committed) {
        handle.rollback();
        WriteLog(sSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_ERROR, QStringLiteral("Save rolled back: ") + sError);
    }
    connection.Close();
    return tOutcome;
}

// The statements and the callback are copied into the thread, so the caller may drop its own at
// once. done runs later on the application's thread, which needs a running event loop, and
// whatever it captures must still be alive then.
void Start(const QStringList &vStatements, std::function<void(TOutcome, const QString &)> done)
{
    QThread *thread = QThread::create([vStatements, done = std::move(done)] {
        QString sError;
        const TOutcome tOutcome = Run(vStatements, sError);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [done, tOutcome, sError] { done(tOutcome, sError); },
                                  Qt::QueuedConnection);
    });
    // The thread object has no owner, so it deletes itself once finished.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

} // namespace ContactSaveTransaction
