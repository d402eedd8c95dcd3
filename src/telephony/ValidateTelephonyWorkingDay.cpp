#include "telephony/ValidateTelephony.h"

#include "core/log/Logger.h"

// The SIP host and the server-command reader are not in this build yet: the
// working day says so and runs without them; it never reports a registration.

TSipHostStart TValidateTelephony::CreateSipHost()
{
    WriteLog(QStringLiteral("TValidateTelephony.CreateSipHost"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
             QStringLiteral("The SIP host is not part of this build: no extension is registered."));
    return TSipHostStart::NotBuilt;
}

bool TValidateTelephony::StartServerCommandReader()
{
    WriteLog(QStringLiteral("TValidateTelephony.StartServerCommandReader"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
             QStringLiteral("The server-command reader is not part of this build: no command is read."));
    return false;
}
