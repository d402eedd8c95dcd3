// Blind, attended and swapped transfers: the destination, the transfer code
// the PBX routes by, and the rows that record each step in the agent history.

#include "telephony/calls/ValidateTelephony.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "telephony/transfers/BlindTransferOutcome.h"
#include "telephony/transfers/TransferKinds.h"
#include "telephony/transfers/TransferTexts.h"
#include "telephony/calls/SameCall.h"
#include "telephony/calls/ValidateTelephonyGuard.h"
#include "telephony/host/Vax.h"
#include "platform/os/SteadyClock.h"

#include <optional>

using namespace untTransferTexts;

namespace {

TTelephonyInfo &TransferTel()
{
    return MyAppControl.MyTelephonyInfo;
}

TTransferCallInfo &Xfer()
{
    return MyAppControl.MyTelephonyInfo.MyTransferCallInfo;
}

// The ids a transfer's rows carry, copied before a join resets the call.
struct TRowIds {
    QString sCallCtrlID;
    QString sCallHistID;
    QString sTransferHistID;
    // The agent's leg ends with the transfer, which zeroes the call's duration.
    int nCallDuration;
};

TRowIds CurrentIds()
{
    const TIncomingCallParametersInfo &params = TransferTel().MyIncomingCallInfo.MyParams;
    return {params.sCoreCtrlID, params.sCoreHistID, Xfer().sTransferLastHistID, TransferTel().nCallDuration};
}

void WriteRow(const TTransferKind &kind, const TTransferCallInfo &transfer, const TRowIds &ids,
              const QString &sStep, const QString &sByUser = {})
{
    TValidate::InsertAgentHist(QString::fromLatin1(kind.sEvent),
                               {sStep, QString::fromLatin1(kind.sTypeWord), QString::fromLatin1(kind.sCode),
                                transfer.sTransferAddCod, transfer.sTransferDest, sByUser, {}, {}, {}, ids.sCallHistID},
                               ids.sCallCtrlID, ids.sTransferHistID);
}

void WriteAgentLegEnded(const TRowIds &ids)
{
    TValidate::InsertAgentHist(QStringLiteral("PABX"),
                               {QStringLiteral("HANGUP"), {}, {}, {}, {}, {}, {}, {},
                                QString::number(ids.nCallDuration), {}},
                               ids.sCallCtrlID, ids.sCallHistID);
}

// The checks every transfer starts with; false after telling the agent.
bool CallCanBeTransferred(const QString &sDest)
{
    if (sDest.trimmed().isEmpty()) {
        ShowAppMessage(MSG_KIND_ERROR, Tr(MSG_6004));
        return false;
    }
    if (TransferTel().tSIPState != STATE_INCALL) {
        ShowAppMessage(MSG_KIND_ERROR, Tr(MSG_6003));
        return false;
    }
    return true;
}

bool DestinationFound(TDestinationResult tResult)
{
    switch (tResult) {
    case DEST_FOUND:
        return true;
    case DEST_TEAM:
        ShowAppMessage(MSG_KIND_ERROR, Tr(MSG_6083));
        return false;
    case DEST_TOO_SHORT:
        TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(MSG_6043) + QStringLiteral("3") + Tr(MSG_6043_DIGITS), 5);
        return false;
    case DEST_NOT_FOUND:
        break;
    }
    ShowAppMessage(MSG_KIND_ERROR, Tr(MSG_6004));
    return false;
}

// How far the call's identity got before a transfer.
enum class TCallIdentity { Known, IdsUnread, NoTransferRow, CallEnded };

