// The SIP duties of the main timer: keep-alive re-registration, the
// registration retry with the switch between master and slave proxies, the
// audio-device check and the queue-counter request.

#include "ui/shell/timers/MainTimer.h"
#include "ui/shell/timers/MainTimerShared.h"

#include "core/log/Logger.h"
#include "core/records/TimerRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "ui/shell/timers/TimerOperations.h"
#include "ui/shell/timers/TimerStep.h"
#include "ui/shell/timers/TimerTexts.h"

namespace {


TTelephonyInfo &Tel()
{
    return MyAppControl.MyTelephonyInfo;
}

// Restarting the SIP host would drop the call on the line.
bool CallOnLine()
{
    // The failed-dial states count as a call too, since they still await a hang-up, such as the
    // one the one-second timer's FailedDial sends. In the other states the line is busy only while
    // a transfer is under way.
    switch (Tel().tSIPState) {
    case STATE_INCALL:
    case STATE_RINGING:
    case STATE_DIALING:
    case STATE_DIAL_BUSY:
    case STATE_DIAL_NOANSWER:
    case STATE_DIAL_ERROR:
        return true;
    default:
        return Tel().MyTransferCallInfo.tTransferState != TRANSFER_NONE;
    }
}

bool HasDistinctSlave()
{
    const QString &sSlave = MyLoginConf.sSipProxySlave;
    return sSlave.length() >= 5 && sSlave != QLatin1StringView("0.0.0.0") && sSlave != MyLoginConf.sSipProxyMaster;
}

} // namespace

void MainTimer::KeepAlive()
{
    Step(QStringLiteral("MyMainTimer.MyControlTimer.bKeepAliveEnabled"), [this] {
        TControlTimer &t = MainTimerShared::Control();
        if (!t.bKeepAliveEnabled) {
            t.nCountKeepAlive = 0;
            return;
        }
        if (!TimerStep::SubTimerFires(t.nCountKeepAlive, t.nKeepAliveInterval, MainTimerShared::nTickMs))
            return;
        MainTimerShared::FiredLine("Timer of Re-Register SIP: ", t.nKeepAliveInterval);
        // Re-registering first takes the line off the proxy, so it is done only while online, with
        // no transfer and no classification open. A firing at another moment is skipped, not
        // remembered.
        if (Tel().tSIPState != STATE_ONLINE || Tel().MyTransferCallInfo.tTransferState != TRANSFER_NONE ||
            Tel().bInCallClassification)
            return;
        const TTimerOperations &ops = CurrentTimerOperations();
        CallTimerOperation(ops.UnRegisterToProxy, "TValidateTelephony.UnRegisterToProxy");
        Pause100Ms();
        CallTimerOperation(ops.RegisterToProxy, "TValidateTelephony.RegisterToProxy");
    });
}

