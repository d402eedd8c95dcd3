/*
 * Turns the telephony record into plain values: how the line state looks, what is recorded for it
 * and which call controls work. SipStateLook picks the look, and SipStateParams gathers the call's
 * values, which SipStateRecordTexts then puts in the order of the server record. CallControlsState
 * first derives a few flags from the line and transfer states, then spreads them over the control
 * names. The record is only read and no control is touched here, so the caller has to apply the
 * results.
 */
#include "telephony/calls/SipStateLook.h"

#include "core/records/ModuleRecords.h"
#include "core/records/Translate.h"
#include "telephony/tab/TelephonyTabTexts.h"

#include <initializer_list>

namespace {

using namespace untTelephonyTabTexts;

const QColor clBlack(0x00, 0x00, 0x00);
const QColor clGreen(0x04, 0xC2, 0x23);
const QColor clBlue(0x40, 0x67, 0xA3);
const QColor clRed(0xF7, 0x63, 0x4B);
const QColor clAmber(0xE6, 0xA1, 0x29);

constexpr int nToolbarImageAtRest = 0;
constexpr int nToolbarImageBusy = 14;
constexpr int nDialImage = 31;
constexpr int nHangupImage = 33;

bool IsIncoming(TCallDirection_OPT tDirection)
{
    return tDirection == CALL_INCOMING_DDR || tDirection == CALL_INCOMING_QUEUE;
}

// A busy look: blue (or the given colour), the toolbar's busy image and the call panel refreshed.
TSipStateLook Busy(const TTextTriple &text, TSIPStateMachine_OPT tRecorded, const QColor &colour = clBlue)
{
    TSipStateLook look;
    look.sStatus = Tr(text);
    look.clPanel = colour;
    look.nToolbarImage = nToolbarImageBusy;
    look.tRecorded = tRecorded;
    look.tRefresh = TCallPanelRefresh::CallInProgress;
    return look;
}

// The line cannot take calls: white text, the toolbar at rest when telephony is on.
TSipStateLook Unavailable(const TTextTriple &text, const QColor &colour, TSIPStateMachine_OPT tRecorded, bool bFoneAct)
{
    // The refresh stays at None, so these states leave the call panel as it is; with telephony
    // off, -1 leaves the toolbar image too.
    TSipStateLook look;
    look.sStatus = Tr(text);
    look.clPanel = colour;
    look.bWhiteFont = true;
    look.nToolbarImage = bFoneAct ? nToolbarImageAtRest : -1;
    look.tRecorded = tRecorded;
    return look;
}

// An online line is not always free: a pending classification comes first, then a transfer still
// waiting for its hang-up, and only then is the agent shown as available.
TSipStateLook Online(const TTelephonyInfo &tel, bool bFoneAct)
{
    TSipStateLook look;
    const TTransferState_OPT tTransfer = tel.MyTransferCallInfo.tTransferState;
    if (tel.bInCallClassification) {
        look = Busy(STATUS_WRAP_UP, SIP_STATE_WRAPUPTIMESTART);
    } else if (tTransfer == TRANSFER_INCALL || tTransfer == TRANSFER_INCALL_A_ABORT) {
        // Only the look is busy here; the state recorded is still online, as for an available
        // agent.
        look = Busy(STATUS_WAITING_HANGUP, SIP_STATE_ONLINE);
    } else {
        look.sStatus = Tr(STATUS_AVAILABLE);
        look.clPanel = clGreen;
        look.nToolbarImage = bFoneAct ? nToolbarImageAtRest : -1;
        look.tRecorded = SIP_STATE_ONLINE;
    }
    // Must follow the branches, because Busy has set CallInProgress and the assignments replace
    // the whole look.
    look.tRefresh = TCallPanelRefresh::RejectedCallOnly;
    return look;
}

void Set(QMap<QString, bool> &vEnabled, std::initializer_list<const char *> vNames, bool bEnabled)
{
    // Inserting replaces an earlier value of the same name, so the order of the calls to Set
    // decides the final flag.
    for (const char *sName : vNames)
        vEnabled.insert(QString::fromLatin1(sName), bEnabled);
}

bool IsAttendedType(TAttendedOrSwappedTransferType_OPT tType)
{
    // Relies on the order of the enumeration: values up to ATTENDED_DIAL are attended transfers
    // and those after it swapped ones. A new value has to go on the right side of it.
    return tType <= ATTENDED_DIAL;
}

} // namespace

