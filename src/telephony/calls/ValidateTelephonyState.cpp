// The line state on the telephony tab and on the server: the status panel and
// toolbar image, the call controls allowed in each state, the ringing panel,
// and the SIP state record with its web hook.

#include "telephony/calls/ValidateTelephony.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "telephony/calls/CallTexts.h"
#include "telephony/calls/SipStateLook.h"
#include "telephony/tab/TelephonyStatusPanel.h"
#include "telephony/tab/TelephonyTab.h"
#include "telephony/calls/ValidateTelephonyGuard.h"
#include "ui/shell/window/frmPrincipal.h"

namespace {

// How long the tray notice for a ringing call is asked to stay.
constexpr int nStateNoticeSeconds = 5;

// Read afresh from the login each time the controls are worked out, so a changed configuration
// shows at the next state change.
TCallButtonSwitches CallButtonSwitches()
{
    TCallButtonSwitches switches;
    switches.bFoneExibirBotaoMute = MyLoginConf.bFoneExibirBotaoMute;
    switches.bFoneExibirBotaoHold = MyLoginConf.bFoneExibirBotaoHold;
    switches.bFoneMeetMeAct = MyLoginConf.bFoneMeetMeAct;
    switches.bFoneSpyAct = MyLoginConf.bFoneSpyAct;
    switches.bFoneVoiceMailAct = MyLoginConf.bFoneVoiceMailAct;
    switches.bFoneDialpadAct = MyLoginConf.bFoneDialpadAct;
    switches.nAgentePerfilTipo = MyLoginConf.nAgentePerfilTipo;
    return switches;
}

// A colleague calling shows on its own line under the status while the call
// rings or is answered.
void ShowCallerLine(TelephonyStatusPanel &panel, const TTelephonyInfo &tel)
{
    if (tel.tSIPState == STATE_INCALL || tel.tSIPState == STATE_RINGING) {
        // Trimmed only to test for emptiness, so a name made of blanks hides the line; the panel
        // gets the name as it was received.
        const QString sName = tel.MyIncomingCallInfo.sAgentToAgentUserName.trimmed();
        if (sName.isEmpty())
            panel.HideCallerLine();
        else
            panel.ShowCallerLine(tel.MyIncomingCallInfo.sAgentToAgentUserName);
    } else if (panel.CallerLineShown()) {
        // In the remaining states the line is hidden only if it is showing, so repeated state
        // changes do not touch the panel.
        panel.HideCallerLine();
    }
}

} // namespace

// Brings screen, server record and dial pad in line with tel.tSIPState, which callers must set
// beforehand; nothing here changes that state. SipStateLook decides from tel what to show, which
// refresh to make and which state to record, and the steps below carry that out.
bool TValidateTelephony::SetState(bool, bool bRejectingCall, bool bEndOfWrapUpTime)
{
    return ValidateTelephonyGuard("SetState", [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        // Built once at the start, so both records below carry the same parameters even if a later
        // step changes tel.
        const TSipStateParams params = SipStateParams(tel);
        const auto record = [&](TSIPStateMachine_OPT tType) {
            UpdateSIPStateMachine(tType, params.sParam1, params.sParam2, params.sParam3, params.sParam4,
                                  params.nParam5, params.sParam6, params.sParam7, params.sParam8);
        };
        // Recorded ahead of the current state, so that the end of the wrap-up stands before the
        // state that follows it.
        if (bEndOfWrapUpTime)
            record(SIP_STATE_WRAPUPTIMEEND);

        const TSipStateLook look = SipStateLook(tel, MyLoginConf.bFoneAct, params.sParam2);
        TelephonyTab *tab = CurrentTelephonyTab();
        // Without a telephony tab only the drawing is skipped; the records and the flags are still
        // kept up.
        if (tab)
            tab->ShowState(look);
        // A call in progress refreshes the window in every case, a rejected call only when the
        // caller says it is being rejected. The argument to UpdateWindowInfo tells the two apart.
        if (look.tRefresh == TCallPanelRefresh::CallInProgress)
            UpdateWindowInfo(false);
        else if (look.tRefresh == TCallPanelRefresh::RejectedCallOnly && bRejectingCall)
            UpdateWindowInfo(true);
        if (look.bBringForward && frmPrincipal)
            frmPrincipal->tryPrincipalDblClick();
        record(look.tRecorded);

        if (tab)
            ShowCallerLine(*tab->StatusPanel(), tel);
        SetDoNotDisturb();
        // The missed-call mark lasts only while the line is online. It is dropped after the look
        // and the record, both of which were worked out with the mark still in place.
        if (tel.tSIPState != STATE_ONLINE)
            tel.bHasMissedCall = false;
        const bool bUnregistered =
            tel.tSIPState == STATE_NONE || tel.tSIPState == STATE_OFFLINE || tel.tSIPState == STATE_REGISTERING;
        // Runs on each state change, since it works out all the call controls again and not just
        // the dial pad.
        BlockDialPadPanel(bUnregistered);
        return true;
    });
}

// Sends one state to two places: the full set of parameters, turned into texts, to the state
// record, and a selection in another order to the web hook. Parameters 3, 7 and 8 do not reach the
// hook, so a new value meant for it has to be added to that call as well.
void TValidateTelephony::UpdateSIPStateMachine(TSIPStateMachine_OPT tType, const QString &sParam1,
                                               const QString &sParam2, const QString &sParam3,
                                               const QString &sParam4, int nParam5, const QString &sParam6,
                                               const QString &sParam7, const QString &sParam8)
{
    ValidateTelephonyGuard("UpdateSIPStateMachine", [&] {
        const TSipStateParams params{sParam1, sParam2, sParam3, sParam4, nParam5, sParam6, sParam7, sParam8};
        // A failed record is logged by the wrapper; the web hook goes on regardless.
        TValidate::UpdateStateMachine(tType, SipStateRecordTexts(tType, params));
        TValidate::WSSendSIPSMInformation(tType, sParam4, sParam2, nParam5, sParam1, sParam6);
        return true;
    });
}

bool TValidateTelephony::BlockDialPadPanel(bool bBlock)
{
    return ValidateTelephonyGuard("BlockDialPadPanel", [&] {
        if (TelephonyTab *tab = CurrentTelephonyTab())
            tab->ApplyCallControls(CallControlsState(MyAppControl.MyTelephonyInfo, CallButtonSwitches(), bBlock));
        // Kept even when no tab is open, so the flag holds the last request and not what is on
        // screen.
        MyWindowComponentInfo.MyPanelTelephonyInfo.bDialPadBlocked = bBlock;
        return true;
    });
}

bool TValidateTelephony::SetRingMode(bool bRinging)
{
    return ValidateTelephonyGuard("SetRingMode", [&] {
        // The classification panel is laid out again after the ringing panel has changed, both
        // when ringing starts and when it stops.
        if (TelephonyTab *tab = CurrentTelephonyTab()) {
            tab->ShowRinging(bRinging);
            tab->LayOutClassificationPanel();
        }
        if (bRinging) {
            // The notice is logged for each ringing call; the tray message depends on the user's
            // notification setting.
            const QString sNotice = Tr(untCallTexts::MANUAL_ANSWER);
            WriteLog(QStringLiteral("TValidateTelephony.SetRingMode"), LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
                     sNotice);
            if (MyAppControl.MyNotifications.bFonePopupInfoAct)
                TValidate::ShowTrayIconMessage(MSG_TRAYINFO, sNotice, nStateNoticeSeconds);
        }
        return true;
    });
}
