// The classification of an ended call: checks, record, call-back
// appointment, lead updates, integrations and the end of the wrap-up.
#include "telephony/calls/ValidateTelephony.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/AgentDayRecords.h"
#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "core/util/time/DayCountDateTime.h"
#include "core/util/HeldRequest.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "platform/os/Clock.h"
#include "telephony/classification/CallClassificationChecks.h"
#include "telephony/classification/CallClassificationState.h"
#include "telephony/classification/ClassificationServices.h"
#include "telephony/classification/ClassificationTexts.h"
#include "telephony/classification/LeadHooks.h"
#include "telephony/calls/ValidateTelephonyGuard.h"
#include "ui/shell/timers/TimerStep.h"
#include "ui/shell/timers/WorkingDayClock.h"

using namespace untClassificationTexts;

// Holds what has to outlive one run of Classify while the same call waits in its wrap-up. Its
// stored flag lets a retry after a failed appointment skip the record, and its phone flags mark
// the lead phone rows edited but not yet saved. Classify replaces it with a fresh one at the end
// of the wrap-up, so a field added here is cleared there too.
TCallClassificationState MyCallClassificationState;

namespace {

// One classification at a time, from its checks to the end of the wrap-up: the
// wrap-up's time-out or the server's classification that comes meanwhile is
// carried out after it, and only if the call is still waiting for one.
HeldRequest<TCallClassificationParams> classification;

// Step numbers follow the path through Classify: 2 or 3 tells whether the choice had to be
// validated, 7, 8 and 11 are logged only when that work is needed, and 20 marks an end. When
// messages stop a run, step 20 is logged by CallClassification, after the box is closed.
void LogStep(int nStep, const QString &sText)
{
    WriteLog(QStringLiteral("TValidateTelephony.CallClassification"), LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
             QStringLiteral("CallClassification - Step %1 - ").arg(nStep) + sText);
}

QString TrueFalse(bool bValue)
{
    return bValue ? QStringLiteral("True") : QStringLiteral("False");
}

// Each arg call fills the lowest-numbered places still open, so the chain has to keep the order of
// the text: the first call fills %1 to %3, the single calls %4 to %8, the next group %9 to %12,
// then %13 alone, and the last call %14 to %19. A new value needs its place in both.
QString ParamsText(const TCallClassificationParams &p)
{
    return QStringLiteral("Start (bIgnoreErrors: %1, sQueue: %2, bAutoClassification: %3, nAutoClassificationType: "
                          "%4, sClassification: %5, nClassification: %6, sSubClassification: %7, "
                          "nSubClassification: %8, sSchedule: %9, sDate: %10, sHour: %11, sAgenteCod: %12, "
                          "nQualify: %13, sObservation: %14, bAskRecording: %15, sLeadID: %16, sLeadPhoneID: %17, "
                          "sMailingID: %18, sLeadNextDialPhoneID: %19)")
        .arg(TrueFalse(p.bIgnoreErrors), p.sQueue, TrueFalse(p.bAutoClassification))
        .arg(p.nAutoClassificationType)
        .arg(p.sClassification)
        .arg(p.nClassification)
        .arg(p.sSubClassification)
        .arg(p.nSubClassification)
        .arg(p.sSchedule, p.sDate, p.sHour, p.sAgenteCod)
        .arg(p.nQualify)
        .arg(p.sObservation, TrueFalse(p.bAskRecording), p.sLeadID, p.sLeadPhoneID, p.sMailingID,
             p.sLeadNextDialPhoneID);
}

// An entry past the end of the list reads as empty, like one holding only blanks, so
// AppointmentNote can leave out both with a single test.
QString Info(int nEntry)
{
    const QStringList &vInfo = MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo.vInfo;
    return nEntry < vInfo.size() ? vInfo.at(nEntry).trimmed() : QString();
}

// Any value other than the agent or the remote side, including one added later, is recorded as
// ended by the system.
QString DisconnectionWord(TGenericDisconnected_OPT tBy)
{
    switch (tBy) {
    case BY_AGENT: return QStringLiteral("COMPLETEAGENT");
    case BY_REMOTE: return QStringLiteral("COMPLETECALLER");
    default: return QStringLiteral("COMPLETESYSTEM");
    }
}

// Has to run after CheckCallClassification, which fills work and also writes the classification
// codes into the telephony record. Values come from three places: the request, the checked work
// and the ended call itself, so it must also run before ResetCallVariables.
TCallClassification Record(const TCallClassificationParams &p, const TClassificationWork &work)
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    const bool bOutgoing = tel.tCallDirection == CALL_OUTGOING;
    TCallClassification c;
    // An outgoing call is always class 2 with the dialled extension as its code; an incoming one
    // carries its own operation type and its history id.
    c.nClasse = bOutgoing ? 2 : tel.MyIncomingCallInfo.MyParams.nOperationType;
    c.sCodigo = bOutgoing ? tel.MyOutgoingCallInfo.sSIPDialExten : tel.MyIncomingCallInfo.MyParams.sCoreHistID;
    c.nSIPCode = tel.MyOutgoingCallInfo.nSIPDialStatusCode;
    c.sTelefone = tel.sNumber;
    c.nFila = work.nQueueCod;
    c.sClassAutoAct = TrueFalse(p.bAutoClassification);
    c.nClassAutoTipo = p.nAutoClassificationType;
    c.sClassiFinalizadora = TrueFalse(work.bFinalizing);
    c.sClassiFinalizadoraFone = TrueFalse(work.bFinalizingPhone);
    c.nClassiSucesso = work.bSuccess ? 1 : 0;
    c.nClassiAbordado = work.bApproached ? 1 : 0;
    c.nClassiContatado = work.bContacted ? 1 : 0;
    c.sClassAddLeadAct = TrueFalse(work.bAddLead);
    c.sClassAddMailingCod = work.sNewLeadsMailing;
    // The codes are taken from the call and not from the request, because the checks may have
    // found them from the texts or put the agent's automatic ones in their place.
    c.nClassif = tel.nClassificationID;
    c.nSubClassif = tel.nClassificationSubID;
    c.sObs = p.sObservation.trimmed();
    c.nGrav = p.bAskRecording ? 1 : 0;
    c.sMailingCod = p.sMailingID;
    c.sLeadCod = p.sLeadID;
    c.sAgenda_tipo = work.sScheduleKind;
    c.sAgenda_data = work.sDate;
    c.sAgenda_hora = work.sHour;
    c.sAgenda_dst = work.sScheduleAgent;
    c.sAgenda_LeadPhoneCod = work.sNextLeadPhone;
    c.sTransf_serv = tel.MyTransferCallInfo.sTransferCod;
    c.sTransf_dest = tel.MyTransferCallInfo.sTransferDest;
    // The wrap-up is measured up to this moment. A retry that finds the record stored does not
    // build another, so the recorded length ends at the attempt that stored it.
    c.sTmpPos = TimerStep::Duration(TimerStep::SecondsSince(tel.tClassificationStartTime, Clock::Now()));
    // The hold time is kept in days, as a fraction, and a day has 86400 seconds: 0.0025 of a day
    // gives 216 seconds.
    c.sTmpHold = TimerStep::Duration(qRound64(tel.tHoldTotalTime * 86400.0));
    c.sDialPause = MyAppControl.MyPauseControl.tState == PAUSE_PAUSED ? QStringLiteral("1") : QStringLiteral("0");
    c.sCoaching = QStringLiteral("0");
    c.nDialQuality = work.nQuality;
    c.sEvent = DisconnectionWord(tel.tCallDisconnectedBy);
    return c;
}

