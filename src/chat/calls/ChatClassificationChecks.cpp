/*
 * Checks the classification an agent gives a chat and turns it into the values to store,
 * collecting a translated message for each problem found. CheckChatClassification drives the work:
 * it takes automatic codes if configured, otherwise requires the three names, looks up their
 * parameters, and then checks the appointment and its limits. The results gather in the caller's
 * TChatClassificationWork, which can be partly filled even when messages are returned. An empty
 * list means nothing was refused. The appointment check must run before the limits, which read the
 * date it accepted.
 */
#include "chat/calls/ChatClassificationChecks.h"

#include "chat/calls/ChatClassificationTexts.h"
#include "chat/calls/ChatDatebook.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/time/ClassificationDates.h"
#include "core/util/Util.h"
#include "ui/shell/timers/TimerOperations.h"
#include "ui/shell/timers/WorkingDayClock.h"

using namespace untChatClassificationTexts;

namespace {

// The 23 classification parameters of a queue's sub-classification, by position.
enum TParam {
    // The values index the looked-up list directly, so they must follow its order; positions
    // without a name here are not read.
    P_QUEUE = 0,
    P_CLASSIFICATION = 1,
    P_SUBCLASSIFICATION = 2,
    P_INTERVAL = 3,
    P_SCHEDULE = 4,
    P_DEFAULT_MAILING = 5,
    P_AUTO_EXEC = 6,
    P_SET_NEXT_PHONE = 12,
    P_INTEGRATION_KEY = 15,
    P_INTEGRATION = 16,
    P_INTERVAL_KIND = 18,
    P_CREATION_LIMIT = 19,
    P_CREATION_LIMIT_COUNT = 20,
    P_EVENT_LIMIT = 21,
    P_EVENT_LIMIT_COUNT = 22,
    // Not a position but the exact list size required before the other values are used.
    P_COUNT = 23,
};

// Surrounding spaces are ignored: " 12 " gives 12, while an empty text or "abc" gives nDefault.
int Number(const QString &sText, int nDefault)
{
    bool bNumber = false;
    const int n = sText.trimmed().toInt(&bNumber);
    return bNumber ? n : nDefault;
}

// Zero, negative and non-numeric codes all count as no lead.
bool IsLead(const QString &sLeadID)
{
    bool bNumber = false;
    return sLeadID.trimmed().toLongLong(&bNumber) > 0 && bNumber;
}

// The type, date and hour each add their own message, so the agent sees all their problems at
// once.
void CheckAppointment(const TChatClassificationRequest &request, const TChatControl &chat,
                      const QStringList &vParams, TChatClassificationWork &work, QStringList &vMessages)
{
    TChatClassificationValues &v = work.values;
    if (request.sSchedule == QStringLiteral("E") || request.sSchedule == QStringLiteral("G"))
        v.sAgenda_tipo = request.sSchedule;
    else
        vMessages.append(Tr(MSG_9033));

    // A call-back is checked against the server's present moment, not the login day: past
    // midnight the day before is in the past.
    const QDateTime tNow = WorkingDayClock::ServerNow();
    const QDate tDate = ReadClassificationDate(request.sDate);
    // Today is accepted. work.tDate is written only for an accepted date, and the hour check and
    // CheckLimits rely on it.
    if (tDate.isValid() && tDate >= tNow.date()) {
        work.tDate = tDate;
        v.sAgenda_data = tDate.toString(QStringLiteral("yyyy-MM-dd"));
    } else {
        vMessages.append(Tr(MSG_9034));
        v.sAgenda_data = QStringLiteral("0");
    }
    const QTime tHour = ReadClassificationTime(request.sHour);
    // The hour must lie ahead only when the date is today: at 14:30, today at 14:30 is refused but
    // tomorrow at 14:30 passes.
    if (!tHour.isValid() || (work.tDate == tNow.date() && tHour <= tNow.time())) {
        vMessages.append(Tr(MSG_9035));
        v.sAgenda_hora = QStringLiteral("0");
    } else {
        v.sAgenda_hora = request.sHour.trimmed();
    }

    work.bUseLead = IsLead(chat.sLeadID);
    // Leaving here keeps the chat's own phone as the call-back number, as set by
    // CheckChatClassification.
    if (!work.bUseLead || v.sAgenda_tipo == QStringLiteral("N") || request.sLeadID.isEmpty() ||
        !TUtil::StrToBoolEx(vParams.value(P_SET_NEXT_PHONE)))
        return;
    // The sub-classification demands a next phone, so a lead without one is refused.
    if (request.sLeadNextDialPhoneID.isEmpty()) {
        vMessages.append(Tr(MSG_9036));
        return;
    }
    v.sAgenda_LeadCod = request.sLeadID;
    v.sAgenda_LeadPhoneCod = request.sLeadNextDialPhoneID;
    // Type G stores the lead and phone codes but does not look up the number.
    if (v.sAgenda_tipo != QStringLiteral("E"))
        return;
    const TGenericLeadsPhoneList &phones = chat.MyChatLeadsPhoneList;
    for (int nRow = 0; nRow < static_cast<int>(phones.vLeadsPhoneListValue.size()); ++nRow) {
        const QStringList &vRow = phones.vLeadsPhoneListValue.at(static_cast<std::size_t>(nRow));
        // Column 0 is matched against the chosen phone code and column 2 supplies the number; with
        // no match the chat's phone stays.
        if (!vRow.isEmpty() && vRow.value(0) == request.sLeadNextDialPhoneID) {
            work.sCallBackPhone = vRow.value(2);
            work.nCallBackPhoneRow = nRow;
            return;
        }
    }
}

void CheckLimits(const QStringList &vParams, const TChatClassificationWork &work, QStringList &vMessages)
{
    // The latest date itself is allowed: with a limit of 10/05, 10/05 passes and 11/05 is refused.
    if (vParams.value(P_INTERVAL_KIND).trimmed() == QStringLiteral("MAXIMO")) {
        const QDate tLatest = ReadClassificationDate(vParams.value(P_INTERVAL));
        if (tLatest.isValid() && work.tDate.isValid() && work.tDate > tLatest)
            vMessages.append(Tr(MSG_9045) + tLatest.toString(QStringLiteral("dd/MM/yy")) + Tr(MSG_9045_END));
    }
    // The two count limits below apply to schedule E alone.
    if (vParams.value(P_SCHEDULE).trimmed() != QStringLiteral("E"))
        return;
    // The existing count must be below the limit: with a limit of 5, 4 passes and 5 is refused. An
    // unreadable limit becomes 0, which refuses every appointment.
    if (TUtil::StrToBoolEx(vParams.value(P_CREATION_LIMIT)) &&
        ChatDatebook::CountByCreationDate(WorkingDayClock::ServerNow().date()) >=
            Number(vParams.value(P_CREATION_LIMIT_COUNT), 0))
        vMessages.append(Tr(MSG_9047));
    // Counts the appointments on the chosen day, not those created today, so it needs an accepted
    // date.
    if (TUtil::StrToBoolEx(vParams.value(P_EVENT_LIMIT)) && work.tDate.isValid() &&
        ChatDatebook::CountByEventDate(work.tDate) >= Number(vParams.value(P_EVENT_LIMIT_COUNT), 0))
        vMessages.append(Tr(MSG_9046));
}

// A classification the agent picked before the wrap-up ran out is stored
// under its queue, not lost for want of its sub-classification.
void KeepThePick(const TChatClassificationRequest &request, TChatClassificationValues &v)
{
    if (request.sClassification.isEmpty())
        return;
    // A code of zero or less means the names were not found, and the values stay untouched.
    const int nPicked = TUtil::GetQueueClassificationCode(2, request.sQueue, request.sClassification);
    if (nPicked <= 0)
        return;
    QStringList vQueue;
    TUtil::GetQueueClassificationParams(2, 2, request.sQueue, QString(), QString(), vQueue);
    // With no classification given, a single returned item is taken as the queue's code; any other
    // size stores 0.
    v.nQueue = vQueue.size() == 1 ? Number(vQueue.first(), 0) : 0;
    v.nClassif = nPicked;
}

} // namespace

