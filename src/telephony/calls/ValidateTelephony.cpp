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
    // The close-down frees the controller after the log stopped taking
    // queued lines: the line then goes straight to its file.
    const QString sDestroying = QStringLiteral("Destroying TValidateTelephony.");
    if (MyAppInfo.bIsRunning)
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, sDestroying);
    else
        WriteLogNow(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, sDestroying);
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
