// Classifying a chat after it ended: the choices checked against the
// sub-classification, the classification stored, the call-back appointment
// made, and the position freed.
#include "chat/positions/ValidateChat.h"

#include "chat/calls/ChatClassificationChecks.h"
#include "chat/calls/ChatClassificationTexts.h"
#include "chat/calls/ChatDatebook.h"
#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "chat/view/panels/ChatLeadPhonePanel.h"
#include "chat/view/tab/ChatPositionView.h"
#include "core/log/AppMessage.h"
#include "core/records/TimerRecords.h"
#include "core/records/Translate.h"
#include "core/util/time/ClassificationDates.h"
#include "core/util/time/DayCountDateTime.h"
#include "core/util/HeldRequest.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "login/agentday/IntegrationHooks.h"
#include "login/agentday/ModuleHooks.h"
#include "platform/os/Clock.h"
#include "ui/shell/timers/TimerOperations.h"
#include "ui/shell/timers/WorkingDayClock.h"

#include <array>
#include <optional>

using namespace untChatClassificationTexts;

namespace {

constexpr int nAppointmentMinutes = 10;

// One classification of a position at a time, from its checks to the end of
// its wrap-up: the wrap-up's time-out that comes meanwhile is carried out after
// it, and only if the same chat still waits for its classification.
std::array<HeldRequest<TChatClassificationRequest>, 10> vClassifying;

QString Duration(double tDays)
{
    if (!(tDays >= 0))
        return QStringLiteral("00:00:00");
    return TUtil::SecondsToHMS(static_cast<int>(tDays * 86400.0 + 0.5));
}

// The notes of a call-back appointment: the customer's values that are not blank, then the observation.
QString AppointmentNotes(const TChatControl &chat, const QString &sObservation)
{
    const QString sBreak = QStringLiteral("\r\n");
    QString sNotes = Tr(NOTES_HEAD) + sBreak + Tr(NOTES_PHONE) + QStringLiteral(": ") + chat.sPhone + sBreak;
    const std::pair<const TTextTriple *, QString> vValues[] = {
        {&NOTES_NAME, chat.sName},
        {&NOTES_EMAIL, chat.sEMail},
        {&NOTES_DOCUMENT, TUtil::StripSeparators(chat.sDocument.trimmed())},
        {&NOTES_ORDER, chat.sOrder},
        {&NOTES_EXTERNAL, chat.sExternalCod}};
    for (const auto &[label, sValue] : vValues)
        if (!sValue.trimmed().isEmpty())
            sNotes += Tr(*label) + QStringLiteral(": ") + sValue + sBreak;
    return sNotes + Tr(NOTES_OBSERVATION) + sObservation;
}

// The call-back appointment of kind "E" (the agent's own) or "G" (the queue's); false when it was not made.
bool MakeAppointment(const TChatControl &chat, const TChatClassificationWork &work, const QString &sObservation,
                     const QString &sLeadID)
{
    const TChatClassificationValues &v = work.values;
    const bool bOwn = v.sAgenda_tipo == QStringLiteral("E");
    TDatebookAppointment appointment;
    appointment.sData = v.sAgenda_data;
    appointment.sHoraInicio = v.sAgenda_hora;
    const QTime tStart = ReadClassificationTime(v.sAgenda_hora);
    appointment.sHoraTermino = tStart.isValid() ? tStart.addSecs(nAppointmentMinutes * 60).toString(QStringLiteral("hh:mm"))
                                                : QStringLiteral("0");
    appointment.nTipo = 1;
    appointment.sDado = work.sCallBackPhone;
    appointment.sLocal = Tr(PLACE_PHONE) + chat.sPhone;
    appointment.sAssunto = Tr(SUBJECT_CALL_BACK);
    appointment.sAnotacao = AppointmentNotes(chat, sObservation);
    appointment.nPublicoPrivado = 0;
    appointment.nAvisar = 3;
    appointment.nOrigem = 1;
    appointment.bAutoExec = work.bAutoExec;
    appointment.sMailingID = bOwn ? QString() : work.sDefaultMailing;
    appointment.sCriadoPorCod = MyLoginConf.sAgenteCod;
    appointment.sAgenteCod = bOwn ? MyLoginConf.sAgenteCod : QString();
    appointment.bUseLead = work.bUseLead;
    appointment.sUseLeadLeadID = sLeadID;
    appointment.sUseLeadTelID = v.sAgenda_LeadPhoneCod;
    appointment.sUniqueID = QString::number(chat.nHistID);
    appointment.nFilaCod = chat.sQueueCod.toInt();
    const int nCode = ChatDatebook::InsertDatebookMain(appointment, true);
    if (nCode == 0)
        return true;
    const QString sText = Tr(MSG_3071) + QString::number(nCode);
    WriteLog(ChatSender("ChatClassification"), LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR, sText);
    TValidate::ShowTrayIconMessage(MSG_TRAYERROR, sText, nTrayNoticeSeconds);
    return false;
}

// A group appointment on a lead phone that was deactivated makes it active again.
void ReactivateLeadPhone(const TChatControl &chat, const QString &sPhoneID)
{
    for (const QStringList &vRow : chat.MyChatLeadsPhoneList.vLeadsPhoneListValue) {
        if (vRow.isEmpty() || vRow.value(0) != sPhoneID)
            continue;
        if (TUtil::StrToBoolEx(vRow.value(1)))
            return;
        const auto &update = CurrentModuleHooks().UpdateLeadPhone;
        if (update)
            update(chat.sLeadID, sPhoneID, QString(), true);
        else
            NotPartOfThisBuild("ChatClassification", QStringLiteral("TValidate.UpdateLeadPhone"));
        return;
    }
}

} // namespace

