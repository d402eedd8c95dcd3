#include "telephony/ValidateTelephony.h"

#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "telephony/Vax.h"

// The working day creates the SIP host once; the login's configuration check
// then starts it (VerifySIPConf). The server-command reader is not built yet:
// the day says so and runs without it.

TSipHostStart TValidateTelephony::CreateSipHost()
{
    return guarded(QStringLiteral("TValidateTelephony.CreateSipHost"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("CreateSipHost")), TSipHostStart::Failed, [] {
                       if (!Vax)
                           Vax = new TVax();
                       return TSipHostStart::Created;
                   });
}

bool TValidateTelephony::StartServerCommandReader()
{
    WriteLog(QStringLiteral("TValidateTelephony.StartServerCommandReader"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
             QStringLiteral("The working day does not start the server-command reader yet: no command is read."));
    return false;
}
