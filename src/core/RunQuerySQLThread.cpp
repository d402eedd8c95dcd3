/*
 * Runs each SQL statement on a thread of its own and counts the threads still at work. Start
 * raises nRunning, run executes the statement through TdtmDataTalk and then lowers the count, and
 * WaitForAll sleeps on runningChanged until it is zero. runningLock guards the count in all three.
 */
#include "core/RunQuerySQLThread.h"

#include "core/Guard.h"
#include "core/Logger.h"
#include "core/dtmDataTalk.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

#include <QCoreApplication>

#include <condition_variable>
#include <mutex>

namespace {

std::mutex runningLock;
std::condition_variable runningChanged;
int nRunning = 0;

const QString sSender = QStringLiteral("TRunQuerySQLThread.Execute");

} // namespace

TRunQuerySQLThread::TRunQuerySQLThread(const QString &sSQL, int nType, TTargetDatabase tTargetDB, bool bLogAvoid)
    : sSQLQuery(sSQL), nSQLType(nType), tSQLTargetDB(tTargetDB), bSQLLogAvoid(bLogAvoid)
{
    setObjectName(QStringLiteral("TRunQuerySQLThread"));
}

void TRunQuerySQLThread::Start(const QString &sSQL, int nType, TTargetDatabase tTargetDB, bool bLogAvoid)
{
    auto *thread = new TRunQuerySQLThread(sSQL, nType, tTargetDB, bLogAvoid);
    // Freed by the user-interface thread's event loop, whichever thread asked for the write.
    if (auto *app = QCoreApplication::instance())
        thread->moveToThread(app->thread());
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    {
        const std::lock_guard guard(runningLock);
        // Counted before start(), so a WaitForAll called right after Start cannot see zero while
        // this write has yet to run.
        ++nRunning;
    }
    thread->start(QThread::LowestPriority);
}

bool TRunQuerySQLThread::WaitForAll(int nMilliseconds)
{
    std::unique_lock guard(runningLock);
    // The count is tested before the first sleep, so with nothing running this returns true at
    // once.
    return runningChanged.wait_for(guard, std::chrono::milliseconds(nMilliseconds), [] { return nRunning == 0; });
}

void TRunQuerySQLThread::run()
{
    guarded<bool>(sSender, LOG_TYPE_HELPERSQL, QStringLiteral("Thread Execution."), false, [this] {
        WriteLog(sSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE, QStringLiteral("Starting RunQuerySQLThread Process."));
        bool bDone = false;
        {
            DatabaseConnection conDB;
            DatabaseQuery qryDB;
            qryDB.SetSQL(sSQLQuery);
            TdtmDataTalk dataTalk;
            bDone = dataTalk.Execute(conDB, qryDB, nSQLType, false, tSQLTargetDB, bSQLLogAvoid);
            qryDB.Close();
            conDB.Close();
        }
        if (bDone)
            WriteLog(sSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE,
                     QStringLiteral("Finishing RunQuerySQLThread Process, this thread will be destroyed."));
        else
            WriteLog(sSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING, QStringLiteral("Error during Query Execution Process."));
        return bDone;
    });
    // Outside the guarded call, so a statement that returned false is counted off like one that
    // succeeded; otherwise WaitForAll would wait until its time ran out.
    const std::lock_guard guard(runningLock);
    --nRunning;
    runningChanged.notify_all();
}
