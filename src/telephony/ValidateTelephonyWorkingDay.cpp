#include "telephony/ValidateTelephony.h"

#include "core/log/Logger.h"
#include "telephony/ServerCommandChannel.h"

// The working day does not start the SIP host or the server-command reader
// yet: it says so and runs without them; it never reports a registration.

TSipHostStart TValidateTelephony::CreateSipHost()
{
    WriteLog(QStringLiteral("TValidateTelephony.CreateSipHost"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
             QStringLiteral("The working day does not start the SIP host yet: no extension is registered."));
    return TSipHostStart::NotBuilt;
}

bool TValidateTelephony::StartServerCommandReader()
{
    return ServerCommandChannel::Start();
}