// The call's control and history ids (read again for an outgoing call) and a
// new history row for the transfer. The read and the write wait for the
// database: the ids and the row go to the call only while it is still on
// the line, and a call that ended meanwhile gets no transfer row.
TCallIdentity IdentifyCall(const QString &sOperation, const SameCall &call)
{
    TIncomingCallParametersInfo &params = TransferTel().MyIncomingCallInfo.MyParams;
    const QString sSender = QStringLiteral("TValidateTelephony.") + sOperation;
    const QString sPrefix = QStringLiteral("Error during ") + sOperation + QStringLiteral(" Process. ");
    QString sCtrlID = params.sCoreCtrlID;
    QString sHistID = params.sCoreHistID;
    if (TransferTel().tCallDirection == CALL_OUTGOING) {
        const QString sDialExten = TransferTel().MyOutgoingCallInfo.sSIPDialExten;
        const bool bRead = TValidate::GetAgentCtrlAndHist(sDialExten, sCtrlID, sHistID);
        if (!call.InCall())
            return TCallIdentity::CallEnded;
        if (!bRead) {
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR,
                     sPrefix + QStringLiteral("Cannot call GetAgentCtrlAndHist to SIPDialExten ") + sDialExten);
            return TCallIdentity::IdsUnread;
        }
        params.sCoreCtrlID = sCtrlID;
        params.sCoreHistID = sHistID;
    }
    QString sTransferHistID = Xfer().sTransferLastHistID;
    const bool bInserted = TValidate::InsertCoreHist(TransferTel().sNumber, sCtrlID, sHistID, true, sTransferHistID);
    if (!call.InCall())
        return TCallIdentity::CallEnded;
    if (!bInserted) {
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR,
                 sPrefix + QStringLiteral("Cannot call InsertCoreHist to CtrlID ") + sCtrlID);
        return TCallIdentity::NoTransferRow;
    }
    Xfer().sTransferLastHistID = sTransferHistID;
    return TCallIdentity::Known;
}

const TTransferKind &CurrentAttendedKind()
{
    return AttendedOrSwappedKind(Xfer().tAttendedOrSwappedTransferType);
}

// How long an accepted REFER waits for its final NOTIFY before it stops
// holding back another blind transfer of the call: SIP's transaction timeout
// (64 x T1), by which the transferred party's INVITE to the target has had
// its answer or timed out.
constexpr qint64 nFinalNotifyBoundMs = 32000;

// A blind transfer whose REFER awaits its outcome: what its last rows carry,
// taken when it started, and when the PBX accepted it.
struct TPendingBlindTransfer {
    TBlindTransferType_OPT tType;
    TTransferCallInfo transfer;
    TRowIds ids;
    std::optional<qint64> nAcceptedAtMs;
};

// The one controller's blind transfer waiting for its outcome, if any.
std::optional<TPendingBlindTransfer> pendingBlindTransfer;

bool FinalNotifyOverdue(const TPendingBlindTransfer &pending)
{
    return pending.nAcceptedAtMs && SteadyClock::ElapsedMs() - *pending.nAcceptedAtMs >= nFinalNotifyBoundMs;
}

// The transfer's closing rows once the caller is the target's: the agent's
// leg has ended.
void WriteBlindTransferDone(const TPendingBlindTransfer &done)
{
    WriteRow(BlindKind(done.tType), done.transfer, done.ids, QStringLiteral("STOP"));
    WriteAgentLegEnded(done.ids);
    ValidateTelephony->SetWindowTelephonyBlindTransfer(nullptr);
}

} // namespace