TSipStateLook SipStateLook(const TTelephonyInfo &tel, bool bFoneAct, const QString &sDialStatus)
{
    // Without a default label the compiler can warn when a new state has no case; a value outside
    // the enumeration falls through to the return at the end.
    switch (tel.tSIPState) {
    case STATE_NONE: return Unavailable(STATUS_RECONNECTING, clBlack, SIP_STATE_NONE, bFoneAct);
    case STATE_ONLINE: return Online(tel, bFoneAct);
    case STATE_OFFLINE: return Unavailable(STATUS_RECONNECTING, clRed, SIP_STATE_OFFLINE, bFoneAct);
    case STATE_REGISTERING: return Unavailable(STATUS_REGISTERING, clRed, SIP_STATE_REGISTERING, bFoneAct);
    case STATE_INCALL: return Busy(STATUS_IN_CALL, SIP_STATE_INCALL);
    case STATE_DIALING: return Busy(STATUS_DIALING, SIP_STATE_DIALING, clAmber);
    case STATE_DIAL_BUSY: return Busy(STATUS_DIAL_BUSY, SIP_STATE_DIAL_BUSY);
    case STATE_DIAL_NOANSWER: return Busy(STATUS_DIAL_NOANSWER, SIP_STATE_DIAL_NOANSWER);
    case STATE_DIAL_ERROR: {
        TSipStateLook look = Busy(STATUS_DIAL_ERROR, SIP_STATE_DIAL_ERROR);
        // The dial status is shown for this state alone, so a status of "503" ends the text with "
        // (503)".
        look.sStatus += QStringLiteral(" (") + sDialStatus + u')';
        return look;
    }
    case STATE_RINGING: {
        TSipStateLook look = Busy(STATUS_RINGING, SIP_STATE_RINGING, clAmber);
        look.bBringForward = true;
        return look;
    }
    }
    return Unavailable(STATUS_RECONNECTING, clBlack, SIP_STATE_NONE, bFoneAct);
}

TSipStateParams SipStateParams(const TTelephonyInfo &tel)
{
    const TIncomingCallParametersInfo &incoming = tel.MyIncomingCallInfo.MyParams;
    const TOutgoingCallInfo &outgoing = tel.MyOutgoingCallInfo;
    TSipStateParams params;
    params.sParam1 = tel.sNumber;
    params.sParam2 = QString::number(outgoing.nSIPDialStatusCode);
    // Taken from the incoming call's parameters whatever the direction of the call.
    params.sParam3 = QString::number(incoming.nOperationType);
    params.sParam4 = outgoing.sCustomerCustomCode;
    params.nParam5 = static_cast<int>(tel.tCallDisconnectedBy);
    // The two ids come from the record that matches the direction, and a queue exists for incoming
    // calls only. With another direction the last three values stay empty.
    if (tel.tCallDirection == CALL_OUTGOING) {
        params.sParam6 = outgoing.sCoreCtrlID;
        params.sParam7 = outgoing.sCoreHistID;
    } else if (IsIncoming(tel.tCallDirection)) {
        params.sParam6 = incoming.sCoreCtrlID;
        params.sParam7 = incoming.sCoreHistID;
        params.sParam8 = incoming.sQueue;
    }
    return params;
}

std::array<QString, 8> SipStateRecordTexts(TSIPStateMachine_OPT tType, const TSipStateParams &params)
{
    // The position of each text matters, so unused places are sent empty. The fourth comes from
    // nParam5: a value of 2 gives "2" at the start of a wrap-up and an empty text for other types.
    return {params.sParam1,
            params.sParam2,
            params.sParam3,
            tType == SIP_STATE_WRAPUPTIMESTART ? QString::number(params.nParam5) : QString(),
            QString(),
            params.sParam6,
            params.sParam7,
            params.sParam8};
}

