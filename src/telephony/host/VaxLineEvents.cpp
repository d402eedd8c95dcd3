// What the lines report: ringing, answer, failure and end of dialled,
// consultation and answered calls, transfer failures and received digits.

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

constexpr int nRingBackCount = 5;



// The test against 0 keeps the agent's own call from passing for a consultation when the stored
// line number is 0.
bool IsConsultationLine(int nLine)
{
    return nLine != 0 && nLine == MyAppControl.MyTelephonyInfo.MyTransferCallInfo.nLineNumber;
}


// The state is stored first because the call below is handed only the status code. Callers pass 0
// when there is no code to show.
void SetTransferState(TTransferState_OPT tState, int nStatusCode)
{
    MyAppControl.MyTelephonyInfo.MyTransferCallInfo.tTransferState = tState;
    ValidateTelephony->SetAttendedOrSwappedTransferState(nStatusCode);
}

// A consultation that did not reach the consulted party: the panels show
// why, and the held call comes back.
void ConsultationFailed(int nStatusCode)
{
    // 486 shows busy and 480 no answer, while 404 or 603 falls to the default and shows an error
    // with its code. 487 is SIP's reply for a request that was cancelled, so there is no failure
    // to show.
    switch (nStatusCode) {
    case 408:
    case 486:
        SetTransferState(TRANSFER_DIAL_BUSY, 0);
        break;
    case 480:
        SetTransferState(TRANSFER_DIAL_NOANSWER, 0);
        break;
    case 487:
        break;
    default:
        if (nStatusCode > 400)
            SetTransferState(TRANSFER_DIAL_ERROR, nStatusCode);
        break;
    }
    // Reached from each case, 487 included: whatever the panels show, the consultation has to be
    // cancelled.
    ValidateTelephony->CancelAttendedOrSwappedTransfer(true, QString());
}

QString NumberText(int n)
{
    return QString::number(n);
}

} // namespace

void TVax::VaxSIPProvisionalResponse(int LineNo, int StatusCode, const QString &ReasonPhrase)
{
    VaxGuard::Handle(QStringLiteral("VaxSIPProvisionalResponse"), [&] {
        LogReceived(QStringLiteral("VaxSIPProvisionalResponse"),
                    {QStringLiteral("LineNo"), NumberText(LineNo), QStringLiteral("StatusCode"), NumberText(StatusCode),
                     QStringLiteral("ReasonPhrase"), ReasonPhrase});
        TOutgoingCallInfo &outgoing = MyAppControl.MyTelephonyInfo.MyOutgoingCallInfo;
        // 180 means the far end is ringing, so the ring-back is switched on and its count starts
        // afresh with each such response. 183 commonly comes with audio from the network itself,
        // and a local tone would sound over it. Other provisional codes leave the tone as it is.
        if (StatusCode == 180) {
            outgoing.nCallingCount = nRingBackCount;
            outgoing.bPlayCalling = true;
        } else if (StatusCode == 183) {
            outgoing.bPlayCalling = false;
        }
    });
}

