// Dial, answer and hang-up of the SIP host.

#include "telephony/host/Vax.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/time/DayCountDateTime.h"
#include "telephony/host/VaxGuard.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/transfers/BlindTransferOutcome.h"
#include "telephony/host/VaxTexts.h"

#include <QScopeGuard>

#include <utility>

namespace {



double SecondsNow()
{
    return DayCountDateTime::fromQDateTime(QDateTime::currentDateTime());
}

void RefreshAudioDevices()
{
    ValidateTelephony->ValidateAudioDevices(MyConfigInfo.sAudioDeviceIn, MyConfigInfo.sAudioDeviceOut,
                                            MyConfigInfo.sAudioDeviceRing);
}

} // namespace

bool TVax::Dial(int nLineNumber, const QString &sNumber)
{
    return VaxGuard::Run(QStringLiteral("Dial"), [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        RefreshAudioDevices();
        const QString sURI = QStringLiteral("sip:") + sNumber + QStringLiteral("@") + MyLoginConf.sSipProxyCurrent;
        if (!VaxSIP->connectCall(nLineNumber, sURI, CallAudioDeviceIn(tel.nAudioDeviceIn),
                                 CallAudioDeviceOut(tel.nAudioDeviceOut))) {
            VaxGetErrorMessages(false);
            return false;
        }
        tel.MyOutgoingCallInfo.tDialStartTime = SecondsNow();
        InsertCallHistory(QStringLiteral("DIAL"));
        tel.MyOutgoingCallInfo.nSIPDialStatusCode = 180;
        tel.tSIPState = STATE_DIALING;
        ValidateTelephony->SetState(false, false, false);
        return true;
    });
}

bool TVax::Answer(int nLineNumber)
{
    return VaxGuard::Run(QStringLiteral("Answer"), [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        // A line already in a call cannot take another: the ringing call was
        // not answered.
        if (VaxSIP->isLineBusy(nLineNumber)) {
            WriteLog(VaxGuard::Sender(QStringLiteral("Answer")), LOG_TYPE_SIP, LOG_LEVEL_WARNING,
                     QStringLiteral("Line %1 is busy, the ringing call was not answered.").arg(nLineNumber));
            return false;
        }
        RefreshAudioDevices();
        if (!VaxSIP->acceptCall(nLineNumber, tel.MyIncomingCallInfo.sCallId, CallAudioDeviceIn(tel.nAudioDeviceIn),
                                 CallAudioDeviceOut(tel.nAudioDeviceOut))) {
            VaxGetErrorMessages(false);
            return false;
        }
        tel.tCallStartTime = SecondsNow();
        if (tel.tSIPState != STATE_INCALL)
            InsertCallHistory(QStringLiteral("ANSWER"));
        tel.MyOutgoingCallInfo.nSIPDialStatusCode = 200;
        tel.tSIPState = STATE_INCALL;
        ValidateTelephony->SetState(false, false, false);
        if (tel.bInRec && !StartRec(nLineNumber))
            ShowAppMessage(MSG_KIND_ERROR, TextIn(untVaxTexts::MSG_6001, nLanguage));
        tel.MyOutgoingCallInfo.nCallingCount = 0;
        tel.MyOutgoingCallInfo.bPlayCalling = false;
        ValidateTelephony->SetRingMode(false);
        return true;
    });
}

bool TVax::HangUp(int nLineNumber, bool bMissedCall, bool bRejectingCall)
{
    return VaxGuard::Run(QStringLiteral("HangUp"), [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        {
            const std::lock_guard lock(HangupLock());
            if (tel.bInHangupProcess) {
                WriteLog(VaxGuard::Sender(QStringLiteral("HangUp")), LOG_TYPE_SIP, LOG_LEVEL_WARNING,
                         QStringLiteral("Error: we are in Hangup Process, avoid this event. State is %1.")
                             .arg(static_cast<int>(tel.tSIPState)));
                return true;
            }
            tel.bInHangupProcess = true;
        }
        bool bResult = true;
        bool bBeepDue = false;
        const bool bWasRecording = VaxSIP->isRecording(nLineNumber);
        {
            // Whatever happens below, events must not find the hang-up running.
            const auto release = qScopeGuard([&tel] {
                const std::lock_guard lock(HangupLock());
                tel.bInHangupProcess = false;
            });
            if (tel.tSIPState == STATE_RINGING) {
                // A caller who gave up has gone already: nothing to reject.
                if (!bMissedCall) {
                    if (VaxSIP->rejectCall(tel.MyIncomingCallInfo.sCallId)) {
                        ValidateTelephony->SetRingMode(false);
                    } else {
                        VaxGetErrorMessages(false);
                        bResult = false;
                    }
                }
            } else if (VaxSIP->disconnectCall(nLineNumber)) {
                bBeepDue = true;
            } else {
                VaxGetErrorMessages(false);
                bResult = false;
            }
            if (bResult) {
                InsertCallHistory(QStringLiteral("HANGUP"));
                // A registration lost during the call shows now, and the
                // main timer's retry, which waits for an idle offline line, runs.
                tel.tSIPState = bRegistrationLost ? STATE_OFFLINE : STATE_ONLINE;
                ValidateTelephony->SetState(bMissedCall, bRejectingCall, false);
                tel.tCallStartTime = 0;
                tel.nCallDuration = 0;
                // The agent ended the call before the transfer's target was reached.
                if (nLineNumber == 0 && std::exchange(bAwaitingBlindTransfer, false))
                    BlindTransferEnded(TBlindTransferOutcome::LineEnded);
            }
        }
        if (bBeepDue && MyAppControl.MyNotifications.bFonePlayHangupBeep)
            PlayLibSound(tel.nAudioDeviceOut, MyConfigInfo.sBeepHangUpFileName);
        // The agent finishes the recording file with the call; the icon and
        // the record of it follow here.
        if (tel.bInRec && bWasRecording && !StopRec(nLineNumber))
            ShowAppMessage(MSG_KIND_ERROR, TextIn(untVaxTexts::MSG_6002, nLanguage));
        // A call the other party ended took its recording with it: the icon
        // shows the next call's recording asked for, not one under way.
        else if (tel.bInRec && !bWasRecording)
            ValidateTelephony->UpdateAudioRecordInfo(false);
        return bResult;
    });
}
