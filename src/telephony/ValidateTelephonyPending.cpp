// Operations the SIP host calls whose work belongs to the telephony tab, the
// transfer panels, the screen pop and the classification. Until those are
// built they change nothing and answer as a success would, so the host's
// own work goes on.

#include "telephony/ValidateTelephony.h"

bool TValidateTelephony::SetState(bool, bool, bool)
{
    return true;
}

bool TValidateTelephony::SetRingMode(bool)
{
    return true;
}

bool TValidateTelephony::SetAttendedOrSwappedTransferState(int)
{
    return true;
}

bool TValidateTelephony::UpdateDBAtCancelAttendedOrSwappedTransfer(const QString &)
{
    return true;
}

bool TValidateTelephony::UpdateAudioRecordInfo(bool)
{
    return true;
}

QString TValidateTelephony::GetFullNameByExtension(const QString &)
{
    return {};
}

bool TValidateTelephony::StartScreenPopOfAnsweredCall()
{
    return true;
}

bool TValidateTelephony::FinishHangUp(bool)
{
    return true;
}

void TValidateTelephony::ShowSIPMsgNotifyCount(int)
{
}