void TVax::VaxSIPSuccessToConnect(int LineNo)
{
    const QString sName = QStringLiteral("VaxSIPSuccessToConnect");
    VaxGuard::Handle(sName, [&] {
        LogReceived(sName, {QStringLiteral("LineNo"), NumberText(LineNo)});
        if (StepAsideDuringHangUp(QStringLiteral("TVax.") + sName))
            return;
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        if (LineNo == 0) {
            // STATE_INCALL is accepted because the agent's answer may have set it before this
            // event arrives. In any state outside these three there is no call to connect to, so
            // the line is dropped instead of staying open unnoticed.
            if (tel.tSIPState != STATE_DIALING && tel.tSIPState != STATE_RINGING && tel.tSIPState != STATE_INCALL) {
                WriteLog(QStringLiteral("TVax.") + sName, LOG_TYPE_SIP, LOG_LEVEL_WARNING,
                         QStringLiteral("Error: invalid state detected (%1).").arg(static_cast<int>(tel.tSIPState)));
                VaxSIP->disconnectCall(LineNo);
                return;
            }
            tel.tCallStartTime = DayCountDateTime::fromQDateTime(QDateTime::currentDateTime());
            // Must be tested before MoveTo below sets STATE_INCALL. A call that is already there
            // gets no second ANSWER entry in the history.
            if (tel.tSIPState != STATE_INCALL)
                InsertCallHistory(QStringLiteral("ANSWER"));
            tel.MyOutgoingCallInfo.nSIPDialStatusCode = 200;
            tel.MyOutgoingCallInfo.sSIPDialStatus = QStringLiteral("ANSWERED");
            MoveTo(STATE_INCALL);
            // Ends the ring-back that a 180 response may have started.
            tel.MyOutgoingCallInfo.nCallingCount = 0;
            tel.MyOutgoingCallInfo.bPlayCalling = false;
            // The agent's answer may have started the recording already: one
            // call, one file.
            if (tel.bInRec && !VaxSIP->isRecording(0) && !StartRec(0))
                ShowAppMessage(MSG_KIND_ERROR, TextIn(untVaxTexts::MSG_6001, nLanguage));
        } else if (IsConsultationLine(LineNo) && tel.MyTransferCallInfo.tTransferState == TRANSFER_DIALING) {
            // Reached only from TRANSFER_DIALING, so a consultation cancelled in the meantime is
            // not brought back to life by a late connect.
            SetTransferState(TRANSFER_INCALL, 0);
        }
    });
}

void TVax::VaxSIPRequestFailureResponse(int LineNo, int StatusCode, const QString &ReasonPhrase)
{
    const QString sName = QStringLiteral("VaxSIPRequestFailureResponse");
    VaxGuard::Handle(sName, [&] {
        LogReceived(sName, {QStringLiteral("LineNo"), NumberText(LineNo), QStringLiteral("StatusCode"), NumberText(StatusCode),
                            QStringLiteral("ReasonPhrase"), ReasonPhrase});
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        if (LineNo == 0 && (tel.tSIPState == STATE_INCALL || tel.tSIPState == STATE_DIALING)) {
            TOutgoingCallInfo &outgoing = tel.MyOutgoingCallInfo;
            // Stored for every code that gets here, including those that leave the state unchanged
            // below.
            outgoing.nSIPDialStatusCode = StatusCode;
            switch (StatusCode) {
            // The PBX answers a target that cannot take the call in time with
            // 408: the platform's reports count it as busy.
            case 408:
            case 486:
                outgoing.sSIPDialStatus = QStringLiteral("BUSY");
                MoveTo(STATE_DIAL_BUSY);
                break;
            case 480:
                outgoing.sSIPDialStatus = QStringLiteral("NO ANSWER");
                MoveTo(STATE_DIAL_NOANSWER);
                break;
            // A cancelled request is an ended call and not a failed dial, so it goes through
            // HangUp instead of resting in one of the dial states.
            case 487:
                ValidateTelephony->HangUp(false, false, BY_SYSTEM);
                break;
            default:
                if (StatusCode > 400) {
                    outgoing.sSIPDialStatus = QStringLiteral("FAILED");
                    MoveTo(STATE_DIAL_ERROR);
                }
                break;
            }
        } else if (IsConsultationLine(LineNo) && tel.MyTransferCallInfo.tTransferState == TRANSFER_DIALING) {
            // Touches the transfer alone; tSIPState and the outgoing call's dial status stay as
            // they are.
            ConsultationFailed(StatusCode);
        }
    });
}

