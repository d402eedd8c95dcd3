#include "history/controllers/ValidateHistory.h"

#include "core/log/Logger.h"

TValidateHistory *ValidateHistory = nullptr;

TValidateHistory::TValidateHistory()
{
    WriteLog(QStringLiteral("TValidateHistory.Create"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Initializing TValidateHistory."));
}
