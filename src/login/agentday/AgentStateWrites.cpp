#include "login/agentday/AgentStateWrites.h"

#include "core/db/BackgroundWritePool.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"

namespace AgentStateWrites {

namespace {

// A master that answers writes a row in milliseconds; one that does not keeps
// the rows in their connection attempts until they go to the journal.
constexpr int nDrainMilliseconds = 5000;

} // namespace

QString OrderKey()
{
    return QStringLiteral("agent state ") + MyLoginConf.sAgenteCod;
}

bool Drain()
{
    if (BackgroundWritePool::Instance().WaitForKey(OrderKey(), nDrainMilliseconds))
        return true;
    WriteLog(QStringLiteral("AgentStateWrites.Drain"), LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING,
             QStringLiteral("The agent's state rows are still being written; the next statement goes on."));
    return false;
}

} // namespace AgentStateWrites
