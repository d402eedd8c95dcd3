// The customer's side of a conversation: the poll's plan, its rows applied
// to the positions, and its failures.
#include "chat/positions/ValidateChat.h"

#include "chat/calls/ChatConfigValues.h"
#include "chat/incoming/ChatIncomingTexts.h"
#include "chat/incoming/ChatFirstRow.h"
#include "chat/incoming/ChatRowsLog.h"
#include "chat/incoming/GetChatMessageThread.h"
#include "chat/positions/ChatPanels.h"
#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "core/log/LogLevelOn.h"
#include "core/records/Translate.h"
#include "core/util/time/DayCountDateTime.h"
#include "core/util/ListCell.h"
#include "core/util/Util.h"
#include "platform/os/Clock.h"

namespace {

// The log names the poll thread as the sender, although these lines are written by TValidateChat's
// methods.
const QString sReceiveSender = QStringLiteral("TRunQuerySQL_GetChatMessage_Thread.Execute");
// VerifyChatInRingingState raises the count before comparing it, so a chat starting at 0 passes
// the polls that make it 1 and 2 and is ended by the one that makes it 3.
constexpr int nRingPolls = 3;
constexpr int nInfoByRemote = 1;

void LogReceive(int nLevel, const QString &sText)
{
    WriteLog(sReceiveSender, LOG_TYPE_VALIDATE, nLevel, sText);
}

bool InService(const TChatControl &chat)
{
    return chat.tChatState == CHAT_STATE_INCHAT || chat.tChatState == CHAT_STATE_RINGING;
}

// Empty text or text that is no number gives nullopt, which keeps it apart from a real 0. Callers
// pick a fallback that suits their comparison.
std::optional<qint64> Number(const QString &sText)
{
    bool bNumber = false;
    const qint64 nValue = sText.trimmed().toLongLong(&bNumber);
    return bNumber ? std::optional<qint64>(nValue) : std::nullopt;
}

// Engines are compared as numbers, not as text, so "07" and " 7" both name engine 7. Only the
// first nTotalChats rows of the list are searched.
bool EngineConfigured(const QString &sEngineID)
{
    const qint64 nEngine = Number(sEngineID).value_or(-1);
    for (int nRow = 0; nRow < MyChatsConf.nTotalChats; ++nRow)
        if (Number(ListCell(MyChatsConf.vChats, 0, nRow)).value_or(-1) == nEngine)
            return true;
    return false;
}

// The queue's greeting: whether it is sent, and its text (the default when the queue gives none).
bool GreetingDue(const QString &sQueueCod)
{
    return TUtil::StrToBoolEx(ChatQueueValue(9, sQueueCod));
}

QString Greeting(const QString &sQueueCod)
{
    const QString sText = ChatQueueValue(10, sQueueCod).trimmed();
    return sText.isEmpty() ? Tr(untChatIncomingTexts::DEFAULT_GREETING) : sText;
}

// An unknown kind is shown as a system message, so a row is not refused for its kind.
TChatType_OPT KindOf(int nKind)
{
    switch (nKind) {
    case 1: return CHAT_TYPE_CUSTOMER;
    case 3: return CHAT_TYPE_SUPERVISOR;
    default: return CHAT_TYPE_SYSTEM;
    }
}

} // namespace

// The hooks hold a bare this, so the thread must have ended before this object goes away.
bool TValidateChat::StartGetChatMessageThread(int nIntervalMs)
{
    return ValidateChatGuard("StartGetChatMessageThread", false, [&] {
        // The former poll is ended first: two polls at once would both work from the same
        // vPollBounds and count each ringing chat twice as fast.
        StopGetChatMessageThread();
        TRunQuerySQL_GetChatMessage_Thread::THooks hooks;
        hooks.Plan = [this] { return PlanChatPoll(); };
        hooks.Apply = [this](const std::vector<TChatIncomingRow> &vRows) { ApplyChatMessages(vRows); };
        hooks.Failed = [this] { SetVarFailToGetChatMessage(); };
        pollThread = std::make_unique<TRunQuerySQL_GetChatMessage_Thread>(MyLoginConf.sAgenteCod, hooks, nIntervalMs);
        pollThread->start(QThread::LowestPriority);
        return true;
    });
}

void TValidateChat::StopGetChatMessageThread()
{
    // Stop returns only once the thread has ended, so the object is destroyed with nothing running
    // in it. Without a poll both steps do nothing.
    if (pollThread)
        pollThread->Stop();
    pollThread.reset();
}