void TVax::VaxSIPGeneralFailureResponse(int LineNo, int StatusCode, const QString &ReasonPhrase)
{
    const QString sName = QStringLiteral("VaxSIPGeneralFailureResponse");
    VaxGuard::Handle(sName, [&] {
        LogReceived(sName, {QStringLiteral("LineNo"), NumberText(LineNo), QStringLiteral("StatusCode"), NumberText(StatusCode),
                            QStringLiteral("ReasonPhrase"), ReasonPhrase});
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        if (LineNo == 0 && (tel.tSIPState == STATE_INCALL || tel.tSIPState == STATE_DIALING)) {
            if (StatusCode == 603) {
                tel.MyOutgoingCallInfo.nSIPDialStatusCode = 603;
                ValidateTelephony->HangUp(false, false, BY_SYSTEM);
            }
        } else if (IsConsultationLine(LineNo) && tel.MyTransferCallInfo.tTransferState == TRANSFER_DIALING) {
            ConsultationFailed(StatusCode);
        }
    });
}

void TVax::VaxSIPDisconnectCall(int LineNo, SipCallEnd tEndedBy)
{
    const QString sName = QStringLiteral("VaxSIPDisconnectCall");
    VaxGuard::Handle(sName, [&] {
        LogReceived(sName, {QStringLiteral("LineNo"), NumberText(LineNo)});
        // The line ended before the transfer's outcome: the call ends as any
        // other, and then the transfer records it.
        const bool bEndsBlindTransfer = LineNo == 0 && std::exchange(bAwaitingBlindTransfer, false);
        // The flag was cleared on taking it, so a later transfer event cannot report a second
        // outcome. The scope guard runs on each return below, which places the report after HangUp
        // on every path.
        const auto endBlindTransfer = qScopeGuard([bEndsBlindTransfer] {
            if (bEndsBlindTransfer)
                BlindTransferEnded(TBlindTransferOutcome::LineEnded);
        });
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        // Only the customer's BYE is the customer's end; a call the stack
        // gave up on (media lost, the network gone) was ended by the program.
        const TGenericDisconnected_OPT tBy = tEndedBy == SipCallEnd::Peer ? BY_REMOTE : BY_SYSTEM;
        if (nJoiningLine >= 0) {
            // nJoiningLine stays set here: the join's outcome is still to come through
            // VaxSIPSuccessToTransfer or VaxSIPFailToTransfer, and JoinEnded clears it.
            if (LineNo == nJoiningLine) {
                // The consulted party leaves the agent's leg as the caller replaces it.
                if (VaxSIP->closeLine(LineNo) && LineNo < static_cast<int>(tel.vLinesOpen.size()))
                    tel.vLinesOpen[static_cast<size_t>(LineNo)] = false;
                return;
            }
            // The customer hung up before the join had an outcome: a
            // customer's abort of the consultation, below.
            if (LineNo == 0)
                nJoiningLine = -1;
        }
        // Copied before the calls below, which can change the state, so the rest of the handler
        // decides on the state the event found.
        const TTransferState_OPT tTransfer = tel.MyTransferCallInfo.tTransferState;
        if (IsConsultationLine(LineNo)) {
            if (tel.tSIPState == STATE_INCALL) {
                if (tTransfer == TRANSFER_INCALL) {
                    SetTransferState(TRANSFER_INCALL_C_ABORT, 0);
                    ValidateTelephony->CancelAttendedOrSwappedTransfer(true, QStringLiteral("USER_C"));
                }
            } else if (!(tel.tSIPState == STATE_ONLINE
                         && (tTransfer == TRANSFER_NONE || tTransfer == TRANSFER_INCALL_A_ABORT))) {
                ValidateTelephony->CancelAttendedOrSwappedTransfer(true, QString());
            }
            return;
        }
        if (LineNo != 0) {
            // A consultation leg handed over by a join ends here.
            if (VaxSIP->closeLine(LineNo) && LineNo < static_cast<int>(tel.vLinesOpen.size()))
                tel.vLinesOpen[static_cast<size_t>(LineNo)] = false;
            return;
        }
        // A consultation still being dialled is cancelled and control goes on to the ordinary
        // hang-up below. An answered one is finished in its own branch: the database is updated
        // while the state is still TRANSFER_INCALL, then comes HangUp, and the abort state is set
        // last so that it is what remains.
        if (tTransfer == TRANSFER_DIALING) {
            ValidateTelephony->CancelAttendedOrSwappedTransfer(true, QStringLiteral("USER_A"));
        } else if (tTransfer == TRANSFER_INCALL) {
            ValidateTelephony->UpdateDBAtCancelAttendedOrSwappedTransfer(QStringLiteral("USER_A"));
            ValidateTelephony->HangUp(false, false, tBy);
            SetTransferState(TRANSFER_INCALL_A_ABORT, 0);
            return;
        }
        if (tel.tSIPState == STATE_ONLINE) {
            WriteLog(QStringLiteral("TVax.") + sName, LOG_TYPE_SIP, LOG_LEVEL_WARNING,
                     QStringLiteral("Error: invalid state detected (%1).").arg(static_cast<int>(tel.tSIPState)));
            return;
        }
        if (StepAsideDuringHangUp(QStringLiteral("TVax.") + sName))
            return;
        ValidateTelephony->HangUp(false, false, tBy);
    });
}

