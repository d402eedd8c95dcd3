// Stand-ins that let this branch link until the start of the working day and
// the pause control are merged; this file goes at that merge.
#include "core/log/Logger.h"
#include "core/validate/Validate.h"
#include "login/StartWorkingDay.h"

bool StartWorkingDay(TProxyType_OPT)
{
    WriteLog(QStringLiteral("TValidate.Login"), LOG_TYPE_VALIDATE, LOG_LEVEL_NOTICE,
             QStringLiteral("The working day cannot start in this build."));
    return false;
}

bool TValidate::SetWindowPause()
{
    return false;
}

bool TValidate::GetPauseByID(const QString &, QString &, int &, bool &, bool &)
{
    return false;
}