bool TValidateTelephony::BlindTransfer(TBlindTransferType_OPT tType, const QString &sDest, const QString &sRoute)
{
    return ValidateTelephonyGuard("BlindTransfer", [&] {
        if (pendingBlindTransfer && !FinalNotifyOverdue(*pendingBlindTransfer)) {
            WriteLog(QStringLiteral("TValidateTelephony.BlindTransfer"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                     QStringLiteral("A blind transfer is already waiting for its outcome."));
            return false;
        }
        if (!CallCanBeTransferred(sDest))
            return false;
        const TTransferKind &kind = BlindKind(tType);
        // The destination first: a choice that leads nowhere leaves no history row.
        TTransferCallInfo &transfer = Xfer();
        if (!DestinationFound(ResolveDestination(kind, sDest, sRoute, transfer)))
            return false;
        const SameCall call(QStringLiteral("TValidateTelephony.BlindTransfer"));
        if (IdentifyCall(QStringLiteral("BlindTransfer"), call) != TCallIdentity::Known)
            return false;
        if (pendingBlindTransfer) {
            // The PBX accepted the earlier REFER and never said more, and the
            // customer is still on the agent's line: that transfer did not happen.
            const TPendingBlindTransfer &stale = *pendingBlindTransfer;
            WriteRow(BlindKind(stale.tType), stale.transfer, stale.ids, QStringLiteral("CANCEL"));
        }
        const TRowIds ids = CurrentIds();
        const TTransferCallInfo started = transfer;
        WriteRow(kind, started, ids, QStringLiteral("START"));
        // The line may hold another caller by the time the row is written.
        if (!call.InCall()) {
            WriteRow(kind, started, ids, QStringLiteral("CANCEL"));
            return false;
        }
        pendingBlindTransfer = TPendingBlindTransfer{tType, transfer, ids, std::nullopt};
        if (!Vax->BlindTransfer(0, TransferCode(kind, transfer))) {
            pendingBlindTransfer.reset();
            WriteRow(kind, transfer, ids, QStringLiteral("CANCEL"));
            return false;
        }
        return true;
    });
}

bool BlindTransferEnded(TBlindTransferOutcome tOutcome)
{
    return ValidateTelephonyGuard("BlindTransferEnded", [&] {
        if (!pendingBlindTransfer)
            return false;
        const TPendingBlindTransfer ended = *pendingBlindTransfer;
        pendingBlindTransfer.reset();
        const TTransferKind &kind = BlindKind(ended.tType);
        // The PBX had the REFER in hand when the agent's leg ended: the caller
        // went on to the target.
        if (tOutcome == TBlindTransferOutcome::LineEnded && ended.nAcceptedAtMs) {
            WriteBlindTransferDone(ended);
            return true;
        }
        if (tOutcome != TBlindTransferOutcome::Reached) {
            WriteRow(kind, ended.transfer, ended.ids, QStringLiteral("CANCEL"));
            // The customer is still with the agent.
            if (tOutcome == TBlindTransferOutcome::Refused) {
                TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(MSG_6006), 2);
                // The secure-payment service never took the call: its
                // classification is not the call's, the agent classifies it.
                if (ended.tType == BLIND_PCI)
                    TransferTel().MyPCICallInfo = TPCICallInfo{};
            }
            return true;
        }
        ValidateTelephony->HangUp(false, false, BY_AGENT);
        WriteBlindTransferDone(ended);
        return true;
    });
}

bool BlindTransferAccepted()
{
    if (!pendingBlindTransfer)
        return false;
    if (!pendingBlindTransfer->nAcceptedAtMs)
        pendingBlindTransfer->nAcceptedAtMs = SteadyClock::ElapsedMs();
    return true;
}

void ForgetBlindTransfer()
{
    pendingBlindTransfer.reset();
}

