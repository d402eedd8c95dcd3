/*
 * Creates the chat controller with its message ring and takes it down in a fixed order. The
 * close-down ends both threads, disables the chat, records each position as gone, withdraws the
 * offers and removes the attachment folders.
 */
#include "chat/positions/ValidateChat.h"

#include "chat/messages/ChatSendRing.h"
#include "chat/messages/SendChatMessageThread.h"
#include "chat/positions/ChatStateReport.h"
#include "chat/positions/ValidateChatGuard.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"

#include <QDir>

// Null until a controller is assigned to it.
TValidateChat *ValidateChat = nullptr;

TValidateChat::TValidateChat()
    : MySendMsgFifo(std::make_unique<ChatSendRing>())
{
    WriteLog(ChatSender("Create"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Initializing TValidateChat."));
}

TValidateChat::~TValidateChat()
{
    ValidateChatGuard("Destroy", false, [&] {
        WriteLog(ChatSender("Destroy"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
                 QStringLiteral("Destroying TValidateChat."));
        // Both threads end first, since they work on the positions that are cleared below.
        StopGetChatMessageThread();
        StopSendChatMessageThread();
        DisableChat();
        // Every position is recorded as gone, and the offers are withdrawn
        // once. A database that fails one record is not asked again: the
        // close-down must end within its bound.
        bool bWasRequested = false;
        bool bReachable = true;
        auto &positions = MyAppControl.MyChatInfo.MyChatControl;
        for (int nChatPos = 0; nChatPos < static_cast<int>(positions.size()); ++nChatPos) {
            TChatControl &chat = positions[static_cast<std::size_t>(nChatPos)];
            // Read before the next line overwrites the state, or no offer would be found to
            // withdraw.
            bWasRequested = bWasRequested || chat.tChatState == CHAT_STATE_REQUESTED;
            chat.tChatState = CHAT_STATE_NONE;
            // Rooms count from 1, so position 0 is recorded as room 1. After one failure the loop
            // still clears the remaining states but skips their records.
            if (bReachable)
                bReachable = ChatStateMachine(CHAT_STATE_NONE, nChatPos + 1, chat.tChannelType, ChatStateParams(chat));
        }
        if (bWasRequested && bReachable)
            TValidate::CancelRequestChat();
        for (int n = 0; n < static_cast<int>(positions.size()); ++n) {
            QDir folder(MyAppInfo.sUserHomePath + QStringLiteral("TempFiles/Chat_") + QString::number(n));
            // With an empty home path the folder would be relative to the working directory, and
            // the removal would strike there.
            if (!MyAppInfo.sUserHomePath.isEmpty() && folder.exists())
                folder.removeRecursively();
        }
        return true;
    });
}
