/*
 * Carries background writes from the caller to a statement thread and runs them there. Start packs
 * the statement with the caller's context and submits it to the pool; run takes writes from the
 * pool one after another and either journals them or executes them through the data module. The
 * outcome of each write goes back to the pool with the request for the next one.
 */
#include "core/db/RunQuerySQLThread.h"

#include "core/db/BackgroundWritePool.h"
#include "core/db/DatabaseTarget.h"
#include "core/db/QuerySQLErrorJournal.h"
#include "core/db/SessionWrites.h"
#include "core/util/Guard.h"
#include "core/log/Logger.h"
#include "core/db/dtmDataTalk.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

namespace {

const QString sThreadSender = QStringLiteral("TRunQuerySQLThread.Execute");

} // namespace

void TRunQuerySQLThread::Start(const QString &sSQL, int nType, TTargetDatabase tTargetDB, bool bLogAvoid)
{
    // The session mark is a per-thread flag, so it is read here on the caller's thread and travels
    // with the write; run sets it again on the statement thread.
    BackgroundWritePool::Instance().Submit(
        {sSQL, nType, tTargetDB, bLogAvoid, BackgroundWriteNoticeScope::Current(), BackgroundWriteOrder::Current(),
         SessionWriteScope::Active()});
}

bool TRunQuerySQLThread::WaitForAll(int nMilliseconds)
{
    return BackgroundWritePool::Instance().WaitForAll(nMilliseconds);
}

bool TRunQuerySQLThread::CloseAll(int nMilliseconds)
{
    return BackgroundWritePool::Instance().CloseAll(nMilliseconds);
}

void TRunQuerySQLThread::run()
{
    BackgroundWritePool &pool = BackgroundWritePool::Instance();
    {
        // This block ends before the pool is told that the thread has left, so the connection is
        // already destroyed by then.
        DatabaseConnection conDB;
        WriteOutcome outcome = WriteOutcome::Written;
        // The first request reports Written, as no write has failed yet. The loop ends when the
        // pool has nothing more to give.
        while (std::optional<BackgroundWrite> write = pool.Next(this, outcome)) {
            sSQLQuery = write->sSQLQuery;
            nSQLType = write->nSQLType;
            tSQLTargetDB = write->tSQLTargetDB;
            bSQLLogAvoid = write->bSQLLogAvoid;
            // Lives for one round of the loop, so the next write starts with its own mark.
            const SessionWriteScope patience(write->bSessionWrite);
            outcome = write->bJournalOnly ? Journal() : RunStatement(conDB);
            // The caller was told the write was handed over: a failure reaches the agent now.
            if (outcome != WriteOutcome::Written && write->notice)
                ReportBackgroundWriteFailure(*write->notice, -2);
        }
    }
    pool.Left();
}

WriteOutcome TRunQuerySQLThread::Journal()
{
    WriteLog(sThreadSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING,
             QStringLiteral("The database is away: the statement goes to the journal after the ones before it."));
    // A statement kept out of the log stays out of the journal too, yet the outcome is still
    // DatabaseAway and a notice is reported.
    if (!bSQLLogAvoid)
        SaveSQLQuery(sSQLQuery);
    return WriteOutcome::DatabaseAway;
}

WriteOutcome TRunQuerySQLThread::RunStatement(DatabaseConnection &conDB)
{
    // An exception counts as Refused, so run still gets an outcome and goes on to the next write.
    return guarded<WriteOutcome>(sThreadSender, LOG_TYPE_HELPERSQL, QStringLiteral("Thread Execution."),
                                 WriteOutcome::Refused, [this, &conDB] {
        WriteLog(sThreadSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE, QStringLiteral("Starting RunQuerySQLThread Process."));
        // The connection kept from the last statement may have been closed by the
        // server since, or opened with settings that have changed: closed here, it is
        // opened again by the data module, with its attempts, before the statement runs.
        if (conDB.IsOpen() && (conDB.Settings() != DatabaseTarget::Of(tSQLTargetDB) || !conDB.IsAlive()))
            conDB.Close();
        DatabaseQuery qryDB;
        qryDB.SetSQL(sSQLQuery);
        TdtmDataTalk dataTalk;
        const WriteOutcome outcome = dataTalk.ExecuteWrite(conDB, qryDB, bSQLLogAvoid);
        qryDB.Close();
        if (outcome == WriteOutcome::Written)
            WriteLog(sThreadSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE,
                     QStringLiteral("Finishing RunQuerySQLThread Process, this thread will be destroyed."));
        else
            WriteLog(sThreadSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING, QStringLiteral("Error during Query Execution Process."));
        return outcome;
    });
}