// Builds one round's request from the positions as they stand now. The ring check goes first
// because it can hang up chats that would otherwise be listed.
TRunQuerySQL_GetChatMessage_Thread::TPollPlan TValidateChat::PlanChatPoll()
{
    TRunQuerySQL_GetChatMessage_Thread::TPollPlan plan;
    // When a chat has just been ended the plan goes back empty with bPoll false; chats still in
    // service wait for the next round.
    if (VerifyChatInRingingState())
        return plan;
    auto &positions = MyAppControl.MyChatInfo.MyChatControl;
    for (int nChatPos = 0; nChatPos < static_cast<int>(positions.size()); ++nChatPos) {
        const TChatControl &chat = positions[static_cast<std::size_t>(nChatPos)];
        if (!InService(chat))
            continue;
        plan.bPoll = true;
        // A chat in service without a history id has nothing to be read by, yet bPoll is already
        // set, so a plan can ask for a poll with no targets.
        if (chat.nHistID == -1)
            continue;
        TChatPollBound &bound = vPollBounds[static_cast<std::size_t>(nChatPos)];
        // A new chat on the position starts from its first message.
        if (bound.nHistID != chat.nHistID)
            bound = {chat.nHistID, 0};
        // The bound is the highest message id seen for this chat. If the position held {500, 42}
        // and now has chat 501, the target starts at 0; once a row with id 7 has been applied, the
        // next plan starts at 7.
        plan.vTargets.push_back({nChatPos, chat.nHistID, bound.nLastMsgID});
    }
    return plan;
}

bool TValidateChat::VerifyChatInRingingState()
{
    return ValidateChatGuard("VerifyChatInRingingState", false, [&] {
        bool bEnded = false;
        auto &positions = MyAppControl.MyChatInfo.MyChatControl;
        for (int nChatPos = 0; nChatPos < static_cast<int>(positions.size()); ++nChatPos) {
            TChatControl &chat = positions[static_cast<std::size_t>(nChatPos)];
            if (chat.tChatState != CHAT_STATE_RINGING)
                continue;
            if (++chat.nCountRingingState < nRingPolls)
                continue;
            HangUp(nChatPos, BY_SYSTEM, nChatEndedRingTimeOut);
            // The loop goes on, so several chats can run out of ringing time in the same round.
            bEnded = true;
        }
        return bEnded;
    });
}

// Nothing tells which chat the failed read concerned, so every position in service is hung up; the
// others are left as they are.
void TValidateChat::SetVarFailToGetChatMessage()
{
    ValidateChatGuard("SetVarFailToGetChatMessage", false, [&] {
        auto &positions = MyAppControl.MyChatInfo.MyChatControl;
        for (int nChatPos = 0; nChatPos < static_cast<int>(positions.size()); ++nChatPos)
            if (InService(positions[static_cast<std::size_t>(nChatPos)]))
                HangUp(nChatPos, BY_SYSTEM, nInfoExchangeFailed);
        return true;
    });
}

void TValidateChat::ApplyChatMessages(const std::vector<TChatIncomingRow> &vRows)
{
    for (const TChatIncomingRow &row : vRows)
        // A row that cannot be applied is logged and passed over; the others still are.
        guarded(QStringLiteral("TValidateChat.UpdateConversation"), LOG_TYPE_VALIDATE,
                QStringLiteral("Thread Execution."), false, [&] {
            ApplyChatMessage(row);
            return true;
        });
    // The dump looks each row's values up in the lists: built only when it is kept.
    if (LogLevelOn(LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE))
        LogReceive(LOG_LEVEL_INTENSIVE, ChatRowsLog(vRows));
}

