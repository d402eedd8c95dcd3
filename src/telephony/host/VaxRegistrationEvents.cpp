// Registration events and server commands received in NOTIFY messages.
// A registration that comes and goes during a call leaves the call's state alone.

#include "telephony/host/Vax.h"

#include "core/log/Logger.h"
#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "telephony/host/VaxGuard.h"
#include "core/util/Util.h"
#include "telephony/calls/PbxAddresses.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/commands/ServerCommandChannel.h"

namespace {




// Keeps the agent's state in step with the registration at the PBX and passes on commands that
// arrive in NOTIFY messages. First registrations and refreshes share RegistrationDone and
// RegistrationLost, apart from a first success that meets a ringing call. A loss is remembered in
// bRegistrationLost and arms the retry in the main timer's record, where the count and interval
// are set before the enabling flag. Failure events with and without a status code are treated
// alike.
void ArmRegistrationRetry()
{
    TControlTimer &timer = MyMainTimer.MyControlTimer;
    timer.nCountRetryRegister = 0;
    timer.nRetryRegisterInterval = 1;
    timer.bRetryRegisterEnabled = true;
}

} // namespace

void TVax::RegistrationDone()
{
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    tel.nSIPStateRegisterToProxyCount = 0;
    bRegistrationLost = false;
    // Only these three states turn into online. A refresh that succeeds during a call therefore
    // clears the loss flag and the proxy count but leaves tSIPState and the error count alone.
    if (tel.tSIPState == STATE_NONE || tel.tSIPState == STATE_OFFLINE || tel.tSIPState == STATE_REGISTERING) {
        tel.tSIPState = STATE_ONLINE;
        tel.nSIPStateRegisterErrCount = 0;
        // Hands the missed-call flag through, so that coming back online does not drop the notice.
        ValidateTelephony->SetState(tel.bHasMissedCall, false, false);
    }
}

void TVax::RegistrationLost()
{
    // Set even when the line is not idle and the state cannot move, so a loss during a call is
    // still on record. The retry below is armed in both cases.
    bRegistrationLost = true;
    if (LineIsIdle())
        MoveTo(STATE_OFFLINE);
    ArmRegistrationRetry();
}

void TVax::VaxSIPTryingToRegister()
{
    VaxGuard::Handle(QStringLiteral("VaxSIPTryingToRegister"), [&] {
        LogReceived(QStringLiteral("VaxSIPTryingToRegister"), {});
        // The PBX named by its host may have moved.
        PbxAddresses::Refresh();
        // RegistrationDone accepts STATE_REGISTERING as one of the states it takes online.
        if (LineIsIdle())
            MoveTo(STATE_REGISTERING);
    });
}

void TVax::VaxSIPTryingToReRegister()
{
    VaxGuard::Handle(QStringLiteral("VaxSIPTryingToReRegister"), [&] {
        LogReceived(QStringLiteral("VaxSIPTryingToReRegister"), {});
        // The PBX named by its host may have moved.
        PbxAddresses::Refresh();
        if (LineIsIdle())
            MoveTo(STATE_REGISTERING);
    });
}

void TVax::VaxSIPSuccessToRegister()
{
    VaxGuard::Handle(QStringLiteral("VaxSIPSuccessToRegister"), [&] {
        LogReceived(QStringLiteral("VaxSIPSuccessToRegister"), {});
        // A first registration that succeeds while a call rings ends that call and its ring mode.
        // RegistrationDone is not run in this branch, which is why the proxy count is zeroed here.
        // A refresh, in VaxSIPSuccessToReRegister, has no such case and lets the call ring on.
        if (MyAppControl.MyTelephonyInfo.tSIPState == STATE_RINGING) {
            MyAppControl.MyTelephonyInfo.nSIPStateRegisterToProxyCount = 0;
            ValidateTelephony->HangUp(true, false, BY_AGENT);
            ValidateTelephony->SetRingMode(false);
        } else {
            RegistrationDone();
        }
    });
}

// A refresh or a keep-alive's registration ends where a first one does.
void TVax::VaxSIPSuccessToReRegister()
{
    VaxGuard::Handle(QStringLiteral("VaxSIPSuccessToReRegister"), [&] {
        LogReceived(QStringLiteral("VaxSIPSuccessToReRegister"), {});
        RegistrationDone();
    });
}

