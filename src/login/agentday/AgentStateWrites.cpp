#include "login/agentday/AgentStateWrites.h"

#include "core/db/BackgroundWritePool.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"

#include <QDeadlineTimer>

namespace AgentStateWrites {

namespace {

// A master that answers writes a row in milliseconds; one that does not keeps
// the rows in their connection attempts until they go to the journal.
constexpr int nDrainMilliseconds = 5000;
constexpr int nDrainStepMilliseconds = 50;

} // namespace

QString OrderKey()
{
    return QStringLiteral("agent state ") + MyLoginConf.sAgenteCod;
}

bool Drain()
{
    BackgroundWritePool &pool = BackgroundWritePool::Instance();
    const QString sKey = OrderKey();
    bool bDrained = pool.WaitForKey(sKey, 0);
    if (!bDrained && !MyAppInfo.bIsRunning) {
        bDrained = pool.WaitForKey(sKey, nDrainMilliseconds);
    } else {
        // A database that answers writes the rows in moments; one held up in
        // its connection attempts is not waited for. The wait blocks, as a
        // statement's does.
        const QDeadlineTimer deadline(nDrainMilliseconds);
        while (!bDrained && !deadline.hasExpired() && !pool.KeyHeldUp(sKey) && MyAppInfo.bIsRunning)
            bDrained = pool.WaitForKey(sKey, nDrainStepMilliseconds);
    }
    if (!bDrained)
        WriteLog(QStringLiteral("AgentStateWrites.Drain"), LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING,
                 QStringLiteral("The agent's state rows are still being written."));
    return bDrained;
}

} // namespace AgentStateWrites