// Takes one row through its checks in a fixed order: a valid position, then the bound, then
// whether the row still belongs to the chat held there. Only after that is the chat changed.
void TValidateChat::ApplyChatMessage(const TChatIncomingRow &row)
{
    const std::optional<qint64> room = Number(row.sRoom);
    // Rooms count from 1 and positions from 0, so room "3" is position 2. With 4 rooms configured
    // positions 0 to 3 pass; with 25 the cap of 10 lets through 0 to 9.
    const int nChatPos = room ? static_cast<int>(*room) - 1 : -1;
    if (!room || nChatPos < 0 || nChatPos > std::min(MyLoginConf.nChatSalasQde, 10) - 1) {
        LogReceive(LOG_LEVEL_ERROR,
            room ? QStringLiteral("Error during UpdateConversation Execution Process, nChatPos is invalid. Value: ") +
                       QString::number(nChatPos)
                 : QStringLiteral("Error during UpdateConversation Execution Process, nChatPos generated an "
                                  "exception. Value: ") + row.sRoom);
        return;
    }
    // The bound of the chat the row belongs to moves past it whatever becomes of the row.
    const qint64 nHistID = Number(row.sHistID).value_or(-1);
    // Without this a row refused further down would be asked for again at every poll. The maximum
    // keeps the bound from going back: at 42, a row with id 40 leaves it at 42.
    for (TChatPollBound &bound : vPollBounds)
        if (bound.nHistID == nHistID)
            bound.nLastMsgID = std::max(bound.nLastMsgID, row.nMsgID);
    TChatControl &chat = ChatPosition(nChatPos);
    // The position may have changed since the plan was made, or through an earlier row of this
    // batch. Room, control id and history id must all still match, or the row would land in
    // another customer's conversation.
    if (*room != chat.nRoom) {
        LogReceive(LOG_LEVEL_WARNING, QStringLiteral("Error during UpdateConversation Execution Process, nRoom (Value:") +
                                   QString::number(chat.nRoom) + QStringLiteral(") <> FromDB (Value:") + row.sRoom +
                                   QLatin1Char(')'));
        return;
    }
    if (Number(row.sCtrlID).value_or(-2) != chat.nCtrlID) {
        LogReceive(LOG_LEVEL_WARNING, QStringLiteral("Error during UpdateConversation Execution Process, nCtrlID (Value:") +
                                   QString::number(chat.nCtrlID) + QStringLiteral(") <> FromDB (Value:") +
                                   row.sCtrlID + QLatin1Char(')'));
        return;
    }
    if (nHistID != chat.nHistID) {
        LogReceive(LOG_LEVEL_WARNING, QStringLiteral("Error during UpdateConversation Execution Process, nHistID (Value:") +
                                   QString::number(chat.nHistID) + QStringLiteral(") <> FromDB (Value:") + row.sHistID +
                                   QLatin1Char(')'));
        return;
    }
    if (chat.tChannelType == 0) {
        LogReceive(LOG_LEVEL_WARNING, QStringLiteral("Error during UpdateConversation Execution Process, tChannelType "
                                              "(Value:0) <> from all of my Channel Types."));
        return;
    }
    if (!EngineConfigured(row.sEngineID)) {
        LogReceive(LOG_LEVEL_ERROR, QStringLiteral("Error during UpdateConversation Execution Process, MotorID is invalid. "
                                            "Value: ") + row.sEngineID.trimmed());
        // Only this chat cannot go on; the others are not touched.
        if (InService(chat))
            HangUp(nChatPos, BY_SYSTEM, nInfoExchangeFailed);
        return;
    }
    // Any row that passed the checks restarts the inactivity counts, whatever its kind.
    chat.nChatCountInactivityTimeOutEnd = 0;
    chat.nChatCountInactivityTimeOutFirst = 0;
    chat.nChatCountInactivityTimeOutSecond = 0;
    bool bGreeting = false;
    // The first accepted row turns a ringing chat into a conversation. The greeting is decided
    // only here, so later rows do not repeat it, and the queue is read after the row has filled
    // the chat.
    if (chat.tChatState == CHAT_STATE_RINGING) {
        FillChatFromFirstRow(chat, row);
        ChatView(nChatPos).bUsed = true;
        SetWindowChatTransfer(nChatPos, nullptr);
        chat.tChatState = CHAT_STATE_INCHAT;
        SetState(nChatPos, false, false);
        bGreeting = GreetingDue(chat.sQueueCod);
    }
    // A row can match a position whose chat is no longer in service; it is then left out of the
    // conversation, though the bound has moved past it.
    if (InService(chat)) {
        const QString sFileName = row.sFileName.trimmed();
        UpdateConversation(nChatPos, row.sDateTime, KindOf(row.nKind), row.sMessage, !sFileName.isEmpty(), sFileName);
        // The wait for an answer is measured from the first unanswered message: with messages at
        // 10:00:00 and 10:00:40 the start stays at 10:00:00 until the flag is cleared.
        if (!chat.bNoResponseMsg) {
            chat.bNoResponseMsg = true;
            chat.tNoResponseStart = DayCountDateTime::fromQDateTime(
                MyLoginConf.tSYSDataHora.isValid() ? MyLoginConf.tSYSDataHora : Clock::Now());
            chat.tNoResponseEnd = 0;
        }
        // Sent after the row has been added, so the greeting follows the customer's first message.
        if (bGreeting)
            SendMessage(nChatPos, CHAT_TYPE_AGENT, Greeting(chat.sQueueCod));
    }
    // Looked at last, so that a row carrying both a text and the disconnection still shows its
    // text. The state is tested again because the calls above may have changed it.
    if (TUtil::StrToBoolEx(row.sDisconnected) && InService(chat))
        HangUp(nChatPos, BY_REMOTE, nInfoByRemote);
}
