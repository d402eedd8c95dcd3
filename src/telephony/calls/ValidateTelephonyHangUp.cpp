// The end of a call, whoever ends it: switches released, the line freed, and
// the call handed to the wrap-up, to the classification at once, or reset.

#include "telephony/calls/ValidateTelephony.h"

#include "telephony/calls/CallIntegrations.h"

#include "core/records/ConfigLists.h"
#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "core/util/time/DayCountDateTime.h"
#include "core/validate/Validate.h"
#include "telephony/classification/CallClassificationPanel.h"
#include "telephony/tab/TelephonyCallPanels.h"
#include "telephony/tab/TelephonyTab.h"
#include "telephony/calls/ValidateTelephonyGuard.h"
#include "telephony/host/Vax.h"

#include <QDateTime>
#include <QPushButton>

namespace {

// The wrap-up pause follows the same direction switches as the integrations.
bool WrapUpDue(const TTelephonyInfo &tel)
{
    // Service calls and calls flagged bInNoCDR get no wrap-up whatever the direction switches say.
    // HangUp then raises bInCallAutoClassification instead, and FinishHangUp picks the service
    // branch or the classification from the panel.
    if (tel.bInNoCDR || tel.bIsService || !MyLoginConf.bPausaPosAtendimentoAct)
        return false;
    return CallIntegrations::Qualifies(MyLoginConf.bPausaPosAtendimentoInternaAct,
                                       MyLoginConf.bPausaPosAtendimentoEntranteAct,
                                       MyLoginConf.bPausaPosAtendimentoSainteAct);
}

template <typename Widget>
Widget *HangUpControl(const char *name)
{
    // Answers null when no telephony tab is open or the tab has no child of that type and object
    // name, so callers test the pointer.
    TelephonyTab *tab = CurrentTelephonyTab();
    return tab ? tab->findChild<Widget *>(QString::fromLatin1(name)) : nullptr;
}

// Classified at once from what the panel holds.
TCallClassificationParams FromThePanel()
{
    TCallClassificationParams params = ClassificationAsPanelShows();
    params.bIgnoreErrors = true;
    params.bAutoClassification = true;
    params.nAutoClassificationType = 1;
    return params;
}

// The panel is not read on this path: class, subclass and observation come from MyPCICallInfo, the
// queue from the incoming call and the agent from the login. ResetCallVariables empties the first
// two sources, so this has to be built before any reset.
TCallClassificationParams FromTheSecurePaymentService(const TTelephonyInfo &tel)
{
    TCallClassificationParams params;
    params.bIgnoreErrors = true;
    params.sQueue = tel.MyIncomingCallInfo.MyParams.sQueue;
    params.bAutoClassification = true;
    params.nAutoClassificationType = 4;
    params.nClassification = tel.MyPCICallInfo.nClassID;
    params.nSubClassification = tel.MyPCICallInfo.nClassSubID;
    params.sAgenteCod = MyLoginConf.sAgenteCod;
    params.nQualify = 5;
    params.sObservation = tel.MyPCICallInfo.sClassObs;
    return params;
}

} // namespace

bool TValidateTelephony::HangUp(bool bMissedCall, bool bRejectingCall, TGenericDisconnected_OPT tCallDisconnectedBy)
{
    return ValidateTelephonyGuard("HangUp", [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        TValidate::ForceForegroundNoActivate();
        TelephonyCallPanels *panels = CurrentTelephonyTab() ? CurrentTelephonyTab()->CallPanels() : nullptr;
        // Adds a consultation wait still running to tHoldTotalTime. It has to happen before the
        // call is closed, because ResetCallVariables drops a pending wait without counting it.
        EndConsultationHold();
        // Released through the buttons, so that their pictures follow.
        if (tel.bInHold)
            panels ? panels->HoldClick() : void(SetHold());
        if (tel.bInMicMute)
            panels ? panels->MuteClick(TMuteKind::Microphone) : void(SetMicMute());
        if (tel.bInSpkMute)
            panels ? panels->MuteClick(TMuteKind::Speaker) : void(SetSpkMute());
        if (tel.bInRingMute)
            panels ? panels->MuteClick(TMuteKind::Ring) : void(SetRingMute());
        // With one cost centre or none there is no other route to come back from, so the selection
        // is left alone.
        if (panels && MyCentroCustoConf.nTotalCentroCusto > 1)
            panels->SelectDefaultRoute();

        // Kept to be put back should the line refuse to hang up.
        const bool bHadMissedCall = tel.bHasMissedCall;
        const TGenericDisconnected_OPT tDisconnectedBefore = tel.tCallDisconnectedBy;
        const bool bWasInClassification = tel.bInCallClassification;
        const bool bWasInAutoClassification = tel.bInCallAutoClassification;
        tel.bHasMissedCall = bMissedCall;
        tel.tCallDisconnectedBy = tCallDisconnectedBy;
        // Narrower than bMissedCall: a call counts as missed here only if it is still ringing.
        // With bMissedCall true in STATE_INCALL this is false, so the call goes on to wrap-up or
        // classification. It is taken before Vax->HangUp, while tSIPState still describes the call
        // being ended.
        const bool bMissed = tel.tSIPState == STATE_RINGING && bMissedCall;
        if (!bMissed) {
            // Runs while the call's number, direction and customer entries are still filled in;
            // the reset further down the path empties them.
            CallIntegrations::AtHangUp();
            if (WrapUpDue(tel))
                tel.bInCallClassification = true;
            else
                tel.bInCallAutoClassification = true;
        }
        if (!Vax->HangUp(0, bMissedCall, bRejectingCall)) {
            // The call is still on the line: no wrap-up, no classification.
            tel.bHasMissedCall = bHadMissedCall;
            tel.tCallDisconnectedBy = tDisconnectedBefore;
            tel.bInCallClassification = bWasInClassification;
            tel.bInCallAutoClassification = bWasInAutoClassification;
            return false;
        }
        // Gets the narrowed bMissed, not the caller's bMissedCall, so the branch taken there
        // matches the flags set above.
        return FinishHangUp(bMissed);
    });
}

