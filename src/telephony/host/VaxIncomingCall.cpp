// Screening and announcing an incoming call.

#include "telephony/host/Vax.h"

#include "core/log/Logger.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "telephony/calls/ValidateTelephony.h"

namespace {

// Takes an incoming call from screening to ringing or automatic answer. Refusals over origin,
// do-not-disturb or an occupied agent come before anything of the call is stored, so they need no
// clean-up. After that the call's identity goes into the shared MyTelephonyInfo, the PBX's context
// is read into MyParams, and direction, queue and ring state follow from it. A refusal from then
// on must also reset the call variables. The ringing-stop event recognises its call by the id
// stored here.
const QString sIncomingCallHandler = QStringLiteral("VaxSIPIncomingCall");
constexpr int nProtocolLength = 11;
constexpr int nInternalOperation = 4;

// Gives the helpers the same sender as the handler, so their log lines appear under the event they
// serve.
QString IncomingCallSender()
{
    return QStringLiteral("TVax.") + sIncomingCallHandler;
}

// ProcessCallerIdInfo is handed no display name, so the call's name must already be in the shared
// record when this runs. An item it leaves unfilled reads as an empty string.
QString Item(int n)
{
    QString sItem;
    TUtil::ProcessCallerIdInfo(n, sItem);
    return sItem;
}

// The table is held by column: vLoja[0] has the codes and vLoja[1] the names, paired by row. The
// loop stops at the end of the shorter column, the first matching code wins, and an unknown code
// or a table without both columns gives back sCurrent.
QString StoreName(const QString &sStoreCode, const QString &sCurrent)
{
    const TBidimensionalStringArray &vLoja = MyLojaConf.vLoja;
    if (vLoja.size() < 2)
        return sCurrent;
    for (qsizetype nRow = 0; nRow < vLoja[0].size() && nRow < vLoja[1].size(); ++nRow)
        if (vLoja[0][nRow] == sStoreCode)
            return vLoja[1][nRow];
    return sCurrent;
}

// The PBX's context of the call, read from its display name.
void ReadDisplayNameItems()
{
    // This guard is nested in the handler's own: a failure part-way is logged here, the items
    // already read stay, and the handler goes on with the reset values for the rest.
    guarded(IncomingCallSender(), LOG_TYPE_SIP, QStringLiteral("ProcessCallerIdInfo Process."), false, [] {
        TIncomingCallParametersInfo &params = MyAppControl.MyTelephonyInfo.MyIncomingCallInfo.MyParams;
        params.sCallType = Item(1);
        // For other call types item 3 is not read and sCoreHistID keeps its reset value.
        if (params.sCallType == QStringLiteral("TEL") || params.sCallType == QStringLiteral("TRA")
            || params.sCallType == QStringLiteral("PCI"))
            params.sCoreHistID = Item(3);
        // toInt answers 0 for text that is no number, which would pass for an operation type. The
        // flag turns that case into -1: "4" gives 4, while an empty item gives -1.
        bool bNumber = false;
        const int nOperationType = Item(4).toInt(&bNumber);
        params.nOperationType = bNumber ? nOperationType : -1;
        params.sCoreCtrlID = Item(5);
        params.sQueue = Item(6);
        params.sQueueDesc = Item(7);
        // Pads short values with leading zeros, so "4711" becomes "00000004711". A longer value is
        // kept whole, and a missing one becomes eleven zeros.
        params.sProtocol = Item(8).rightJustified(nProtocolLength, u'0');
        params.sStoreName = StoreName(Item(9), params.sStoreName);
        return true;
    });
}

// Column 0 holds the queue names. With an empty table no queue counts as the agent's, so a call
// that names one is refused.
bool IsOneOfMyQueues(const QString &sQueue)
{
    const TBidimensionalStringArray &vFila = MyFilaChamadasAtivas.vFila;
    return !vFila.isEmpty() && vFila[0].contains(sQueue);
}

// Do-not-disturb lets through only transferred and secure-payment calls, and
// only when the pause takes transfers; a manual do-not-disturb lets nothing through.
bool DoNotDisturbLetsThrough(const QString &sDisplayName)
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    // The pause control's do-not-disturb counts as the telephony's own.
    if (!tel.bInDND && !MyAppControl.bInDND && !tel.bInManualDND)
        return true;
    // The prefix is tested on the raw display name because the items are parsed only after this
    // screening. The comparison is case-sensitive.
    const QString sTrimmed = sDisplayName.trimmed();
    if (tel.bInManualDND || sTrimmed.isEmpty() || !MyAppControl.MyPauseControl.bPauseCanReceiveXFer
        || !(sTrimmed.startsWith(QStringLiteral("TRA")) || sTrimmed.startsWith(QStringLiteral("PCI"))))
        return false;
    WriteLog(IncomingCallSender(), LOG_TYPE_SIP, LOG_LEVEL_VERBOSE,
             QStringLiteral("We received a transfered call and MyAppControl.MyPauseControl.bPauseCanReceiveXFer is "
                            "true, so receive this call"));
    return true;
}

} // namespace

