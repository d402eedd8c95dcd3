// Hold, the four mutes, auto answer and recording of the call: each keeps its
// flag in step with the SIP host; hold and microphone mute also keep their times.

#include "telephony/calls/ValidateTelephony.h"

#include "core/records/Variables.h"
#include "core/util/time/DayCountDateTime.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/os/Clock.h"
#include "telephony/tab/TelephonyCallPanels.h"
#include "telephony/tab/TelephonyTab.h"
#include "telephony/calls/ValidateTelephonyGuard.h"
#include "telephony/host/Vax.h"

#include <utility>

namespace {

// Date and time together, so that a hold across midnight keeps its length.
double Now()
{
    return DayCountDateTime::fromQDateTime(Clock::Now());
}

// Called after a switch has changed, with its new position. Switching on notes the start;
// switching off stores the length and adds it to the total, so 20 seconds held before and 30 now
// give 50. The fields passed as tLength, tHoldEndTime and tMuteEndTime, therefore hold a duration
// and not a moment. A tStepStart of 0 means that nothing is running.
void KeepTimes(bool bNowOn, double &tStart, double &tLength, double &tTotal, double &tStepStart)
{
    if (bNowOn) {
        tStart = Now();
        tStepStart = tStart;
        return;
    }
    tLength = Now() - tStart;
    tTotal += tLength;
    tStepStart = 0;
}

// Start of the customer's wait during a consultation the agent did not hold
// himself; 0 when none.
double tConsultationHoldStart = 0;

TelephonyCallPanels *Panels()
{
    TelephonyTab *tab = CurrentTelephonyTab();
    return tab ? tab->CallPanels() : nullptr;
}

} // namespace

bool TValidateTelephony::SetHold()
{
    return ValidateTelephonyGuard("SetHold", [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        if (!Vax->SetHold(0))
            return false;
        // The agent has put the customer on hold during a consultation. The wait so far is added
        // to the total and closed, so that the hold starting now does not count the same seconds
        // twice.
        if (tel.bInHold)
            EndConsultationHold();
        KeepTimes(tel.bInHold, tel.tHoldStartTime, tel.tHoldEndTime, tel.tHoldTotalTime, tel.tHoldStartStepTime);
        return true;
    });
}

// Does nothing while the agent's own hold is running, which already counts the time, or when a
// wait has begun; a second call therefore keeps the first start.
void TValidateTelephony::StartConsultationHold()
{
    if (!MyAppControl.MyTelephonyInfo.bInHold && tConsultationHoldStart == 0)
        tConsultationHoldStart = Now();
}

void TValidateTelephony::EndConsultationHold()
{
    // The exchange sets the start to 0 as it reads it, so a second call adds nothing. HangUp and a
    // cancelled transfer can both call this without checking first.
    if (tConsultationHoldStart != 0)
        MyAppControl.MyTelephonyInfo.tHoldTotalTime += Now() - std::exchange(tConsultationHoldStart, 0);
}

// Unlike EndConsultationHold, drops the wait without adding it to any total; meant for a call
// whose times are being cleared.
void TValidateTelephony::ForgetConsultationHold()
{
    tConsultationHoldStart = 0;
}

bool TValidateTelephony::SetMicMute()
{
    return ValidateTelephonyGuard("SetMicMute", [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        if (!Vax->SetMicMute(0))
            return false;
        // As with the hold, bInMicMute is read after the host has accepted the change.
        KeepTimes(tel.bInMicMute, tel.tMuteStartTime, tel.tMuteEndTime, tel.tMuteTotalTime, tel.tMuteStartStepTime);
        return true;
    });
}

bool TValidateTelephony::SetSpkMute()
{
    return ValidateTelephonyGuard("SetSpkMute", [&] { return Vax->SetSpkMute(0); });
}

bool TValidateTelephony::SetDTMFMute()
{
    return ValidateTelephonyGuard("SetDTMFMute", [&] { return Vax->SetDTMFMute(0); });
}

// The ring is the program's own sound, not the SIP agent's.
bool TValidateTelephony::SetRingMute()
{
    return ValidateTelephonyGuard("SetRingMute", [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        // No host call switches this flag, so it is flipped here. nRingVol is left as it is, which
        // lets unmuting bring back the volume last set.
        tel.bInRingMute = !tel.bInRingMute;
        AudioPlayer::SetVolume(tel.bInRingMute ? 0 : tel.nRingVol);
        return true;
    });
}

bool TValidateTelephony::SetAutoAnswer(bool bEnabled)
{
    return ValidateTelephonyGuard("SetAutoAnswer", [&] {
        Vax->SetAutoAnswer(bEnabled);
        if (TelephonyCallPanels *panels = Panels())
            panels->ShowAutoAnswer(bEnabled);
        return true;
    });
}

bool TValidateTelephony::SetAutoRec(bool bEnabled, bool bAutoStartRec)
{
    return ValidateTelephonyGuard("SetAutoRec", [&] {
        // The host records by itself only when recording is enabled and automatic; the panel gets
        // both values, so it can tell manual recording from none.
        Vax->SetAutoRec(0, bEnabled && bAutoStartRec);
        if (TelephonyCallPanels *panels = Panels())
            panels->ShowRecordingMode(bEnabled, bAutoStartRec);
        return true;
    });
}

// Manual recording only: refused when the recorder is off or when recording is automatic. Outside
// a call, bInRec and the panel are set and the answer is true, although the host records nothing
// yet; during a call the host is started unless it is recording already.
bool TValidateTelephony::StartRec()
{
    return ValidateTelephonyGuard("StartRec", [&] {
        if (!MyLoginConf.bGravadorVozAct || MyLoginConf.bGravadorVozAgenteAutoAct)
            return false;
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        tel.bInRec = true;
        if (TelephonyCallPanels *panels = Panels())
            panels->ShowRecording(true);
        if (tel.tSIPState == STATE_INCALL && !Vax->IsRecording(0))
            return Vax->StartRec(0);
        return true;
    });
}

bool TValidateTelephony::StopRec()
{
    return ValidateTelephonyGuard("StopRec", [&] {
        if (!MyLoginConf.bGravadorVozAct || MyLoginConf.bGravadorVozAgenteAutoAct)
            return false;
        MyAppControl.MyTelephonyInfo.bInRec = false;
        // With nothing being recorded there is nothing to stop, and that counts as success.
        return Vax->IsRecording(0) ? Vax->StopRec(0) : true;
    });
}