// Chooses one ending. A missed call is saved and reset; a wrap-up waits for the agent, except
// after a blind transfer to BLIND_PCI, which is classified at once; a service call is reset
// without classification; the rest is classified from the panel. Whichever it is, the tab's call
// panels are closed afterwards.
bool TValidateTelephony::FinishHangUp(bool bMissedCall)
{
    return ValidateTelephonyGuard("FinishHangUp", [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        // Copied because ResetCallVariables clears tel.sNumber, while the missed number is still
        // to be shown at the end.
        const QString sKeptNumber = tel.sNumber;
        if (bMissedCall) {
            // The order matters: the reset empties the customer entries and the number, so saving
            // comes first and the window is refreshed last, from the emptied values.
            AutoSaveCustomerInfo();
            ResetCallVariables();
            UpdateWindowInfo(false);
        } else {
            tel.tClassificationStartTime = DayCountDateTime::fromQDateTime(QDateTime::currentDateTime());
            if (tel.bInCallClassification) {
                // Tested before the normal wrap-up, since here the classification already came
                // with the payment data and no agent has to press save.
                if (tel.MyPCICallInfo.bInPCICall && tel.MyTransferCallInfo.tBlindTransferType == BLIND_PCI) {
                    CallClassification(FromTheSecurePaymentService(tel));
                } else {
                    // From here the wrap-up stays open: nothing is reset, and the call's data
                    // remains in tel for the classification to use. Without a tab the button is
                    // skipped but the pause below is still armed.
                    if (auto *save = HangUpControl<QPushButton>("cmdTelephonyCallClassSave")) {
                        save->setEnabled(true);
                        save->setStyleSheet(QStringLiteral("background-color: #E67529; color: white;"));
                    }
                    // Without this login switch no pause timer is enabled here, so the wrap-up is
                    // not timed by this branch.
                    if (MyLoginConf.bPausaPosAtendimentoTimerAct)
                        MyMainTimer.MyControlTimer.bAfterAnswerPauseEnabled = true;
                }
            } else if (tel.bIsService) {
                // Both flags and both timers go down before SetState, which works out the tab's
                // look from tel. SetState in turn comes before the reset, so that the end of the
                // wrap-up is recorded with this call's parameters and not with emptied ones.
                tel.bInCallClassification = false;
                tel.bInCallAutoClassification = false;
                MyMainTimer.MyControlTimer.bAfterAnswerPauseEnabled = false;
                MyMainTimer.MyControlTimer.bLastClassAutoTimeOutEnabled = false;
                SetState(false, false, true);
                AutoSaveCustomerInfo();
                ResetCallVariables();
                UpdateWindowInfo(false);
            } else {
                CallClassification(FromThePanel());
            }
        }
        if (TelephonyTab *tab = CurrentTelephonyTab()) {
            TelephonyCallPanels *panels = tab->CallPanels();
            if (bMissedCall)
                panels->ShowNumber(sKeptNumber);
            else
                panels->ShowPrompt();
            // Done for each kind of ending, after the number or the prompt has been set.
            panels->ClearCallIds();
            panels->CloseAll();
        }
        if (!bMissedCall) {
            TValidate::SetWindowFlash(false);
            TValidate::ForceForegroundNoActivate();
        }
        return true;
    });
}
