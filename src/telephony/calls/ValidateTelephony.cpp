#include "telephony/calls/ValidateTelephony.h"

#include "core/log/Logger.h"
#include "core/validate/Validate.h"
#include "telephony/transfers/BlindTransferOutcome.h"

TValidateTelephony *ValidateTelephony = nullptr;

TValidateTelephony::TValidateTelephony()
{
    WriteLog(QStringLiteral("TValidateTelephony.Create"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Initializing TValidateTelephony."));
    ForgetBlindTransfer();
}

bool TValidateTelephony::UpdateAudioRecordInfo(bool bRecording)
{
    TValidate::UpdateAudioRecordInfo(bRecording);
    return true;
}
