#include "telephony/calls/ValidateTelephony.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "telephony/host/Vax.h"
#include "telephony/transfers/BlindTransferOutcome.h"

TValidateTelephony *ValidateTelephony = nullptr;

TValidateTelephony::TValidateTelephony()
{
    WriteLog(QStringLiteral("TValidateTelephony.Create"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Initializing TValidateTelephony."));
    ForgetBlindTransfer();
}

TValidateTelephony::~TValidateTelephony()
{
    const QString sSender = QStringLiteral("TValidateTelephony.Destroy");
    WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Destroying TValidateTelephony."));
    // A step that fails skips the ones after it; the object goes regardless.
    // Before a working day created the SIP host there is no user agent to
    // stop and no agent whose line state the server could record.
    if (!Vax)
        return;
    guarded(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("Destroy")), false, [this] {
        MyAppControl.MyTelephonyInfo.tSIPState = STATE_NONE;
        return DisableSIP() && SetState(false, false, false);
    });
}

bool TValidateTelephony::UpdateAudioRecordInfo(bool bRecording)
{
    TValidate::UpdateAudioRecordInfo(bRecording);
    return true;
}