TCallControlsState CallControlsState(const TTelephonyInfo &tel, const TCallButtonSwitches &switches, bool bBlock)
{
    TCallControlsState state;
    // These starting values suit a line that is dialling, which is why that case changes nothing;
    // the other cases set only what differs.
    bool bHoldAndBlind = false;
    bool bAttended = false;
    bool bSwapped = false;
    bool bFeatures = false;
    bool bDialHangup = true;
    bool bInCallImages = true;

    const TTransferState_OPT tTransfer = tel.MyTransferCallInfo.tTransferState;
    switch (tel.tSIPState) {
    case STATE_NONE:
    case STATE_OFFLINE:
    case STATE_REGISTERING:
        bDialHangup = false;
        bInCallImages = false;
        break;
    case STATE_ONLINE:
        // While a transfer is still open the idle line keeps the hang-up image, the route stays
        // read-only and the features stay off.
        if (tTransfer == TRANSFER_NONE) {
            bFeatures = true;
            state.bRouteReadOnly = false;
            bInCallImages = false;
        }
        break;
    case STATE_INCALL:
        // Without a transfer every kind may be started. Once one runs, only its own kind stays
        // enabled and the main button is blocked; after TRANSFER_INCALL_A_ABORT no transfer is
        // offered, but the agent can hang up.
        if (tTransfer == TRANSFER_NONE) {
            bHoldAndBlind = bAttended = bSwapped = true;
        } else if (tTransfer != TRANSFER_INCALL_A_ABORT) {
            bAttended = IsAttendedType(tel.MyTransferCallInfo.tAttendedOrSwappedTransferType);
            bSwapped = !bAttended;
            bDialHangup = false;
        }
        break;
    case STATE_DIALING: break;
    case STATE_DIAL_BUSY:
    case STATE_DIAL_NOANSWER:
    // The button keeps the hang-up image but is disabled in the three failed-dial states.
    case STATE_DIAL_ERROR: bDialHangup = false; break;
    case STATE_RINGING: bInCallImages = false; break;
    }
    state.nDialHangupImage = bInCallImages ? nHangupImage : nDialImage;
    // Needs both the agent's switch and a state with the in-call images, so it stays hidden while
    // ringing or idle without a transfer.
    state.bMicMuteVisible = bInCallImages && switches.bFoneExibirBotaoMute;

    // A reference into the result, so each Set below fills the map that is returned.
    QMap<QString, bool> &vEnabled = state.vEnabled;
    Set(vEnabled, {"imgTelephonyAutoAnswer"}, false);
    Set(vEnabled, {"imgTelephonyHold", "imgTelephonyBlindTransfer"}, bHoldAndBlind);
    Set(vEnabled, {"imgTelephonyAttendedTransfer"}, bAttended);
    Set(vEnabled, {"imgTelephonySwappedTransfer"}, bSwapped);
    Set(vEnabled, {"cboTelephonyConference", "cmdTelephonyConference", "cboTelephonySpy", "cmdTelephonySpyConfidential",
                   "imgTelephonyVoiceMail"},
        bFeatures);
    const int nProfile = switches.nAgentePerfilTipo;
    // Profile 5 is left out although 4 and 6 are allowed, so this cannot be shortened to a range.
    Set(vEnabled, {"cmdTelephonySpyInteractive"},
        bFeatures && (nProfile == 2 || nProfile == 3 || nProfile == 4 || nProfile == 6));
    // Does not depend on bBlock: a blocked dial pad still leaves the agent able to hang up.
    Set(vEnabled, {"imgTelephonyDialHangup"}, bDialHangup);

    // For the four names without Up or Down this value does not last, as they are set again
    // further down from the mute switch.
    Set(vEnabled, {"imgTelephonyACMic", "imgTelephonyACSpk", "imgTelephonyACDTMF", "imgTelephonyACRing",
                   "imgTelephonyACMicUp", "imgTelephonyACSpkUp", "imgTelephonyACDTMFUp", "imgTelephonyACRingUp",
                   "imgTelephonyACMicDown", "imgTelephonyACSpkDown", "imgTelephonyACDTMFDown", "imgTelephonyACRingDown"},
        !bBlock);
    // A muted sound's bar stays still until the agent unmutes it, whatever
    // the line does meanwhile (the key tones stay muted over a hang-up).
    vEnabled.insert(QStringLiteral("barTelephonyACMic"), !bBlock && !tel.bInMicMute);
    vEnabled.insert(QStringLiteral("barTelephonyACSpk"), !bBlock && !tel.bInSpkMute);
    vEnabled.insert(QStringLiteral("barTelephonyACDTMF"), !bBlock && !tel.bInDTMFMute);
    vEnabled.insert(QStringLiteral("barTelephonyACRing"), !bBlock && !tel.bInRingMute);
    // The mute images follow the agent's switch whatever the state.
    Set(vEnabled, {"imgTelephonyACMic", "imgTelephonyACSpk", "imgTelephonyACDTMF", "imgTelephonyACRing"},
        switches.bFoneExibirBotaoMute);
    state.bNumberReadOnly = bBlock;
    Set(vEnabled, {"imgTelephonyDPD0", "imgTelephonyDPD1", "imgTelephonyDPD2", "imgTelephonyDPD3", "imgTelephonyDPD4",
                   "imgTelephonyDPD5", "imgTelephonyDPD6", "imgTelephonyDPD7", "imgTelephonyDPD8", "imgTelephonyDPD9",
                   "imgTelephonyDPDStar", "imgTelephonyDPDPoundKey"},
        !bBlock);

    // The switch can only take the button away. It has to come after the line state's value, and
    // when it is on, hold still works only in a call without a transfer.
    if (!switches.bFoneExibirBotaoHold)
        Set(vEnabled, {"imgTelephonyHold"}, false);
    // Their panels follow the line state; the buttons only the team's switches.
    Set(vEnabled, {"imgTelephonyConference"}, switches.bFoneMeetMeAct);
    Set(vEnabled, {"imgTelephonySpy"}, switches.bFoneSpyAct);
    // Voice mail is a call out, so it needs the right to dial as well.
    if (!switches.bFoneVoiceMailAct || !switches.bFoneDialpadAct)
        Set(vEnabled, {"imgTelephonyVoiceMail"}, false);
    return state;
}
