/*
 * Decides whether a classification may be stored and turns its texts into the codes and flags the
 * record needs. CheckCallClassification either looks up the settings of the chosen queue,
 * classification and sub-classification or, when the agent need not choose, takes the codes from
 * the login configuration. Results go into the work record, except the classification codes, which
 * are written to the shared telephony record. A failing check adds its message and the rest mostly
 * go on, so the agent sees the problems together and the work may be partly filled. The
 * appointment is read before its limits are tested, since they need its date.
 */
#include "telephony/classification/CallClassificationChecks.h"
#include "telephony/classification/CallClassificationState.h"

#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "telephony/classification/ClassificationServices.h"
#include "telephony/classification/ClassificationTexts.h"
#include "ui/shell/timers/WorkingDayClock.h"

#include <limits>

using namespace untClassificationTexts;

namespace {

// The list's length depends on the lookup, so a position past its end reads as empty. Only the
// upper bound is tested: the index must not be negative.
QString Param(const QStringList &vParams, int nIndex)
{
    return nIndex < vParams.size() ? vParams.at(nIndex) : QString();
}

bool Flag(const QStringList &vParams, int nIndex)
{
    return TUtil::StrToBoolEx(Param(vParams, nIndex).trimmed());
}

// The leading "2" and "1" repeat the first two arguments given to GetQueueClassificationParams.
// They have to change together, or the message shows other parameters than those looked up.
QString ParamsUsed(const QString &sQueue, const QString &sClassification, const QString &sSubClassification)
{
    return T(MSG_6016) +
           QStringList{QStringLiteral("2"), QStringLiteral("1"), sQueue, sClassification, sSubClassification}.join(
               QStringLiteral(", "));
}

// The queue's code from the queue alone; 0 for no queue, 6016 when the queue is unknown.
void QueueCodeAlone(const QString &sQueue, TClassificationWork &work, QStringList &vMessages)
{
    // An empty queue adds no message here. Where a queue is required, CheckValidated has already
    // reported it; for an automatic classification it is accepted and the code stays 0.
    if (sQueue.isEmpty())
        return;
    QStringList vParams;
    TUtil::GetQueueClassificationParams(2, 1, sQueue, QString(), QString(), vParams);
    // Asked with the queue alone, the lookup is expected to answer exactly one value, the queue's
    // code. Any other number of values is reported as an unknown queue.
    if (vParams.size() == 1)
        work.nQueueCod = vParams.first().toInt();
    else
        vMessages.append(ParamsUsed(sQueue, QString(), QString()));
}

void CheckAppointment(const TCallClassificationParams &p, const QStringList &vParams, TClassificationWork &work,
                      QStringList &vMessages)
{
    // The choice is compared with the translated text, so the request has to carry the words of
    // the language T answers in. An unknown choice leaves the kind at "N", and the date and hour
    // are still checked.
    if (p.sSchedule == T(KIND_SPECIFIC)) {
        work.sScheduleKind = QStringLiteral("E");
        work.sScheduleAgent = p.sAgenteCod;
    } else if (p.sSchedule == T(KIND_GROUP)) {
        work.sScheduleKind = QStringLiteral("G");
    } else {
        vMessages.append(T(MSG_6017));
    }

    // A call-back is checked against the server's present moment, not the login day: past
    // midnight the day before is in the past.
    const QDateTime tNow = WorkingDayClock::ServerNow();
    const QDate tDate = ReadClassificationDate(p.sDate);
    // Today is accepted. With the server at 00:10 on the 11th, the 11th passes and the 10th is
    // refused, even for an agent who logged in on the 10th.
    if (tDate.isValid() && tDate >= tNow.date()) {
        work.tDate = tDate;
        work.sDate = tDate.toString(QStringLiteral("yyyy-MM-dd"));
    } else {
        vMessages.append(T(MSG_6018));
    }

    const QTime tHour = ReadClassificationTime(p.sHour);
    // The hour is compared with the clock only for an appointment today, and has to be later: at
    // 14:30:20, 14:30 is refused and 14:31 passes. When the date was refused, a readable hour is
    // enough, so one wrong date does not bring a second message.
    if (tHour.isValid() && (!work.tDate.isValid() || work.tDate != tNow.date() || tHour > tNow.time())) {
        work.tHour = tHour;
        work.sHour = tHour.toString(QStringLiteral("hh:mm"));
    } else {
        vMessages.append(T(MSG_6019));
    }

    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    // The next phone is asked for only when the call is a lead's, the kind was recognised and the
    // settings demand it. Both kinds keep the phone's id; only "E" also needs the number, for the
    // appointment itself.
    if (CallBelongsToLead(true) && work.sScheduleKind != QStringLiteral("N") && !p.sLeadID.isEmpty() &&
        Flag(vParams, ClassParam::SetNextFone)) {
        if (p.sLeadNextDialPhoneID.isEmpty()) {
            vMessages.append(T(MSG_6070));
        } else {
            work.sNextLeadPhone = p.sLeadNextDialPhoneID;
            const TGenericLeadsPhoneList &phones = tel.MyTelephonyLeadsPhoneList;
            if (work.sScheduleKind == QStringLiteral("E"))
                for (int nRow = 0; nRow < phones.nTotalLeadsPhoneList && nRow < 10; ++nRow)
                    if (Param(MyAppControl.MyTelephonyInfo.MyTelephonyLeadsPhoneList.vLeadsPhoneListValue[nRow], 0) == p.sLeadNextDialPhoneID)
                        work.sCallBackPhone = Param(MyAppControl.MyTelephonyInfo.MyTelephonyLeadsPhoneList.vLeadsPhoneListValue[nRow], 2);
        }
    }
}

void CheckCustomForm(QStringList &vMessages)
{
    const QString &sStep = MyAppControl.MyTelephonyInfo.sCallClassificationCustomFormID;
    QString sState;
    // When the form's step cannot be read there is no state to judge, so the check ends with its
    // own message.
    if (!ClassificationServices::GetCustomFormStep(sStep, sState)) {
        vMessages.append(T(MSG_6065));
        return;
    }
    if (sState == QStringLiteral("FILLED"))
        ClassificationServices::UpdateCustomFormStep(sStep, QStringLiteral("FINISHED"));
    else if (sState != QStringLiteral("CANCELED"))
        vMessages.append(T(MSG_6064));
}

// Blanks around the number are accepted, so " 5 " gives 5. An empty or unreadable text gives the
// default, which each caller picks so that a missing setting switches its rule off.
int Number(const QString &sText, int nDefault)
{
    bool bNumber = false;
    const int n = sText.trimmed().toInt(&bNumber);
    return bNumber ? n : nDefault;
}

void CheckAppointmentLimits(const TCallClassificationParams &p, const QStringList &vParams,
                            const TClassificationWork &work, QStringList &vMessages)
{
    const QString sAgendar = Param(vParams, ClassParam::Agendar);
    if (Param(vParams, ClassParam::TipoIntervalo) == QStringLiteral("MAXIMO")) {
        // The list dated the limit as the login day plus the interval; the
        // interval counts from the server's present day, past midnight too.
        const QDate tListed = ReadClassificationDate(Param(vParams, ClassParam::Intervalo));
        // Logged in on the 10th with the 13th listed, the interval is three days; once the server
        // has reached the 11th, the latest day becomes the 14th. Without a valid login day the
        // listed date is used as it stands.
        const QDate tLatest = tListed.isValid() && MyLoginConf.tSYSData.isValid()
                                  ? WorkingDayClock::ServerNow().date().addDays(MyLoginConf.tSYSData.daysTo(tListed))
                                  : tListed;
        // The latest day itself is still allowed. A date that was refused earlier is not valid
        // here and gets no second message.
        if (tLatest.isValid() && work.tDate.isValid() && work.tDate > tLatest)
            vMessages.append(T(MSG_6079) + tLatest.toString(QStringLiteral("dd/MM/yy")) + T(MSG_6079_END));
    }
    // The counted limits follow the setting of the classification, not the kind the agent picked
    // in this request.
    if (sAgendar != QStringLiteral("E"))
        return;
    const int nNever = std::numeric_limits<int>::max();
    // The count covers appointments already made, so reaching the maximum is enough to refuse one
    // more: with a maximum of 5, the fifth passes at a count of 4 and the sixth is refused at 5.
    // An unreadable maximum becomes the largest integer.
    if (Flag(vParams, ClassParam::CriacaoMaxAct) &&
        ClassificationServices::DatebookClassificationControl_CountByCreationDate(
            WorkingDayClock::ServerNow().date()) >=
            Number(Param(vParams, ClassParam::CriacaoMaxQtd), nNever))
        vMessages.append(T(MSG_6081));
    // Tested only for the agent's own appointments, the same ones Classify adds to the count.
    if (p.sAgenteCod == MyLoginConf.sAgenteCod && Flag(vParams, ClassParam::CompromissoMaxAct) &&
        ClassificationServices::DatebookClassificationControl_CountByEventDate(work.tDate) >=
            Number(Param(vParams, ClassParam::CompromissoMaxQtd), nNever))
        vMessages.append(T(MSG_6080));
}

void CheckValidated(const TCallClassificationParams &p, TClassificationWork &work, QStringList &vMessages)
{
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    if (p.sQueue.isEmpty())
        vMessages.append(T(MSG_6013));
    // Without a text there is nothing to look up, so the code that came with the request is kept.
    // It matters when errors are ignored and the call is stored all the same.
    if (p.sClassification.isEmpty()) {
        vMessages.append(T(MSG_6014));
        tel.nClassificationID = p.nClassification;
    }
    if (p.sSubClassification.isEmpty()) {
        vMessages.append(T(MSG_6015));
        tel.nClassificationSubID = p.nSubClassification;
    }
    if (p.sQueue.isEmpty() || p.sClassification.isEmpty() || p.sSubClassification.isEmpty()) {
        QueueCodeAlone(p.sQueue, work, vMessages);
        // A classification the agent picked before the wrap-up ran out is
        // stored with the call, not lost for want of its sub-classification.
        if (!p.sClassification.isEmpty())
            if (const int nPicked = TUtil::GetQueueClassificationCode(1, p.sQueue, p.sClassification); nPicked > 0)
                tel.nClassificationID = nPicked;
        return;
    }

    QStringList vParams;
    TUtil::GetQueueClassificationParams(2, 1, p.sQueue, p.sClassification, p.sSubClassification, vParams);
    // Any other length means the settings cannot be read by position. Nothing is taken from the
    // list, and the codes stay at the zero Classify gave them.
    if (vParams.size() != ClassParam::Count) {
        vMessages.append(ParamsUsed(p.sQueue, p.sClassification, p.sSubClassification));
        return;
    }
    work.nQueueCod = Param(vParams, ClassParam::QueueCod).toInt();
    tel.nClassificationID = Param(vParams, ClassParam::ClassCod).toInt();
    tel.nClassificationSubID = Param(vParams, ClassParam::SubCod).toInt();
    work.bFinalizing = Flag(vParams, ClassParam::Finalizadora);
    work.bFinalizingPhone = Flag(vParams, ClassParam::FinalizadoraFone);
    work.bAddLead = Flag(vParams, ClassParam::AddLead);
    work.sNewLeadsMailing = Param(vParams, ClassParam::MailingPadrao);
    work.bAutoExec = Flag(vParams, ClassParam::AutoExec);
    work.bSuccess = Flag(vParams, ClassParam::Sucesso);
    work.bApproached = Flag(vParams, ClassParam::Abordado);
    work.bContacted = Flag(vParams, ClassParam::Contatado);
    work.bIntegration = Flag(vParams, ClassParam::IntegradorAct);
    // A missing or unreadable key becomes -1 and turns the integration off, while 0 still counts
    // as a key.
    work.nIntegrationKey = Number(Param(vParams, ClassParam::HasCod), -1);
    if (work.nIntegrationKey < 0)
        work.bIntegration = false;

    const bool bAppointment = Param(vParams, ClassParam::Agendar) != QStringLiteral("N");
    if (bAppointment)
        CheckAppointment(p, vParams, work, vMessages);
    if (Flag(vParams, ClassParam::FormExterno))
        CheckCustomForm(vMessages);
    // Has to follow CheckAppointment, which sets work.tDate; standing after the form's check, it
    // also keeps the order in which the messages are shown.
    if (bAppointment)
        CheckAppointmentLimits(p, vParams, work, vMessages);
}

} // namespace

