// A stand-in that lets this branch link until the start of the working day is
// merged; this file goes at that merge.
#include "core/log/Logger.h"
#include "login/StartWorkingDay.h"

bool StartWorkingDay(TProxyType_OPT)
{
    WriteLog(QStringLiteral("TValidate.Login"), LOG_TYPE_VALIDATE, LOG_LEVEL_NOTICE,
             QStringLiteral("The working day cannot start in this build."));
    return false;
}
