#include "history/controllers/ValidateSystemInfo.h"

#include "core/log/Logger.h"

TValidateSystemInfo *ValidateSystemInfo = nullptr;

TValidateSystemInfo::TValidateSystemInfo()
{
    WriteLog(QStringLiteral("TValidateSystemInfo.Create"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Initializing TValidateSystemInfo."));
}