QStringList CheckChatClassification(const TChatClassificationRequest &request, const TChatControl &chat,
                                    TChatClassificationWork &work)
{
    TChatClassificationValues &v = work.values;
    work.sCallBackPhone = chat.sPhone;
    QStringList vMessages;
    // Automatic classification skips every check and leaves the queue code alone.
    if (MyLoginConf.bChatClassificacaoAutoAct) {
        v.nClassif = MyLoginConf.nChatClassAutoClassID;
        v.nSubClassif = MyLoginConf.nChatClassAutoSubID;
        return vMessages;
    }
    if (request.sQueue.isEmpty())
        vMessages.append(Tr(MSG_9006));
    if (request.sClassification.isEmpty())
        vMessages.append(Tr(MSG_9007));
    if (request.sSubClassification.isEmpty())
        vMessages.append(Tr(MSG_9008));
    // Missing names are reported together, and the lookup is skipped because it needs all three.
    if (!vMessages.isEmpty()) {
        KeepThePick(request, v);
        return vMessages;
    }

    QStringList vParams;
    TUtil::GetQueueClassificationParams(2, 2, request.sQueue, request.sClassification, request.sSubClassification,
                                        vParams);
    // A list of another size would shift or lack positions, so it is refused with the lookup's
    // arguments in the message.
    if (vParams.size() != P_COUNT) {
        vMessages.append(Tr(MSG_9003) + QStringList{QStringLiteral("2"), QStringLiteral("2"), request.sQueue,
                                                     request.sClassification, request.sSubClassification}
                                            .join(QStringLiteral(", ")));
        return vMessages;
    }
    v.nQueue = Number(vParams.value(P_QUEUE), 0);
    v.nClassif = Number(vParams.value(P_CLASSIFICATION), 0);
    v.nSubClassif = Number(vParams.value(P_SUBCLASSIFICATION), 0);
    const QString sSchedule = vParams.value(P_SCHEDULE).trimmed();
    work.sDefaultMailing = vParams.value(P_DEFAULT_MAILING).trimmed();
    work.bAutoExec = TUtil::StrToBoolEx(vParams.value(P_AUTO_EXEC));
    if (!sSchedule.isEmpty() && sSchedule != QStringLiteral("N"))
        CheckAppointment(request, chat, vParams, work, vMessages);
    work.bIntegration = TUtil::StrToBoolEx(vParams.value(P_INTEGRATION));
    if (work.bIntegration) {
        work.nIntegrationKey = Number(vParams.value(P_INTEGRATION_KEY), -1);
        // -1 marks a missing or unreadable key, which turns the integration off without a message.
        work.bIntegration = work.nIntegrationKey != -1;
    }
    if (!sSchedule.isEmpty() && sSchedule != QStringLiteral("N"))
        CheckLimits(vParams, work, vMessages);
    return vMessages;
}
