// Showing and recording a position's state.
#include "chat/positions/ValidateChat.h"

#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ChatStateReport.h"
#include "chat/positions/ValidateChatGuard.h"
#include "core/validate/Validate.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/window/frmPrincipal.h"

namespace {

// Compared with the nToolbarImage of each position's report, so it must stay equal to the busy
// image that ChatStateReport gives.
constexpr int nToolbarBusy = 19;

// The chat button stays busy while any position rings, runs a chat or wraps
// one up, not only the position whose state just changed.
void ShowToolbarImage(int nImage)
{
    // Without a main window there is no button to change, and the rest of SetState still runs.
    if (!frmPrincipal)
        return;
    for (const TChatControl &position : MyAppControl.MyChatInfo.MyChatControl)
        if (ChatStateReport(position.tChatState, position.bInChatClassification).nToolbarImage == nToolbarBusy)
            nImage = nToolbarBusy;
    if (auto *image = frmPrincipal->findChild<IndexedImage *>(QStringLiteral("imgCmdChat")))
        image->SetImageIndex(nImage);
}

} // namespace

// Publishes the state already stored in the record: toolbar, window information, database, view,
// then do-not-disturb and the offer. Callers must set tChatState and bInChatClassification first.
// The result is that of SetDoNotDisturb; a failed ChatStateMachine write does not stop the later
// steps.
bool TValidateChat::SetState(int nChatPos, bool bAvoidThisFunction, bool bEndOfWrapUpTime)
{
    return ValidateChatGuard("SetState", false, [&] {
        TChatControl &chat = ChatPosition(nChatPos);
        // Taken once at the start, so the wrap-up end and the state recorded after it carry the
        // same parameters.
        const std::array<QString, 5> vParams = ChatStateParams(chat);
        const int nRoom = nChatPos + 1;
        // The end of the wrap-up time is written before the current state, so the records follow
        // the order of events.
        if (bEndOfWrapUpTime)
            ChatStateMachine(CHAT_STATE_WRAPUPTIMEEND, nRoom, chat.tChannelType, vParams);

        const TChatStateReport report = ChatStateReport(chat.tChatState, chat.bInChatClassification);
        ShowToolbarImage(report.nToolbarImage);
        if (report.bUpdateWindowInfo)
            UpdateWindowInfo(nChatPos);
        // States reported without a channel are recorded with channel 0, even if the record still
        // holds the channel of a chat.
        ChatStateMachine(report.tRecorded, nRoom, report.bWithChannel ? chat.tChannelType : 0, vParams);
        ShowStateOnView(nChatPos);
        // This may offer the position and come back into SetState with bAvoidThisFunction true,
        // which ends the recursion after that one extra pass.
        return SetDoNotDisturb(nChatPos, bAvoidThisFunction);
    });
}

// Turns the enumerated state into the code the statement expects, through ChatStateCode; nRoom is
// already the position plus 1 here.
bool TValidateChat::ChatStateMachine(TChatState_OPT tState, int nRoom, int nCanal,
                                     const std::array<QString, 5> &vParams)
{
    return ValidateChatGuard("ChatStateMachine", false,
                             [&] { return TValidate::ChatStateMachine(ChatStateCode(tState), nRoom, nCanal, vParams); });
}

bool TValidateChat::ResetChatVariables(int nChatPos)
{
    // Builds a default record, carries over the listed fields and replaces the old one. A field
    // added to TChatControl is therefore cleared between chats unless it is also copied here.
    return ValidateChatGuard("ResetChatVariables", false, [&] {
        TChatControl &chat = ChatPosition(nChatPos);
        // What a chat leaves behind for the next: the state, hold, wrap-up,
        // transfer kind, start time, response clock and sub-records stay.
        TChatControl reset;
        reset.tChatState = chat.tChatState;
        reset.bInHold = chat.bInHold;
        reset.bInChatClassification = chat.bInChatClassification;
        reset.tBlindTransferType = chat.tBlindTransferType;
        reset.tChatStartTime = chat.tChatStartTime;
        reset.bNoResponseMsg = chat.bNoResponseMsg;
        reset.tNoResponseStart = chat.tNoResponseStart;
        reset.tNoResponseEnd = chat.tNoResponseEnd;
        // The sub-records are moved, not copied; chat is left without them only until the
        // assignment below gives them back.
        reset.MyGenericCustomerHistory = std::move(chat.MyGenericCustomerHistory);
        reset.MyChatHistoryConversation = std::move(chat.MyChatHistoryConversation);
        reset.MyChatLeadsPhoneList = std::move(chat.MyChatLeadsPhoneList);
        chat = std::move(reset);
        return true;
    });
}
