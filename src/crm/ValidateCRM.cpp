#include "crm/ValidateCRM.h"

#include "core/log/Logger.h"

TValidateCRM *ValidateCRM = nullptr;

TValidateCRM::TValidateCRM()
{
    WriteLog(QStringLiteral("TValidateCRM.Create"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Initializing TValidateCRM."));
}