// Builds the note as a heading, the phone and then one line for each customer field that has a
// value. The observation is appended straight after the joined lines, so any break before it has
// to come from the text NOTE_OBSERVATION itself.
QString AppointmentNote(const TCallClassificationParams &p, const TClassificationWork &work)
{
    const QString &sNumber = MyAppControl.MyTelephonyInfo.sNumber;
    QStringList vLines{T(APPOINTMENT_NOTE_HEAD)};
    // The two numbers differ when the checks replaced the call's number by that of the lead phone
    // chosen for the next dial. Both are then written, the number to call first and the call's own
    // in brackets.
    vLines.append(work.sCallBackPhone != sNumber
                      ? T(NOTE_PHONE) + QStringLiteral(": ") + work.sCallBackPhone + QStringLiteral(" (") +
                            T(NOTE_ORIGIN) + sNumber + QLatin1Char(')')
                      : T(NOTE_PHONE) + QStringLiteral(": ") + sNumber);
    // The mask's separators are taken out before the test for an empty value. An entry such as
    // "___.___-__" ends up empty and gets no line, while "123.456-7" is written as "1234567".
    QString sDocument = Info(7);
    sDocument.remove(QLatin1Char('-')).remove(QLatin1Char('_')).remove(QLatin1Char('.'));
    const std::pair<const TTextTriple *, QString> vFields[] = {{&NOTE_NAME, Info(5)},
                                                               {&NOTE_EMAIL, Info(6)},
                                                               {&NOTE_DOCUMENT, sDocument},
                                                               {&NOTE_ORDER, Info(8)},
                                                               {&NOTE_EXTERNAL_CODE, Info(24)}};
    for (const auto &[label, sValue] : vFields)
        if (!sValue.isEmpty())
            vLines.append(T(*label) + QStringLiteral(": ") + sValue);
    return vLines.join(QStringLiteral("\r\n")) + T(NOTE_OBSERVATION) + p.sObservation.trimmed();
}

