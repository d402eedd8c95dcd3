// Enabling the positions at login and freeing their views at close-down.
#include "chat/positions/ValidateChat.h"

#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ChatTexts.h"
#include "chat/positions/ValidateChatGuard.h"
#include "core/records/Translate.h"
#include "core/validate/Validate.h"

// Leaves the position either ONLINE with a built view or OFFLINE. tChatState is set before each
// SetState, which reads the state from the record and not from an argument.
bool TValidateChat::EnableChat(int nChatPos)
{
    return ValidateChatGuard("EnableChat", false, [&] {
        TChatControl &chat = ChatPosition(nChatPos);
        // With nChatSalasQde at 3, positions 0 to 2 go on and position 3 is set OFFLINE here.
        if (!MyLoginConf.bChatAct || nChatPos > MyLoginConf.nChatSalasQde - 1) {
            chat.tChatState = CHAT_STATE_OFFLINE;
            return SetState(nChatPos, false, false);
        }
        // The answer is -1 both for a view that already exists and for a lookup that failed under
        // its guard; either way the position is not offered.
        if (FindFree_ChatViewDynamic(nChatPos) == -1) {
            const QString sNotice = Tr(untChatTexts::MSG_9025);
            WriteLog(ChatSender("EnableChat"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, sNotice);
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sNotice, nTrayNoticeSeconds);
            chat.tChatState = CHAT_STATE_OFFLINE;
            SetState(nChatPos, false, false);
            return true;
        }
        // A position without its view could not show a chat routed to it:
        // it is not offered.
        if (!BuildTab_ChatViewDynamic(nChatPos)) {
            // Clears away whatever the failed build left, so that the position does not keep half
            // a view.
            DestroyTab_ChatViewDynamic(nChatPos);
            chat.tChatState = CHAT_STATE_OFFLINE;
            SetState(nChatPos, false, false);
            return true;
        }
        chat.tChatState = CHAT_STATE_ONLINE;
        // The false lets SetState run on into SendOrCancelRequest, which offers the position now
        // that it is ONLINE. Outside do-not-disturb, this is how a position gets its first offer
        // at login.
        return SetState(nChatPos, false, false);
    });
}

bool TValidateChat::DisableChat()
{
    // The outgoing flag is cleared even when chat is not active for the agent. The loop stops at
    // 10 positions however large nChatSalasQde is, matching the range ChatPosition accepts.
    return ValidateChatGuard("DisableChat", false, [&] {
        MyAppControl.MyChatInfo.bOutgoingEnabled = false;
        if (MyLoginConf.bChatAct)
            for (int nChatPos = 0; nChatPos < std::min(MyLoginConf.nChatSalasQde, 10); ++nChatPos)
                DestroyTab_ChatViewDynamic(nChatPos);
        return true;
    });
}

int TValidateChat::FindFree_ChatViewDynamic(int nChatPos)
{
    // The failure value is -1 and not 0, because 0 is a valid position.
    return ValidateChatGuard("FindFree_ChatViewDynamic", -1, [&] {
        if (ChatView(nChatPos).bCreated)
            return -1;
        WriteLog(ChatSender("FindFree_ChatViewDynamic"), LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
                 QStringLiteral("We found position ") + QString::number(nChatPos) + QStringLiteral(" is free."));
        return nChatPos;
    });
}
