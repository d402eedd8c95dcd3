/*
 * Polls for new chat messages on a background thread. Each round fetches a plan through the user
 * interface, reads the database here, and hands the rows back through the user interface. The stop
 * flag cuts short the waits between rounds and gives up calls not yet begun.
 */
#include "chat/incoming/GetChatMessageThread.h"

#include "core/log/Logger.h"
#include "core/records/LoginGeneration.h"
#include "core/util/Guard.h"
#include "platform/db/DatabaseConnection.h"

namespace {

const QString sPollThreadSender = QStringLiteral("TRunQuerySQL_GetChatMessage_Thread.Execute");

void LogPollThread(int nLevel, const QString &sText)
{
    WriteLog(sPollThreadSender, LOG_TYPE_VALIDATE, nLevel, sText);
}

} // namespace

TRunQuerySQL_GetChatMessage_Thread::TRunQuerySQL_GetChatMessage_Thread(QString sAgente, THooks pollHooks,
                                                                       int nInterval)
    : sAgenteCod(std::move(sAgente)), hooks(std::move(pollHooks)), nIntervalMs(nInterval),
      nLogin(LoginGeneration::Current())
{
}

TRunQuerySQL_GetChatMessage_Thread::~TRunQuerySQL_GetChatMessage_Thread()
{
    // The running loop uses the members and hooks, so it must end before they are destroyed.
    Stop();
}

void TRunQuerySQL_GetChatMessage_Thread::Stop()
{
    {
        // Setting the flag under the lock keeps a waiter from missing the wake-up between its test
        // and its sleep. The lock is released before wait(), since the thread needs it to leave
        // WaitStopped.
        std::lock_guard guard(wakeLock);
        bStopping = true;
        wake.notify_all();
    }
    // A call the poll is handing over and that has not begun is given up.
    wait();
}

bool TRunQuerySQL_GetChatMessage_Thread::WaitStopped(int nMs)
{
    std::unique_lock guard(wakeLock);
    // True means stopping, false that the time ran out.
    return wake.wait_for(guard, std::chrono::milliseconds(nMs), [this] { return bStopping.load(); });
}

bool TRunQuerySQL_GetChatMessage_Thread::OnUserInterface(const std::function<void()> &call)
{
    if (bStopping)
        return false;
    bool bRan = false;
    LoginGeneration::DeliverAndWait(
        nLogin,
        [&] {
            // Tested again because a stop may arrive while the call is queued.
            if (bStopping)
                return;
            call();
            bRan = true;
        },
        [this] { return bStopping.load(); });
    return bRan;
}

void TRunQuerySQL_GetChatMessage_Thread::run()
{
    LogPollThread(LOG_LEVEL_VERBOSE, QStringLiteral("Starting TRunQuerySQL_GetChatMessage_Thread Process."));
    {
        // The connection is created and closed on this thread, as Qt's database connections
        // require.
        DatabaseConnection conDB;
        // The wait comes first, so the first poll runs one interval after the start.
        while (!WaitStopped(nIntervalMs))
            // An unexpected error ends that poll only: the next one comes as usual.
            guarded(sPollThreadSender, LOG_TYPE_VALIDATE, QStringLiteral("Thread Execution."), false, [&] {
                Poll(conDB);
                return true;
            });
    }
    LogPollThread(LOG_LEVEL_VERBOSE,
        QStringLiteral("Finishing TRunQuerySQL_GetChatMessage_Thread Process, this thread will be destroyed."));
}

void TRunQuerySQL_GetChatMessage_Thread::Poll(DatabaseConnection &conDB)
{
    TPollPlan plan;
    if (!OnUserInterface([&] { plan = hooks.Plan(); }) || !plan.bPoll)
        return;
    LogPollThread(LOG_LEVEL_VERBOSE, QStringLiteral("Trying to Get Values and Set Containers."));
    if (plan.vTargets.empty())
        return Fail(QStringLiteral("Error before SetSQLGetChatMessage Execution Process, Empty sInHistID Received."));
    const QString sSQL = THelperSQL::SetSQLGetChatMessage(sAgenteCod, plan.vTargets);
    if (sSQL.isEmpty())
        return Fail(QStringLiteral("Error during SetSQLGetChatMessage Execution Process, Empty SQL Text Received."));
    std::vector<TChatIncomingRow> vRows;
    QString sFailure;
    if (!THelperSQL::GetChatMessages(conDB, sSQL, vRows, sFailure))
        return Fail(sFailure);
    // No new messages is not a failure, so the Failed hook is not called.
    if (vRows.empty()) {
        LogPollThread(LOG_LEVEL_NOTICE, QStringLiteral("Error, Zero Fields Found."));
        return;
    }
    OnUserInterface([&] { hooks.Apply(vRows); });
}

void TRunQuerySQL_GetChatMessage_Thread::Fail(const QString &sText)
{
    LogPollThread(LOG_LEVEL_ERROR, sText);
    OnUserInterface([&] { hooks.Failed(); });
    // With run()'s own wait, the next poll after a failure comes two intervals later: 2000 ms for
    // an interval of 1000.
    WaitStopped(nIntervalMs);
}
