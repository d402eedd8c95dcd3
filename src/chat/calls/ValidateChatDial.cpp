// Starting an outgoing chat from a free position.
#include "chat/positions/ValidateChat.h"

#include "chat/calls/ChatCallTexts.h"
#include "chat/calls/ChatConfigValues.h"
#include "chat/calls/ChatInactivity.h"
#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "chat/view/tab/ChatPositionView.h"
#include "chat/view/panels/ChatRoutePanel.h"
#include "core/log/AppMessage.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Translate.h"
#include "core/util/time/DayCountDateTime.h"
#include "core/util/ListCell.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "platform/ui/controls/DroppedList.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/os/Clock.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QComboBox>

#include <optional>

namespace {

// Starts an outgoing chat in a position. Dial checks the settings, number, engine, pause and
// position in turn, and a refusal leaves before the record is touched. EngineNamed turns the
// chosen description into an engine and its queue, DialChat has the server make the chat, and
// FillOutgoingChat completes the record from the settings of that queue and engine. The position
// passes from dialing to in chat within the one call; a failed DialChat resets it instead.
constexpr std::uint8_t nOutgoingChannel = 3;

struct TOutgoingEngine {
    int nEngineCod = 0;
    int nQueue = 0;
};

// Returns false so that a refusal in Dial can log, show its notice and leave in one statement.
bool Notice(TTrayMessages_OPT tType, int nLevel, const TTextTriple &text)
{
    const QString sText = Tr(text);
    WriteLog(ChatSender("Dial"), LOG_TYPE_VALIDATE, nLevel, sText);
    TValidate::ShowTrayIconMessage(tType, sText, nTrayNoticeSeconds);
    return false;
}

// The first engine described exactly so; nullopt when none is, or its codes are not numbers.
std::optional<TOutgoingEngine> EngineNamed(const QString &sEngineDesc)
{
    const TBidimensionalStringArray &vEngines = MyChatMotorSaidaConf.vMotores;
    for (int nRow = 0; nRow < MyChatMotorSaidaConf.nTotalMotores; ++nRow) {
        if (ListCell(vEngines, 1, nRow) != sEngineDesc)
            continue;
        // The flags tell a code that really is 0 from a cell that is no number. The first row with
        // the description decides: if one of its codes cannot be read, later rows of the same name
        // are not tried.
        bool bEngine = false;
        bool bQueue = false;
        const TOutgoingEngine engine{ListCell(vEngines, 0, nRow).trimmed().toInt(&bEngine),
                                     ListCell(vEngines, 4, nRow).trimmed().toInt(&bQueue)};
        if (bEngine && bQueue)
            return engine;
        return std::nullopt;
    }
    return std::nullopt;
}

// What the chat takes from its queue and engine once the server made it.
void FillOutgoingChat(TChatControl &chat, const QString &sNumber, int nEngineCod, int nContactCod, int nLeadCod)
{
    // The counters start at zero so that nothing counted for an earlier chat in this position
    // counts against this one.
    chat.nChatCountInactivityTimeOutFirst = 0;
    chat.nChatCountInactivityTimeOutSecond = 0;
    chat.nChatCountInactivityTimeOutEnd = 0;
    chat.nChatQueueWaitDuration = 0;
    const QString &sQueue = chat.sQueueCod;
    ApplyChatInactivity(chat, {ChatQueueValue(4, sQueue), ChatQueueValue(5, sQueue), ChatQueueValue(6, sQueue),
                               ChatQueueValue(7, sQueue), ChatQueueValue(8, sQueue)});
    const QString sHangupMsg = ChatQueueValue(11, sQueue);
    // A message of blanks only counts as none and gives way to the default; any other is kept as
    // configured, outer blanks included.
    chat.sChatDefaultHangupMsg =
        sHangupMsg.trimmed().isEmpty() ? Tr(untChatCallTexts::DEFAULT_HANGUP) : sHangupMsg;
    // Pads the control id with zeros to ten digits: 4711 becomes 0000004711, and a longer id is
    // kept whole. DialChat must have set the id before.
    chat.sProtocol = QStringLiteral("%1").arg(chat.nCtrlID, 10, 10, QLatin1Char('0'));
    // An outgoing chat starts with only its number and the contact and lead codes. The other
    // customer fields are emptied so that no earlier customer's values stay in the record.
    chat.sName.clear();
    chat.sEMail.clear();
    chat.sDocument.clear();
    chat.sOrder.clear();
    chat.sExternalCod.clear();
    chat.sURLLink.clear();
    chat.sPhone = sNumber;
    chat.sContactID = QString::number(nContactCod);
    chat.sLeadID = QString::number(nLeadCod);
    TUtil::GetGenericInfoAboutAContainer(5, 0, QString(), QString(), chat.sCampaignID);
    TUtil::GetGenericInfoAboutAContainer(6, 0, QString(), QString(), chat.sMailingID);
    chat.tChatStartTime = DayCountDateTime::fromQDateTime(Clock::Now());
    chat.bNoResponseMsg = false;
    chat.tNoResponseStart = 0;
    chat.tNoResponseEnd = 0;
    chat.bChatSatisfactionSurveyAct = TUtil::StrToBoolEx(ChatQueueValue(12, sQueue));
    chat.sChatSatisfactionSurveyCod = ChatQueueValue(13, sQueue).trimmed();
    // Custom fields are numbered from 1 but stored from 0: field 1 goes to element 0.
    for (int nField = 1; nField <= static_cast<int>(chat.sCustomFieldValue.size()); ++nField)
        chat.sCustomFieldValue[static_cast<std::size_t>(nField - 1)] =
            ChatCustomField(QString::number(nEngineCod), nField, QString());
}

} // namespace

