/*
 * Hands out the main timer's global control record by reference, so counter changes last between
 * ticks, and logs fired sub-timers.
 */
#include "ui/shell/timers/MainTimerShared.h"

#include "core/log/Logger.h"

namespace MainTimerShared {

TControlTimer &Control()
{
    return MyMainTimer.MyControlTimer;
}

void FiredLine(const char *sText, int nSeconds, const char *sTail)
{
    WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE,
             QLatin1StringView(sText) + QString::number(nSeconds) + QLatin1StringView(sTail));
}

} // namespace MainTimerShared