bool TValidateTelephony::AttendedOrSwappedTransfer(TAttendedOrSwappedTransferType_OPT tType, const QString &sDest,
                                                   const QString &sRoute)
{
    return ValidateTelephonyGuard("AttendedOrSwappedTransfer", [&] {
        if (!CallCanBeTransferred(sDest))
            return false;
        TTransferCallInfo &transfer = Xfer();
        if (transfer.tTransferState == TRANSFER_NONE) {
            const TTransferKind &kind = AttendedOrSwappedKind(tType);
            if (!DestinationFound(ResolveDestination(kind, sDest, sRoute, transfer)))
                return false;
            transfer.tAttendedOrSwappedTransferType = tType;
            // Without the call's ids nothing was started, so there is nothing
            // to cancel; a missing transfer row cancels the transfer.
            const TCallIdentity tIdentity =
                IdentifyCall(QStringLiteral("AttendedOrSwappedTransfer"),
                             SameCall(QStringLiteral("TValidateTelephony.AttendedOrSwappedTransfer")));
            if (tIdentity == TCallIdentity::NoTransferRow)
                CancelAttendedOrSwappedTransfer(true, QString());
            if (tIdentity != TCallIdentity::Known)
                return false;
            if (!Vax->DialAttendedOrSwappedTransfer(0, TransferCode(kind, transfer))) {
                CancelAttendedOrSwappedTransfer(true, QString());
                return false;
            }
            StartConsultationHold();
            WriteRow(kind, transfer, CurrentIds(), QStringLiteral("START"));
            return true;
        }
        if (transfer.tTransferState != TRANSFER_INCALL)
            return true;
        // The join is recorded once its REFER has an outcome
        // (AttendedOrSwappedTransferJoined).
        if (!Vax->JoinAttendedOrSwappedTransfer(0, transfer.nLineNumber)) {
            CancelAttendedOrSwappedTransfer(true, QString());
            return false;
        }
        return true;
    });
}

bool TValidateTelephony::AttendedOrSwappedTransferJoined(bool bSucceeded)
{
    return ValidateTelephonyGuard("AttendedOrSwappedTransferJoined", [&] {
        if (!bSucceeded)
            return CancelAttendedOrSwappedTransfer(true, QString());
        TTransferCallInfo &transfer = Xfer();
        const TRowIds ids = CurrentIds();
        EndConsultationHold();
        WriteRow(CurrentAttendedKind(), transfer, ids, QStringLiteral("STOP"));
        WriteAgentLegEnded(ids);
        transfer.tTransferState = TRANSFER_NONE;
        SetAttendedOrSwappedTransferState(0);
        transfer.nLineNumber = -1;
        return true;
    });
}

bool TValidateTelephony::UpdateDBAtCancelAttendedOrSwappedTransfer(const QString &sByUser)
{
    return ValidateTelephonyGuard("UpdateDBAtCancelAttendedOrSwappedTransfer", [&] {
        WriteRow(CurrentAttendedKind(), Xfer(), CurrentIds(), QStringLiteral("CANCEL"), sByUser);
        // A customer who hangs up during the consultation ends the call before
        // the consultation line: the call is classified as not handed on.
        ForgetTransferDestination(Xfer());
        return true;
    });
}

bool TValidateTelephony::SwapLinesSwappedTransfer(TSwappedTransferLineType_OPT tType)
{
    return ValidateTelephonyGuard("SwapLinesSwappedTransfer", [&] {
        static const char *const vSteps[] = {"SWAP_LINE_1", "SWAP_LINE_2", "SWAP_LINE_BOTH"};
        WriteRow(CurrentAttendedKind(), Xfer(), CurrentIds(), QString::fromLatin1(vSteps[tType]));
        if (!Vax->SwapLinesSwappedTransfer(tType, 0, Xfer().nLineNumber))
            return false;
        // Only line 2 leaves the customer waiting.
        tType == SWAPPED_LINE_2 ? StartConsultationHold() : EndConsultationHold();
        return true;
    });
}

bool TValidateTelephony::ChangeSwappedLine(int nNewIndex)
{
    TTransferCallInfo &transfer = Xfer();
    if (nNewIndex == transfer.nTransferSwappedIndex)
        return true;
    if (nNewIndex < SWAPPED_LINE_1 || nNewIndex > SWAPPED_LINE_BOTH)
        return false;
    // A swap the lines refused leaves the agent where they were, so that the
    // same choice asked again is tried again.
    const int nBefore = transfer.nTransferSwappedIndex;
    transfer.nTransferSwappedIndex = nNewIndex;
    if (SwapLinesSwappedTransfer(static_cast<TSwappedTransferLineType_OPT>(nNewIndex)))
        return true;
    transfer.nTransferSwappedIndex = nBefore;
    return false;
}
