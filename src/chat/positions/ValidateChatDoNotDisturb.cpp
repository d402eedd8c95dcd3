// Do-not-disturb, and the offers of free positions to the chat queues.
#include "chat/positions/ValidateChat.h"

#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ChatTexts.h"
#include "chat/positions/ValidateChatGuard.h"
#include "core/records/ConfigLists.h"
#include "core/records/Translate.h"
#include "chat/view/tab/ChatPositionView.h"
#include "core/validate/Validate.h"
#include "platform/ui/look/IndexedImage.h"

namespace {

// These two indexes go to imgChatViewDND in ShowDoNotDisturb, which picks one of them on each
// call.
constexpr int nDoNotDisturbOff = 122;
constexpr int nDoNotDisturbOn = 123;

// Either flag is enough. bInDND is overwritten from MyAppControl.bInDND on each SetDoNotDisturb,
// while bInManualDND changes in SetManualDoNotDisturb, so a refresh of the first does not undo the
// agent's own choice.
bool InDoNotDisturb()
{
    return MyAppControl.MyChatInfo.bInDND || MyAppControl.MyChatInfo.bInManualDND;
}

} // namespace

// SetState ends by calling this, so a state change also refreshes the picture and the offer. With
// bAvoidThisFunction true the flag and picture are still refreshed, but SendOrCancelRequest
// returns before it writes anything.
bool TValidateChat::SetDoNotDisturb(int nChatPos, bool bAvoidThisFunction)
{
    return ValidateChatGuard("SetDoNotDisturb", false, [&] {
        ChatPosition(nChatPos); // refuses a position outside 0 to 9
        // A forced termination raises the flag before it is copied below, so the same call already
        // sees do-not-disturb and cancels instead of offering.
        if (MyAppInfo.bForceAppTerminate)
            MyAppControl.bInDND = true;
        MyAppControl.MyChatInfo.bInDND = MyAppControl.bInDND;
        ShowDoNotDisturb(nChatPos);
        return SendOrCancelRequest(nChatPos, bAvoidThisFunction);
    });
}

bool TValidateChat::SetManualDoNotDisturb()
{
    return ValidateChatGuard("SetManualDoNotDisturb", false, [&] {
        if (!MyLoginConf.bChatExibirBotaoDND)
            return true;
        TChatInfo &info = MyAppControl.MyChatInfo;
        // The flag must flip before the loop below, because ShowDoNotDisturb and
        // SendOrCancelRequest both read it through InDoNotDisturb.
        info.bInManualDND = !info.bInManualDND;
        InsertDNDHist(info.bInManualDND);
        const QString sNotice = Tr(info.bInManualDND ? untChatTexts::DND_MANUAL_ON : untChatTexts::DND_MANUAL_OFF);
        WriteLog(ChatSender("SetManualDoNotDisturb"), LOG_TYPE_VALIDATE, LOG_LEVEL_NOTICE, sNotice);
        TValidate::ShowTrayIconMessage(MSG_TRAYINFO, sNotice, nTrayNoticeSeconds);
        // Positions without a created view are passed over. The answer of each SendOrCancelRequest
        // is dropped, so a failure at one position does not keep the others from being updated.
        for (int nChatPos = 0; nChatPos < static_cast<int>(info.MyChatViewDynamic.size()); ++nChatPos)
            if (info.MyChatViewDynamic[static_cast<std::size_t>(nChatPos)].bCreated) {
                ShowDoNotDisturb(nChatPos);
                SendOrCancelRequest(nChatPos, false);
            }
        return true;
    });
}

void TValidateChat::ShowDoNotDisturb(int nChatPos)
{
    ChatPositionView *view = PositionView(nChatPos);
    if (!view)
        return;
    // The picture shows "off" only for a position that could take a chat: no do-not-disturb flag,
    // view not in use and no classification open.
    const bool bAway = InDoNotDisturb() || ChatView(nChatPos).bUsed || ChatPosition(nChatPos).bInChatClassification;
    view->imgChatViewDND->SetImageIndex(bAway ? nDoNotDisturbOn : nDoNotDisturbOff);
}

