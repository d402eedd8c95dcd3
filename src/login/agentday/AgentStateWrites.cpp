/*
 * Puts the agent's code into one order key for the agent's state rows and lets a caller wait on
 * that key, logging a warning when the wait fails.
 */
#include "login/agentday/AgentStateWrites.h"

#include "core/db/KeyedWritesDrain.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"

namespace AgentStateWrites {

QString OrderKey()
{
    return QStringLiteral("agent state ") + MyLoginConf.sAgenteCod;
}

bool Drain()
{
    if (DrainKeyedWrites(OrderKey()))
        return true;
    WriteLog(QStringLiteral("AgentStateWrites.Drain"), LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING,
             QStringLiteral("The agent's state rows are still being written."));
    return false;
}

} // namespace AgentStateWrites
