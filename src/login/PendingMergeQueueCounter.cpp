/*
 * Once started, the thread logs that the request was skipped and ends, leaving its parameters
 * unread.
 */
#include "login/PendingMergeQueueCounter.h"

#include "core/log/Logger.h"

void TExecGetGenericInfoWSThread::run()
{
    WriteLog(QStringLiteral("TExecGetGenericInfoWSThread.Execute"), LOG_TYPE_APP, LOG_LEVEL_INTENSIVE,
             QStringLiteral("Not part of this build: skipped."));
}
