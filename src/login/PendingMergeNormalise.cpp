#include "core/log/Logger.h"
#include "core/validate/Validate.h"

// Until the lock windows land: the lock is logged and counts as released.
bool TValidate::GenericLockApp(TLockApp_OPT tType)
{
    WriteLog(QStringLiteral("TValidate.GenericLockApp"), LOG_TYPE_VALIDATE, LOG_LEVEL_NOTICE,
             QStringLiteral("Lock window ") + QString::number(tType) + QStringLiteral(" is not part of this build."));
    return true;
}