bool TValidateChat::ChatClassification(const TChatClassificationRequest &request)
{
    const int nChatPos = request.nChatPos;
    HeldRequest<TChatClassificationRequest> *one =
        nChatPos >= 0 && nChatPos < static_cast<int>(vClassifying.size()) ? &vClassifying[static_cast<std::size_t>(nChatPos)]
                                                                          : nullptr;
    if (one && one->Running()) {
        WriteLog(ChatSender("ChatClassification"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                 QStringLiteral("The chat's classification is already under way: this one waits for its end."));
        one->Hold(request);
        return false;
    }
    const qint64 nHistID = one ? ChatPosition(nChatPos).nHistID : -1;
    // The errors are shown once the classification is no longer under way: the
    // wrap-up's time-out may classify the chat while the box is open.
    QString sErrors;
    bool bClassified = false;
    {
        std::optional<HeldRequest<TChatClassificationRequest>::Run> running;
        if (one)
            running.emplace(*one);
        bClassified = Classify(request, sErrors);
    }
    if (!sErrors.isEmpty())
        ShowAppMessage(1, sErrors);
    if (bClassified && request.Stored)
        request.Stored();
    // A request held meanwhile still counts while the same chat waits in its wrap-up.
    if (const std::optional<TChatClassificationRequest> held = one ? one->Take() : std::nullopt;
        held && ChatPosition(nChatPos).nHistID == nHistID && ChatPosition(nChatPos).bInChatClassification)
        ChatClassification(*held);
    return bClassified;
}

bool TValidateChat::Classify(const TChatClassificationRequest &request, QString &sErrors)
{
    const int nChatPos = request.nChatPos;
    // A classification refused by its checks, or whose appointment the agent
    // can still correct, keeps the position in its wrap-up.
    bool bEndWrapUp = true;
    // A step that fails before the save must not lose the agent's edits to the reset.
    bool bCustomerSaved = false;
    const bool bClassified = ValidateChatGuard("ChatClassification", false, [&] {
        TChatControl &chat = ChatPosition(nChatPos);
        TChatClassificationWork work;
        work.values.nCtrlID = chat.nCtrlID;
        work.values.nHistID = chat.nHistID;
        work.values.nRoom = chat.nRoom;
        const bool bWasInWrapUp = chat.bInChatClassification;
        // A read or write that waits for the database may let the customer's
        // next chat into the position.
        const auto stillThisWrapUp = [&] {
            if (chat.nHistID == work.values.nHistID && chat.bInChatClassification == bWasInWrapUp)
                return true;
            WriteLog(ChatSender("ChatClassification"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                     QStringLiteral("The chat was classified while this classification waited: it goes no further."));
            bEndWrapUp = false;
            return false;
        };
        const QStringList vMessages = CheckChatClassification(request, chat, work);
        if (!stillThisWrapUp())
            return false;
        // The agent's own appointment calls back the number as the row shows it, an unsaved change included.
        if (const ChatPositionView *view = PositionView(nChatPos);
            work.nCallBackPhoneRow >= 0 && view && view->pnlChatViewClassClassificationPhone)
            work.sCallBackPhone = view->pnlChatViewClassClassificationPhone->RowNumber(work.nCallBackPhoneRow);
        if (!request.bAvoidValidation && !vMessages.isEmpty()) {
            bEndWrapUp = false;
            sErrors = Tr(ERRORS_FOUND) + vMessages.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
            return false;
        }
        chat.nClassificationID = work.values.nClassif;
        chat.nClassificationSubID = work.values.nSubClassif;
        work.values.sObs = request.sObservation.trimmed();
        work.values.sTmpPos =
            Duration(DayCountDateTime::fromQDateTime(Clock::Now()) - chat.tClassificationStartTime);
        work.values.sTmpHold = Duration(chat.tHoldTotalTime);
        // A retry after a failed appointment does not store the chat's classification twice.
        bool &bStored = vClassificationStored.at(static_cast<std::size_t>(nChatPos));
        if (!bStored) {
            ClassificationChat(work.values);
            bStored = true;
        }
        const QString &sKind = work.values.sAgenda_tipo;
        if (sKind == QStringLiteral("E") || sKind == QStringLiteral("G")) {
            if (!MakeAppointment(chat, work, work.values.sObs, request.sLeadID)) {
                // An automatic classification has nobody to correct it: the position is freed.
                bEndWrapUp = request.bAvoidValidation;
                return false;
            }
            if (sKind == QStringLiteral("E"))
                ChatDatebook::Inc(WorkingDayClock::ServerNow().date(), work.tDate);
            else if (!work.values.sAgenda_LeadPhoneCod.isEmpty())
                ReactivateLeadPhone(chat, work.values.sAgenda_LeadPhoneCod);
            if (!stillThisWrapUp())
                return false;
        }
        AutoSaveCustomerInfo(nChatPos);
        bCustomerSaved = true;
        if (work.bIntegration && !RunIntegrationGroup(ChatSender("ChatClassification"), INTEGRATOR_CLASSIFICATION,
                                                      INTEGRATOR_CLASSIFICATION_CHAT, work.nIntegrationKey, nChatPos))
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, IntegrationRefusedMessage(INTEGRATOR_CLASSIFICATION_CHAT),
                                           nTrayNoticeSeconds);
        return true;
    });
    if (bEndWrapUp)
        EndChatWrapUp(nChatPos, !bCustomerSaved);
    return bClassified;
}

void TValidateChat::EndChatWrapUp(int nChatPos, bool bSaveCustomer)
{
    ValidateChatGuard("ChatClassification", false, [&] {
        TChatControl &chat = ChatPosition(nChatPos);
        vClassificationStored.at(static_cast<std::size_t>(nChatPos)) = false;
        MyMainTimer.MyControlTimer.bChatAfterAnswerPauseEnabled.at(static_cast<std::size_t>(nChatPos)) = false;
        MyMainTimer.MyControlTimer.bChatLastClassAutoTimeOutEnabled.at(static_cast<std::size_t>(nChatPos)) = false;
        if (bSaveCustomer)
            AutoSaveCustomerInfo(nChatPos);
        // The end of the wrap-up is recorded with this chat's values, and the
        // position offered again only once they are gone: a chat routed to it
        // while the offer is written is the position's next one, kept whole.
        chat.bInChatClassification = false;
        SetState(nChatPos, true, true);
        ResetChatVariables(nChatPos);
        UpdateWindowInfo(nChatPos);
        return SetDoNotDisturb(nChatPos, false);
    });
}
