// The agent's side of a conversation: queueing messages and their sender.
#include "chat/positions/ValidateChat.h"

#include "chat/messages/ChatAttachment.h"
#include "chat/messages/ChatMessageTexts.h"
#include "chat/messages/ChatSendRing.h"
#include "chat/messages/SendChatMessageThread.h"
#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "core/log/AppMessage.h"
#include "core/records/Translate.h"
#include "core/util/time/DayCountDateTime.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "platform/os/Clock.h"

#include <cmath>

namespace {

// How long the close-down lets the sender store what waits.
constexpr int nCloseDownDrainMs = 2000;

// The server's clock, as the main timer keeps it; the local one before the first tick.
double ServerNow()
{
    // The result is a day count, so the difference of two such values times 86400 gives seconds.
    const QDateTime &tServer = MyLoginConf.tSYSDataHora;
    return DayCountDateTime::fromQDateTime(tServer.isValid() ? tServer : Clock::Now());
}

// The seconds the agent took to answer the customer's waiting message; only
// the first message after it carries them.
int TakeResponseDuration(TChatControl &chat)
{
    // With no customer message waiting there is nothing to measure, and the entry carries 0.
    if (!chat.bNoResponseMsg)
        return 0;
    chat.tNoResponseEnd = ServerNow();
    const double dSeconds = (chat.tNoResponseEnd - chat.tNoResponseStart) * 86400.0;
    chat.bNoResponseMsg = false;
    chat.tNoResponseStart = 0;
    chat.tNoResponseEnd = 0;
    // The small addend rescues a whole number of seconds that the floating-point product left just
    // below it: 4.9999999 gives 5, while 43.2 still gives 43. A start later than the end, as after
    // a clock set back, gives 0.
    return dSeconds > 0 ? static_cast<int>(std::floor(dSeconds + 1e-6)) : 0;
}

} // namespace

// Callers fill in the position and the content; the history id and the response time are taken
// here from the position's record, on the caller's own copy of the entry.
bool TValidateChat::QueueMessage(TChatSendEntry entry, const QString &sSender)
{
    TChatControl &chat = ChatPosition(entry.nChatPos);
    // Ties the entry to the chat of this moment: the sender may reach it after the position has
    // moved on to another chat, and the dropped handler compares this id before it hangs up.
    entry.nHistID = chat.nHistID;
    entry.nResponseDuration = TakeResponseDuration(chat);
    int nNextWP = 0;
    if (!MySendMsgFifo->Push(entry, nNextWP)) {
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR,
                 QStringLiteral("Error: FIFO FULL (GENERAL) - ") + QString::number(nNextWP));
        return false;
    }
    // Without a sender the entry stays in the ring, which belongs to the controller and is handed
    // to the next sender started.
    if (sendThread)
        sendThread->Wake();
    return true;
}

bool TValidateChat::SendMessage(int nChatPos, TChatType_OPT tChatType, const QString &sMessageText)
{
    return ValidateChatGuard("SendMessage", false, [&] {
        const QString sText = sMessageText.trimmed();
        // Text of nothing but white space counts as done, not as a failure, so the answer is true.
        if (sText.isEmpty())
            return true;
        TChatSendEntry entry;
        entry.nChatPos = nChatPos;
        entry.tChatType = tChatType;
        entry.sMsg = sText;
        // Queued before it is drawn, so a message the full ring refused never appears in the
        // conversation.
        if (!QueueMessage(entry, ChatSender("SendMessage")))
            return false;
        UpdateConversation(nChatPos, Clock::Now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), tChatType, sText,
                           false, QString());
        return true;
    });
}

