/*
 * Fills one set of operations for the timers with small functions over the telephony, history,
 * system information, CRM, chat and offline-message code, then hands the whole set over at the
 * end. Nothing is read or dialled while it is filled. Where an entry needs a controller or a tab,
 * it looks it up each time it is called, so the set can be installed before that object exists and
 * stay in place after it is gone; such a call answers false. Two tables in the set, one for the
 * reads and one for the grids, are indexed by the numeric value of their enum.
 */
#include "app/TimerOperationsInstall.h"

#include "chat/positions/ValidateChat.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/pages/ContactIndicationsPage.h"
#include "crm/contact_view/pages/ContactLinksPage.h"
#include "crm/contact_view/pages/ContactRecordPages.h"
#include "crm/contacts/list/ContactsAutoRefresh.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/ContactsTab.h"
#include "crm/datebook/autoexec/DatebookTimerSteps.h"
#include "crm/datebook/views/DatebookViews.h"
#include "crm/leads/stock/LeadsAutoRefresh.h"
#include "crm/leads/stock/LeadsAutoSLABlock.h"
#include "crm/leads/list/LeadsCharts.h"
#include "crm/leads/list/LeadsListPage.h"
#include "crm/leads/LeadsTab.h"
#include "crm/proposals/view/ProposalContactSearch.h"
#include "crm/proposals/ProposalsTab.h"
#include "crm/leads/view/LeadViewDatebook.h"
#include "crm/leads/view/LeadViewHooks.h"
#include "history/controllers/ValidateHistory.h"
#include "history/controllers/ValidateSystemInfo.h"
#include "offline_messages/pool/OfflineMessageAutoRefresh.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/attachments/AttachmentGridRedraws.h"
#include "offline_messages/tab/OfflineMessageTab.h"

#include "telephony/classification/CallClassificationPanel.h"
#include "telephony/customer/ScreenPop.h"
#include "telephony/calls/ValidateTelephony.h"
#include "ui/shell/timers/TimerOperations.h"

namespace {

// The controller is freed during the close-down while the timers still tick.
// The second steps of the offline-message lists, with the filter images' states.
bool OfflineMessageList(TOfflineMessage_List_OPT tList, TOfflineMessage_ReadStep_OPT tStep)
{
    // Tested on every call, since the pointer can become null between two ticks.
    if (!ValidateOfflineMessage)
        return false;
    // Without a tab the list is still built, with the filters at their default values; only the
    // missing controller stops the read.
    OfflineMessageTab *tab = CurrentOfflineMessageTab();
    const TOfflineMessageFilters f = tab ? tab->Filters() : TOfflineMessageFilters{};
    TValidateOfflineMessage &messages = *ValidateOfflineMessage;
    // Incoming and outgoing have their own case; whatever else arrives is treated as a search.
    switch (tList) {
    case OFFLINEMESSAGE_LIST_IN:
        return messages.OfflineMessageListIn(false, f.bAttachment, f.bImportant, f.bNewMessage, f.bUnhandled, tStep);
    case OFFLINEMESSAGE_LIST_OUT:
        return messages.OfflineMessageListOut(false, f.bAttachment, f.bImportant, f.bNewMessage, f.bUnhandled, tStep);
    default: {
        const bool bBuilt =
            messages.OfflineMessageListSearch(false, f.bAttachment, f.bImportant, f.bNewMessage, f.bUnhandled, tStep);
        // A search's result is shown as soon as it is built.
        if (OfflineMessageTab *shown = CurrentOfflineMessageTab())
            shown->imgOfflineMessageListSearchClick();
        // The answer is the build's own result. The tab is asked to show the search even when the
        // build answered false, and a missing tab does not change the answer.
        return bBuilt;
    }
    }
}

// Runs the call on the telephony controller, or answers false without running it when there is
// none. The call is run before this returns and is not kept, which is why the lambdas passed in
// may capture their caller's arguments by reference.
template <typename Call>
bool WithTelephony(Call call)
{
    return ValidateTelephony && call(*ValidateTelephony);
}

} // namespace

