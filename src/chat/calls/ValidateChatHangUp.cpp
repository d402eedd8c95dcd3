// Ending a chat and holding it.
#include "chat/positions/ValidateChat.h"

#include "chat/positions/ChatPanels.h"
#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "chat/view/tab/ChatPositionView.h"
#include "core/log/Logger.h"
#include "core/records/TimerRecords.h"
#include "core/records/Translate.h"
#include "core/util/time/DayCountDateTime.h"
#include "core/validate/Validate.h"
#include "platform/ui/look/IndexedImage.h"
#include "login/agentday/IntegrationHooks.h"
#include "platform/os/Clock.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/timers/TimerOperations.h"
#include "ui/shell/window/frmPrincipal.h"


namespace {

// Ends a chat and switches its hold on and off. HangUp releases a hold, reports the end to the
// server where that is still needed, runs the end integrations and sets the position back to
// online. From there the chat either enters its wrap-up, to be classified by the agent, or is
// classified at once. SetHold adds up the hold times, which the classification stores later
// together with the length of the wrap-up.
constexpr int nInfoTransferred = 3;

// Date and time together, so that a hold across midnight keeps its length.
double Now()
{
    // The value counts days: 90 seconds are 90 / 86400, about 0.00104, which the classification
    // turns back into 00:01:30.
    return DayCountDateTime::fromQDateTime(Clock::Now());
}

// The general switch comes first; with it on, the direction's own switch decides. A chat with
// neither direction runs no end integrations.
bool RunsEndIntegrations(TChatDirection_OPT tDirection)
{
    if (!MyLoginConf.bIntegradorEndChatAct)
        return false;
    switch (tDirection) {
    case CHAT_OUTGOING: return MyLoginConf.bIntegradorEndChatOutgoingAct;
    case CHAT_INCOMING: return MyLoginConf.bIntegradorEndChatIncomingAct;
    default: return false;
    }
}

void EnableClassificationSave(int nChatPos)
{
    if (!frmPrincipal)
        return;
    // The button's name ends in the position, such as cmdChatViewClassSave2 for position 2. If
    // there is no such button, nothing happens.
    if (auto *save = frmPrincipal->findChild<QWidget *>(QStringLiteral("cmdChatViewClassSave") +
                                                        QString::number(nChatPos))) {
        save->setEnabled(true);
        save->setStyleSheet(QStringLiteral("background-color: #E67529; color: #FFFFFF;"));
    }
}

} // namespace

bool TValidateChat::HangUp(int nChatPos, TGenericDisconnected_OPT tDisconnectedBy, int nDisconnectInfo)
{
    return ValidateChatGuard("HangUp", false, [&] {
        TChatControl &chat = ChatPosition(nChatPos);
        TValidate::ForceForegroundNoActivate();
        // SetHold is a toggle, so it may be called only for a chat on hold. The call adds the last
        // stretch to the total hold time before the classification reads it.
        if (chat.bInHold) {
            SetHold(nChatPos);
            // The held picture does not stay through the wrap-up.
            if (ChatPositionView *view = PositionView(nChatPos))
                view->imgChatViewHold->SetImageIndex(4);
        }
        chat.tChatDisconnectedBy = tDisconnectedBy;
        // The customer's end was reported by the server, a transfer by the transfer.
        if (tDisconnectedBy != BY_REMOTE && nDisconnectInfo != nInfoTransferred)
            TValidate::DisconnectChat(chat.nCtrlID, chat.nHistID, chat.nRoom, QStringLiteral("COMPLETEAGENT"),
                                      nDisconnectInfo, chat.bChatSatisfactionSurveyAct,
                                      chat.sChatSatisfactionSurveyCod, QString());
        if (MyAppControl.MyNotifications.bChatPlayHangupBeep && Validate)
            Validate->PlayAudioGeneric(MyAppControl.MyTelephonyInfo.nAudioDeviceOut,
                                       MyAppInfo.sAppFilePath + QStringLiteral("Lib/") +
                                           MyConfigInfo.sBeepHangUpFileName);
        // A chat that was rejected or rang until its time-out gets no wrap-up, even when the
        // agent's settings provide one.
        const bool bClassify = nDisconnectInfo != nChatEndedRejected && nDisconnectInfo != nChatEndedRingTimeOut;
        const qint64 nHistID = chat.nHistID;
        if (RunsEndIntegrations(chat.tChatDirection) &&
            !RunIntegrationGroup(ChatSender("HangUp"), INTEGRATOR_CHAT_MESSAGE, INTEGRATOR_CHAT_END, nChatPos, -1))
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, IntegrationRefusedMessage(INTEGRATOR_CHAT_END),
                                           nTrayNoticeSeconds);
        // The integration's box may have been open while the position moved on.
        if (chat.nHistID != nHistID) {
            WriteLog(ChatSender("HangUp"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                     QStringLiteral("The chat ended while its end integration ran: the hang-up goes no further."));
            return false;
        }
        const bool bWrapUp = bClassify && MyLoginConf.bChatPausaPosAtendimentoAct;
        // Must be set before the state goes back to online: Dial takes an online position as free
        // unless this flag is set.
        if (bWrapUp)
            chat.bInChatClassification = true;
        chat.tChatState = CHAT_STATE_ONLINE;
        SetState(nChatPos, true, false);
        chat.tChatStartTime = 0;
        chat.bNoResponseMsg = false;
        chat.tNoResponseStart = 0;
        chat.tNoResponseEnd = 0;
        // The classification subtracts this from its own time to get the wrap-up's length, so it
        // is set before either branch below; the second one classifies at once.
        chat.tClassificationStartTime = Now();
        if (bWrapUp) {
            EnableClassificationSave(nChatPos);
            // Only this setting arms the position's pause timer. EndChatWrapUp disarms it when the
            // wrap-up ends.
            if (MyLoginConf.bChatPausaPosAtendimentoTimerAct)
                MyMainTimer.MyControlTimer.bChatAfterAnswerPauseEnabled[static_cast<std::size_t>(nChatPos)] = true;
        } else {
            // Without a wrap-up the classification still has to run, because its end is what
            // clears the record and offers the position again.
            ChatClassification(PanelClassificationRequest(nChatPos, true));
        }
        // Ends the flashing that Answer switched on.
        TValidate::SetWindowFlash(false);
        TValidate::ForceForegroundNoActivate();
        CloseChatPanels();
        return true;
    });
}

// Each call turns the hold over, so callers must check bInHold first if they want a certain state.
bool TValidateChat::SetHold(int nChatPos)
{
    return ValidateChatGuard("SetHold", false, [&] {
        TChatControl &chat = ChatPosition(nChatPos);
        chat.bInHold = !chat.bInHold;
        if (chat.bInHold) {
            chat.tHoldStartTime = Now();
            chat.tHoldStartStepTime = chat.tHoldStartTime;
            return true;
        }
        // Despite its name this holds a length, not a moment. Holds of 30 and 45 seconds leave 45
        // seconds here and 75 in the total.
        chat.tHoldEndTime = Now() - chat.tHoldStartTime;
        chat.tHoldTotalTime += chat.tHoldEndTime;
        chat.tHoldStartStepTime = 0;
        return true;
    });
}