void TVax::VaxSIPFailToRegister()
{
    VaxGuard::Handle(QStringLiteral("VaxSIPFailToRegister"), [&] {
        LogReceived(QStringLiteral("VaxSIPFailToRegister"), {});
        RegistrationLost();
    });
}

void TVax::VaxSIPFailToRegisterEx(int StatusCode, const QString &ReasonPhrase)
{
    VaxGuard::Handle(QStringLiteral("VaxSIPFailToRegisterEx"), [&] {
        Q_UNUSED(StatusCode)
        Q_UNUSED(ReasonPhrase)
        LogReceived(QStringLiteral("VaxSIPFailToRegisterEx"), {});
        RegistrationLost();
    });
}

void TVax::VaxSIPFailToReRegister()
{
    VaxGuard::Handle(QStringLiteral("VaxSIPFailToReRegister"), [&] {
        LogReceived(QStringLiteral("VaxSIPFailToReRegister"), {});
        RegistrationLost();
    });
}

void TVax::VaxSIPFailToReRegisterEx(int StatusCode, const QString &ReasonPhrase)
{
    VaxGuard::Handle(QStringLiteral("VaxSIPFailToReRegisterEx"), [&] {
        Q_UNUSED(StatusCode)
        Q_UNUSED(ReasonPhrase)
        LogReceived(QStringLiteral("VaxSIPFailToReRegisterEx"), {});
        RegistrationLost();
    });
}

void TVax::VaxSIPTryingToUnRegister()
{
    LogReceived(QStringLiteral("VaxSIPTryingToUnRegister"), {});
}

void TVax::VaxSIPSuccessToUnRegister()
{
    LogReceived(QStringLiteral("VaxSIPSuccessToUnRegister"), {});
}

void TVax::VaxSIPFailToUnRegister()
{
    VaxGuard::Handle(QStringLiteral("VaxSIPFailToUnRegister"), [&] {
        LogReceived(QStringLiteral("VaxSIPFailToUnRegister"), {});
        const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        // Moves to offline directly and not through RegistrationLost, so no retry is armed and
        // bRegistrationLost keeps its value. A program that is closing, a call or a classification
        // in progress leaves the state as it is.
        if (MyAppInfo.bIsRunning && tel.tSIPState == STATE_ONLINE && !tel.bInCallClassification
            && !tel.bInCallAutoClassification)
            MoveTo(STATE_OFFLINE);
    });
}

void TVax::VaxSIPMsgNOTIFY(const QString &Msg, const QString &Peer)
{
    const QString sName = QStringLiteral("VaxSIPMsgNOTIFY");
    VaxGuard::Handle(sName, [&] {
        LogReceived(sName, {QStringLiteral("Msg"), Msg, QStringLiteral("Peer"), Peer});
        // Tested ahead of the origin, so once the program is closing a NOTIFY is logged and goes
        // no further.
        if (!MyAppInfo.bIsRunning)
            return;
        // Server commands change the agent's state: only the PBX may send them.
        if (!ValidateTelephony->ValidateOrigin(Peer)) {
            WriteLog(QStringLiteral("TVax.") + sName, LOG_TYPE_SIP, LOG_LEVEL_WARNING,
                     QStringLiteral("Avoid a NOTIFY from (") + Peer + QStringLiteral("), this is not my SIP Server"));
            return;
        }
        // The counter has a guard of its own: if showing it fails, the failure is logged here and
        // the command below is still processed.
        guarded(QStringLiteral("TVax.") + sName, LOG_TYPE_SIP, duringProcess(sName), false, [] {
            ++MyAppInfo.nCountSIPMsgNotify;
            ValidateTelephony->ShowSIPMsgNotifyCount(MyAppInfo.nCountSIPMsgNotify);
            return true;
        });
        // The wait applies only when GetSIPMsgNOTIFY answers true; otherwise the handler ends at
        // once.
        if (TUtil::GetSIPMsgNOTIFY(Msg))
            ServerCommandChannel::WaitUntilHandedOn();
    });
}