void InstallTimerOperations()
{
    TTimerOperations operations;
    // The outer lambda is stored and captures nothing; the inner one borrows the three arguments
    // just for the length of the call.
    operations.HangUp = [](bool bMissedCall, bool bRejectingCall, TGenericDisconnected_OPT tBy) {
        return WithTelephony([&](TValidateTelephony &tel) { return tel.HangUp(bMissedCall, bRejectingCall, tBy); });
    };
    operations.RegisterToProxy = [] { return WithTelephony([](TValidateTelephony &tel) { return tel.RegisterToProxy(); }); };
    operations.UnRegisterToProxy = [] {
        return WithTelephony([](TValidateTelephony &tel) { return tel.UnRegisterToProxy(); });
    };
    operations.EnableSIP = [] { return WithTelephony([](TValidateTelephony &tel) { return tel.EnableSIP(); }); };
    operations.DisableSIP = [] { return WithTelephony([](TValidateTelephony &tel) { return tel.DisableSIP(); }); };
    operations.SetState = [](bool bMissedCall, bool bRejectingCall, bool bEndOfWrapUpTime) {
        return WithTelephony(
            [&](TValidateTelephony &tel) { return tel.SetState(bMissedCall, bRejectingCall, bEndOfWrapUpTime); });
    };
    operations.ValidateAudioDevices = [](const QString &sIn, const QString &sOut, const QString &sRing) {
        return WithTelephony([&](TValidateTelephony &tel) { return tel.ValidateAudioDevices(sIn, sOut, sRing); });
    };
    // Goes straight to the screen pop, with no test of the telephony controller here.
    operations.PresentCustomerInfoOfCall = [] { return ScreenPop::PresentCustomerInfoOfCall(); };
    // Makes a table entry from a member function of the history controller. The member pointer is
    // copied into the entry, but ValidateHistory is read at each call: given CreateCallHistory,
    // the entry calls it on whichever controller exists at that moment, and answers false when
    // there is none.
    const auto history = [](bool (TValidateHistory::*create)()) {
        return [create] { return ValidateHistory && (ValidateHistory->*create)(); };
    };
    // The enum's value is the index, so each read has one place in the table; assigning the same
    // value twice would silently replace the first function.
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::SummaryHistory)] =
        history(&TValidateHistory::CreateSummaryHistory);
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::SummaryServicesHistory)] =
        history(&TValidateHistory::CreateSummaryServicesHistory);
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::CallHistory)] =
        history(&TValidateHistory::CreateCallHistory);
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::RNAHistory)] =
        history(&TValidateHistory::CreateRNAHistory);
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::NPSHistory)] =
        history(&TValidateHistory::CreateNPSHistory);
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::LoginHistory)] =
        history(&TValidateHistory::CreateLoginHistory);
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::PauseHistorySummary)] =
        history(&TValidateHistory::CreatePauseHistorySummary);
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::PauseHistorySystemic)] =
        history(&TValidateHistory::CreatePauseHistorySystemic);
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::PauseHistoryManual)] =
        history(&TValidateHistory::CreatePauseHistoryManual);
    // The extension lists belong to the system information controller, so the history helper does
    // not fit and each tests its own pointer.
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::UserExtensionsList)] = [] {
        return ValidateSystemInfo && ValidateSystemInfo->CreateUserExtensionsList();
    };
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::VirtualExtensionsList)] = [] {
        return ValidateSystemInfo && ValidateSystemInfo->CreateVirtualExtensionsList();
    };
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::TelephonyCustomerHistory)] = [] {
        return ScreenPop::ShowCustomerHistory();
    };
    // Fills one place of the table for an offline-message list. It reaches the local set by
    // reference, so it is of use only inside this function, while the stored lambda copies the
    // list and the step because it is called long after this function has returned.
    const auto offline = [&operations](TReadSecondStep tRead, TOfflineMessage_List_OPT tList,
                                       TOfflineMessage_ReadStep_OPT tStep) {
        operations.ReadSecondStep[static_cast<int>(tRead)] = [tList, tStep] { return OfflineMessageList(tList, tStep); };
    };
    offline(TReadSecondStep::OfflineMessageListIn, OFFLINEMESSAGE_LIST_IN, OFFLINEMESSAGE_READ_SECONDSTEP);
    offline(TReadSecondStep::OfflineMessageListOut, OFFLINEMESSAGE_LIST_OUT, OFFLINEMESSAGE_READ_SECONDSTEP);
    offline(TReadSecondStep::OfflineMessageListSearch, OFFLINEMESSAGE_LIST_SEARCH, OFFLINEMESSAGE_READ_SECONDSTEP);
    // The one offline-message entry that asks for the first step although it stands among the
    // second steps. It ends in OfflineMessageListOut with OFFLINEMESSAGE_READ_FIRSTSTEP, so the
    // outgoing list is read anew after a send; the plain outgoing entry above passes the second
    // step.
    offline(TReadSecondStep::OfflineMessageListOutAfterSend, OFFLINEMESSAGE_LIST_OUT, OFFLINEMESSAGE_READ_FIRSTSTEP);
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::OfflineMessageCustomerHistory)] = [] {
        return ValidateOfflineMessage && ValidateOfflineMessage->CreateCustomerHistoryOfflineMessage();
    };
    // Needs the controller and the tab, as the search texts and filters are taken from the list
    // page at the moment of the call. The tests stand first so that the page is not touched when
    // either is missing.
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::ContactsList)] = [] {
        ContactsTab *tab = CurrentContactsTab();
        return ValidateCRM && tab &&
               ValidateCRM->ContactsList(tab->ListPage()->SearchTexts(), false, tab->ListPage()->Filters(),
                                         CRM_CONTACT_READ_SECONDSTEP);
    };
    operations.StartContactsAutoRefresh = [] { return StartContactsAutoRefresh(); };
    // The slot is passed through unchanged, so the caller decides which open view the grid is
    // built for.
    operations.GridBuild[static_cast<int>(TGridBuild::ContactViewContactsLink)] = [](int nSlot) {
        return ContactLinksPage::ContactViewContactsLink(nSlot, true);
    };
    operations.GridBuild[static_cast<int>(TGridBuild::ContactViewContactsLinkSearch)] = [](int nSlot) {
        return ContactLinksPage::ContactViewContactsLinkSearch(nSlot, true);
    };
    operations.GridBuild[static_cast<int>(TGridBuild::ContactViewIndications)] = [](int nSlot) {
        return ContactIndicationsPage::ContactViewIndications(nSlot, true);
    };
    using ContactRecordPages::TRecordPage;
    operations.GridBuild[static_cast<int>(TGridBuild::ContactViewDatebook)] = [](int nSlot) {
        return ContactRecordPages::ContactViewDatebook(nSlot, true);
    };
    operations.GridBuild[static_cast<int>(TGridBuild::ContactViewOrders)] = [](int nSlot) {
        return ContactRecordPages::ContactViewOrders(nSlot, true);
    };
    operations.GridBuild[static_cast<int>(TGridBuild::ContactViewTickets)] = [](int nSlot) {
        return ContactRecordPages::ContactViewTickets(nSlot, true);
    };
    operations.GridBuild[static_cast<int>(TGridBuild::ContactViewHistoryTicket)] = [](int nSlot) {
        return ContactRecordPages::ContactViewHistoryTicket(nSlot, true);
    };
    // Every grid function takes a slot because the table has one signature; this grid has no use
    // for it and leaves the parameter unnamed.
    operations.GridBuild[static_cast<int>(TGridBuild::LeadViewDatebook)] = [](int) {
        return LeadViewDatebook::LeadViewDatebook(true);
    };
    operations.GridBuild[static_cast<int>(TGridBuild::ProposalCreateSelectContactSearch)] = [](int) {
        return ProposalContactSearch::ProposalCreateSelectContactSearch(true);
    };
    // The attachment grids are redrawn by their own functions; two of the four take the slot and
    // the other two drop it.
    operations.GridBuild[static_cast<int>(TGridBuild::EditAttachmentList)] = [](int nSlot) {
        return AttachmentGridRedraws::EditAttachmentList(nSlot);
    };
    operations.GridBuild[static_cast<int>(TGridBuild::ViewAttachmentListAtMessageInfo)] = [](int) {
        return AttachmentGridRedraws::ViewAttachmentListAtMessageInfo();
    };
    operations.GridBuild[static_cast<int>(TGridBuild::ViewAttachmentListAtMessageListTimeline)] = [](int) {
        return AttachmentGridRedraws::ViewAttachmentListAtMessageListTimeline();
    };
    operations.GridBuild[static_cast<int>(TGridBuild::ViewAttachmentListAtMessageViewTimeline)] = [](int nSlot) {
        return AttachmentGridRedraws::ViewAttachmentListAtMessageViewTimeline(nSlot);
    };
    // Says whether a grid is shown, for the same thirteen grids that have a build function above.
    // A grid added to the table needs a case here too, or it falls to the default and is reported
    // as not shown.
    operations.GridShown = [](TGridBuild tGrid, int nSlot) {
        switch (tGrid) {
        // The four attachment grids share one test, which gets the grid's value to tell them
        // apart.
        case TGridBuild::EditAttachmentList:
        case TGridBuild::ViewAttachmentListAtMessageInfo:
        case TGridBuild::ViewAttachmentListAtMessageListTimeline:
        case TGridBuild::ViewAttachmentListAtMessageViewTimeline:
            return AttachmentGridRedraws::GridShown(tGrid, nSlot);
        case TGridBuild::LeadViewDatebook: return LeadViewDatebook::GridShown();
        // Datebook, orders and tickets share one test and differ by the page named; the ticket
        // history has its own.
        case TGridBuild::ContactViewDatebook: return ContactRecordPages::GridShown(nSlot, TRecordPage::Datebook);
        case TGridBuild::ContactViewOrders: return ContactRecordPages::GridShown(nSlot, TRecordPage::Orders);
        case TGridBuild::ContactViewTickets: return ContactRecordPages::GridShown(nSlot, TRecordPage::Tickets);
        case TGridBuild::ContactViewHistoryTicket: return ContactRecordPages::HistoryTicketShown(nSlot);
        case TGridBuild::ContactViewIndications: return ContactIndicationsPage::GridShown(nSlot);
        case TGridBuild::ContactViewContactsLink: return ContactLinksPage::LinkGridShown(nSlot);
        case TGridBuild::ContactViewContactsLinkSearch: return ContactLinksPage::SearchGridShown(nSlot);
        case TGridBuild::ProposalCreateSelectContactSearch: return ProposalContactSearch::GridShown();
        default: return false;
        }
    };
    // Like the contacts list: both the controller and the tab must exist, and the search texts and
    // filters are those of the page at the time of the call.
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::LeadsList)] = [] {
        LeadsTab *tab = CurrentLeadsTab();
        return ValidateCRM && tab &&
               ValidateCRM->LeadsList(false, tab->ListPage()->SearchTexts(), false, tab->ListPage()->Filters(),
                                      CRM_LEAD_READ_SECONDSTEP);
    };
    // Passes an empty first argument instead of a page's texts and filters, so it needs the
    // controller but no tab.
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::ProposalsList)] = [] {
        return ValidateCRM && ValidateCRM->ProposalsList({}, false, CRM_PROPOSAL_READ_SECONDSTEP);
    };
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::LeadsChartContacted)] = [] {
        return LeadsCharts::BuildLeadsChartContacted();
    };
    // The name inside the lambda is the free function, not the member being assigned, so the entry
    // does not call itself. The entries that follow with matching names work the same way.
    operations.StartLeadsAutoRefresh = [] { return StartLeadsAutoRefresh(); };
    operations.StartOfflineMessageAutoRefresh = [] { return StartOfflineMessageAutoRefresh(); };
    operations.StartLeadsAutoSLABlock = [] { return StartLeadsAutoSLABlock(); };
    operations.LeadEditAtLeadsAutoOpen = [] { return LeadEditAtLeadsAutoOpen(); };
    operations.LeadViewShown = [] { return LeadViewShown(); };
    operations.DialOpenLeadFirstPhone = [] { return DialOpenLeadFirstPhone(); };
    // The parameters are borrowed by reference, which holds because the controller is called
    // before the entry returns.
    operations.CallClassification = [](const TCallClassificationParams &tParams) {
        return WithTelephony([&](TValidateTelephony &tel) { return tel.CallClassification(tParams); });
    };
    operations.ClassificationPanelValues = [] { return ClassificationAsPanelShows(); };
    // The main timer skips the refresh while a read runs; the refresh itself refuses a second one too.
    operations.StartDatebookAutoRefresh = [] { return DatebookTimerSteps::AutoRefresh(); };
    operations.StartDatebookNotifyInfoScheds = [] { return DatebookTimerSteps::NotifyInfoScheds(); };
    // Both datebook reads go through the views, with no controller test at this level.
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::DatebookList)] = [] {
        return DatebookViews::DatebookListMainRefresh({}, CRM_DATEBOOK_READ_SECONDSTEP);
    };
    operations.ReadSecondStep[static_cast<int>(TReadSecondStep::DatebookMonth)] = [] {
        return DatebookViews::DatebookListMonthRefresh(0, 0, CRM_DATEBOOK_READ_SECONDSTEP);
    };
    // The chat entries test their controller on each call as well: with none, the request is not
    // made and the answer is false.
    operations.RequestChat = [](int nRoom, const QString &sInQueueID) {
        return ValidateChat && ValidateChat->RenewRequest(nRoom, sInQueueID);
    };
    operations.ChatSendMessage = [](int nChatPos, TChatType_OPT tType, const QString &sMessage) {
        return ValidateChat && ValidateChat->SendMessage(nChatPos, tType, sMessage);
    };
    operations.ChatHangUp = [](int nChatPos, TGenericDisconnected_OPT tBy, int nCode) {
        return ValidateChat && ValidateChat->HangUp(nChatPos, tBy, nCode);
    };
    // The callback is moved on to the controller. With no controller the test stops before the
    // move and the callback is dropped uncalled, so a caller learns from the false answer, not
    // from the callback, that nothing was started.
    operations.ChatAutoClassification = [](int nChatPos, std::function<void()> stored) {
        return ValidateChat && ValidateChat->ChatAutoClassification(nChatPos, std::move(stored));
    };
    operations.ChatWrapUpEnding = [](int nChatPos) {
        return ValidateChat && ValidateChat->FlagWrapUpEnding(nChatPos);
    };
    // Customer history is the one value tested for; any other goes to the conversation display, so
    // a new kind of read needs its own branch here.
    operations.ChatReadSecondStep = [](int nChatPos, TChatReadSecondStep tRead) {
        if (!ValidateChat)
            return false;
        return tRead == TChatReadSecondStep::CustomerHistory ? ValidateChat->CreateCustomerHistory(nChatPos)
                                                             : ValidateChat->DisplayHistoryConversation(nChatPos);
    };
    // Must stay last: the set is moved away here, so an entry assigned after this line would not
    // reach the timers.
    SetTimerOperations(std::move(operations));
}
