/*
 * Moves between the pages of a tab by a table whose rows hold a tab, the cycle its shown page is
 * asked for under, and the pages in order. StepPageCycle filters the keystroke and picks the rows
 * of the tab; Step asks the hook which page is shown, finds it in the row and calls the click of
 * its neighbour, wrapping at both ends. No current page is remembered here, so each keystroke
 * starts from what the hook reports. A missing hook or click makes the step do nothing, but the
 * key still counts as a cycle key.
 */
#include "ui/shell/keys/MainWindowPageCycles.h"

#include <vector>

namespace {

// sPage has to equal the name the ShownPages hook reports, and sClick the key in
// SideBarImageClicks; a name that matches neither makes the step silently do nothing.
struct TCyclePage {
    const char *sPage;
    const char *sClick;
};

// A tab may have more than one row, as tabOfflineMessage does; tCycle then tells which ShownPages
// hook answers for the row.
struct TPageCycleRow {
    const char *sTab;
    TPageCycle tCycle;
    std::vector<TCyclePage> vPages;
};

// Pages in forward order, each with the side-bar image click that opens it.
const std::vector<TPageCycleRow> pageCycles{
    {"tabTelephony",
     TPageCycle::TelephonyCallInfo,
     {{"tabTelephonyCustomerInfo", "imgTelephonyCustomerInfoClick"},
      {"tabTelephonyCustomerInfoHistory", "imgTelephonyCustomerInfoHistoryClick"},
      {"tabTelephonyCustomerInfoBrowser", "imgTelephonyCustomerInfoBrowserClick"}}},
    {"tabChat",
     TPageCycle::ChatView,
     {{"tabChatViewMain", "imgChatViewMainClick"},
      {"tabChatViewHistory", "imgChatViewHistoryClick"},
      {"tabChatViewBrowser", "imgChatViewBrowserClick"}}},
    {"tabContacts",
     TPageCycle::ContactsView,
     {{"tabContactsContactsViewMain", "imgContactsContactsViewMainClick"},
      {"tabContactsContactsViewContactsLink", "imgContactsContactsViewContactsLinkClick"},
      {"tabContactsContactsViewIndications", "imgContactsContactsViewIndicationsClick"},
      {"tabContactsContactsViewHistory", "imgContactsContactsViewHistoryClick"},
      {"tabContactsContactsViewEvents", "imgContactsContactsViewEventsClick"},
      {"tabContactsContactsViewDatebook", "imgContactsContactsViewDatebookClick"},
      {"tabContactsContactsViewOrders", "imgContactsContactsViewOrdersClick"},
      {"tabContactsContactsViewTickets", "imgContactsContactsViewTicketsClick"}}},
    {"tabLeads",
     TPageCycle::LeadsView,
     {{"tabLeadsLeadsViewMain", "imgLeadsLeadsViewMainClick"},
      {"tabLeadsLeadsViewHistory", "imgLeadsLeadsViewHistoryClick"},
      {"tabLeadsLeadsViewEvents", "imgLeadsLeadsViewEventsClick"},
      {"tabLeadsLeadsViewDatebook", "imgLeadsLeadsViewDatebookClick"}}},
    {"tabProposals",
     TPageCycle::ProposalsView,
     {{"tabProposalsProposalViewMain", "imgProposalsProposalViewMainClick"},
      {"tabProposalsProposalViewWorkflowProposal", "imgProposalsProposalViewWorkflowProposalClick"},
      {"tabProposalsProposalViewWorkflowDelivery", "imgProposalsProposalViewWorkflowDeliveryClick"},
      {"tabProposalsProposalViewWorkflowPayment", "imgProposalsProposalViewWorkflowPaymentClick"}}},
    {"tabOfflineMessage",
     TPageCycle::OfflineMessageList,
     {{"tabOfflineMessageListMain", "imgOfflineMessageListMainClick"},
      {"tabOfflineMessageListAttachment", "imgOfflineMessageListAttachmentClick"},
      {"tabOfflineMessageListTimeline", "imgOfflineMessageListTimelineClick"},
      {"tabOfflineMessageListHistory", "imgOfflineMessageListHistoryClick"},
      {"tabOfflineMessageListEvents", "imgOfflineMessageListEventsClick"},
      {"tabOfflineMessageListCustomerInfoHistory", "imgOfflineMessageListCustomerInfoHistoryClick"},
      {"tabOfflineMessageListCustomerInfoBrowser", "imgOfflineMessageListCustomerInfoBrowserClick"}}},
    {"tabOfflineMessage",
     TPageCycle::OfflineMessageView,
     {{"tabOfflineMessageViewMain", "imgOfflineMessageViewMainClick"},
      {"tabOfflineMessageViewAttachments", "imgOfflineMessageViewAttachmentClick"},
      {"tabOfflineMessageViewTimeline", "imgOfflineMessageViewTimelineClick"},
      {"tabOfflineMessageViewHistory", "imgOfflineMessageViewHistoryClick"},
      {"tabOfflineMessageViewEvents", "imgOfflineMessageViewEventsClick"}}},
    {"tabHistory",
     TPageCycle::History,
     {{"tabHistorySummary", "imgHistorySideBarHistorySummaryClick"},
      {"tabHistoryLogin", "imgHistorySideBarHistoryLoginClick"},
      {"tabHistoryPause", "imgHistorySideBarHistoryPauseClick"},
      {"tabHistoryCallHistory", "imgHistorySideBarHistoryCallClick"},
      {"tabHistoryRNA", "imgHistorySideBarHistoryRNAClick"},
      {"tabHistoryNPS", "imgHistorySideBarHistoryNPSClick"}}},
    {"tabSystemInfo",
     TPageCycle::SystemInfo,
     {{"tabSystemInfoUserExtensionsList", "imgSystemInfoSideBarUserExtensionsListClick"},
      {"tabSystemInfoVirtualExtensionsList", "imgSystemInfoSideBarVirtualExtensionsListClick"},
      {"tabSystemInfoQueuesList", "imgSystemInfoSideBarQueuesListClick"}}},
};

void Step(const TPageCycleRow &row, int nDirection, const TMainWindowKeyHooks &hooks)
{
    // Without a hook that tells the page shown there is no place to step from, so the row is left
    // alone.
    const auto shownPage = hooks.ShownPages.find(row.tCycle);
    if (shownPage == hooks.ShownPages.end() || !shownPage->second)
        return;
    const TShownPage shown = shownPage->second();
    const int nPages = static_cast<int>(row.vPages.size());
    for (int n = 0; n < nPages; ++n) {
        if (shown.sPage != QLatin1String(row.vPages[n].sPage))
            continue;
        // Adding nPages keeps the left side from going negative, where % would give a negative
        // index. With eight pages, back from the first is (0 - 1 + 8) % 8 = 7, the last; forward
        // from the last is (7 + 1 + 8) % 8 = 0.
        const TCyclePage &next = row.vPages[(n + nDirection + nPages) % nPages];
        const auto click = hooks.SideBarImageClicks.find(QLatin1String(next.sClick));
        // The view number reported together with the page goes to the click unchanged, so both
        // speak of the same view.
        if (click != hooks.SideBarImageClicks.end() && click->second)
            click->second(shown.nView);
        return;
    }
}

} // namespace

bool StepPageCycle(const QString &sTabShown, const TKeyStroke &stroke, const TMainWindowKeyHooks &hooks)
{
    // Tab with another shift state is turned away before the table is searched.
    if (stroke.nKey != KeyCode::nTab || (stroke.tShift != TKeyShift::Ctrl && stroke.tShift != TKeyShift::CtrlShift))
        return false;
    bool bCycleTab = false;
    for (const TPageCycleRow &row : pageCycles) {
        if (sTabShown != QLatin1String(row.sTab))
            continue;
        // Set even when no click follows: the answer tells that the key belongs to the tab, not
        // that a page has changed.
        bCycleTab = true;
        // The loop goes on after a match, so for tabOfflineMessage the list's row and the view's
        // row are both stepped, in table order; a row whose hook reports none of its pages does
        // nothing.
        Step(row, stroke.tShift == TKeyShift::Ctrl ? 1 : -1, hooks);
    }
    return bCycleTab;
}