// Each failed registration gets one answer: a switch to the other proxy once
// a retry has failed, else a retry at the same proxy. The SIP host arms the
// retry again when the new attempt fails; while a call is up it waits.
void MainTimer::RetryRegister()
{
    Step(QStringLiteral("MyMainTimer.MyControlTimer.bRetryRegisterEnabled"), [this] {
        TControlTimer &t = MainTimerShared::Control();
        if (!t.bRetryRegisterEnabled) {
            t.nCountRetryRegister = 0;
            return;
        }
        if (!TimerStep::SubTimerFires(t.nCountRetryRegister, t.nRetryRegisterInterval, MainTimerShared::nTickMs))
            return;
        MainTimerShared::FiredLine("Timer of SIP Register Error: ", t.nRetryRegisterInterval);
        // Leaves the retry armed with its interval, so it comes up again at a later firing once
        // the call is over.
        if (CallOnLine())
            return;
        const TTimerOperations &ops = CurrentTimerOperations();
        // The count chooses between the two answers. At 0 the code below retries at the same proxy
        // and raises it to 1; if that fails too, the next firing finds 1 and switches. Without a
        // usable slave the retries go on at the one proxy.
        if (Tel().nSIPStateRegisterErrCount >= 1 && HasDistinctSlave()) {
            if (Tel().bInCallClassification || Tel().bCallClassificationParametersSet) {
                try {
                    if (ClassifyCallAsPanelShows()) {
                        const QString sNotice = Tr(untTranslateTimers::MSG_6076);
                        WriteLog(MainTimerShared::sSender, LOG_TYPE_APP, LOG_LEVEL_NOTICE, sNotice);
                        TValidate::ShowTrayIconMessage(MSG_TRAYINFO, sNotice, 5);
                    }
                } catch (...) {
                    // The switch matters more than the classification.
                }
            }
            // The retry must be disarmed before the SIP host is started again. The host arms it
            // when the new attempt fails, and clearing the flag after EnableSIP could wipe that
            // out.
            t.bRetryRegisterEnabled = false;
            t.nRetryRegisterInterval = 0;
            CallTimerOperation(ops.DisableSIP, "TValidateTelephony.DisableSIP");
            QString &sCurrent = MyLoginConf.sSipProxyCurrent;
            // Writes into MyLoginConf through the reference, between the stop and the start of the
            // host. With master A and slave B, A becomes B and at the next switch A again; a value
            // that is neither stays as it is.
            if (sCurrent == MyLoginConf.sSipProxyMaster)
                sCurrent = MyLoginConf.sSipProxySlave;
            else if (sCurrent == MyLoginConf.sSipProxySlave)
                sCurrent = MyLoginConf.sSipProxyMaster;
            Pause100Ms();
            CallTimerOperation(ops.EnableSIP, "TValidateTelephony.EnableSIP");
            return;
        }
        // Any state but offline leaves the retry armed for a later firing.
        if (Tel().tSIPState != STATE_OFFLINE)
            return;
        Tel().tSIPState = STATE_REGISTERING;
        ++Tel().nSIPStateRegisterErrCount;
        CallTimerOperation(ops.SetState, "TValidateTelephony.SetState", false, false, false);
        // Disarmed before registering for the same reason as in the switch above.
        t.nRetryRegisterInterval = 0;
        t.bRetryRegisterEnabled = false;
        CallTimerOperation(ops.UnRegisterToProxy, "TValidateTelephony.UnRegisterToProxy");
        Pause100Ms();
        CallTimerOperation(ops.RegisterToProxy, "TValidateTelephony.RegisterToProxy");
    });
}

void MainTimer::AudioDevices()
{
    Step(QStringLiteral("MyLoginConf.bTelephonyAct(Invalid Audio Device Notification)"), [] {
        TControlTimer &t = MainTimerShared::Control();
        if (!MyLoginConf.bFoneAct) {
            t.nCountInvalidAudioDevice = 0;
            return;
        }
        if (!TimerStep::SubTimerFires(t.nCountInvalidAudioDevice, t.nInvalidAudioDeviceInterval, MainTimerShared::nTickMs))
            return;
        MainTimerShared::FiredLine("Timer of Invalid Audio Device Notification: ", t.nInvalidAudioDeviceInterval);
        const TTimerOperations &ops = CurrentTimerOperations();
        // A false answer means invalid devices and raises the error notice, so a missing operation
        // has to be told apart first; it is logged and shows no notice.
        if (!ops.ValidateAudioDevices)
            return LogOperationMissing("TValidateTelephony.ValidateAudioDevices");
        if (ops.ValidateAudioDevices(MyConfigInfo.sAudioDeviceIn, MyConfigInfo.sAudioDeviceOut,
                                     MyConfigInfo.sAudioDeviceRing))
            return;
        const QString sNotice = Tr(untTranslateTimers::MSG_6030);
        WriteLog(MainTimerShared::sSender, LOG_TYPE_APP, LOG_LEVEL_ERROR, sNotice);
        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, sNotice, 5);
    });
}

void MainTimer::QueueCounters()
{
    Step(QStringLiteral("MyLoginConf.bTelephony"), [] {
        TControlTimer &t = MainTimerShared::Control();
        // The count is held at zero while telephony is off, so the first request after it is
        // turned on comes a full interval later.
        if (!MyLoginConf.bFoneAct) {
            t.nCountGetWSInfo = 0;
            return;
        }
        if (!TimerStep::SubTimerFires(t.nCountGetWSInfo, t.nGetWSInfoInterval, MainTimerShared::nTickMs))
            return;
        MainTimerShared::FiredLine("Timer of Schedules Notification: ", t.nGetWSInfoInterval);
        TValidate::StartGetGenericInfoWS();
    });
}
