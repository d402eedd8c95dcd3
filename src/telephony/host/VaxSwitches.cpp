// Hold, mute, volumes, the automatic switches and DTMF digits of the SIP host.
// A switch's flag follows what the agent did, not what was asked of it.

#include "telephony/host/Vax.h"

#include "core/records/Variables.h"
#include "telephony/host/VaxGuard.h"

namespace {


// Speaker and microphone bars run from 0 to 10; the agent's volumes from 5 to 255.
int AgentVolume(int nBarPosition)
{
    return nBarPosition * 25 + 5;
}

} // namespace

bool TVax::SetHold(int nLineNumber)
{
    return VaxGuard::Run(QStringLiteral("SetHold"), [&] {
        bool &bInHold = MyAppControl.MyTelephonyInfo.bInHold;
        // The stack clears a line whose peer hung up before it reports the end:
        // the hold ended with the call, and the agent's next Hold starts afresh.
        if (bInHold && !VaxSIP->isLineBusy(nLineNumber)) {
            bInHold = false;
            return true;
        }
        const bool bDone = bInHold ? VaxSIP->unholdLine(nLineNumber) : VaxSIP->holdLine(nLineNumber);
        if (!bDone) {
            VaxGetErrorMessages(true);
            return false;
        }
        bInHold = !bInHold;
        return true;
    });
}

bool TVax::GetIsHoldByVax(int nLineNumber, bool &bResultIsHoldByVax)
{
    return VaxGuard::Run(QStringLiteral("GetIsHoldByVax"), [&] {
        bResultIsHoldByVax = VaxSIP->isLineOnHold(nLineNumber);
        return true;
    });
}

bool TVax::SetMicMute(int)
{
    return VaxGuard::Run(QStringLiteral("SetMicMute"), [&] {
        bool &bMuted = MyAppControl.MyTelephonyInfo.bInMicMute;
        if (!VaxSIP->muteMicrophone(!bMuted)) {
            VaxGetErrorMessages(true);
            return false;
        }
        bMuted = !bMuted;
        return true;
    });
}

bool TVax::SetSpkMute(int)
{
    return VaxGuard::Run(QStringLiteral("SetSpkMute"), [&] {
        bool &bMuted = MyAppControl.MyTelephonyInfo.bInSpkMute;
        if (!VaxSIP->muteSpeaker(!bMuted)) {
            VaxGetErrorMessages(true);
            return false;
        }
        bMuted = !bMuted;
        return true;
    });
}

bool TVax::SetDTMFMute(int)
{
    return VaxGuard::Run(QStringLiteral("SetDTMFMute"), [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        if (!VaxSIP->setDtmfVolume(tel.bInDTMFMute ? tel.nDTMFVol : 0)) {
            VaxGetErrorMessages(true);
            return false;
        }
        tel.bInDTMFMute = !tel.bInDTMFMute;
        return true;
    });
}

bool TVax::SetSpkVol(int, int nVolume)
{
    return VaxGuard::Run(QStringLiteral("SetSpkVol"), [&] {
        if (!VaxSIP->setSpeakerVolume(AgentVolume(nVolume))) {
            VaxGetErrorMessages(true);
            return false;
        }
        MyAppControl.MyTelephonyInfo.nSpkVol = nVolume;
        return true;
    });
}

bool TVax::SetMicVol(int, int nVolume)
{
    return VaxGuard::Run(QStringLiteral("SetMicVol"), [&] {
        if (!VaxSIP->setMicrophoneVolume(AgentVolume(nVolume))) {
            VaxGetErrorMessages(true);
            return false;
        }
        MyAppControl.MyTelephonyInfo.nMicVol = nVolume;
        return true;
    });
}

bool TVax::SetDTMFVol(int, int nVolume)
{
    return VaxGuard::Run(QStringLiteral("SetDTMFVol"), [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        // While muted the level is kept for the unmute.
        if (!tel.bInDTMFMute && !VaxSIP->setDtmfVolume(nVolume)) {
            VaxGetErrorMessages(true);
            return false;
        }
        tel.nDTMFVol = nVolume;
        return true;
    });
}

bool TVax::SetAutoAnswer(bool bEnabled)
{
    MyAppControl.MyTelephonyInfo.bInAutoAnswer = bEnabled;
    return true;
}

bool TVax::SetAutoRec(int, bool bEnabled)
{
    MyAppControl.MyTelephonyInfo.bInRec = bEnabled;
    return true;
}

bool TVax::SendDigit(int nLineNumber, const QString &sDigit)
{
    return VaxGuard::Run(QStringLiteral("SendDigit"), [&] {
        if (!VaxSIP->sendDtmf(nLineNumber, sDigit)) {
            VaxGetErrorMessages(true);
            return false;
        }
        return true;
    });
}
