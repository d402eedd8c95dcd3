#include "ui/shell/timers/MainTimerShared.h"

#include "core/log/Logger.h"

namespace MainTimerShared {

TControlTimer &Control()
{
    return MyMainTimer.MyControlTimer;
}

void FiredLine(const char *sText, int nSeconds)
{
    WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE,
             QLatin1StringView(sText) + QString::number(nSeconds) + QStringLiteral(" seconds..."));
}

} // namespace MainTimerShared