bool TValidateChat::InsertDNDHist(bool bDNDStart)
{
    return ValidateChatGuard("InsertDNDHist", false, [&] {
        const QDateTime &tNow = MyLoginConf.tSYSDataHora;
        return TValidate::InsertDNDHist(tNow.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                        tNow.toString(QStringLiteral("yyyy-MM-dd")),
                                        tNow.toString(QStringLiteral("HH:mm:ss")), bDNDStart, QStringLiteral("Chat"));
    });
}

// Brings the server's offers in line with the position: cancels in do-not-disturb, offers an
// ONLINE position otherwise, and leaves other states alone. A failed offer still answers true,
// since the position has been put back as it was.
bool TValidateChat::SendOrCancelRequest(int nChatPos, bool bAvoidThisFunction)
{
    return ValidateChatGuard("SendOrCancelRequest", false, [&] {
        TChatControl &chat = ChatPosition(nChatPos);
        if (bAvoidThisFunction)
            return true;
        if (InDoNotDisturb()) {
            // This withdraws the agent's offers for all rooms, whatever the state of this
            // position; only this position's own state is put back below.
            TValidate::CancelRequestChat();
            if (chat.tChatState == CHAT_STATE_REQUESTED) {
                chat.tChatState = CHAT_STATE_ONLINE;
                // The true stops the chain SetState, SetDoNotDisturb, SendOrCancelRequest at its
                // next pass; with false it would come back here and cancel again.
                SetState(nChatPos, true, false);
            }
            return true;
        }
        // A position already REQUESTED also leaves here, so repeated calls do not offer it twice;
        // RenewRequest has its own path for that.
        if (chat.tChatState != CHAT_STATE_ONLINE || chat.bInChatClassification)
            return true;
        // The position counts as offered from the moment the offer is written: a
        // chat the server routes to it before the write's answer comes is taken.
        bool &bUsed = ChatView(nChatPos).bUsed;
        const bool bUsedBefore = bUsed;
        bUsed = false;
        chat.tChatState = CHAT_STATE_REQUESTED;
        // Rooms count from 1 and positions from 0, so position 0 is offered as room 1.
        const bool bOffered = TValidate::RequestChat(nChatPos + 1, MyFilaChatReceptivo.sFilaIn);
        // A state that moved on during the write belongs to the chat that arrived. Leaving here
        // keeps the rollback below from overwriting it, even if the write reported a failure.
        if (chat.tChatState != CHAT_STATE_REQUESTED)
            return true;
        // A position the server was not offered stays ONLINE, so the
        // renewal offers it again; the wrapper has logged the failure.
        if (!bOffered) {
            chat.tChatState = CHAT_STATE_ONLINE;
            bUsed = bUsedBefore;
            return true;
        }
        return SetState(nChatPos, true, false);
    });
}

bool TValidateChat::CancelRequestChatByRoom(int nRoom)
{
    return ValidateChatGuard("CancelRequestChatByRoom", false,
                             [&] { return TValidate::CancelRequestChatByRoom(nRoom); });
}

bool TValidateChat::RenewRequest(int nRoom, const QString &sInQueueID)
{
    return ValidateChatGuard("RenewRequest", false, [&] {
        // Room 1 is position 0. A room of 0 gives -1, which ChatPosition refuses, and the guard
        // then answers false.
        const int nChatPos = nRoom - 1;
        const TChatControl &chat = ChatPosition(nChatPos);
        // A REQUESTED position is written again directly, because SendOrCancelRequest would turn
        // it away for not being ONLINE. Only this path uses sInQueueID; the other one offers to
        // MyFilaChatReceptivo.sFilaIn.
        if (chat.tChatState == CHAT_STATE_REQUESTED)
            return TValidate::RequestChat(nRoom, sInQueueID);
        if (InDoNotDisturb())
            return true;
        return SendOrCancelRequest(nChatPos, false);
    });
}