// The call-back appointment of kind "E"; the statement's code, 0 when stored.
int CreateCallBackAppointment(const TCallClassificationParams &p, const TClassificationWork &work)
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    ClassificationServices::TDatebookMainParams a;
    a.sData = work.sDate;
    a.sHoraInicio = work.sHour;
    // The appointment lasts 600 seconds, so one that starts at 14:30 ends at 14:40. This is worked
    // out from work.tHour, the parsed time, and not from the text in work.sHour.
    a.sHoraTermino = work.tHour.addSecs(600).toString(QStringLiteral("hh:mm"));
    a.nTipo = 1;
    a.sDado = work.sCallBackPhone;
    a.sLocal = T(APPOINTMENT_PLACE) + work.sCallBackPhone;
    a.sAssunto = T(APPOINTMENT_SUBJECT);
    a.sAnotacao = AppointmentNote(p, work);
    a.nAvisar = 3;
    a.nOrigem = 1;
    a.bAutoExec = work.bAutoExec;
    a.sMailingID = p.sMailingID;
    a.sCriadoPorCod = MyLoginConf.sAgenteCod;
    a.sAgenteCod = work.sScheduleAgent;
    // Passing true counts calls dialled from the datebook as a lead's too, so a call-back made
    // from an earlier appointment stays tied to its lead.
    a.bUseLead = CallBelongsToLead(true);
    if (a.bUseLead) {
        a.sUseLeadLeadID = p.sLeadID;
        a.sUseLeadTelID = work.sNextLeadPhone;
    }
    a.sUniqueID = tel.tCallDirection == CALL_OUTGOING ? tel.MyOutgoingCallInfo.sCoreHistID
                                                      : tel.MyIncomingCallInfo.MyParams.sCoreHistID;
    a.nFilaCod = work.nQueueCod;
    a.bThreaded = true;
    return ClassificationServices::InsertDatebookMain(a);
}

// A group appointment's next phone that the lead had switched off is dialled again.
void ReactivateNextPhone(const TClassificationWork &work)
{
    const TGenericLeadsPhoneList &phones = MyAppControl.MyTelephonyInfo.MyTelephonyLeadsPhoneList;
    // The row count comes with the list while the rows are read up to the tenth at most, so both
    // bounds are needed. Column 0 is the phone's id and column 1 tells whether it is active; an
    // empty row is passed over before its first column is read.
    for (int nRow = 0; nRow < phones.nTotalLeadsPhoneList && nRow < 10; ++nRow) {
        const QStringList &vRow = MyAppControl.MyTelephonyInfo.MyTelephonyLeadsPhoneList.vLeadsPhoneListValue[nRow];
        if (!vRow.isEmpty() && vRow.first() == work.sNextLeadPhone && !TUtil::StrToBoolEx(vRow.value(1)))
            CallLeadHook("UpdateLeadPhone", CurrentModuleHooks().UpdateLeadPhone, MyAppControl.MyTelephonyInfo.sLeadID,
                         work.sNextLeadPhone, QString(), true);
    }
}

