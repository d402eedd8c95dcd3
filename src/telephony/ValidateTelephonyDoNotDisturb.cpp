/*
 * Writes the state of the shared do-not-disturb flag to the log and answers true, without changing
 * the flag.
 */
#include "telephony/ValidateTelephony.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"

bool TValidateTelephony::SetDoNotDisturb()
{
    WriteLog(QStringLiteral("TValidateTelephony.SetDoNotDisturb"), LOG_TYPE_VALIDATE, LOG_LEVEL_NOTICE,
             QStringLiteral("Do not disturb: ") + (MyAppControl.bInDND ? QStringLiteral("on") : QStringLiteral("off")));
    return true;
}