bool MandatoryForCall(bool bOutgoing, bool bIncoming, bool bInternal)
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    switch (tel.tCallDirection) {
    case CALL_OUTGOING: return tel.bIsInternal ? bInternal : bOutgoing;
    case CALL_INCOMING_DDR:
    case CALL_INCOMING_QUEUE: return tel.bIsInternal ? bInternal : bIncoming;
    default: return true;
    }
}

bool CallBelongsToLead(bool bFromDatebook)
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    switch (tel.tCallDirection) {
    case CALL_OUTGOING: {
        const TMainModuleType_OPT tModule = tel.MyOutgoingCallInfo.tDialedFromModule;
        // The module alone is not enough: without an id from that module, no lead is known and the
        // call is treated as an ordinary one.
        return (tModule == MODULE_CRM_LEADS || (bFromDatebook && tModule == MODULE_DATEBOOK)) &&
               !tel.MyOutgoingCallInfo.sModuleGenericID.trimmed().isEmpty();
    }
    case CALL_INCOMING_DDR:
    case CALL_INCOMING_QUEUE: return tel.MyIncomingCallInfo.MyParams.nOperationType >= 5;
    default: return false;
    }
}

QStringList CheckCallClassification(const TCallClassificationParams &p, TClassificationWork &work)
{
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    QStringList vMessages;
    work.sCallBackPhone = tel.sNumber;
    // The automatic switch wins over the three mandatory ones: when it is on, the agent's choice
    // is not looked up, whatever the kind of call.
    work.bValidated = !MyLoginConf.bFoneClassificacaoAutoAct &&
                      MandatoryForCall(MyLoginConf.bFoneClassificacaoSainteAct,
                                       MyLoginConf.bFoneClassificacaoEntranteAct,
                                       MyLoginConf.bFoneClassificacaoInternaAct);
    if (work.bValidated) {
        CheckValidated(p, work, vMessages);
    } else {
        QueueCodeAlone(p.sQueue, work, vMessages);
        tel.nClassificationID = MyLoginConf.nFoneClassAutoClassID;
        tel.nClassificationSubID = MyLoginConf.nFoneClassAutoSubID;
        work.bFinalizing = true;
        work.bFinalizingPhone = true;
    }

    work.nQuality = p.nQualify;
    // The quality is checked on both paths, so an automatic classification can still be held up
    // for want of a rating. When it is not mandatory, the value is passed on as it came.
    if (MyLoginConf.bFoneQualificarChamadaAct &&
        MandatoryForCall(MyLoginConf.bFoneQualificarChamadaSainteAct, MyLoginConf.bFoneQualificarChamadaEntranteAct,
                         MyLoginConf.bFoneQualificarChamadaInternaAct) &&
        p.nQualify < 1) {
        vMessages.append(T(MSG_6012));
        // Keeps a negative rating out of the record when the errors are ignored.
        work.nQuality = 0;
    }
    return vMessages;
}
