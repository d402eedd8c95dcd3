#include "ui/shell/timers/TimerOperations.h"

#include "core/log/Logger.h"

namespace {
TTimerOperations current;
}

void SetTimerOperations(TTimerOperations operations)
{
    current = std::move(operations);
}

TTimerOperations &CurrentTimerOperations()
{
    return current;
}

void LogOperationMissing(const char *sName)
{
    WriteLog(QLatin1StringView(sName), LOG_TYPE_APP, LOG_LEVEL_INTENSIVE,
             QStringLiteral("Not part of this build: skipped."));
}