// Narrower than CallBelongsToLead: only a call dialled from the leads module itself counts, with
// both the lead and its phone known. Calls from the datebook and incoming calls leave here without
// an update.
void UpdateLead(const TCallClassificationParams &p)
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    if (tel.tCallDirection != CALL_OUTGOING || tel.MyOutgoingCallInfo.tDialedFromModule != MODULE_CRM_LEADS ||
        p.sLeadID.trimmed().isEmpty() || p.sLeadPhoneID.trimmed().isEmpty())
        return;
    // A start time that cannot be turned into a valid date is passed on as an empty text, and the
    // update is still made with the dial status.
    const QDateTime tDialStart = DayCountDateTime::toQDateTime(tel.MyOutgoingCallInfo.tDialStartTime);
    const QString sDialStart =
        tDialStart.isValid() ? tDialStart.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString();
    CallLeadHook("UpdateLeadPreview", CurrentModuleHooks().UpdateLeadPreview, p.sLeadID, p.sLeadPhoneID, sDialStart,
                 tel.MyOutgoingCallInfo.sSIPDialStatus);
}

} // namespace

// Answers true only when this very request was carried out with nothing left undone. False also
// covers a request that was merely held for later, so a caller cannot take it as a failed check.
bool TValidateTelephony::CallClassification(const TCallClassificationParams &p)
{
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    if (classification.Running()) {
        WriteLog(QStringLiteral("TValidateTelephony.CallClassification"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                 QStringLiteral("The call's classification is already under way: this one waits for its end."));
        classification.Hold(p);
        return false;
    }
    // Taken before the run, because by its end the call may have been reset and another may have
    // arrived. Comparing the counts afterwards tells whether a held request still belongs to the
    // call on screen.
    const int nCall = tel.nCallsReset;
    // The errors are shown once the classification is no longer under way: the
    // wrap-up's time-out may classify the call while the box is open.
    QString sErrors;
    bool bDone = false;
    {
        // The inner block exists for the lifetime of this object, which marks the classification
        // as under way. If the error box were shown inside it, a time-out arriving then would be
        // held until the agent closed the box.
        const HeldRequest<TCallClassificationParams>::Run running(classification);
        bDone = Classify(p, sErrors);
    }
    if (!sErrors.isEmpty()) {
        ShowAppMessage(MSG_KIND_ERROR, sErrors);
        LogStep(20, QStringLiteral("End (not stored)"));
    }
    // A request held meanwhile still counts while the same call waits in its wrap-up.
    if (const std::optional<TCallClassificationParams> held = classification.Take();
        held && tel.nCallsReset == nCall && tel.bInCallClassification)
        CallClassification(*held);
    // The answer is that of the first request, even when a held one was carried out just above
    // with another outcome.
    return bDone;
}

bool TValidateTelephony::Classify(const TCallClassificationParams &p, QString &sErrors)
{
    return ValidateTelephonyGuard("CallClassification", [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        LogStep(1, ParamsText(p));
        MyComposedMessage.nMsgPos = 0;
        // The codes start from zero on each attempt, so a lookup that fails in the checks cannot
        // leave the codes of an earlier attempt on the call.
        tel.nClassificationID = 0;
        tel.nClassificationSubID = 0;

        TClassificationWork work;
        const QStringList vMessages = CheckCallClassification(p, work);
        LogStep(work.bValidated ? 3 : 2, work.bValidated ? QStringLiteral("Validated") : QStringLiteral("Not validated"));
        LogStep(4, QStringLiteral("Quality: %1").arg(work.nQuality));
        LogStep(5, QStringLiteral("Messages: %1").arg(vMessages.size()));
        for (const QString &sMessage : vMessages)
            TUtil::AddComposedMessage(sMessage);
        // Without bIgnoreErrors any message ends the run here, with nothing stored and the wrap-up
        // still open. With it the messages are only added to the composed message, and the run
        // goes on with whatever the checks could fill in.
        if (!vMessages.isEmpty() && !p.bIgnoreErrors) {
            sErrors = T(ERRORS_FOUND);
            for (const QString &sMessage : vMessages)
                sErrors += sMessage + QStringLiteral("\r\n");
            return false;
        }

        bool bDone = true;
        if (tel.tCallDirection == CALL_NONE) {
            // Nothing tells whose call it was, so the classification cannot be
            // stored; the agent hears of it, and the call-back, the lead and the
            // customer page are still looked after below.
            WriteLog(QStringLiteral("TValidateTelephony.CallClassification"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                     QStringLiteral("The call has no direction: its classification was not stored."));
            ShowAppMessage(MSG_KIND_ERROR, T(NO_DIRECTION));
            bDone = false;
        } else if (!MyCallClassificationState.bCallClassificationStored) {
            // A retry after a failed appointment finds the classification stored already.
            MyCallClassificationState.bCallClassificationStored = TValidate::GravaClassificacao(Record(p, work));
        }
        LogStep(6, QStringLiteral("Stored: ") + TrueFalse(MyCallClassificationState.bCallClassificationStored));

        // Only an appointment for one agent is inserted from here. One for the group travels in
        // the record's schedule fields, and its next lead phone is looked after further down.
        if (work.sScheduleKind == QStringLiteral("E")) {
            LogStep(7, QStringLiteral("Call-back appointment"));
            const int nCode = CreateCallBackAppointment(p, work);
            if (nCode != 0) {
                const QString sText = T(MSG_3071) + QString::number(nCode);
                WriteLog(QStringLiteral("TValidateTelephony.CallClassification"), LOG_TYPE_VALIDATE,
                         LOG_LEVEL_WARNING, sText);
                TValidate::ShowTrayIconMessage(MSG_TRAYERROR, sText, 5);
                // The agent may try again; an automatic caller ends the wrap-up regardless.
                if (!p.bIgnoreErrors) {
                    LogStep(20, QStringLiteral("End (appointment not stored)"));
                    // Leaving here keeps bInCallClassification and the stored flag as they are, so
                    // the agent's next attempt goes through the checks again but does not write
                    // the record twice.
                    return false;
                }
                bDone = false;
            } else if (work.sScheduleAgent == MyLoginConf.sAgenteCod) {
                // Feeds the daily counts that CheckAppointmentLimits compares with the maximums:
                // today's date for the day of creation, work.tDate for the day of the event. Only
                // appointments the agent made for himself are counted.
                ClassificationServices::DatebookClassificationControl_Inc(WorkingDayClock::ServerNow().date(),
                                                                          work.tDate);
            }
        }
        if (work.sScheduleKind == QStringLiteral("G") && !work.sNextLeadPhone.isEmpty()) {
            LogStep(8, QStringLiteral("Next lead phone"));
            ReactivateNextPhone(work);
        }
        LogStep(9, QStringLiteral("Lead"));
        // The lead's update reads the call's direction, dial time and dial status, so it has to
        // come before ResetCallVariables.
        UpdateLead(p);
        LogStep(10, QStringLiteral("Customer information"));
        AutoSaveCustomerInfo();
        if (work.bIntegration) {
            LogStep(11, QStringLiteral("Integrations"));
            ClassificationServices::RunClassificationIntegrations(work.nIntegrationKey);
        }
        LogStep(12, QStringLiteral("End of the wrap-up"));

        // Clearing this flag also settles a request that was held during the run:
        // CallClassification carries one out only while the flag is set, so after a completed run
        // it is dropped and the call is not classified twice.
        tel.bInCallClassification = false;
        tel.bInCallAutoClassification = false;
        // Without this the stored flag would survive into the next call, and its classification
        // would be skipped as already written.
        MyCallClassificationState = TCallClassificationState{};
        MyMainTimer.MyControlTimer.bAfterAnswerPauseEnabled = false;
        MyMainTimer.MyControlTimer.bLastClassAutoTimeOutEnabled = false;
        SetState(false, false, true);
        ResetCallVariables();
        UpdateWindowInfo(false);
        if (tel.tSIPState == STATE_ONLINE && tel.MyTransferCallInfo.tTransferState == TRANSFER_INCALL_A_ABORT)
            CancelAttendedOrSwappedTransfer(false, QStringLiteral("USER_A"));
        LogStep(20, QStringLiteral("End"));
        return bDone;
    });
}
