/*
 * Stores the writes of one contact save in a single transaction, or turns them into one journal
 * line while the program is closing. Start runs the work on a background thread and shares one
 * atomic claim between that thread and the close-down's callback. Whichever of the two first moves
 * the claim away from Working decides whether the save is committed or journaled. Run executes the
 * statements in list order, stops at the first that fails, and asks for leave to commit only after
 * the last has run.
 */
#include "crm/contacts/edit/ContactSaveTransaction.h"

#include "core/db/DatabaseTarget.h"
#include "core/db/QuerySQLErrorJournal.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/BackgroundThreads.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"
#include "core/records/LoginGeneration.h"
#include "platform/os/EventDoor.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSqlDatabase>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

const QString sSaveTransactionSender = QStringLiteral("THelperSQL.ContactSaveEdit");

// Who has the save once it is under way: its own thread, which commits it,
// or the close-down, which journals it. Never both.
enum class TClaim { Working, Committing, Journaled };

// The save as one journal line, a transaction of its own, so that a replay
// stores all of it or none. The answering select is a read and stays out.
QString JournalText(const QList<TContactWrite> &vWrites)
{
    // The text can be built on the save's own thread or by the close-down's callback, so the
    // shared variable is read atomically. The opening words depend on the database type, while the
    // closing COMMIT is the same for both.
    QStringList vParts{std::atomic_ref(nDatabaseType).load() == 1 ? QStringLiteral("BEGIN TRANSACTION;")
                                                                    : QStringLiteral("START TRANSACTION;")};
    for (const TContactWrite &write : vWrites) {
        if (write.bAnswers)
            continue;
        const QString sSQL = write.sSQL.trimmed();
        // Trimming comes first so that blanks after a semicolon don't hide it: "update a; " and
        // "update a" both end up with exactly one semicolon before the parts are joined by blanks.
        vParts << (sSQL.endsWith(QLatin1Char(';')) ? sSQL : sSQL + QLatin1Char(';'));
    }
    vParts << QStringLiteral("COMMIT;");
    return vParts.join(QLatin1Char(' '));
}

void Journal(const QList<TContactWrite> &vWrites, std::atomic<TClaim> &claim, const QString &sWhy)
{
    // The exchange succeeds only from Working, so a save that is already committing or journaled
    // is left alone and a second call writes nothing.
    TClaim tWorking = TClaim::Working;
    if (!claim.compare_exchange_strong(tWorking, TClaim::Journaled))
        return;
    // Only at the close-down, when the log rings no longer take lines.
    WriteLogNow(sSaveTransactionSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING, sWhy + QStringLiteral(": the save goes to the journal."));
    SaveSQLQuery(JournalText(vWrites));
}

} // namespace

namespace ContactSaveTransaction {

QString JournalLine(const QList<TContactWrite> &vWrites)
{
    return JournalText(vWrites);
}

TResult Run(const QList<TContactWrite> &vWrites)
{
    // This claim is local and no close-down callback knows it, so the exchange finds Working and
    // the commit is always allowed.
    std::atomic<TClaim> claim{TClaim::Working};
    return Run(vWrites, [&claim] {
        TClaim tWorking = TClaim::Working;
        return claim.compare_exchange_strong(tWorking, TClaim::Committing);
    });
}

TResult Run(const QList<TContactWrite> &vWrites, const std::function<bool()> &mayCommit)
{
    // The outcome starts as Committed and the steps below only move it away from there. Until the
    // commit itself, that value just means that nothing has failed so far.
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
                // A statement that fails on a live connection is Failed, which Start never
                // journals. If the connection is gone it is NoConnection, which can be saved again
                // or journaled. nFailed is set in both cases.
                result.tOutcome = connection.IsAlive() ? TOutcome::Failed : TOutcome::NoConnection;
                break;
            }
            // An answering statement without rows leaves sAnswer as it was, and with several of
            // them the last one that returns a row wins.
            if (write.bAnswers && query.Rows().next())
                result.sAnswer = query.Rows().value(0).toString();
        }
        // The query is closed before the commit or rollback, because some database drivers refuse
        // to end a transaction while a select is still active on the connection.
        query.Close();
    }
    // The close-down took the save for the journal meanwhile: stored from there, not here.
    if (result.tOutcome == TOutcome::Committed && !mayCommit()) {
        result.sError = QStringLiteral("journaled at the close-down");
        result.tOutcome = TOutcome::NoConnection;
    }
    if (result.tOutcome == TOutcome::Committed && !handle.commit()) {
        result.sError = handle.lastError().text();
        result.tOutcome = TOutcome::NoConnection;
    }
    // Failed statements, a refused claim and a failed commit all end here. The answer is cleared
    // because a value read inside a rolled back transaction may belong to a row that was never
    // stored.
    if (result.tOutcome != TOutcome::Committed) {
        handle.rollback();
        result.sAnswer.clear();
        WriteLog(sSaveTransactionSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_ERROR, QStringLiteral("Save rolled back: ") + result.sError);
    }
    connection.Close();
    return result;
}

void Start(const QList<TContactWrite> &vWrites, std::function<void()> ended, std::function<void(const TResult &)> done)
{
    // Start returns at once, so the claim is owned jointly by the thread's function and the
    // close-down's callback and lives as long as either of them.
    auto claim = std::make_shared<std::atomic<TClaim>>(TClaim::Working);
    QThread *thread = QThread::create([vWrites, claim, ended = std::move(ended), done = std::move(done),
                                       nLogin = LoginGeneration::Current()] {
        TResult result = Run(vWrites, [&claim] {
            TClaim tWorking = TClaim::Working;
            return claim->compare_exchange_strong(tWorking, TClaim::Committing);
        });
        // With the program closing nobody can try again: what the database
        // did not take waits in the journal.
        if (result.tOutcome == TOutcome::NoConnection && !MyAppInfo.bIsRunning)
            Journal(vWrites, *claim, QStringLiteral("The database did not take the save as the program closes"));
        // Posted after a failure too: ContactSaveEdit relies on it to clear the slot's saving flag
        // and to restore the cursor.
        EventDoor::Post(ended);
        // nLogin was read on the caller's thread when this function object was created, so it
        // names the login that started the save and not the one present at its end.
        LoginGeneration::Deliver(nLogin, [done, result] { done(result); });
    });
    BackgroundThreads::Start(
        thread,
        [vWrites, claim] { Journal(vWrites, *claim, QStringLiteral("The save was still running when the close-down's time ran out")); },
        QThread::NormalPriority);
}

} // namespace ContactSaveTransaction