bool TValidateChat::Dial(const QString &sNumber, const QString &sMessage, const QString &sEngineDesc, int nChatPos,
                         int nContactCod, int nLeadCod)
{
    return ValidateChatGuard("Dial", false, [&] {
        TChatControl &chat = ChatPosition(nChatPos);
        if (!MyAppControl.MyChatInfo.bOutgoingEnabled)
            return Notice(MSG_TRAYWARNING, LOG_LEVEL_WARNING, untChatCallTexts::MSG_9037);
        const QString sTrimmed = sNumber.trimmed();
        // The prompt text counts as no number, since it can stand in the number box. The trimmed
        // copy serves this check only; the number goes on as it was passed.
        if (sTrimmed.isEmpty() || sTrimmed == Tr(untChatCallTexts::NUMBER_PROMPT)) {
            ShowAppMessage(1, Tr(untChatCallTexts::MSG_9041));
            return false;
        }
        if (sEngineDesc.trimmed().isEmpty()) {
            Notice(MSG_TRAYWARNING, LOG_LEVEL_WARNING, untChatCallTexts::MSG_9038);
            // The engine panel opened as by the route button, its list dropped down.
            QComboBox *routes = ChatRouteList();
            if (routes && !routes->isVisible())
                imgChatViewRouteClick(nChatPos);
            // Visibility is asked again because the click above may just have shown the list, and
            // only a visible one is dropped down.
            if (routes && routes->isVisible())
                DroppedList::Open(routes);
            return false;
        }
        const TPauseControl &pause = MyAppControl.MyPauseControl;
        if (pause.tState != PAUSE_UNPAUSED && !pause.bPauseCanDial) {
            ShowAppMessage(1, Tr(untChatCallTexts::MSG_9039) + pause.sPauseName + Tr(untChatCallTexts::MSG_9039_END));
            return false;
        }
        // HangUp sets the state back to online while the wrap-up still runs, so the state alone
        // does not prove the position free; bInChatClassification must be checked as well.
        const bool bFree = chat.tChatState == CHAT_STATE_ONLINE || chat.tChatState == CHAT_STATE_REQUESTED;
        if (!bFree || chat.bInChatClassification)
            return Notice(MSG_TRAYINFO, LOG_LEVEL_NOTICE, untChatCallTexts::MSG_9042);
        // Looked up before the record is changed, so an unknown engine leaves the position as it
        // was.
        const std::optional<TOutgoingEngine> engine = EngineNamed(sEngineDesc);
        if (!engine)
            return Notice(MSG_TRAYWARNING, LOG_LEVEL_WARNING, untChatCallTexts::MSG_9043);

        chat.sPhone = sNumber;
        chat.tChatDirection = CHAT_OUTGOING;
        chat.sQueueCod = QString::number(engine->nQueue);
        chat.sQueueDesc = ChatQueueValue(0, chat.sQueueCod);
        TChatDialRequest dial;
        dial.nChannelType = nOutgoingChannel;
        dial.sNumber = sNumber;
        dial.sSubject = chat.sQueueDesc;
        dial.sMessage = sMessage;
        dial.nEngineConfCod = engine->nEngineCod;
        dial.nQueue = engine->nQueue;
        // Rooms count from 1 and positions from 0: position 2 dials in room 3.
        dial.nRoomCod = nChatPos + 1;
        dial.nContactCod = nContactCod;
        dial.nLeadCod = nLeadCod;
        // While this is set, Answer refuses a chat routed to the position. It must cover the whole
        // DialChat call, during which the state may still be requested.
        bool &bDialing = vDialing.at(static_cast<std::size_t>(nChatPos));
        bDialing = true;
        // Writes the new chat's ids straight into the record; the protocol number is built from
        // one of them later.
        const bool bMade = TValidate::DialChat(dial, chat.nCtrlID, chat.nHistID);
        bDialing = false;
        if (!bMade) {
            Notice(MSG_TRAYWARNING, LOG_LEVEL_WARNING, untChatCallTexts::MSG_9040);
            // The number, direction and queue were stored before the server was asked, so a failed
            // dial has to clear them again.
            ResetChatVariables(nChatPos);
            UpdateWindowInfo(nChatPos);
            return false;
        }

        // Leaving the requested state takes over from vDialing, which is already cleared: from
        // here on Answer refuses the position because of its state.
        chat.tChatState = CHAT_STATE_DIALING;
        chat.tChannelType = nOutgoingChannel;
        SetState(nChatPos, false, false);
        chat.nRoom = nChatPos + 1;
        // A dial may start from the requested state, so the room's request can still be open. It
        // is cancelled here only once the outgoing chat exists.
        CancelRequestChatByRoom(chat.nRoom);
        FillOutgoingChat(chat, sNumber, engine->nEngineCod, nContactCod, nLeadCod);
        ChatView(nChatPos).bUsed = true;
        SetWindowChatTransfer(nChatPos, nullptr);
        // The state turns to in chat only after the queue's settings, times and customer values
        // are in place, so SetState finds a complete record.
        chat.tChatState = CHAT_STATE_INCHAT;
        SetState(nChatPos, false, false);
        // The greeting reached the server with the chat itself; here it is only drawn.
        UpdateConversation(nChatPos, Clock::Now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), CHAT_TYPE_AGENT,
                           sMessage, false, QString());
        // With false, the number boxes are refilled only if this number differs from the latest
        // one remembered.
        UpdateLastCalls(sNumber, false);
        return true;
    });
}