// Checks the state, then the kind, then the size, and queues only a file that passes all three.
// The file is not copied here: the entry carries the chosen path and the destination for the
// sender.
bool TValidateChat::AttachFile(int nChatPos, const QString &sChosenPath)
{
    const QString sSender = QStringLiteral("TfrmPrincipal.imgChatViewAttachFileClick");
    return guarded(sSender, LOG_TYPE_APP, duringProcess(QStringLiteral("imgChatViewAttachFileClick")), false, [&] {
        const TChatControl &chat = ChatPosition(nChatPos);
        // No notice here: without a chosen path or a chat in conversation the answer is just
        // false.
        if (chat.tChatState != CHAT_STATE_INCHAT || sChosenPath.isEmpty())
            return false;
        const QStringList vKinds = ChatAttachment::AllowedExtensions(chat.sAttachmentFilterExts);
        if (!ChatAttachment::Allowed(sChosenPath, vKinds)) {
            const QString sNotice = Tr(untChatMessageTexts::FILE_KIND_REFUSED) + vKinds.join(QStringLiteral(", "));
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, sNotice);
            ShowAppMessage(MSG_KIND_ERROR, sNotice);
            return false;
        }
        const QString sFolder = ChatAttachment::PositionFolder(MyAppInfo.sUserHomePath, nChatPos, chat.nHistID);
        const qint64 nLimit = ChatAttachment::LimitBytes(chat.tChannelType, chat.sAttachmentLimitSize);
        // A file of exactly the limit passes.
        if (TUtil::GetFileSize(sChosenPath) > nLimit) {
            // Integer division by a decimal million: a limit of 16000000 bytes is shown as 16, one
            // of 1500000 as 1.
            const QString sNotice = Tr(untChatMessageTexts::MSG_9048) + QString::number(nLimit / 1000000) +
                                    Tr(untChatMessageTexts::MSG_9048_END);
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR, sNotice);
            TValidate::ShowTrayIconMessage(MSG_TRAYERROR, sNotice, nTrayNoticeSeconds);
            return false;
        }
        const QString sStoredName = ChatAttachment::StoredName(
            sChosenPath, TUtil::DateTimeToUnixSeconds(DayCountDateTime::fromQDateTime(Clock::Now())));
        TChatSendEntry entry;
        entry.nChatPos = nChatPos;
        entry.tChatType = CHAT_TYPE_AGENT;
        entry.sMsg = Tr(untChatMessageTexts::ATTACHMENT_MESSAGE) + sStoredName;
        entry.sFileNameAndDirectory = sChosenPath;
        entry.sInternalFileName = sStoredName;
        // Joined without a separator, so the folder text has to end in one.
        entry.sDestFile = sFolder + sStoredName;
        if (!QueueMessage(entry, sSender))
            return false;
        // The conversation shows the stored name, not the agent's own path.
        UpdateConversation(nChatPos, Clock::Now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), CHAT_TYPE_AGENT,
                           sStoredName, true, sStoredName);
        return true;
    });
}

bool TValidateChat::StartSendChatMessageThread(int nIntervalMs)
{
    return ValidateChatGuard("StartSendChatMessageThread", false, [&] {
        // Any earlier sender has ended before the new one is made, so two threads never take
        // entries from the ring at once.
        StopSendChatMessageThread();
        // A message that could not be stored ends its own chat only, and only
        // while that chat is still on its position.
        auto dropped = [this](const TChatSendEntry &entry, const QString &sNotice, bool bEndChat) {
            TValidate::ShowTrayIconMessage(MSG_TRAYERROR, sNotice, nTrayNoticeSeconds);
            const TChatControl &chat = ChatPosition(entry.nChatPos);
            // A notice is shown for each dropped entry, but a hang-up needs more: an entry queued
            // for history id 500 does not end chat 501 that now holds the position.
            const bool bInService = chat.tChatState == CHAT_STATE_INCHAT || chat.tChatState == CHAT_STATE_RINGING;
            if (bEndChat && bInService && chat.nHistID == entry.nHistID)
                HangUp(entry.nChatPos, BY_SYSTEM, nInfoExchangeFailed);
        };
        // The handler captures this controller, so the sender must end before the controller does;
        // the destructor sees to that.
        sendThread = std::make_unique<TRunQuerySQL_SendChatMessage_Thread>(*MySendMsgFifo, dropped, nIntervalMs);
        sendThread->start(QThread::LowestPriority);
        return true;
    });
}

void TValidateChat::StopSendChatMessageThread()
{
    // Stop returns only once the thread has ended, which must come before the reset, as destroying
    // a running QThread aborts the program. With no sender both steps do nothing, so repeated
    // calls are fine.
    if (sendThread)
        sendThread->Stop(nCloseDownDrainMs);
    sendThread.reset();
}