void TVax::VaxSIPFailToTransfer(int LineNo, int StatusCode, const QString &ReasonPhrase)
{
    const QString sName = QStringLiteral("VaxSIPFailToTransfer");
    VaxGuard::Handle(sName, [&] {
        Q_UNUSED(StatusCode)
        Q_UNUSED(ReasonPhrase)
        LogReceived(sName, {});
        if (LineNo == 0 && nJoiningLine >= 0) {
            JoinEnded(false);
            return;
        }
        if (LineNo == 0 && std::exchange(bAwaitingBlindTransfer, false)) {
            BlindTransferEnded(TBlindTransferOutcome::Refused);
            return;
        }
        if (MyAppControl.MyTelephonyInfo.MyTransferCallInfo.tTransferState != TRANSFER_NONE)
            ValidateTelephony->CancelAttendedOrSwappedTransfer(true, QString());
    });
}

void TVax::VaxSIPTransferAccepted(int LineNo)
{
    const QString sName = QStringLiteral("VaxSIPTransferAccepted");
    VaxGuard::Handle(sName, [&] {
        LogReceived(sName, {QStringLiteral("LineNo"), NumberText(LineNo)});
        // Acceptance is not the outcome, so the flag is read without being cleared; success,
        // refusal or the end of the line can still follow and take it.
        if (LineNo == 0 && nJoiningLine < 0 && bAwaitingBlindTransfer)
            BlindTransferAccepted();
    });
}

void TVax::VaxSIPSuccessToTransfer(int LineNo)
{
    const QString sName = QStringLiteral("VaxSIPSuccessToTransfer");
    VaxGuard::Handle(sName, [&] {
        LogReceived(sName, {QStringLiteral("LineNo"), NumberText(LineNo)});
        // The join has first claim on the success; a blind transfer is considered only when no
        // join is running.
        if (LineNo == 0 && nJoiningLine >= 0)
            JoinEnded(true);
        else if (LineNo == 0 && std::exchange(bAwaitingBlindTransfer, false))
            BlindTransferEnded(TBlindTransferOutcome::Reached);
    });
}

// The line is cleared before the result is passed on, so that code run from there already sees no
// join under way.
void TVax::JoinEnded(bool bSucceeded)
{
    nJoiningLine = -1;
    ValidateTelephony->AttendedOrSwappedTransferJoined(bSucceeded);
}

// The digit itself goes to the log; the sound played is the same configured file for every digit.
void TVax::VaxSIPDTMFDigit(int LineNo, QChar Digit)
{
    const QString sName = QStringLiteral("VaxSIPDTMFDigit");
    VaxGuard::Handle(sName, [&] {
        LogReceived(sName, {QStringLiteral("LineNo"), NumberText(LineNo), QStringLiteral("Digit"), QString(Digit)});
        PlayLibSound(MyAppControl.MyTelephonyInfo.nAudioDeviceOut, MyConfigInfo.sDTMFFileName);
    });
}