void TVax::VaxSIPIncomingCall(const QString &CallId, const QString &DisplayName, const QString &UserName,
                              const QString &FromURI, const QString &ToURI, const QString &Peer)
{
    guarded(IncomingCallSender(), LOG_TYPE_SIP, duringProcess(sIncomingCallHandler), false, [&] {
        LogReceived(sIncomingCallHandler, {QStringLiteral("CallId"), CallId, QStringLiteral("DisplayName"), DisplayName,
                               QStringLiteral("UserName"), UserName, QStringLiteral("FromURI"), FromURI,
                               QStringLiteral("ToURI"), ToURI, QStringLiteral("Peer"), Peer});
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        // Answers true because a refusal is a handled outcome; the guard's false is left for
        // failures.
        const auto reject = [&] {
            VaxSIP->rejectCall(CallId);
            return true;
        };
        ValidateTelephony->ValidateAudioDevices(MyConfigInfo.sAudioDeviceIn, MyConfigInfo.sAudioDeviceOut,
                                                MyConfigInfo.sAudioDeviceRing);

        // The From header is the caller's to write: the address the INVITE
        // came from must be the PBX as well.
        if (MyLoginConf.bSipAvoidInvalidRequest
            && (!ValidateTelephony->ValidateFromURI(FromURI) || !ValidateTelephony->ValidateOrigin(Peer))) {
            WriteLog(IncomingCallSender(), LOG_TYPE_SIP, LOG_LEVEL_VERBOSE,
                     QStringLiteral("Avoid receiving a Call from an Invalid URI (") + FromURI
                         + QStringLiteral("), this is not my SIP Server"));
            return reject();
        }
        if (!DoNotDisturbLetsThrough(DisplayName))
            return reject();
        if (tel.tSIPState != STATE_ONLINE || tel.bInCallClassification || tel.bInCallAutoClassification
            || VaxSIP->isLineBusy(0))
            return reject();

        TIncomingCallInfo &incoming = tel.MyIncomingCallInfo;
        incoming.sCallId = CallId;
        incoming.sDisplayName = DisplayName;
        // Must be set before the extension lookup below, which reads it. StartRec later builds the
        // recording's file name from the same number.
        tel.sNumber = UserName;
        incoming.sFromURI = FromURI;
        incoming.sToURI = ToURI;
        incoming.sPeer = Peer;
        incoming.sAgentToAgentUserName = ValidateTelephony->GetFullNameByExtension(tel.sNumber);
        // Nothing of the last call's context may stick to this one.
        incoming.MyParams = TIncomingCallParametersInfo{};
        // Has to follow both the reset of MyParams, which would wipe the items, and the storing of
        // the display name they come from.
        ReadDisplayNameItems();

        const TIncomingCallParametersInfo &params = incoming.MyParams;
        if (params.sCallType == QStringLiteral("SPY"))
            tel.bInChanSpy = true;
        // Tests the flag and not the call type, so a spy mode that was already on also suppresses
        // the CDR.
        if (tel.bInChanSpy)
            tel.bInNoCDR = true;
        // The queue item alone decides the direction: a blank one means a direct call, anything
        // else a queue call.
        tel.tCallDirection = params.sQueue.trimmed().isEmpty() ? CALL_INCOMING_DDR : CALL_INCOMING_QUEUE;
        tel.bIsInternal = params.nOperationType == nInternalOperation;

        if (tel.tCallDirection == CALL_INCOMING_QUEUE && !IsOneOfMyQueues(params.sQueue)) {
            WriteLog(IncomingCallSender(), LOG_TYPE_SIP, LOG_LEVEL_VERBOSE,
                     QStringLiteral("Avoid receiving a Call from a Queue (") + params.sQueue
                         + QStringLiteral(") that is not mine"));
            // By now the shared record describes this call, so the refusal is followed by a reset;
            // the earlier refusals had nothing to undo.
            reject();
            ValidateTelephony->ResetCallVariables();
            return true;
        }

        tel.MyOutgoingCallInfo.nSIPDialStatusCode = 180;
        tel.tSIPState = STATE_RINGING;
        ValidateTelephony->SetState(false, false, false);

        if (MyLoginConf.bFoneBringToFrontAct)
            TValidate::ForceForegroundNoActivate();
        TValidate::SetWindowFlash(true);
        if (MyAppControl.MyNotifications.bFonePopupAudioAct)
            PlayLibSound(tel.nAudioDeviceRing, MyConfigInfo.sRingFileNameIn);

        // Without automatic answer the handler ends here and leaves the phone in ring mode;
        // VaxSIPIncomingCallRingingStop switches it off if the ringing call goes away.
        if (!tel.bInAutoAnswer) {
            ValidateTelephony->SetRingMode(true);
            return true;
        }
        if (!ValidateTelephony->Answer()) {
            WriteLog(IncomingCallSender(), LOG_TYPE_SIP, LOG_LEVEL_VERBOSE,
                     QStringLiteral("Error at ValidateTelephony.Answer(), RejectingCall with ID: ") + CallId);
            // A failed answer may have moved the state already. While it still says ringing,
            // HangUp ends the call; otherwise the call is refused by its id and the variables are
            // reset by hand.
            if (tel.tSIPState == STATE_RINGING) {
                ValidateTelephony->HangUp(false, true, BY_AGENT);
            } else {
                reject();
                ValidateTelephony->ResetCallVariables();
            }
        }
        return true;
    });
}

void TVax::VaxSIPIncomingCallRingingStart(const QString &CallId)
{
    LogReceived(QStringLiteral("VaxSIPIncomingCallRingingStart"), {QStringLiteral("CallId"), CallId});
}

// If the call has already left STATE_RINGING, for instance because it was answered, the event is
// logged and changes nothing.
void TVax::VaxSIPIncomingCallRingingStop(const QString &CallId)
{
    const QString sName = QStringLiteral("VaxSIPIncomingCallRingingStop");
    guarded(QStringLiteral("TVax.") + sName, LOG_TYPE_SIP, duringProcess(sName), false, [&] {
        LogReceived(sName, {QStringLiteral("CallId"), CallId});
        const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        // Only the call that rings here: a refused second call stops ringing too.
        if (tel.tSIPState == STATE_RINGING && CallId == tel.MyIncomingCallInfo.sCallId) {
            ValidateTelephony->HangUp(true, false, BY_REMOTE);
            ValidateTelephony->SetRingMode(false);
        }
        return true;
    });
}
