// The chat's contact and lead buttons and the lead's phones beside a
// position's classification: shown when the chat starts, opened to the agent
// as the chosen sub-classification allows.
#include "chat/positions/ValidateChat.h"

#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "chat/view/panels/ChatLeadPhonePanel.h"
#include "chat/view/tab/ChatPositionView.h"
#include "chat/view/tab/ChatViewTexts.h"
#include "core/records/Translate.h"
#include "login/agentday/ModuleHooks.h"
#include "platform/ui/look/IndexedImage.h"

namespace {

constexpr int CONTACT_IN_USE = 39;
constexpr int LEAD_IN_USE = 37;

// An id of the chat's record that names a record: a number above 0. One
// that is not a number is cleared.
bool NamesRecord(QString &sID)
{
    // The id is taken by reference because it may be cleared: "12" and " 12 " give true, "0" gives
    // false but stays, "abc" or a number too large for 64 bits is emptied, and an empty id just
    // gives false.
    bool bNumber = false;
    const qint64 nID = sID.trimmed().toLongLong(&bNumber);
    if (!bNumber && !sID.isEmpty())
        sID.clear();
    return bNumber && nID > 0;
}

bool IsLeadChat(const TChatControl &chat)
{
    // Works on a copy, since NamesRecord could otherwise clear the id in a record that is only
    // being read here.
    QString sLeadID = chat.sLeadID;
    return NamesRecord(sLeadID);
}

} // namespace

void TValidateChat::ShowChatContactAndLead(int nChatPos, ChatPositionView &view)
{
    TChatControl &chat = ChatPosition(nChatPos);
    // Contact and lead are handled apart: without a contact its button is left as it was, and a
    // missing lead ends the method with the contact's button already set.
    chat.bHasContact = NamesRecord(chat.sContactID);
    if (chat.bHasContact) {
        view.imgChatViewMainContact->setEnabled(true);
        view.imgChatViewMainContact->setToolTip(Tr(untChatViewTexts::CONTACT_HINT) + QStringLiteral(" (") + chat.sContactID +
                                                QLatin1Char(')'));
        view.imgChatViewMainContact->SetImageIndex(CONTACT_IN_USE);
    }
    if (!NamesRecord(chat.sLeadID))
        return;
    view.imgChatViewMainLead->setEnabled(true);
    view.imgChatViewMainLead->setToolTip(Tr(untChatViewTexts::LEAD_HINT) + QStringLiteral(" (") + chat.sLeadID + QLatin1Char(')'));
    view.imgChatViewMainLead->SetImageIndex(LEAD_IN_USE);
    const auto &read = CurrentModuleHooks().GetLeadPhoneList;
    // The phones come through a hook that may not be set; the lead button is lit by then, but no
    // phones are presented.
    if (!read) {
        NotPartOfThisBuild("EnableClassification", QStringLiteral("TValidate.GetLeadPhoneList"));
        return;
    }
    read(chat.sLeadID, chat.MyChatLeadsPhoneList);
    PresentChatClassificationLeadsPhone(nChatPos);
}

void TValidateChat::PresentChatClassificationLeadsPhone(int nChatPos)
{
    ValidateChatGuard("PresentChatClassificationLeadsPhone", false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        // A position with no view or no panel is skipped and still counts as handled.
        if (view && view->pnlChatViewClassClassificationPhone)
            view->pnlChatViewClassClassificationPhone->PresentPhones(ChatPosition(nChatPos).MyChatLeadsPhoneList);
        return true;
    });
}

void TValidateChat::SetChatLeadPhoneActions(int nChatPos, const QStringList &vScheduleParams)
{
    ValidateChatGuard("SetChatLeadPhoneActions", false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view)
            return false;
        const TChatControl &chat = ChatPosition(nChatPos);
        // The count belongs to the list that ShowChatContactAndLead hands to the hook, so that
        // method has to run first for the rows to match the lead.
        view->SetLeadPhoneActions(IsLeadChat(chat), chat.MyChatLeadsPhoneList.nTotalLeadsPhoneList, vScheduleParams);
        return true;
    });
}
